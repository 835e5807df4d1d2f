// Straight lines with a quarter-pixel error term.
//
// Stepping along the major axis, e tracks 4 x (the exact line's minor offset
// minus the pixel's minor offset) minus the major distance. It starts at
// 4 x minor - major and the minor coordinate steps once e >= 0, i.e. as soon
// as the exact line has moved a quarter pixel past the current pixel row (or
// column), not half a pixel as in the textbook method. Lines are always
// traced from the end with the smaller x, so a line drawn right to left lights
// the same pixels as left to right.
#include <bit>
#include <cstdlib>
#include <utility>

#include "screen/graphics_surface.h"

namespace vk {

void GraphicsSurface::DrawLine(Point from, Point to, Colour colour, std::uint16_t style) {
  const std::uint8_t c = BeginCorners(from, to, colour);
  TraceLine(from, to, c, style);
}

void GraphicsSurface::TraceLine(Point from, Point to, std::uint8_t colour, std::uint16_t& style) {
  if (to.x < from.x) std::swap(from, to);
  const int dx = to.x - from.x;
  const int dy = std::abs(to.y - from.y);
  const int step_y = to.y < from.y ? -1 : 1;
  const bool x_major = dy < dx;
  const int major = x_major ? dx : dy;
  const int minor = x_major ? dy : dx;
  if (!keeps_pixels_) {
    // Nothing to light; the style runs on as if it had, one bit a pixel.
    style = std::rotl(style, (major + 1) % 16);
    return;
  }

  // The loop works on locals only: a store through the pixel bytes could
  // otherwise alias any member and force it back to memory at every pixel.
  const auto w = static_cast<unsigned>(width());
  const auto h = static_cast<unsigned>(height());
  std::uint8_t* const pixels = pixels_.data();
  const bool over_text = text_shown_;
  std::uint16_t mask = style;
  bool changed = false;
  int x = from.x;
  int y = from.y;
  int e = 4 * minor - major;
  for (int i = 0; i <= major; ++i) {
    // The bit that leaves the top of the mask decides this pixel.
    const bool lit = (mask & 0x8000) != 0;
    mask = static_cast<std::uint16_t>((mask << 1) | (mask >> 15));
    if (lit && static_cast<unsigned>(x) < w && static_cast<unsigned>(y) < h) {
      std::uint8_t& p = pixels[static_cast<std::size_t>(y) * w + static_cast<unsigned>(x)];
      changed |= p != colour;
      p = colour;
      if (over_text) changed |= MarkDrawnOverText(x, y);
    }

    const bool minor_step = e >= 0;
    e += minor_step ? 4 * (minor - major) : 4 * minor;
    if (x_major) {
      ++x;
      if (minor_step) y += step_y;
    } else {
      y += step_y;
      if (minor_step) ++x;
    }
  }
  style = mask;
  if (changed) ++revision_;
}

}  // namespace vk
