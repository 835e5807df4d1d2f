// The coil solver at its converged settings, beside a dense LU solve in Eigen
// of the same number of unknowns (the panels): a bare coil, the same coil
// with a 90 x 30 cm toroid, and 10,000 turns of 0.1 mm wire on the same
// form. A browser form will call this on every keystroke. The file uses the
// library's public calls alone, so that it builds against an older library
// too, for figures side by side.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>

#include "coil/resonance.h"
#include "fundamental_converged.h"

namespace {

using namespace vk::coil;
using bench::FundamentalConverged;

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
Scene TenThousandTurns() {
  Scene s;
  s.winding = Winding{10000, 1.6, 0.29005, 0.00005, 0.15};
  return s;
}
// 0 bare, 1 with the toroid, 2 the 10,000 turns.
const Scene& ByIndex(int64_t i) {
  static const Scene scenes[] = {Bare(), WithToroid(), TenThousandTurns()};
  return scenes[i];
}

// The whole answer, the segments doubled and then the panels until the
// fundamental converges.
void BM_CoilConverged(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const Discretisation d = FundamentalConverged(scene).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(FundamentalConverged(scene));
}
BENCHMARK(BM_CoilConverged)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

#ifndef VK_COIL_FREQUENCIES_ONLY
// The whole answer as the command line gives it: every figure held to the
// tolerance.
void BM_CoilEveryFigureConverged(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const Discretisation d = SolveConverged(scene, 4).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(SolveConverged(scene, 4));
}
BENCHMARK(BM_CoilEveryFigureConverged)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
#endif

// One solve at the settings the convergence ends on.
void BM_CoilOneSolve(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const Discretisation d = FundamentalConverged(scene).discretisation;
  state.counters["panels"] = PanelCount(scene, d);
  state.counters["segments"] = d.segments;
  for (auto _ : state) benchmark::DoNotOptimize(SolveResonance(scene, d, 4));
}
BENCHMARK(BM_CoilOneSolve)->ArgName("scene")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A fixed run of doublings, the same work whatever the convergence decides:
// 8, 16 and 32 segments at the coarsest panels, then 32 segments at twice
// the panels (where the bare coil of the example stopped before its band's
// panels were made even).
void BM_CoilDoublings(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const Discretisation steps[] = {{1, 8}, {1, 16}, {1, 32}, {2, 32}};
  for (auto _ : state) {
    for (const Discretisation& d : steps) benchmark::DoNotOptimize(SolveResonance(scene, d, 4));
  }
}
BENCHMARK(BM_CoilDoublings)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// A dense LU factorisation and solve of a well-conditioned matrix with as
// many unknowns as the converged coil's panels.
void BM_DenseSolveOfTheSameSize(benchmark::State& state) {
  const Scene& scene = ByIndex(state.range(0));
  const int n = PanelCount(scene, FundamentalConverged(scene).discretisation);
  state.counters["unknowns"] = n;
  const Eigen::MatrixXd a = Eigen::MatrixXd::Random(n, n) + n * Eigen::MatrixXd::Identity(n, n);
  const Eigen::VectorXd b = Eigen::VectorXd::Ones(n);
  for (auto _ : state) {
    Eigen::VectorXd x = a.partialPivLu().solve(b);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_DenseSolveOfTheSameSize)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
