#include "raster/cell_font.h"

#include <array>
#include <cstddef>

#include "host/cp437.h"
#include "screen/screen_modes.h"

namespace vk {
namespace {

constexpr char32_t kReplacement = U'\xFFFD';

// Glyphs that console fonts tend to carry only under a neighbouring name:
// the PC's pointers are the "black right-pointing pointer" and its mirror,
// fonts often have only the triangles.
struct LookAlike {
  char32_t wanted;
  std::array<char32_t, 2> instead;
};
constexpr std::array kLookAlikes = {
    LookAlike{U'\x25BA', {U'\x25B6', U'\x25B8'}},
    LookAlike{U'\x25C4', {U'\x25C0', U'\x25C2'}},
};

struct Found {
  const PsfFont* font;
  int glyph;
};

std::optional<Found> FindIn(std::span<const PsfFont> fonts, char32_t code_point) {
  for (const PsfFont& f : fonts) {
    if (const std::optional<int> g = f.GlyphFor(code_point)) return Found{&f, *g};
  }
  return std::nullopt;
}

std::optional<Found> FindGlyph(std::span<const PsfFont> fonts, char32_t code_point) {
  if (auto found = FindIn(fonts, code_point)) return found;
  for (const LookAlike& l : kLookAlikes) {
    if (l.wanted != code_point) continue;
    for (char32_t other : l.instead) {
      if (auto found = FindIn(fonts, other)) return found;
    }
  }
  return FindIn(fonts, kReplacement);
}

}  // namespace

CellFont::CellFont(int height)
    : height_(height), rows_(256 * static_cast<std::size_t>(height), 0) {}

std::optional<CellFont> MakeCellFont(int height, std::span<const PsfFont> fonts) {
  if (fonts.empty()) return std::nullopt;
  for (const PsfFont& f : fonts) {
    if (f.width() != kCellWidth || f.height() != height) return std::nullopt;
  }
  CellFont cells(height);
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const std::optional<Found> found = FindGlyph(fonts, Cp437ToUnicode(c));
    if (!found) continue;
    for (int y = 0; y < height; ++y) {
      std::uint8_t bits = 0;
      for (int x = 0; x < kCellWidth; ++x) {
        if (found->font->Pixel(found->glyph, x, y)) bits |= static_cast<std::uint8_t>(0x80 >> x);
      }
      cells.SetRow(c, y, bits);
    }
  }
  return cells;
}

}  // namespace vk
