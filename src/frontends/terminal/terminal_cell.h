// One character cell of the terminal as the front end fills it: a glyph and
// two of the 16 PC colours.
#pragma once

#include <cstdint>

namespace vk {

struct TerminalCell {
  char32_t glyph = U' ';
  std::uint8_t fg = 7;  // PC colour 0 to 15
  std::uint8_t bg = 0;
  friend bool operator==(TerminalCell, TerminalCell) = default;
};

// A blank shows its background only; its foreground is kept at 0, so that two
// blanks of one background compare equal.
inline TerminalCell Blank(std::uint8_t bg) { return TerminalCell{U' ', 0, bg}; }
inline bool IsBlank(const TerminalCell& cell) { return cell.glyph == U' '; }

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  friend bool operator==(TerminalSize, TerminalSize) = default;
};

}  // namespace vk
