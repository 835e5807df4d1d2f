// The plain and picture formats beside snprintf of the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "format/picture_format.h"
#include "format/plain_format.h"

namespace {

constexpr std::array<float, 8> kValues = {0.0f,        1234.5678f, -2.5f,    0.00012345f,
                                          299792.458f, 1e7f,       3.14159f, -0.000015f};

void BM_FormatPlain(benchmark::State& state) {
  for (auto _ : state) {
    for (float v : kValues) benchmark::DoNotOptimize(vk::FormatPlain(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_FormatPlain);

void BM_SnprintfG(benchmark::State& state) {
  char buffer[32];
  for (auto _ : state) {
    for (float v : kValues) {
      std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(v));
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_SnprintfG);

// What the formats took their digits from before to_chars.
void BM_SnprintfE(benchmark::State& state) {
  char buffer[32];
  for (auto _ : state) {
    for (float v : kValues) {
      std::snprintf(buffer, sizeof buffer, "%.15e", static_cast<double>(v));
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_SnprintfE);

void BM_FormatUsing(benchmark::State& state) {
  for (auto _ : state) {
    for (float v : kValues) {
      benchmark::DoNotOptimize(
          vk::FormatUsing("#,###.########", static_cast<double>(v), vk::NumberKind::kReal));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_FormatUsing);

void BM_SnprintfF(benchmark::State& state) {
  char buffer[64];
  for (auto _ : state) {
    for (float v : kValues) {
      std::snprintf(buffer, sizeof buffer, "%14.8f", static_cast<double>(v));
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_SnprintfF);

}  // namespace
