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

// The n-point rule's sum for the integral of f over [t0, t1].
template <typename F>
double GaussIntegral(const F& f, double t0, double t1, int n) {
  const QuadratureRule& rule = GaussLegendre(n);
  double sum = 0;
  for (int k = 0; k < n; ++k) sum += rule.weights[k] * f(t0 + (t1 - t0) * rule.nodes[k]);
  return sum * (t1 - t0);
}

// The integral over [t0, t1] piece by piece: points(t0, t1) gives a
// piece's rule, or 0 where the piece is to be halved; after `depth`
// halvings a piece takes `last` points whatever points says.
template <typename F, typename Points>
double AdaptiveGaussIntegral(const F& f, const Points& points, double t0, double t1, int depth,
                             int last) {
  const int n = points(t0, t1);
  if (n > 0) return GaussIntegral(f, t0, t1, n);
  if (depth == 0) return GaussIntegral(f, t0, t1, last);
  const double half = 0.5 * (t0 + t1);
  return AdaptiveGaussIntegral(f, points, t0, half, depth - 1, last) +
         AdaptiveGaussIntegral(f, points, half, t1, depth - 1, last);
}

// The integral over [0, 1] of f with a logarithmic or odd singularity at
// 1/2: each half by t = 1/2 +- tau^3 / 2, which leaves tau^2 ln tau for the
// n-point rule, the two halves' points taken in pairs so that a part odd
// about 1/2 cancels pair by pair (a principal value).
template <typename F>
double MiddleSingularIntegral(const F& f, int n) {
  const QuadratureRule& rule = GaussLegendre(n);
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    const double tau = rule.nodes[k];
    const double s = 0.5 * tau * tau * tau;
    sum += rule.weights[k] * 1.5 * tau * tau * (f(0.5 - s) + f(0.5 + s));
  }
  return sum;
}

}  // namespace vk::coil
