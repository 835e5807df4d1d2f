// Graphics in a terminal: the pixels under one text cell drawn as a braille
// character, whose 2 x 4 dots stand for eight blocks of the cell (each 4
// pixels wide and a quarter of the cell high).
//
// A cell shows two colours. Its paper, the cell's background, is the colour
// most of its pixels show (the screen's background colour wins a tie, then
// the lower number); its ink is the next most common colour. A dot is lit
// when any pixel of its block shows something other than the paper, so a
// one-pixel line is never lost; lit dots take the ink colour. A cell of
// one colour is a blank on that paper: painted panels show solid.
#pragma once

#include <array>
#include <cstdint>

#include "frontends/terminal/terminal_cell.h"
#include "screen/graphics_surface.h"
#include "screen/screen_modes.h"

namespace vk {

// The cell at text row and column, counted from 1.
TerminalCell BrailleCell(const GraphicsSurface& surface, int row, int column);

// Many cells of one surface, as a whole screen is composed: the colour each
// pixel value shows is worked out once, and a cell like the one before it
// in its row or column (along a rule, down a box's side) is not worked out
// again.
class BrailleCells {
 public:
  explicit BrailleCells(const GraphicsSurface& surface);
  TerminalCell At(int row, int column);

 private:
  struct Memo {
    bool known = false;
    std::array<std::uint64_t, 16> rows{};  // the cell's pixel rows, 8 to a word
    TerminalCell cell;
  };

  const GraphicsSurface& surface_;
  std::array<std::uint8_t, 16> shown_{};
  std::uint8_t screen_background_;
  Memo last_;
  std::array<Memo, kTextColumns> above_;
};

}  // namespace vk
