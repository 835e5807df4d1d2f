// A top load's capacitance on its own: in free space, or over the ground
// plane in its room.
#pragma once

#include "coil/scene.h"

namespace vk::coil {

// Doubles the panels until the value moves less than tolerance (F).
// The room's ceiling and wall stand about it, grounded (with the ground:
// the ceiling comes with its floor); its primary and strike rail do not:
// the top load alone between floor, ceiling and wall.
double TopLoadCapacitance(const TopLoad& top_load, bool ground, double tolerance = 1e-4,
                          const Room& room = {});

}  // namespace vk::coil
