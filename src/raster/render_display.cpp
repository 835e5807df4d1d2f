#include "raster/render_display.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "screen/displayed_colour.h"

namespace vk {
namespace {

// The underline cursor is two lines thick: the bottom two of an 8-line
// cell, one line higher in the taller cells, where the bottom line is left
// as the gap between rows.
constexpr int kCursorLines = 2;
int CursorLastLine(int cell_height) { return cell_height <= 8 ? cell_height - 1 : cell_height - 2; }

// The glyph over the graphics: its set pixels in the ink, the rest in the
// paper, except the pixels drawn after the text, which keep the graphics.
void DrawCell(RgbImage& picture, const GraphicsSurface& surface, int column, int top,
              int cell_height, const CellFont& font, std::uint8_t ch, Rgb ink, Rgb paper) {
  const int left = (column - 1) * kCellWidth;
  for (int y = 0; y < cell_height && top + y < picture.height; ++y) {
    const std::uint8_t bits = font.Row(ch, y);
    const std::uint8_t drawn_after = surface.DrawnOverText(column, top + y);
    for (int x = 0; x < kCellWidth && left + x < picture.width; ++x) {
      const auto bit = static_cast<std::uint8_t>(0x80 >> x);
      if ((drawn_after & bit) != 0) continue;
      picture.Set(left + x, top + y, (bits & bit) != 0 ? ink : paper);
    }
  }
}

void DrawCursor(RgbImage& picture, const Display& display, int cell_height,
                const std::array<Rgb, 256>& colours) {
  const TextScreen& text = display.text;
  const int row = text.cursor_row();
  const int column = text.cursor_column();
  if (row < 1 || row > text.rows() || column < 1 || column > text.columns()) return;
  const Cell& cell = text.at(row, column);
  const Rgb ink = colours[cell.used ? cell.colour : display.surface.foreground()];
  const int last = (row - 1) * cell_height + CursorLastLine(cell_height);
  for (int y = last - kCursorLines + 1; y <= last; ++y) {
    if (y < 0 || y >= picture.height) continue;
    for (int x = 0; x < kCellWidth; ++x) picture.Set((column - 1) * kCellWidth + x, y, ink);
  }
}

}  // namespace

int LineRepeat(const ScreenMode& mode) { return mode.height == 200 ? 2 : 1; }

RgbImage RenderDisplay(const Display& display, const CellFont& font, bool cursor_on) {
  const GraphicsSurface& surface = display.surface;
  std::array<Rgb, 256> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = DisplayedColour(surface, static_cast<std::uint8_t>(i));
  }

  // First at the surface's own resolution; the lines are repeated last.
  RgbImage picture(surface.width(), surface.height());
  const std::vector<std::uint8_t>& pixels = surface.pixels();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // The text screen has no graphics to show beneath its text.
      const std::uint8_t p =
          surface.is_text_mode()
              ? 0
              : pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                       static_cast<std::size_t>(x)];
      picture.Set(x, y, colours[p]);
    }
  }

  const TextScreen& text = display.text;
  const int cell_height = std::min(surface.mode().cell_height, font.height());
  for (int row = 1; row <= text.rows(); ++row) {
    for (int column = 1; column <= text.columns(); ++column) {
      const Cell& cell = text.at(row, column);
      if (!cell.used) continue;
      DrawCell(picture, surface, column, (row - 1) * surface.mode().cell_height, cell_height, font,
               cell.ch, colours[cell.colour], colours[0]);
    }
  }
  if (cursor_on && text.cursor_visible()) {
    DrawCursor(picture, display, surface.mode().cell_height, colours);
  }

  const int repeat = LineRepeat(surface.mode());
  if (repeat == 1) return picture;
  RgbImage tall(picture.width, picture.height * repeat);
  const std::size_t line_bytes = static_cast<std::size_t>(picture.width) * 3;
  for (int y = 0; y < tall.height; ++y) {
    std::copy_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.Offset(0, y / repeat)),
                line_bytes, tall.bytes.begin() + static_cast<std::ptrdiff_t>(tall.Offset(0, y)));
  }
  return tall;
}

}  // namespace vk
