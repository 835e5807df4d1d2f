#include "coil/gauss_legendre.h"

#include <array>
#include <cmath>
#include <utility>

#include "coil/constants.h"

namespace vk::coil {

namespace {

// Newton's iteration on P_n from Chebyshev's first guesses, mapped from
// [-1, 1] to [0, 1].
QuadratureRule Compute(int n) {
  QuadratureRule rule;
  rule.nodes.resize(n);
  rule.weights.resize(n);
  for (int i = 0; i < n; ++i) {
    double x = std::cos(kPi * (i + 0.75) / (n + 0.5));
    double dp = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1.0;
      double p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      if (n == 1) p0 = 1.0;
      dp = n * (x * p1 - p0) / (x * x - 1.0);
      const double dx = p1 / dp;
      x -= dx;
      if (std::abs(dx) < 1e-16) break;
    }
    rule.nodes[n - 1 - i] = 0.5 * (1.0 + x);
    rule.weights[n - 1 - i] = 1.0 / ((1.0 - x * x) * dp * dp);
  }
  return rule;
}

// Each rule at its first use, a function-local static of its own (made once,
// safely among threads): the rule of n points costs about 5 n^2 steps of the
// recurrence, so all 64 at once would cost a whole solve's worth of work
// when a solve uses a few rules of 16 points at most.
template <int N>
const QuadratureRule& Kept() {
  static const QuadratureRule rule = Compute(N);
  return rule;
}

template <size_t... N>
constexpr std::array<const QuadratureRule& (*)(), sizeof...(N)> KeptRules(
    std::index_sequence<N...>) {
  return {&Kept<static_cast<int>(N)>...};
}

}  // namespace

const QuadratureRule& GaussLegendre(int n) {
  static constexpr auto rules = KeptRules(std::make_index_sequence<65>{});
  return rules[n]();
}

}  // namespace vk::coil
