// The shortest bytes that move a VT terminal's cursor from one cell to
// another: an absolute position, or relative steps when the cursor is
// known, with carriage return, backspace and line feeds where they are
// shorter. Line feeds only ever follow a carriage return, so the move is
// the same whether or not the terminal adds one to each line feed.
#pragma once

#include <string>

namespace vk {

// Rows and columns count from 1; a `from` row or column of 0 is not known.
std::string CursorMove(int from_row, int from_column, int to_row, int to_column);

}  // namespace vk
