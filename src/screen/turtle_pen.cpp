// The turtle pen: moves, turned moves with sub-pixel fractions, and the
// rotation that turns them.
//
// A turned move is worked out in 1/256 pixel. Its whole part moves the
// current point; its remainder (0 to 255) is added to the pen fraction,
// which carries one pixel over when it reaches 256. The fraction thus keeps
// the turned path from drifting as many short moves add up; it starts at one
// half (128), so a lone move lands on the nearest pixel. An unturned move is
// whole pixels and leaves the fractions alone.
//
// The rotation terms are single-precision reals, and so is all arithmetic
// with them: the angle times 0.017453292, cos, sin x aspect and sin / aspect,
// where the aspect is the mode's default as a fraction (107 / 256 in the
// 640 x 200 modes), so a quarter turn maps horizontal travel to the
// vertical travel of the same length on the screen.
#include <cmath>

#include "base/runtime_error.h"
#include "screen/graphics_surface.h"
#include "screen/solid_line.h"

namespace vk {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// An offset in 1/256 pixel to the nearest whole one, halves to even (the
// default rounding, which nothing changes). This file is built with
// -fno-math-errno (CMakeLists.txt), so that llrint is one instruction rather
// than a library call that might set errno.
long long RoundSubpixels(float v) { return std::llrint(v); }

// Adds a 1/256-pixel offset to a whole coordinate and its fraction: the
// offset's whole part rounded down (an arithmetic shift) and its remainder
// from 0 to 255, which carries a pixel once the fraction reaches 256.
long long Advance(int whole, std::uint8_t& fraction, long long offset) {
  const long long sum = fraction + (offset & 255);
  fraction = static_cast<std::uint8_t>(sum & 255);
  return whole + (offset >> 8) + (sum >> 8);
}

}  // namespace

void GraphicsSurface::TurnTurtle(int degrees) {
  if (degrees < -360 || degrees > 360) Raise(ErrorCode::kIllegalFunctionCall);
  if (degrees < 0) degrees += 360;
  const float aspect = static_cast<float>(mode_->default_aspect) / 256.0f;
  const float theta = static_cast<float>(degrees) * kRadiansPerDegree;
  const float sine = static_cast<float>(std::sin(double{theta}));
  turtle_.rotating = true;
  turtle_.angle = static_cast<float>(degrees);
  // Held times 256, so that a turned move comes out in 1/256 pixel at once;
  // scaling by a power of two is exact, so the products and sums round as
  // they would in pixels.
  turtle_.cos_term = static_cast<float>(std::cos(double{theta})) * 256.0f;
  turtle_.sin_aspect_term = sine * aspect * 256.0f;
  turtle_.sin_over_aspect = sine / aspect * 256.0f;
}

void GraphicsSurface::TurtleStep(int x, int y, bool draw, bool stay) {
  long long to_x = current_.x + static_cast<long long>(x);
  long long to_y = current_.y + static_cast<long long>(y);
  std::uint8_t frac_x = turtle_.frac_x;
  std::uint8_t frac_y = turtle_.frac_y;
  if (turtle_.rotating) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float turned_x = fx * turtle_.cos_term + fy * turtle_.sin_over_aspect;
    const float turned_y = fy * turtle_.cos_term - fx * turtle_.sin_aspect_term;
    to_x = Advance(current_.x, frac_x, RoundSubpixels(turned_x));
    to_y = Advance(current_.y, frac_y, RoundSubpixels(turned_y));
  }
  const Point to = CheckedPoint(to_x, to_y);
  if (draw) TraceSolidLine(current_, to, drawing_colour_);
  if (stay) return;
  current_ = to;
  turtle_.frac_x = frac_x;
  turtle_.frac_y = frac_y;
}

void GraphicsSurface::TurtlePlace(Point to, bool draw, bool stay) {
  RequireCoordinates(to);
  if (draw) TraceSolidLine(current_, to, drawing_colour_);
  if (!stay) ResetPen(to);
}

}  // namespace vk
