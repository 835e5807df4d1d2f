// The coil solver at its converged settings, beside a dense LU solve in Eigen
// of the same number of unknowns (the panels): a bare coil, and the same
// coil with a 90 x 30 cm toroid. A browser form will call this on every
// keystroke. And the most work any input can ask for: the refinement taken
// to its limits.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <Eigen/Dense>

#include "coil/resonance.h"

namespace {

using namespace vk::coil;

// 725 turns of 2 mm wire, 58 cm across and 1.6 m long, its base 15 cm up.
Scene Bare() {
  Scene s;
  s.winding = Winding{725, 1.6, 0.291, 0.001, 0.15};
  return s;
}
Scene WithToroid() {
  Scene s = Bare();
  s.top_load = {TopLoad::Kind::kToroid, 0.9, 0.3, 1.95};
  return s;
}
const Scene& ByIndex(int64_t i) {
  static const Scene scenes[] = {Bare(), WithToroid()};
  return scenes[i];
}

// The whole answer: the segments doubled, then the panels, until converged.
void BM_CoilConverged(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SolveConverged(scene, 4));
}
BENCHMARK(BM_CoilConverged)->ArgName("toroid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One solve at the settings the convergence ends on.
void BM_CoilOneSolve(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const Discretisation d = SolveConverged(scene, 4).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(SolveResonance(scene, d, 4));
}
BENCHMARK(BM_CoilOneSolve)->ArgName("toroid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A dense LU factorisation and solve of a well-conditioned matrix with as
// many unknowns as the converged coil's panels.
void BM_DenseSolveOfTheSameSize(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const int n = PanelCount(scene, SolveConverged(scene, 4).discretisation);
  state.counters["unknowns"] = n;
  const Eigen::MatrixXd a = Eigen::MatrixXd::Random(n, n) + n * Eigen::MatrixXd::Identity(n, n);
  const Eigen::VectorXd b = Eigen::VectorXd::Ones(n);
  for (auto _ : state) {
    Eigen::VectorXd x = a.partialPivLu().solve(b);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_DenseSolveOfTheSameSize)
    ->ArgName("toroid")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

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
    c = SolveConverged(scene, 4, 0.0, 0.0);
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
