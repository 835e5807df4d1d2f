// A top load's capacitance on its own: in free space, or over the ground plane.
#pragma once

#include "coil/scene.h"

namespace vk::coil {

// Doubles the panels until the value moves less than tolerance (F).
// A ceiling > 0 (m) adds a grounded plane at that height over the ground.
double TopLoadCapacitance(const TopLoad& top_load, bool ground, double tolerance = 1e-4,
                          double ceiling = 0);

}  // namespace vk::coil
