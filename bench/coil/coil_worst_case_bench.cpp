// The most work any input of the coil solver can ask for: the refinement
// taken to its limits. Apart from coil_bench.cpp, which an older solver
// without those limits is built against too (scripts/coil_bench_vs.sh).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "coil/resonance.h"

namespace {

using namespace vk::coil;

// The largest winding (10000 turns of 0.09 mm wire, 10 cm across, 1 m long)
// with a toroid, refined with no tolerance: every doubling of the segments
// to kMostSegments, then of the panels to kMostPanels, the bound on the
// work of any input. The peak resident memory is the process's so far: run
// it alone (--benchmark_filter=CoilWorstCase).
void BM_CoilWorstCase(benchmark::State& state) {
  Scene scene;
  scene.winding = Winding{10000, 1.0, 0.050045, 0.000045, 0.1};
  scene.top_load = {TopLoad::Kind::kToroid, 0.3, 0.08, 1.15};
  Converged c;
  for (auto _ : state) {
    c = SolveConverged(scene, 4, 0.0);
    benchmark::DoNotOptimize(c);
  }
  state.counters["segments"] = c.discretisation.segments;
  state.counters["panels"] = PanelCount(scene, c.discretisation);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_CoilWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
