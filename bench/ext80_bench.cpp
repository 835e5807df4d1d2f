// The software extended arithmetic (Ext80, what a browser build runs) beside
// the x87's long double on the same work: a product and a sum, and the RL
// current with its power.
#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cmath>

#include "base/ext80.h"

#if LDBL_MANT_DIG == 64

namespace {

constexpr std::array<float, 8> kValues = {0.892f,    0.014761f, 4.507f,   1.5416e-7f,
                                          299792.5f, 1e7f,      3.14159f, 0.000015f};

void BM_MultiplyAddX87(benchmark::State& state) {
  for (auto _ : state) {
    long double sum = 0;
    for (float v : kValues) {
      benchmark::DoNotOptimize(v);
      sum = sum * v + v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_MultiplyAddX87);

void BM_MultiplyAddExt80(benchmark::State& state) {
  for (auto _ : state) {
    vk::Ext80 sum;
    for (float v : kValues) {
      benchmark::DoNotOptimize(v);
      const vk::Ext80 e = vk::Ext80::FromDouble(v);
      sum = sum * e + e;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_MultiplyAddExt80);

// (1 - 2.718^(-t R / L)) V / R for the eight values taken in turn as t.
void BM_RlCurrentX87(benchmark::State& state) {
  for (auto _ : state) {
    for (float t : kValues) {
      benchmark::DoNotOptimize(t);
      const long double exponent = -static_cast<long double>(t) * 0.014761f / 4.507f;
      const long double current =
          (1.0f - std::pow(static_cast<long double>(2.718f), exponent)) * 0.892f / 0.014761f;
      benchmark::DoNotOptimize(static_cast<float>(current));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_RlCurrentX87);

void BM_RlCurrentExt80(benchmark::State& state) {
  using vk::Ext80;
  const Ext80 r = Ext80::FromDouble(0.014761f);
  const Ext80 l = Ext80::FromDouble(4.507f);
  const Ext80 e = Ext80::FromDouble(2.718f);
  const Ext80 v = Ext80::FromDouble(0.892f);
  const Ext80 one = Ext80::FromDouble(1.0f);
  for (auto _ : state) {
    for (float t : kValues) {
      benchmark::DoNotOptimize(t);
      const Ext80 exponent = -Ext80::FromDouble(t) * r / l;
      const Ext80 current = (one - Ext80::Pow(e, exponent)) * v / r;
      benchmark::DoNotOptimize(current.ToFloat());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_RlCurrentExt80);

}  // namespace

#endif
