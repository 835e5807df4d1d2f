#include "host/text_utf8.h"

#include <array>
#include <cstring>

#include "host/cp437.h"
#include "host/utf8.h"

namespace vk {
namespace {

// A glyph's UTF-8 bytes, padded so that a cell copies a fixed four bytes
// and moves on by its length.
struct Glyph {
  std::array<char, kMaxGlyphBytes> bytes{};
  std::uint8_t length = 0;
};

std::array<Glyph, 256> MakeGlyphs() {
  std::array<Glyph, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    std::string utf8;
    AppendUtf8(utf8, Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    Glyph& g = glyphs[static_cast<std::size_t>(code)];
    std::memcpy(g.bytes.data(), utf8.data(), utf8.size());
    g.length = static_cast<std::uint8_t>(utf8.size());
  }
  return glyphs;
}

const std::array<Glyph, 256> kGlyphs = MakeGlyphs();
constexpr Glyph kBlank{{' ', 0, 0, 0}, 1};

}  // namespace

std::size_t WriteRowUtf8(std::span<const Cell> row, char* out) {
  char* p = out;
  for (const Cell& cell : row) {
    const Glyph& g = cell.used ? kGlyphs[cell.ch] : kBlank;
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
