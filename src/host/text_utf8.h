// The text screen as UTF-8 lines, as the pipe front end and vornekal-snap
// write it: each cell's glyph from a table of the 256 code-page-437 codes,
// a blank for a cell that holds no character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "screen/text_screen.h"

namespace vk {

// The most bytes one cell's glyph takes.
inline constexpr std::size_t kMaxGlyphBytes = 4;

// A glyph's UTF-8 bytes, padded so that a cell copies a fixed four bytes and
// moves on by its length.
struct Utf8Glyph {
  std::array<char, kMaxGlyphBytes> bytes{};
  std::uint8_t length = 0;
};

// Looked up by the code and whether the cell holds it: the 256 codes, then
// 256 blanks for a cell that holds no character, whatever its code (so the
// look-up needs no branch).
extern const std::array<Utf8Glyph, 512> kUtf8Glyphs;

// What the cell shows.
inline const Utf8Glyph& GlyphOf(const Cell& cell) {
  return kUtf8Glyphs[cell.ch | static_cast<std::size_t>(!cell.used) << 8];
}

// Writes the row's glyphs, one per cell, without a line end, to `out`, which
// has room for kMaxGlyphBytes a cell; returns the bytes written.
std::size_t WriteRowUtf8(std::span<const Cell> row, char* out);
// The same, appended to a string.
void AppendRowUtf8(std::string& out, std::span<const Cell> row);

}  // namespace vk
