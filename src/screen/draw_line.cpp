// Straight lines with a quarter-pixel error term.
//
// Stepping along the major axis, e tracks 4 x (the exact line's minor offset
// minus the pixel's minor offset) minus the major distance. It starts at
// 4 x minor - major and the minor coordinate steps once e >= 0, i.e. as soon
// as the exact line has moved a quarter pixel past the current pixel row (or
// column), not half a pixel as in the textbook method. Lines are always
// traced from the end with the smaller x, so a line drawn right to left lights
// the same pixels as left to right.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "screen/graphics_surface.h"
#include "screen/solid_line.h"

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
  const long long major = x_major ? dx : dy;
  const long long minor = x_major ? dy : dx;
  const std::uint16_t first_mask = style;
  // The style runs on as if every pixel were lit, for a box's next side.
  style = std::rotl(first_mask, static_cast<int>((major + 1) % 16));
  if (!keeps_pixels_) return;  // nothing to light
  // Wholly beside the screen: nothing is lit and nothing has changed. (The
  // spark crown sends about a sixth of its lines there.)
  const int w = width();
  const int h = height();
  if (to.x < 0 || from.x >= w || std::max(from.y, to.y) < 0 || std::min(from.y, to.y) >= h) return;

  if (first_mask == kSolid && TakesShortWay(from, to)) {
    TraceSolidInside(from, to, colour);  // nearly every line
    return;
  }

  // Only the pixels on the screen are visited. Pixel i stands
  // floor((4 x minor x i + 3 x major) / (4 x major)) steps along the minor
  // axis, which is where the error term below puts it; so the steps i whose
  // pixel lies inside follow from the screen's edges, and the walk starts at
  // the first of them with the error term it would have there.
  long long first = 0;
  long long last = major;
  if (!Inside(from.x, from.y) || !Inside(to.x, to.y)) {
    // The screen's range along each axis as steps from the line's start.
    const auto steps_inside = [](int start, int direction, int size) {
      return direction > 0 ? std::pair<long long, long long>{-start, size - 1 - start}
                           : std::pair<long long, long long>{start - (size - 1), start};
    };
    const auto [major_low, major_high] =
        x_major ? steps_inside(from.x, 1, w) : steps_inside(from.y, step_y, h);
    const auto [minor_low, minor_high] =
        x_major ? steps_inside(from.y, step_y, h) : steps_inside(from.x, 1, w);
    first = std::max(0LL, major_low);
    last = std::min(major, major_high);
    if (minor == 0) {
      if (minor_low > 0 || minor_high < 0) return;
    } else {
      // k(i) >= minor_low from i = ceil((4 major minor_low - 3 major) / (4 minor)) on;
      // k(i) <= minor_high up to i = floor((4 major (minor_high + 1) - 3 major - 1) / (4 minor)).
      if (minor_low > 0) {
        const long long n = 4 * major * minor_low - 3 * major;
        first = std::max(first, (n + 4 * minor - 1) / (4 * minor));
      }
      if (minor_high < 0) return;
      if (minor_high < minor) {  // the far end lies beyond the screen across
        last = std::min(last, (4 * major * (minor_high + 1) - 3 * major - 1) / (4 * minor));
      }
    }
    if (first > last) return;
  }

  const long long steps = first == 0 ? 0 : (4 * minor * first + 3 * major) / (4 * major);
  int e = static_cast<int>(4 * minor * (first + 1) - major - 4 * major * steps);
  const int grow_on_step = static_cast<int>(4 * (minor - major));
  const int grow = static_cast<int>(4 * minor);
  const int x = x_major ? from.x + static_cast<int>(first) : from.x + static_cast<int>(steps);
  const int y = from.y + step_y * static_cast<int>(x_major ? steps : first);
  const std::ptrdiff_t stride_y = static_cast<std::ptrdiff_t>(w) * step_y;
  const std::ptrdiff_t major_stride = x_major ? 1 : stride_y;
  const std::ptrdiff_t minor_stride = x_major ? stride_y : 1;

  // The loops work on locals only: a store through the pixel bytes could
  // otherwise alias any member and force it back to memory at every pixel.
  std::uint8_t* p = pixels_.data() + static_cast<std::ptrdiff_t>(y) * w + x;
  const auto count = static_cast<int>(last - first + 1);
  if (first_mask == kSolid && !text_shown_) {
    solid_line::Trace(p, count, e, grow, grow_on_step, major_stride, minor_stride, colour);
  } else {
    std::uint16_t mask = std::rotl(first_mask, static_cast<int>(first % 16));
    int at_x = x;
    int at_y = y;
    const int major_x = x_major ? 1 : 0;
    const int major_y = x_major ? 0 : step_y;
    const int minor_x = x_major ? 0 : 1;
    const int minor_y = x_major ? step_y : 0;
    for (int i = 0; i < count; ++i) {
      // The bit that leaves the top of the mask decides this pixel.
      if ((mask & 0x8000) != 0) {
        *p = colour;
        if (text_shown_) MarkDrawnOverText(at_x, at_y);
      }
      mask = static_cast<std::uint16_t>((mask << 1) | (mask >> 15));
      const bool step = e >= 0;
      e += step ? grow_on_step : grow;
      p += step ? major_stride + minor_stride : major_stride;
      at_x += step ? major_x + minor_x : major_x;
      at_y += step ? major_y + minor_y : major_y;
    }
  }
  ++revision_;
}

}  // namespace vk
