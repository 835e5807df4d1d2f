// The potential coefficients of panels carrying charge spread evenly over
// their area, each panel a stack of coaxial rings, with or without the
// grounded plane z = 0, and a grounded ceiling over it (by images).
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "coil/panel.h"

namespace vk::coil {

// The potential (V) at (r, z), r > 0, of a ring of 1 C at (rr, zz) in free space.
double RingPotential(RzPoint at, RzPoint ring);

// Entry (i, j): the potential at the middle of panel i of 1 C on panel j.
// A ceiling > 0 (m) adds a second grounded plane z = ceiling above every
// panel, and with it the floor's plane whatever ground says.
Eigen::MatrixXd PotentialMatrix(const std::vector<Panel>& panels, bool ground, double ceiling = 0);

// Its first `rows` rows, for the conductors among other panels; under a
// ceiling only those are computed.
Eigen::MatrixXd PotentialRows(const std::vector<Panel>& panels, int rows, bool ground,
                              double ceiling = 0);

}  // namespace vk::coil
