#include "frontends/terminal/braille_cell.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "screen/displayed_colour.h"

namespace vk {
namespace {

GraphicsSurface Surface(std::int16_t mode) {
  GraphicsSurface s;
  s.SetScreenMode(mode);
  return s;
}

void Plot(GraphicsSurface& s, int x, int y, std::int16_t colour) {
  s.FillBox(Point{x, y}, Point{x, y}, colour);
}

TEST(BrailleCell, EmptyCellIsABlankOnTheBackground) {
  GraphicsSurface s = Surface(9);
  EXPECT_EQ(BrailleCell(s, 1, 1), Blank(0));
  s.SetColors(15, 3);
  EXPECT_EQ(BrailleCell(s, 5, 7), Blank(3));
}

TEST(BrailleCell, EachDotCoversItsBlockOfTheCell) {
  // Text row 2, column 3 of mode 9: pixels x 16-23, y 14-27; the cell's
  // rows split 3, 4, 3, 4.
  const struct {
    int x, y;
    char32_t glyph;
  } cases[] = {
      {16, 14, U'\x2801'},  // dot 1, top left
      {19, 16, U'\x2801'},  // still the first block
      {20, 14, U'\x2808'},  // dot 4, top right
      {16, 17, U'\x2802'},  // dot 2
      {23, 23, U'\x2820'},  // dot 6
      {16, 24, U'\x2840'},  // dot 7, bottom left
      {23, 27, U'\x2880'},  // dot 8, bottom right
  };
  for (const auto& c : cases) {
    GraphicsSurface s = Surface(9);
    Plot(s, c.x, c.y, 14);
    EXPECT_EQ(BrailleCell(s, 2, 3), (TerminalCell{c.glyph, 14, 0})) << c.x << "," << c.y;
  }
}

TEST(BrailleCell, AFrameLineIsNeverLost) {
  // A one-pixel horizontal line through the middle of an 8-pixel cell.
  GraphicsSurface s = Surface(2);
  s.DrawLine(Point{0, 4}, Point{639, 4}, 1);
  for (int column : {1, 40, 80}) {
    // Rows 4 and 5 of 8 are the third dot row; the two-colour mode shows
    // colour 1 in white.
    EXPECT_EQ(BrailleCell(s, 1, column), (TerminalCell{U'\x2824', 15, 0}));
  }
}

TEST(BrailleCell, MostCommonColourIsThePaperTheNextTheInk) {
  GraphicsSurface s = Surface(12);          // 16-pixel cells
  s.FillBox(Point{0, 0}, Point{7, 15}, 4);  // the whole cell red
  EXPECT_EQ(BrailleCell(s, 1, 1), Blank(4));
  Plot(s, 0, 0, 15);  // a white pixel and two yellow ones: yellow is the ink
  Plot(s, 7, 15, 14);
  Plot(s, 6, 15, 14);
  EXPECT_EQ(BrailleCell(s, 1, 1), (TerminalCell{U'\x2881', 14, 4}));
}

// The rule pixel by pixel, as written: counts of the colours shown, the
// paper and the ink, then a dot for each block with a pixel off the paper.
TerminalCell ReferenceCell(const GraphicsSurface& s, int row, int column) {
  const int height = s.mode().cell_height;
  const int x0 = (column - 1) * 8;
  const int y0 = (row - 1) * height;
  const auto shown = [&](int x, int y) { return DisplayedColourIndex(s, s.pixel(x, y)); };
  std::array<int, 16> counts{};
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + 8; ++x) ++counts[shown(x, y)];
  }
  std::uint8_t paper = DisplayedColourIndex(s, 0);
  for (std::uint8_t c = 0; c < 16; ++c) {
    if (counts[c] > counts[paper]) paper = c;
  }
  int ink = -1;
  for (std::uint8_t c = 0; c < 16; ++c) {
    if (c != paper && counts[c] > 0 && (ink < 0 || counts[c] > counts[ink])) ink = c;
  }
  if (ink < 0) return Blank(paper);
  const int bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  int dots = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 2; ++c) {
      bool lit = false;
      for (int y = y0 + r * height / 4; y < y0 + (r + 1) * height / 4; ++y) {
        for (int x = x0 + c * 4; x < x0 + c * 4 + 4; ++x) lit = lit || shown(x, y) != paper;
      }
      if (lit) dots |= bits[r][c];
    }
  }
  return TerminalCell{U'\x2800' + static_cast<char32_t>(dots), static_cast<std::uint8_t>(ink),
                      paper};
}

// Whole screens of lines, boxes and speckles in every mode and several
// backgrounds (one the same as a pixel colour, so that two values show
// alike): the composition of many cells at once agrees with the rule cell
// by cell.
TEST(BrailleCell, ManyCellsAtOnceFollowTheRuleCellByCell) {
  std::mt19937 random(1224);
  // The seed names the same cases wherever the standard library is libstdc++
  // (every target here): another library's distributions draw other numbers.
  const auto pick = [&random](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
  };
  for (const int mode : {2, 8, 9, 12}) {
    for (const int background : {0, 1, 4}) {
      GraphicsSurface s = Surface(static_cast<std::int16_t>(mode));
      if (mode != 2 && mode != 12) s.SetColors(15, static_cast<std::int16_t>(background));
      for (int i = 0; i < 60; ++i) {
        const Point a{pick(0, 639), pick(0, s.height() - 1)};
        const Point b{a.x + pick(-40, 40), a.y + pick(-40, 40)};
        const auto colour = static_cast<std::int16_t>(pick(0, 15));
        switch (pick(0, 3)) {
          case 0:
            s.DrawLine(a, b, colour);
            break;
          case 1:
            s.DrawBox(a, b, colour);
            break;
          case 2:
            s.FillBox(a, b, colour);
            break;
          default:
            Plot(s, a.x, a.y, colour);
            break;
        }
      }
      BrailleCells cells(s);
      const int rows = s.height() / s.mode().cell_height;
      for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= 80; ++column) {
          ASSERT_EQ(cells.At(row, column), ReferenceCell(s, row, column))
              << "mode " << mode << " background " << background << " at " << row << "," << column;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vk
