#include "host/text_utf8.h"

#include <cstring>

#include "host/cp437.h"
#include "host/utf8.h"

namespace vk {
namespace {

std::array<Utf8Glyph, 512> MakeGlyphs() {
  std::array<Utf8Glyph, 512> glyphs{};
  for (int code = 0; code < 256; ++code) {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    Utf8Glyph& g = glyphs[static_cast<std::size_t>(code)];
    std::memcpy(g.bytes.data(), utf8.data(), utf8.size());
    g.length = static_cast<std::uint8_t>(utf8.size());
  }
  for (std::size_t i = 256; i < glyphs.size(); ++i) glyphs[i] = Utf8Glyph{{' ', 0, 0, 0}, 1};
  return glyphs;
}

}  // namespace

const std::array<Utf8Glyph, 512> kUtf8Glyphs = MakeGlyphs();

std::size_t WriteRowUtf8(std::span<const Cell> row, char* out) {
  char* p = out;
  for (const Cell& cell : row) {
    const Utf8Glyph& g = GlyphOf(cell);
    std::memcpy(p, g.bytes.data(), kMaxGlyphBytes);
    p += g.length;
  }
  return static_cast<std::size_t>(p - out);
}

void AppendRowUtf8(std::string& out, std::span<const Cell> row) {
  const std::size_t start = out.size();
  out.resize(start + row.size() * kMaxGlyphBytes);
  out.resize(start + WriteRowUtf8(row, out.data() + start));
}

}  // namespace vk
