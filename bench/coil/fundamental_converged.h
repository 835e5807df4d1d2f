// The refinement as the oldest solvers took it, for the benchmarks that
// time one solver beside another: the fundamental's frequency alone held to
// 0.2 %, the other figures to nothing. Those have no choice to make and are
// built with VK_COIL_FREQUENCIES_ONLY (scripts/coil_bench_vs.sh), so that
// the two run the same refinement side by side.
#pragma once

#include <limits>

#include "coil/resonance.h"

namespace vk::coil::bench {

inline Converged FundamentalConverged(const Scene& scene) {
#ifdef VK_COIL_FREQUENCIES_ONLY
  return SolveConverged(scene, 4);
#else
  return SolveConverged(scene, 4, std::numeric_limits<double>::infinity(), {},
                        Refined::kFrequencies, 2e-3);
#endif
}

}  // namespace vk::coil::bench
