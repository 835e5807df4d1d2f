// The text half of the screen: an 80-column grid of code-page-437 bytes with
// their colours, and the cursor. A cell that was never written since the
// last clear holds no character, and the graphics show through it; a cell
// written over graphics hides them until something is drawn there again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screen/screen_modes.h"

namespace vk {

class GraphicsSurface;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t colour = 7;
  bool used = false;
  friend bool operator==(Cell, Cell) = default;
};

class TextScreen {
 public:
  TextScreen();

  // The graphics that text written from now on covers, or none.
  void LayOver(GraphicsSurface* surface) { beneath_ = surface; }

  int rows() const { return rows_; }
  int columns() const { return kTextColumns; }
  // Rows and columns count from 1.
  const Cell& at(int row, int column) const;
  // One row as its characters, unused cells as blanks.
  std::string RowText(int row) const;
  // The cells of one row, columns 1 to 80.
  std::span<const Cell> RowCells(int row) const {
    return std::span<const Cell>(cells_).subspan(static_cast<std::size_t>((row - 1) * kTextColumns),
                                                 kTextColumns);
  }

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }

  // Clears every cell and homes the cursor; a new row count comes with a
  // change of display mode.
  void Clear(int rows);
  void MoveCursor(int row, int column);
  // Writes at the cursor and advances it, wrapping past column 80 and
  // scrolling at the bottom.
  void Put(std::uint8_t ch, std::uint8_t colour);
  // Column 1 of the next row, scrolling at the bottom. Text and graphics
  // share one screen, so the graphics beneath scroll with the text.
  void NewLine();
  // Writes a cell without moving the cursor (line editing).
  void Set(int row, int column, Cell cell);
  void Erase(int row, int column);

  // Changes with every change of a cell or of the row count, so that a front
  // end can tell that the screen stayed as it was without comparing it.
  std::uint64_t revision() const { return revision_; }
  // The revision at which this row last changed.
  std::uint64_t row_revision(int row) const {
    return row_revisions_[static_cast<std::size_t>(row - 1)];
  }

 private:
  void ScrollUp();
  Cell& cell(int row, int column);

  int rows_;
  std::vector<Cell> cells_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
  std::uint64_t revision_ = 0;
  std::vector<std::uint64_t> row_revisions_;
  GraphicsSurface* beneath_ = nullptr;
};

}  // namespace vk
