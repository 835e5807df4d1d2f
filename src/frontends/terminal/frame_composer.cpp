/*
 * Builds the picture in two cached layers: graphics_ holds the surface in cells, and frame_ is a
 * copy of it with the text laid on top. Compose compares object, revision and row count with those
 * of the last call and rebuilds only the layers that are out of date, graphics before text.
 */
#include "frontends/terminal/frame_composer.h"

#include "frontends/terminal/braille_cell.h"
#include "host/cp437.h"
#include "screen/displayed_colour.h"

namespace vk {
namespace {

// Whether graphics drawn after the cell's text cover every pixel of it, so
// that nothing of the text shows any more.
bool DrawnOverWholly(const GraphicsSurface& surface, int row, int column) {
  const int height = surface.mode().cell_height;
  for (int y = (row - 1) * height; y < row * height && y < surface.height(); ++y) {
    // One bit a pixel: 0xFF means all eight pixels of this line are covered, and a single line
    // short of that keeps the character.
    if (surface.DrawnOverText(column, y) != 0xFF) return false;
  }
  return true;
}

}  // namespace

void FrameComposer::ComposeGraphics(const GraphicsSurface& surface, int rows) {
  graphics_.clear();
  graphics_.reserve(static_cast<std::size_t>(rows * kTextColumns));
  if (surface.is_text_mode()) {
    graphics_.assign(static_cast<std::size_t>(rows * kTextColumns),
                     Blank(DisplayedColourIndex(surface, 0)));
    return;
  }
  BrailleCells cells(surface);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column)
      graphics_.push_back(cells.At(row, column));
  }
}

void FrameComposer::ComposeText(const Display& display) {
  const TextScreen& text = display.text;
  const std::uint8_t bg = DisplayedColourIndex(display.surface, 0);
  // Starting from the graphics again clears characters that have since gone or been drawn over.
  frame_ = graphics_;
  for (int row = 1; row <= text.rows(); ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const Cell& cell = text.at(row, column);
      if (!cell.used || DrawnOverWholly(display.surface, row, column)) continue;
      TerminalCell shown{Cp437ToUnicode(cell.ch),
                         DisplayedColourIndex(display.surface, cell.colour), bg};
      // Blank takes only the background, so the text colour of a cell that shows nothing is not
      // carried into the frame.
      if (IsBlank(shown)) shown = Blank(bg);
      frame_[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))] = shown;
    }
  }
}

const std::vector<TerminalCell>& FrameComposer::Compose(const Display& display) {
  const int rows = display.text.rows();
  const Source graphics{&display.surface, display.surface.revision(), rows};
  const Source text{&display.text, display.text.revision(), rows};
  const bool graphics_changed = graphics != graphics_source_;
  if (graphics_changed) {
    ComposeGraphics(display.surface, rows);
    graphics_source_ = graphics;
  }
  // New graphics force the text too, since frame_ is copied from graphics_ and its colours and
  // coverage come from the surface.
  if (graphics_changed || text != text_source_) {
    ComposeText(display);
    text_source_ = text;
  }
  return frame_;
}

}  // namespace vk
