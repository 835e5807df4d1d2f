#include "raster/psf_font.h"

#include <cstddef>

#include "host/utf8.h"

namespace vk {
namespace {

constexpr std::string_view kPsf1Magic = "\x36\x04";
constexpr std::string_view kPsf2Magic = "\x72\xb5\x4a\x86";

constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;  // implies a table
constexpr std::uint32_t kPsf2HasTable = 0x01;

// Version 1 ends a glyph's entry with FFFF and starts a combining sequence
// with FFFE; version 2 uses the bytes FF and FE, which UTF-8 never holds.
constexpr std::uint16_t kPsf1EntryEnd = 0xFFFF;
constexpr std::uint16_t kPsf1Sequence = 0xFFFE;
constexpr char kPsf2EntryEnd = '\xFF';
constexpr char kPsf2Sequence = '\xFE';

// No console font comes near these; they keep a damaged header from asking
// for gigabytes.
constexpr std::uint32_t kMaxGlyphs = 65536;
constexpr std::uint32_t kMaxSide = 64;

std::uint32_t ReadLe32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 4; i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

std::uint16_t ReadLe16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

struct Layout {
  std::uint32_t width, height, glyphs, glyph_bytes;
  std::size_t bitmaps_at;
  bool has_table;
};

std::optional<Layout> Psf1Layout(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const auto mode = static_cast<std::uint8_t>(bytes[2]);
  const auto height = static_cast<std::uint8_t>(bytes[3]);
  return Layout{8,      height, (mode & kPsf1Has512) != 0 ? 512u : 256u,
                height, 4,      (mode & (kPsf1HasTable | kPsf1HasSequences)) != 0};
}

std::optional<Layout> Psf2Layout(std::string_view bytes) {
  if (bytes.size() < 32) return std::nullopt;
  const std::uint32_t header_size = ReadLe32(bytes, 8);
  const std::uint32_t flags = ReadLe32(bytes, 12);
  return Layout{ReadLe32(bytes, 28), ReadLe32(bytes, 24), ReadLe32(bytes, 16),
                ReadLe32(bytes, 20), header_size,         (flags & kPsf2HasTable) != 0};
}

}  // namespace

std::optional<int> PsfFont::GlyphFor(char32_t code_point) const {
  const auto it = glyph_of_.find(code_point);
  if (it == glyph_of_.end()) return std::nullopt;
  return it->second;
}

bool PsfFont::Pixel(int glyph, int x, int y) const {
  const std::size_t row = (static_cast<std::size_t>(glyph) * static_cast<std::size_t>(height_) +
                           static_cast<std::size_t>(y)) *
                          static_cast<std::size_t>(bytes_per_row_);
  const std::uint8_t byte = bitmaps_[row + static_cast<std::size_t>(x / 8)];
  return (byte >> (7 - x % 8) & 1) != 0;
}

std::optional<PsfFont> ParsePsf(std::string_view bytes) {
  const bool v1 = bytes.starts_with(kPsf1Magic);
  const bool v2 = bytes.starts_with(kPsf2Magic);
  if (!v1 && !v2) return std::nullopt;
  const std::optional<Layout> layout = v1 ? Psf1Layout(bytes) : Psf2Layout(bytes);
  if (!layout || !layout->has_table) return std::nullopt;
  const Layout& l = *layout;
  if (l.width < 1 || l.width > kMaxSide || l.height < 1 || l.height > kMaxSide || l.glyphs < 1 ||
      l.glyphs > kMaxGlyphs || l.glyph_bytes != l.height * ((l.width + 7) / 8)) {
    return std::nullopt;
  }
  const std::size_t bitmap_size = std::size_t{l.glyphs} * l.glyph_bytes;
  if (l.bitmaps_at > bytes.size() || bytes.size() - l.bitmaps_at < bitmap_size) {
    return std::nullopt;
  }

  PsfFont font;
  font.width_ = static_cast<int>(l.width);
  font.height_ = static_cast<int>(l.height);
  font.glyph_count_ = static_cast<int>(l.glyphs);
  font.bytes_per_row_ = static_cast<int>((l.width + 7) / 8);
  const std::string_view bitmaps = bytes.substr(l.bitmaps_at, bitmap_size);
  font.bitmaps_.assign(bitmaps.begin(), bitmaps.end());

  // The table lists, glyph by glyph, the characters each one shows; the
  // first glyph named for a character is the one that draws it.
  std::string_view table = bytes.substr(l.bitmaps_at + bitmap_size);
  int glyph = 0;
  bool in_sequence = false;
  while (!table.empty() && glyph < font.glyph_count_) {
    char32_t code_point = 0;
    if (v1) {
      if (table.size() < 2) break;
      const std::uint16_t unit = ReadLe16(table, 0);
      table.remove_prefix(2);
      if (unit == kPsf1EntryEnd) {
        ++glyph;
        in_sequence = false;
        continue;
      }
      if (unit == kPsf1Sequence) {
        in_sequence = true;
        continue;
      }
      code_point = unit;
    } else {
      if (table[0] == kPsf2EntryEnd || table[0] == kPsf2Sequence) {
        in_sequence = table[0] == kPsf2Sequence;
        if (!in_sequence) ++glyph;
        table.remove_prefix(1);
        continue;
      }
      const Utf8Decoded c = DecodeUtf8(table);
      if (c.status == Utf8Decoded::Status::kIncomplete) break;
      table.remove_prefix(c.length);
      if (c.status == Utf8Decoded::Status::kInvalid) continue;
      code_point = c.code_point;
    }
    if (!in_sequence) font.glyph_of_.emplace(code_point, glyph);
  }
  return font;
}

}  // namespace vk
