// The coil solver in a room: the example coil of coil_bench.cpp, bare and
// with its toroid, under a grounded ceiling 3 m over the ground plane.
// Apart from coil_bench.cpp, for an older solver without a room cannot
// build it; scripts/coil_bench_vs.sh adds it where the older one has one.
#include <benchmark/benchmark.h>

#include "coil/resonance.h"
#include "fundamental_converged.h"

namespace {

using namespace vk::coil;

// The ceiling of a scene of either solver: in its room, or (an older
// solver's) in the scene itself.
template <typename S>
void SetCeiling(S& scene, double height) {
  if constexpr (requires { scene.room.ceiling; }) {
    scene.room.ceiling = height;
  } else {
    scene.ceiling = height;
  }
}

// 0 bare, 1 with the 90 x 30 cm toroid 1.95 m up.
Scene InARoom(int64_t i) {
  Scene s;
  s.winding = Winding{725, 1.6, 0.291, 0.001, 0.15};
  if (i == 1) s.top_load = {TopLoad::Kind::kToroid, 0.9, 0.3, 1.95};
  SetCeiling(s, 3.0);
  return s;
}

// The whole answer, the segments doubled and then the panels until the
// fundamental converges, as the older solver refines it.
void BM_CoilInARoomConverged(benchmark::State& state) {
  const Scene scene = InARoom(state.range(0));
  const Discretisation d = bench::FundamentalConverged(scene).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(bench::FundamentalConverged(scene));
}
BENCHMARK(BM_CoilInARoomConverged)->ArgName("scene")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One solve at the settings the convergence ends on.
void BM_CoilInARoomOneSolve(benchmark::State& state) {
  const Scene scene = InARoom(state.range(0));
  const Discretisation d = bench::FundamentalConverged(scene).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(SolveResonance(scene, d, 4));
}
BENCHMARK(BM_CoilInARoomOneSolve)->ArgName("scene")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
