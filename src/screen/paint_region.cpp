// Flood fill by spans, with its own stack on the heap so that the largest
// region (the whole screen) costs no more call depth than the smallest.
//
// A seed is filled out to the left and right as far as the border allows;
// the rows above and below that span then get one seed for each run of
// unfilled pixels. Filled pixels are marked apart from their colour, so the
// fill also spreads through pixels that already have the paint colour: while
// the fill runs they hold a mark no colour can have, and the spans so marked
// take the paint colour at the end. No array the size of the screen is
// needed beside the pixels.
#include <algorithm>
#include <vector>

#include "screen/graphics_surface.h"

namespace vk {
namespace {

// Above every colour of every mode (at most 15).
constexpr std::uint8_t kFilledMark = 0xFF;

struct Span {
  int y;
  int left;
  int right;
};

}  // namespace

void GraphicsSurface::PaintRegion(Point start, Colour paint, Colour border) {
  RequireGraphics();
  RequireCoordinates(start);
  ResetPen(start);
  const std::uint8_t fill = Resolve(paint);
  const std::uint8_t edge = border ? Limit(*border) : fill;
  if (!keeps_pixels_ || !Inside(start.x, start.y) || pixel(start.x, start.y) == edge) return;

  const int w = width();
  const int h = height();
  std::uint8_t* const pixels = pixels_.data();
  auto open = [&](int x, int y) {
    const std::uint8_t p = pixels[static_cast<std::size_t>(y * w + x)];
    return p != edge && p != kFilledMark;
  };

  std::vector<Span> filled;
  std::vector<Point> seeds{start};
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    const int y = seed.y;
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(left - 1, y)) --left;
    while (right < w - 1 && open(right + 1, y)) ++right;
    std::fill(pixels + y * w + left, pixels + y * w + right + 1, kFilledMark);
    filled.push_back({y, left, right});
    for (const int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool in_run = false;
      for (int x = left; x <= right; ++x) {
        const bool o = open(x, ny);
        if (o && !in_run) seeds.push_back({x, ny});
        in_run = o;
      }
    }
  }
  for (const Span& s : filled) FillSpan(s.y, s.left, s.right, fill);
}

}  // namespace vk
