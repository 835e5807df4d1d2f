// Solid lines with both ends on a screen without text: no clipping, no
// style, nothing to record over text. Nearly every line the turtle draws is
// one, so the turtle's moves take this path inline rather than calling the
// general tracer for each short stroke.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "screen/graphics_surface.h"

namespace vk {
namespace solid_line {

constexpr int kSignShift = std::numeric_limits<std::ptrdiff_t>::digits;

// The pixels of a solid line, none off the screen, from pixel `p` on with
// the error term's first value `e` (see draw_line.cpp). Where the minor axis
// steps follows a pattern no branch predictor keeps up with, so a slanted
// line takes it without a branch: a mask, all ones while the error term is
// negative (an arithmetic shift of its sign), picks the stride and the
// growth of the error term.
inline void Trace(std::uint8_t* p, int count, int e, int grow, int grow_on_step,
                  std::ptrdiff_t major_stride, std::ptrdiff_t minor_stride, std::uint8_t colour) {
  if (grow == 0) {  // straight along the major axis: the minor never steps
    if (major_stride == 1) {
      std::fill(p, p + count, colour);
    } else {
      for (; count > 0; --count, p += major_stride) *p = colour;
    }
    return;
  }
  if (grow_on_step == 0) {  // a diagonal: the minor steps at every pixel
    const std::ptrdiff_t diagonal_stride = major_stride + minor_stride;
    for (; count > 0; --count, p += diagonal_stride) *p = colour;
    return;
  }
  // In the width of a pointer, so that the mask needs no widening.
  const std::ptrdiff_t grow_unstepped = grow - grow_on_step;
  const std::ptrdiff_t diagonal_stride = major_stride + minor_stride;
  std::ptrdiff_t error = e;
  for (; count > 0; --count) {
    *p = colour;
    const std::ptrdiff_t kept = error >> kSignShift;  // -1 when negative: the minor axis stays
    error = (error + grow_on_step) + (kept & grow_unstepped);
    p += diagonal_stride - (kept & minor_stride);
  }
}

}  // namespace solid_line

inline void GraphicsSurface::TraceSolidInside(Point from, Point to, std::uint8_t colour) {
  if (to.x < from.x) std::swap(from, to);
  const int dx = to.x - from.x;
  const int dy = std::abs(to.y - from.y);
  const std::ptrdiff_t w = width();
  const std::ptrdiff_t stride_y = to.y < from.y ? -w : w;
  const bool x_major = dy < dx;
  const int m = x_major ? dx : dy;
  const int n = x_major ? dy : dx;
  // Visited whole from its start, with the error term's first value.
  solid_line::Trace(pixels_.data() + from.y * w + from.x, m + 1, 4 * n - m, 4 * n, 4 * (n - m),
                    x_major ? 1 : stride_y, x_major ? stride_y : 1, colour);
  ++revision_;
}

inline void GraphicsSurface::TraceSolidLine(Point from, Point to, std::uint8_t colour) {
  if (!keeps_pixels_) return;
  if (TakesShortWay(from, to)) {
    TraceSolidInside(from, to, colour);
  } else {
    std::uint16_t solid = kSolid;
    TraceLine(from, to, colour, solid);
  }
}

}  // namespace vk
