#include <gtest/gtest.h>

#include "raster/render_display.h"
#include "screen/palette.h"

namespace vk {
namespace {

constexpr Rgb kBlue = kPalette[1];
constexpr Rgb kRed = kPalette[4];
constexpr Rgb kYellow = kPalette[14];
constexpr Rgb kBlack = kPalette[0];
constexpr Rgb kWhite = kPalette[15];

// A font in which A has only its top left pixel set.
CellFont FontWithA(int height) {
  CellFont font(height);
  font.SetRow('A', 0, 0x80);
  return font;
}

void PutAt(Display& d, int row, int column, std::uint8_t ch, std::uint8_t colour) {
  d.text.MoveCursor(row, column);
  d.text.Put(ch, colour);
}

TEST(RenderDisplay, CharacterCellCoversTheGraphicsUnusedCellShowsThem) {
  Display d;
  d.surface.SetScreenMode(9);
  d.surface.SetColors(14, 1);  // colour 0 shows blue
  // Row 2, column 3 covers x 16 to 23, y 14 to 27 in 14-line cells.
  d.surface.DrawLine({17, 15}, {17, 15}, 4);
  d.surface.DrawLine({100, 100}, {100, 100}, 4);
  PutAt(d, 2, 3, 'A', 14);

  const RgbImage p = RenderDisplay(d, FontWithA(14), true);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 350);
  EXPECT_EQ(p.At(16, 14), kYellow);  // the glyph's pixel in the cell's colour
  EXPECT_EQ(p.At(17, 14), kBlue);    // the rest of the cell in the background
  EXPECT_EQ(p.At(17, 15), kBlue);    // the graphics beneath are covered
  EXPECT_EQ(p.At(100, 100), kRed);   // an unused cell shows the graphics
  EXPECT_EQ(p.At(200, 200), kBlue);  // colour 0 shows the background
}

// One screen for text and graphics: whatever was drawn last shows, pixel by
// pixel, however often the two take turns in a cell.
TEST(RenderDisplay, WhatWasDrawnLastShowsTextOrGraphics) {
  Display d;
  d.surface.SetScreenMode(9);
  d.surface.SetColors(14, 1);
  // Row 2, column 3: x 16 to 23, y 14 to 27.
  PutAt(d, 2, 3, 'A', 14);
  d.surface.DrawLine({10, 20}, {30, 20}, 4);  // a rule through the cell, after its text
  d.surface.DrawLine({16, 14}, {16, 14}, 4);  // over the glyph's own pixel
  const RgbImage over = RenderDisplay(d, FontWithA(14), true);
  EXPECT_EQ(over.At(16, 14), kRed);
  EXPECT_EQ(over.At(17, 14), kBlue);  // paper where nothing was drawn after
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(over.At(x, 20), kRed) << x;

  // Text again: it covers the rule, until the next drawing.
  PutAt(d, 2, 3, 'A', 14);
  const RgbImage covered = RenderDisplay(d, FontWithA(14), true);
  EXPECT_EQ(covered.At(16, 14), kYellow);
  EXPECT_EQ(covered.At(20, 20), kBlue);
  EXPECT_EQ(covered.At(24, 20), kRed);  // the next cell holds no text
  d.surface.DrawLine({20, 20}, {20, 20}, 4);
  EXPECT_EQ(RenderDisplay(d, FontWithA(14), true).At(20, 20), kRed);

  // Clearing the screen forgets it all: later text covers again.
  d.text.Clear(25);
  d.surface.Clear();
  d.surface.DrawLine({16, 14}, {16, 14}, 4);
  PutAt(d, 2, 3, 'A', 14);
  EXPECT_EQ(RenderDisplay(d, FontWithA(14), true).At(16, 14), kYellow);
}

// Text and graphics scroll together, and so does what was drawn over text.
TEST(RenderDisplay, DrawnOverTextScrollsWithTheText) {
  Display d;
  d.surface.SetScreenMode(2);  // 8-line cells
  PutAt(d, 25, 1, 'A', 1);
  d.surface.DrawLine({0, 197}, {7, 197}, 1);  // over the bottom row's cell
  d.text.NewLine();                           // from row 25: everything moves up a row
  ASSERT_EQ(d.text.at(24, 1).ch, 'A');
  const RgbImage p = RenderDisplay(d, FontWithA(8), true);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(p.At(x, 2 * 189), kWhite) << x;  // lines doubled
  EXPECT_EQ(p.At(1, 2 * 184), kBlack);
}

TEST(RenderDisplay, PictureSizeFollowsTheModeWithTwoHundredLinesDoubled) {
  const struct {
    std::int16_t mode;
    int height;
  } cases[] = {{0, 400}, {2, 400}, {8, 400}, {9, 350}, {12, 480}};
  for (const auto& c : cases) {
    Display d;
    if (c.mode != 0) d.surface.SetScreenMode(c.mode);
    const RgbImage p = RenderDisplay(d, CellFont(d.surface.mode().cell_height), true);
    EXPECT_EQ(p.width, 640) << c.mode;
    EXPECT_EQ(p.height, c.height) << c.mode;
  }

  // Each line of the two-colour mode shows twice, colour 1 in white.
  Display d;
  d.surface.SetScreenMode(2);
  d.surface.DrawLine({5, 7}, {5, 7}, 1);
  PutAt(d, 25, 80, 'A', 1);  // bottom right cell: y 192 to 199
  const RgbImage p = RenderDisplay(d, FontWithA(8), true);
  EXPECT_EQ(p.At(5, 13), kBlack);
  EXPECT_EQ(p.At(5, 14), kWhite);
  EXPECT_EQ(p.At(5, 15), kWhite);
  EXPECT_EQ(p.At(5, 16), kBlack);
  EXPECT_EQ(p.At(632, 384), kWhite);
  EXPECT_EQ(p.At(632, 385), kWhite);
  EXPECT_EQ(p.At(632, 386), kBlack);
}

TEST(RenderDisplay, TextModeCellsAreSixteenLines) {
  Display d;
  PutAt(d, 25, 80, 'A', 7);
  const RgbImage p = RenderDisplay(d, FontWithA(16), true);
  EXPECT_EQ(p.At(632, 384), kPalette[7]);
  EXPECT_EQ(p.At(632, 383), kBlack);
}

TEST(RenderDisplay, UnderlineCursorWhenVisibleAndInItsOnPhase) {
  Display d;
  d.surface.SetScreenMode(12);
  d.text.MoveCursor(2, 3);  // 16-line cells: y 16 to 31, x 16 to 23
  const auto cursor_lines = [&](bool cursor_on) {
    const RgbImage p = RenderDisplay(d, CellFont(16), cursor_on);
    std::string lit;
    for (int y = 16; y < 32; ++y) lit += p.At(19, y) == kWhite ? '#' : '.';
    return lit;
  };
  EXPECT_EQ(cursor_lines(true), "................");
  d.text.SetCursorVisible(true);
  EXPECT_EQ(cursor_lines(true), ".............##.");
  EXPECT_EQ(cursor_lines(false), "................");
}

}  // namespace
}  // namespace vk
