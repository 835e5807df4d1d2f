// The 256 characters of code page 437 as 8-pixel-wide bitmaps of one cell
// height: what a PC's character generator holds, put together from console
// fonts that are ordered by Unicode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "raster/psf_font.h"

namespace vk {

class CellFont {
 public:
  // All glyphs blank.
  explicit CellFont(int height);

  int height() const { return height_; }
  // One pixel row of a character, the leftmost pixel in bit 7.
  std::uint8_t Row(std::uint8_t code, int y) const { return rows_[Index(code, y)]; }
  void SetRow(std::uint8_t code, int y, std::uint8_t bits) { rows_[Index(code, y)] = bits; }

 private:
  std::size_t Index(std::uint8_t code, int y) const {
    return std::size_t{code} * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
  }

  int height_;
  std::vector<std::uint8_t> rows_;
};

// Each character drawn by the first font that has its glyph (or a close
// look-alike), then by a font's replacement glyph, else left blank. Nothing
// when no font is given or one is not 8 pixels wide and `height` high.
std::optional<CellFont> MakeCellFont(int height, std::span<const PsfFont> fonts);

}  // namespace vk
