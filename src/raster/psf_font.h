// A console font in the PC Screen Font format, as the system's console
// fonts come: version 1 (8 pixels wide, 256 or 512 glyphs) or version 2 (any
// size), each with a table of the Unicode characters every glyph shows. The
// table is what lets a font in any glyph order draw code page 437.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vk {

class PsfFont {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  int glyph_count() const { return glyph_count_; }

  // The first glyph that the Unicode table gives for this character.
  std::optional<int> GlyphFor(char32_t code_point) const;
  // Whether pixel (x, y) of a glyph is set; x runs left to right.
  bool Pixel(int glyph, int x, int y) const;

  // Nothing when the bytes are not a whole font with a Unicode table: a
  // font without one says nothing about which glyph is which. Combining
  // sequences in the table are skipped; only single characters count.
  friend std::optional<PsfFont> ParsePsf(std::string_view bytes);

 private:
  int width_ = 0;
  int height_ = 0;
  int glyph_count_ = 0;
  int bytes_per_row_ = 0;
  std::vector<std::uint8_t> bitmaps_;
  std::unordered_map<char32_t, int> glyph_of_;
};

std::optional<PsfFont> ParsePsf(std::string_view bytes);

}  // namespace vk
