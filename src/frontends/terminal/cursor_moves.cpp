/*
 * Builds every candidate string in full and keeps the one with the fewest bytes. CursorMove weighs
 * the absolute form against vertical plus horizontal steps and, when moving down, a carriage
 * return with line feeds. Horizontal makes a similar choice within a row.
 */
#include "frontends/terminal/cursor_moves.h"

#include <initializer_list>

namespace vk {
namespace {

// ESC [ n final, where n = 1 may be left out.
std::string Steps(int n, char final_byte) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += final_byte;
  return s;
}

std::string Absolute(int row, int column) {
  std::string s = "\x1b[";
  // The row may be left out only together with the column: (1, 1) gives ESC [H, (5, 1) gives ESC
  // [5H, and (1, 5) gives ESC [1;5H.
  if (row != 1 || column != 1) s += std::to_string(row);
  if (column != 1) s += ";" + std::to_string(column);
  s += 'H';
  return s;
}

const std::string& Shortest(std::initializer_list<const std::string*> options) {
  const std::string* best = *options.begin();
  for (const std::string* s : options) {
    // Strictly less, so the earliest option wins a tie.
    if (s->size() < best->size()) best = s;
  }
  return *best;
}

// From column 1 of a row.
std::string FromLineStart(int column) { return column > 1 ? Steps(column - 1, 'C') : ""; }

std::string Horizontal(int from, int to) {
  if (to == from) return "";
  if (to > from) return Steps(to - from, 'C');
  // From column 10 to 8, two backspaces beat the four bytes of ESC [2D; from 10 to 1, the carriage
  // return alone wins.
  const std::string back(static_cast<std::size_t>(from - to), '\b');
  const std::string steps = Steps(from - to, 'D');
  const std::string line_start = "\r" + FromLineStart(to);
  return Shortest({&back, &steps, &line_start});
}

std::string Vertical(int from, int to) {
  if (to == from) return "";
  return to > from ? Steps(to - from, 'B') : Steps(from - to, 'A');
}

}  // namespace

std::string CursorMove(int from_row, int from_column, int to_row, int to_column) {
  const std::string absolute = Absolute(to_row, to_column);
  if (from_row <= 0 || from_column <= 0) return absolute;
  const std::string relative = Vertical(from_row, to_row) + Horizontal(from_column, to_column);
  std::string new_lines;
  if (to_row > from_row) {
    new_lines = "\r" + std::string(static_cast<std::size_t>(to_row - from_row), '\n') +
                FromLineStart(to_column);
  } else {
    // Line feeds cannot move up, so a copy of the absolute form fills the third place.
    new_lines = absolute;
  }
  return Shortest({&absolute, &relative, &new_lines});
}

}  // namespace vk
