// The exact capacitance of a sphere between two grounded planes.
#pragma once

namespace vk::coil {

// A sphere of radius a centred at height h between the grounded planes
// z = 0 and z = height (F).
double SphereBetweenPlanes(double a, double h, double height);

}  // namespace vk::coil
