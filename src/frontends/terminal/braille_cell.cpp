#include "frontends/terminal/braille_cell.h"

#include <array>
#include <bit>
#include <cstring>

#include "screen/displayed_colour.h"
#include "screen/screen_modes.h"

namespace vk {
namespace {

constexpr char32_t kBrailleBlank = U'\x2800';
constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
// Braille numbers its dots down the left column (1 2 3, then 7 at the
// bottom) and down the right (4 5 6, then 8); bit n-1 raises dot n.
constexpr std::array<std::array<int, kDotColumns>, kDotRows> kDotBit = {{
    {{0x01, 0x08}},
    {{0x02, 0x10}},
    {{0x04, 0x20}},
    {{0x40, 0x80}},
}};

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
// Only a pixel's low four bits choose its colour, so a cell has at most 16
// values.
constexpr std::uint64_t kColourBits = 0x0F0F0F0F0F0F0F0FULL;
// The leftmost pixel of a row in the lowest byte of its word.
static_assert(std::endian::native == std::endian::little);
constexpr int kMaxCellHeight = 16;
using CellRows = std::array<std::uint64_t, kMaxCellHeight>;

struct BrailleColours {
  const std::array<std::uint8_t, 16>& shown;  // by pixel value
  std::uint8_t screen_background;
};

// The eight pixels of one cell row as one word, the leftmost in the lowest
// byte, so that a row is handled at once.
std::uint64_t RowWord(const std::uint8_t* row) {
  std::uint64_t word;
  std::memcpy(&word, row, sizeof word);
  return word;
}

// The top bit of each byte of `word` that equals `value`.
std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t value) {
  const std::uint64_t t = word ^ (kOnes * value);
  return ~(((t & kLows) + kLows) | t | kLows);
}

// How many bytes of `word` have their top bit set (the others are 0): the
// bytes as 0 or 1, summed into the top byte by the multiplication.
int HighBits(std::uint64_t word) { return static_cast<int>(((word >> 7) * kOnes) >> 56); }

// The commonest colour of a cell is its paper (the screen's background
// wins a tie), the commonest of the others its ink; no ink (-1) when the
// cell is all paper.
struct PaperInk {
  std::uint8_t paper;
  int ink;
};
PaperInk PaperAndInk(const std::array<int, 16>& counts, std::uint8_t background) {
  std::uint8_t paper = background;
  for (std::uint8_t c = 0; c < 16; ++c) {
    if (counts[c] > counts[paper]) paper = c;
  }
  int ink = -1;
  for (std::uint8_t c = 0; c < 16; ++c) {
    if (c != paper && counts[c] > 0 && (ink < 0 || counts[c] > counts[ink])) ink = c;
  }
  return {paper, ink};
}

// A cell whose pixels lie on the surface, its rows as words: the pixel
// values present are found one at a time, each with its count and the
// pixels that hold it, so the work goes with the few values a cell has
// rather than with its pixels.
TerminalCell WordCell(const CellRows& rows, int height, const BrailleColours& colours) {
  std::array<std::uint64_t, kMaxCellHeight> left{};  // pixels not yet counted
  for (int y = 0; y < height; ++y) left[y] = kHighs;
  std::array<int, 16> counts{};
  // Each value found: the colour it shows and, a word a row, its pixels.
  struct Found {
    std::uint8_t colour;
    std::array<std::uint64_t, kMaxCellHeight> pixels;
  };
  std::array<Found, 16> found;
  int values = 0;
  for (int y = 0; y < height; ++y) {
    while (left[y] != 0) {
      const int byte = std::countr_zero(left[y]) / 8;
      const auto value = static_cast<std::uint8_t>(rows[y] >> (8 * byte));
      Found& f = found[static_cast<std::size_t>(values++)];
      f.colour = colours.shown[value & 15];
      for (int r = 0; r < y; ++r) f.pixels[r] = 0;
      for (int r = y; r < height; ++r) {
        const std::uint64_t equal = BytesEqual(rows[r], value) & left[r];
        counts[f.colour] += HighBits(equal);
        f.pixels[r] = equal;
        left[r] &= ~equal;
      }
    }
  }

  const auto [paper, ink] = PaperAndInk(counts, colours.screen_background);
  if (ink < 0) return Blank(paper);

  // The pixels that show the paper, a word a row.
  std::array<std::uint64_t, kMaxCellHeight> on_paper{};
  for (int v = 0; v < values; ++v) {
    if (found[static_cast<std::size_t>(v)].colour != paper) continue;
    for (int y = 0; y < height; ++y) on_paper[y] |= found[static_cast<std::size_t>(v)].pixels[y];
  }
  int dots = 0;
  for (int dot_row = 0; dot_row < kDotRows; ++dot_row) {
    // Row bounds by rounding down, so 14-pixel cells split 3, 4, 3, 4.
    std::uint64_t other = 0;  // pixels of the block's rows not in the paper
    for (int y = dot_row * height / kDotRows; y < (dot_row + 1) * height / kDotRows; ++y) {
      other |= kHighs & ~on_paper[y];
    }
    if ((other & 0x00000000FFFFFFFFULL) != 0) dots |= kDotBit[dot_row][0];
    if ((other & 0xFFFFFFFF00000000ULL) != 0) dots |= kDotBit[dot_row][1];
  }
  return TerminalCell{kBrailleBlank + static_cast<char32_t>(dots), static_cast<std::uint8_t>(ink),
                      paper};
}

}  // namespace

BrailleCells::BrailleCells(const GraphicsSurface& surface)
    : surface_(surface), screen_background_(DisplayedColourIndex(surface, 0)) {
  for (std::size_t v = 0; v < shown_.size(); ++v) {
    shown_[v] = DisplayedColourIndex(surface, static_cast<std::uint8_t>(v));
  }
}

TerminalCell BrailleCell(const GraphicsSurface& surface, int row, int column) {
  return BrailleCells(surface).At(row, column);
}

TerminalCell BrailleCells::At(int row, int column) {
  const GraphicsSurface& surface = surface_;
  const BrailleColours colours{shown_, screen_background_};
  const int height = surface.mode().cell_height;
  const int x0 = (column - 1) * kCellWidth;
  const int y0 = (row - 1) * height;
  const int w = surface.width();
  // A cell that pixels do not cover shows colour 0 where they are missing.
  const bool whole = surface.keeps_pixels() && x0 >= 0 && y0 >= 0 && x0 + kCellWidth <= w &&
                     y0 + height <= surface.height() && height <= kMaxCellHeight;
  if (whole) {
    const std::uint8_t* top = surface.pixels().data() + static_cast<std::ptrdiff_t>(y0) * w + x0;
    CellRows rows;  // each of its words written below, without a block clear per cell
    for (int y = 0; y < kMaxCellHeight; ++y) {
      rows[y] = y < height ? RowWord(top + static_cast<std::ptrdiff_t>(y) * w) & kColourBits : 0;
    }
    // Most cells are of one pixel value (blank, or inside a painted panel).
    bool uniform = rows[0] == kOnes * (top[0] & 15);
    for (int y = 1; y < height && uniform; ++y) uniform = rows[y] == rows[0];
    if (uniform) return Blank(shown_[top[0] & 15]);
    // Along a rule or a box's side the cells repeat: the one to the left,
    // or the one above, may be this one again.
    const auto same = [&](const Memo& memo) {
      if (!memo.known) return false;
      std::uint64_t differ = 0;
      for (int y = 0; y < height; ++y) differ |= memo.rows[y] ^ rows[y];
      return differ == 0;
    };
    if (same(last_)) return last_.cell;
    Memo& above = above_[static_cast<std::size_t>((column - 1) % kTextColumns)];
    if (same(above)) return above.cell;
    const TerminalCell cell = WordCell(rows, height, colours);
    last_ = above = Memo{true, rows, cell};
    return cell;
  }

  const auto shown_at = [&](int x, int y) { return shown_[surface.pixel(x, y) & 15]; };
  std::array<int, 16> counts{};
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + kCellWidth; ++x) ++counts[shown_at(x, y)];
  }
  const auto [paper, ink] = PaperAndInk(counts, colours.screen_background);
  if (ink < 0) return Blank(paper);

  int dots = 0;
  for (int dot_row = 0; dot_row < kDotRows; ++dot_row) {
    // Row bounds by rounding down, so 14-pixel cells split 3, 4, 3, 4.
    const int top = y0 + dot_row * height / kDotRows;
    const int bottom = y0 + (dot_row + 1) * height / kDotRows;
    for (int dot_column = 0; dot_column < kDotColumns; ++dot_column) {
      const int left = x0 + dot_column * kCellWidth / kDotColumns;
      const int right = x0 + (dot_column + 1) * kCellWidth / kDotColumns;
      bool lit = false;
      for (int y = top; y < bottom && !lit; ++y) {
        for (int x = left; x < right && !lit; ++x) lit = shown_at(x, y) != paper;
      }
      if (lit) dots |= kDotBit[dot_row][dot_column];
    }
  }
  return TerminalCell{kBrailleBlank + static_cast<char32_t>(dots), static_cast<std::uint8_t>(ink),
                      paper};
}

}  // namespace vk
