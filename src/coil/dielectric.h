// Dielectric bodies in the panel solution: each surface between a
// dielectric and free space carries the bound charge of its polarisation,
// found with the conductors' free charge in one system. A conductor's rows
// keep their potential; an interface panel's row is the continuity of the
// normal displacement at its middle.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "coil/capacitance.h"
#include "coil/panel.h"
#include "coil/scene.h"

namespace vk::coil {

// A dielectric of relative permittivity `permittivity` in free space: the
// panels of its closed surface, each running counterclockwise about the
// dielectric in the (r, z) half-plane, so that its normal (Panel::Normal)
// points out of it. It touches no conductor.
struct Dielectric {
  std::vector<Panel> surface;
  double permittivity = 1;
};

// The system of conductors' panels and a dielectric's: the unknowns the
// panels' charges (C), the conductors' first; rows 0 .. conductors - 1 the
// potential at each conductor panel's middle (PotentialMatrix's), the rest
// the interface rows, whose right-hand side is 0, each times its panel's
// length so that its entries are of the potential rows' size:
//   L_i (q_i / (2 eps0 A_i) + (1 - eps) / (1 + eps) E_n,i) = 0,
// E_n,i the principal value of the normal field there of every charge (and
// of the ground plane's images, with `ground`, and with a ceiling > 0 (m)
// those of the floor and the ceiling, as PotentialMatrix takes them).
Eigen::MatrixXd DielectricMatrix(const std::vector<Panel>& conductors, const Dielectric& dielectric,
                                 bool ground, double ceiling = 0);

// The Maxwell capacitance matrix (F) of the conductors tagged 0 .. bodies-1
// in set, each body's panels at one potential, with the dielectric among
// them, over the ground plane (under a ceiling > 0) or (without ground) in
// free space: its free charges are C V.
Eigen::MatrixXd MaxwellCapacitance(const PanelSet& set, int bodies, const Dielectric& dielectric,
                                   bool ground, double ceiling = 0);

// The coil form as a tube of the form's wall from the winding's bottom to
// its top: its outer face (the form's radius), top end, inner face and
// bottom end. The faces are cut where the winding's band (its panels, from
// the bottom up) is cut; each end has as many panels, cosine spaced toward
// the corners where the bound charge crowds, as the band has along a
// length of the wall (two at least).
Dielectric FormTube(const Winding& winding, const Form& form, const std::vector<Panel>& band);

// The panels the form adds to a scene whose band has band_panels (none
// without a form).
int FormPanelCount(const Scene& scene, int band_panels);

// The charge solver of the scene's conductor panels (the winding's band,
// tag 0, and the top load) over the ground plane, with the scene's form
// among them where it has one, under its ceiling where it has one.
ChargeSolver SceneChargeSolver(const Scene& scene, const PanelSet& set);

}  // namespace vk::coil
