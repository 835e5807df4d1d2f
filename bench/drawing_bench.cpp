// Each drawing operation and the whole title picture, each beside a memset
// of the surface it draws on: a benchmark's name ends in that surface's
// size, and BM_MemsetSurface/<size> is its baseline, so a drawing's cost is
// the ratio of the two rows of the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "screen/graphics_surface.h"
#include "screen/title_picture.h"

namespace {

vk::GraphicsSurface Surface(std::int16_t mode) {
  vk::GraphicsSurface s;
  s.SetScreenMode(mode);
  return s;
}

// The surface of a display mode: 640 x 200 (modes 2 and 8), 640 x 350 (9),
// 640 x 480 (12), one byte a pixel.
void BM_MemsetSurface(benchmark::State& state, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(640 * height));
  for (auto _ : state) {
    std::memset(pixels.data(), 0, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_MemsetSurface, 640x200, 200);
BENCHMARK_CAPTURE(BM_MemsetSurface, 640x350, 350);
BENCHMARK_CAPTURE(BM_MemsetSurface, 640x480, 480);

void BM_Clear(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) s.Clear();
}
BENCHMARK_CAPTURE(BM_Clear, 640x480, 12);

void BM_DrawLineCornerToCorner(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) s.DrawLine({0, 0}, {s.width() - 1, s.height() - 1});
}
BENCHMARK_CAPTURE(BM_DrawLineCornerToCorner, 640x480, 12);

void BM_DrawBoxDashDot(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) s.DrawBox({13, 307}, {627, 322}, {}, vk::kDashDot);
}
BENCHMARK_CAPTURE(BM_DrawBoxDashDot, 640x350, 9);

void BM_FillBoxWholeScreen(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) s.FillBox({0, 0}, {s.width() - 1, s.height() - 1}, 7);
}
BENCHMARK_CAPTURE(BM_FillBoxWholeScreen, 640x480, 12);

void BM_DrawCircleRadius30(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) s.DrawCircle({390, 30}, 30);
}
BENCHMARK_CAPTURE(BM_DrawCircleRadius30, 640x200, 2);

void BM_PaintWholeScreen(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  std::int16_t colour = 1;
  for (auto _ : state) {
    s.PaintRegion({320, 240}, colour, 15);
    colour = static_cast<std::int16_t>(colour == 1 ? 2 : 1);
  }
}
BENCHMARK_CAPTURE(BM_PaintWholeScreen, 640x480, 12);

// One spark of the crown: a placement and a turned turtle string.
void BM_RunTurtleSpark(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) {
    s.RunTurtle("TA-36 BM390,30");
    s.RunTurtle(
        "BL30 C9 L10 G5 L6 G2 F4 D2 F3 D6 G5 D15 G8 F4 D11 G15 D17 F7 G12 L4 G15 L8 G20 D12");
  }
}
BENCHMARK_CAPTURE(BM_RunTurtleSpark, 640x200, 8);

// The whole title picture with the clear before it, as entry 19 shows it:
// the colour variant in mode 8, the monochrome one in mode 2.
void BM_TitlePicture(benchmark::State& state, std::int16_t mode) {
  auto s = Surface(mode);
  for (auto _ : state) {
    s.Clear();
    vk::DrawTitlePicture(s, mode == 8);
  }
}
BENCHMARK_CAPTURE(BM_TitlePicture, colour_640x200, 8);
BENCHMARK_CAPTURE(BM_TitlePicture, monochrome_640x200, 2);

}  // namespace
