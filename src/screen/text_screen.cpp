#include "screen/text_screen.h"

#include <algorithm>

#include "screen/graphics_surface.h"

namespace vk {

TextScreen::TextScreen() { Clear(TextMode().text_rows); }

const Cell& TextScreen::at(int row, int column) const {
  return cells_[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}

Cell& TextScreen::cell(int row, int column) {
  return cells_[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}

std::string TextScreen::RowText(int row) const {
  std::string text(kTextColumns, ' ');
  for (int c = 1; c <= kTextColumns; ++c) {
    const Cell& k = at(row, c);
    if (k.used) text[static_cast<std::size_t>(c - 1)] = static_cast<char>(k.ch);
  }
  return text;
}

void TextScreen::Clear(int rows) {
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(rows * kTextColumns), Cell{});
  cursor_row_ = cursor_column_ = 1;
  row_revisions_.assign(static_cast<std::size_t>(rows), ++revision_);
}

void TextScreen::MoveCursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, rows_);
  cursor_column_ = std::clamp(column, 1, kTextColumns);
}

void TextScreen::Put(std::uint8_t ch, std::uint8_t colour) {
  if (cursor_column_ > kTextColumns) NewLine();
  Set(cursor_row_, cursor_column_, Cell{ch, colour, true});
  ++cursor_column_;
}

void TextScreen::NewLine() {
  cursor_column_ = 1;
  if (cursor_row_ < rows_) {
    ++cursor_row_;
    return;
  }
  ScrollUp();
  if (beneath_ != nullptr && !beneath_->is_text_mode()) {
    beneath_->ScrollUp(beneath_->mode().cell_height);
  }
}

void TextScreen::Set(int row, int column, Cell c) {
  cell(row, column) = c;
  // An erased cell holds nothing that could cover the graphics.
  if (c.used && beneath_ != nullptr) beneath_->CoverCell(row, column);
  row_revisions_[static_cast<std::size_t>(row - 1)] = ++revision_;
}

void TextScreen::Erase(int row, int column) { Set(row, column, Cell{}); }

void TextScreen::ScrollUp() {
  std::move(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextColumns, cells_.end(), Cell{});
  std::fill(row_revisions_.begin(), row_revisions_.end(), ++revision_);
}

}  // namespace vk
