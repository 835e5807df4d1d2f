// Gauss-Legendre rules on [0, 1].
#pragma once

#include <vector>

namespace vk::coil {

struct QuadratureRule {
  std::vector<double> nodes;
  std::vector<double> weights;
};

// The n-point rule, computed at its first use and kept (n from 1 to 64).
const QuadratureRule& GaussLegendre(int n);

}  // namespace vk::coil
