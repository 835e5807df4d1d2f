#include "screen/graphics_surface.h"

#include <algorithm>

#include "base/runtime_error.h"

namespace vk {

GraphicsSurface::GraphicsSurface(Pixels pixels)
    : mode_(&TextMode()),
      foreground_(TextMode().default_colour),
      drawing_colour_(TextMode().default_colour),
      keeps_pixels_(pixels == Pixels::kKept) {
  if (keeps_pixels_) {
    pixels_.assign(static_cast<std::size_t>(TextMode().width * TextMode().height), 0);
    drawn_over_text_.assign(static_cast<std::size_t>(TextMode().height * kTextColumns), 0);
  }
  Centre();
}

void GraphicsSurface::SetScreenMode(std::int16_t mode) {
  const ScreenMode* next = FindScreenMode(mode);
  if (next == nullptr) Raise(ErrorCode::kIllegalFunctionCall);
  if (next == mode_) return;
  mode_ = next;
  foreground_ = drawing_colour_ = next->default_colour;
  background_ = 0;
  if (keeps_pixels_) {
    pixels_.assign(static_cast<std::size_t>(next->width * next->height), 0);
    drawn_over_text_.assign(static_cast<std::size_t>(next->height * kTextColumns), 0);
  }
  text_shown_ = false;
  turtle_ = Turtle{};
  Centre();
  ++revision_;
}

void GraphicsSurface::SetColors(std::int16_t foreground, std::int16_t background) {
  RequireGraphics();
  if (foreground < 0 || foreground > mode_->top_colour || background < 0 || background > 15) {
    Raise(ErrorCode::kIllegalFunctionCall);
  }
  foreground_ = drawing_colour_ = static_cast<std::uint8_t>(foreground);
  background_ = static_cast<std::uint8_t>(background);
  ++revision_;
}

void GraphicsSurface::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  ClearDrawnOverText();
  turtle_ = Turtle{};
  Centre();
  ++revision_;
}

void GraphicsSurface::ScrollUp(int rows) {
  if (!keeps_pixels_) return;
  const int w = width();
  const int h = height();
  rows = std::clamp(rows, 0, h);
  std::move(pixels_.begin() + rows * w, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - rows * w, pixels_.end(), std::uint8_t{0});
  auto& over = drawn_over_text_;
  std::move(over.begin() + rows * kTextColumns, over.end(), over.begin());
  std::fill(over.end() - rows * kTextColumns, over.end(), std::uint8_t{0});
  ++revision_;
}

void GraphicsSurface::CoverCell(int row, int column) {
  if (!keeps_pixels_ || column < 1 || column > kTextColumns) return;
  const int cell_height = mode_->cell_height;
  const int top = (row - 1) * cell_height;
  if (top < 0 || top >= height()) return;
  const int bottom = std::min(top + cell_height, height());
  for (int y = top; y < bottom; ++y) {
    drawn_over_text_[static_cast<std::size_t>(y * kTextColumns + column - 1)] = 0;
  }
  text_shown_ = true;
}

void GraphicsSurface::ClearDrawnOverText() {
  if (!text_shown_) return;  // nothing was recorded
  std::fill(drawn_over_text_.begin(), drawn_over_text_.end(), std::uint8_t{0});
  text_shown_ = false;
}

std::uint8_t GraphicsSurface::pixel(int x, int y) const {
  if (!keeps_pixels_ || !Inside(x, y)) return 0;
  return pixels_[static_cast<std::size_t>(y * width() + x)];
}

void GraphicsSurface::RequireGraphics() const {
  if (is_text_mode()) Raise(ErrorCode::kIllegalFunctionCall);
}

void GraphicsSurface::RaiseOverflow() { Raise(ErrorCode::kOverflow); }

std::uint8_t GraphicsSurface::Limit(int colour) const {
  if (mode_->top_colour == 1) return colour == 0 ? 0 : 1;
  return static_cast<std::uint8_t>(std::clamp(colour, 0, int{mode_->top_colour}));
}

std::uint8_t GraphicsSurface::Resolve(Colour colour) {
  drawing_colour_ = colour ? Limit(*colour) : foreground_;
  return drawing_colour_;
}

void GraphicsSurface::FillSpan(int y, int left, int right, std::uint8_t colour) {
  if (!keeps_pixels_ || left > right) return;
  const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width();
  std::fill(row + left, row + right + 1, colour);
  if (text_shown_) {
    for (int x = left; x <= right; ++x) MarkDrawnOverText(x, y);
  }
  ++revision_;
}

std::uint8_t GraphicsSurface::BeginCorners(Point from, Point to, Colour colour) {
  RequireGraphics();
  RequireCoordinates(from);
  RequireCoordinates(to);
  ResetPen(to);
  return Resolve(colour);
}

void GraphicsSurface::ResetPen(Point p) {
  current_ = p;
  turtle_.frac_x = turtle_.frac_y = 128;
}

void GraphicsSurface::Centre() { ResetPen(Point{width() / 2, height() / 2}); }

}  // namespace vk
