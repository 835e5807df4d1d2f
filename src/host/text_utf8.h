// The text screen as UTF-8 lines, as the pipe front end and vornekal-snap
// write it: each cell's glyph from a table of the 256 code-page-437 codes,
// a blank for a cell that holds no character.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "screen/text_screen.h"

namespace vk {

// The most bytes one cell's glyph takes.
inline constexpr std::size_t kMaxGlyphBytes = 4;

// Writes the row's glyphs, one per cell, without a line end, to `out`, which
// has room for kMaxGlyphBytes a cell; returns the bytes written.
std::size_t WriteRowUtf8(std::span<const Cell> row, char* out);
// The same, appended to a string.
void AppendRowUtf8(std::string& out, std::span<const Cell> row);

}  // namespace vk
