#include "frontends/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frontends/terminal/braille_cell.h"
#include "frontends/terminal/frame_composer.h"
#include "host/cp437.h"
#include "terminal/fake_terminal.h"

namespace vk {
namespace {

using test::FakeTerminal;

constexpr TerminalSize kStandard{80, 25};

void Write(TextScreen& text, int row, int column, std::string_view s, std::uint8_t colour = 7) {
  text.MoveCursor(row, column);
  for (char c : s) text.Put(static_cast<std::uint8_t>(c), colour);
}

// Renders and feeds the bytes to the terminal, which must take them all.
std::string Show(TerminalRenderer& r, const Display& d, FakeTerminal& t,
                 TerminalSize size = kStandard) {
  const std::string bytes = r.Render(d, size);
  t.Feed(bytes);
  EXPECT_TRUE(t.errors().empty()) << t.errors().front();
  return bytes;
}

// The terminal shows the text screen of a display in text mode: each used
// cell's glyph in its colour on black, blanks elsewhere; and the cursor. On a
// terminal of fewer rows, the `height` rows from the screen's row `top` + 1.
void ExpectShowsText(const FakeTerminal& t, const TextScreen& text, int top = 0, int height = 0) {
  if (height == 0) height = text.rows();
  for (int row = 1; row <= height; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const Cell& cell = text.at(top + row, column);
      const test::FakeCell& shown = t.at(row, column);
      const char32_t glyph = cell.used ? Cp437ToUnicode(cell.ch) : U' ';
      ASSERT_EQ(shown.glyph, glyph) << row << "," << column;
      ASSERT_EQ(FakeTerminal::PcColour(shown.bg), 0) << row << "," << column;
      if (glyph != U' ') {
        ASSERT_EQ(FakeTerminal::PcColour(shown.fg), cell.colour & 15) << row << "," << column;
      }
    }
  }
  ASSERT_EQ(t.cursor_visible(), text.cursor_visible());
  if (text.cursor_visible()) {
    ASSERT_EQ(t.cursor_row(), text.cursor_row() - top);
    ASSERT_EQ(t.cursor_column(), std::min(text.cursor_column(), 80));
  }
}

// The main menu's kind of screen: a row of text on most rows.
Display MenuScreen() {
  Display d;
  for (int row = 2; row <= 23; ++row) {
    Write(d.text, row, 10, "  " + std::to_string(row) + "   Some calculation or other", 7);
  }
  Write(d.text, 24, 20, "Select a number: ", 14);
  d.text.SetCursorVisible(true);
  return d;
}

TEST(TerminalRenderer, EveryByteShowsAsItsGlyphAndNeverAsAControlCode) {
  Display d;
  for (int code = 0; code < 256; ++code) {
    d.text.Set(code / 80 + 1, code % 80 + 1, Cell{static_cast<std::uint8_t>(code), 7, true});
  }
  Write(d.text, 5, 1,
        "\x1b[2J\x1b]0;title\a\r\n\x9b"
        "31m",
        12);
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  const std::string bytes = Show(r, d, t);
  ExpectShowsText(t, d.text);
  EXPECT_EQ(t.at(1, 28).glyph, U'←');  // ESC
  EXPECT_EQ(t.at(1, 9).glyph, U'◘');   // BS
  EXPECT_EQ(t.at(1, 1).glyph, U' ');   // NUL
  for (char c : bytes) {
    EXPECT_TRUE(c == '\x1b' || static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n' ||
                c == '\b')
        << "raw control byte " << int{c};
  }
}

TEST(TerminalRenderer, UnchangedScreenSendsNothing) {
  const Display d = MenuScreen();
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);
  EXPECT_EQ(r.Render(d, kStandard), "");
}

TEST(TerminalRenderer, EchoedKeystrokeSendsOnlyItsCell) {
  Display d = MenuScreen();
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);
  for (char key : std::string("12.5")) {
    // Typed in the text colour where the cursor stands: the glyph alone,
    // which leaves the cursor where the next key goes.
    d.text.Put(static_cast<std::uint8_t>(key), d.surface.foreground());
    EXPECT_EQ(Show(r, d, t), std::string(1, key));
    ExpectShowsText(t, d.text);
  }
  // Backspace: one cell blanked, the cursor one back.
  d.text.Erase(24, d.text.cursor_column() - 1);
  d.text.MoveCursor(24, d.text.cursor_column() - 1);
  EXPECT_LT(Show(r, d, t).size(), 64u);
  ExpectShowsText(t, d.text);

  // Typing on into the last column and past it, where terminals disagree
  // on where the cursor stands after a write.
  d.text.MoveCursor(24, 77);
  for (char key : std::string("123456")) {
    d.text.Put(static_cast<std::uint8_t>(key), 7);
    EXPECT_LT(Show(r, d, t).size(), 64u) << key;
    ExpectShowsText(t, d.text);
  }
}

// Many rounds of random edits: after each, the terminal shows exactly the
// screen. Run on terminals that do and do not add CR to a line feed.
TEST(TerminalRenderer, RandomEditsKeepTheTerminalExact) {
  for (bool lf_adds_cr : {false, true}) {
    std::mt19937 random(lf_adds_cr ? 7 : 11);
    // The seed names the same cases wherever the standard library is libstdc++
    // (every target here): another library's distributions draw other numbers.
    const auto pick = [&random](int from, int to) {
      return std::uniform_int_distribution<int>(from, to)(random);
    };
    Display d;
    TerminalRenderer r;
    FakeTerminal t(80, 25, lf_adds_cr);
    for (int round = 0; round < 300; ++round) {
      const int edits = pick(0, 3) == 0 ? pick(20, 400) : pick(1, 6);
      for (int e = 0; e < edits; ++e) {
        const int row = pick(1, 25);
        const int column = pick(1, 80);
        // Mostly a few bytes and colours, so runs of like cells appear.
        const auto ch = static_cast<std::uint8_t>(pick(0, 4) == 0 ? pick(0, 255) : pick(32, 35));
        const auto colour = static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 15) : 7);
        d.text.Set(row, column, Cell{ch, colour, pick(0, 5) != 0});
      }
      if (pick(0, 3) == 0) {
        // One draw to a statement: argument lists have no fixed order.
        const int row = pick(1, 25);
        d.text.MoveCursor(row, pick(1, 81));
      }
      if (pick(0, 4) == 0) d.text.SetCursorVisible(!d.text.cursor_visible());
      if (pick(0, 40) == 0) d.text.Clear(25);
      Show(r, d, t);
      ASSERT_NO_FATAL_FAILURE(ExpectShowsText(t, d.text)) << "round " << round;
    }
  }
}

TEST(TerminalRenderer, EachPcColourHasItsTerminalColour) {
  // 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light
  // grey, then the bright ones in the same order.
  const int fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  const int bg[16] = {40, 44, 42, 46, 41, 45, 43, 47, 100, 104, 102, 106, 101, 105, 103, 107};
  Display d;
  for (int c = 0; c < 16; ++c) d.text.Set(1, c + 1, Cell{'X', static_cast<std::uint8_t>(c), true});
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(t.at(1, c + 1).fg, fg[c]) << c;

  d.surface.SetScreenMode(8);
  d.text.Clear(25);
  for (std::int16_t c = 0; c < 16; ++c) {
    d.surface.SetColors(15, c);
    Show(r, d, t);
    EXPECT_EQ(t.at(10, 10).bg, bg[c]) << c;
  }
}

TEST(TerminalRenderer, NewSizeRedrawsEverything) {
  const Display d = MenuScreen();
  TerminalRenderer r;
  FakeTerminal before(80, 25);
  Show(r, d, before);
  // After a resize the terminal may show anything: the renderer must not
  // rely on what it drew before.
  FakeTerminal after(100, 30);
  const std::string bytes = Show(r, d, after, TerminalSize{100, 30});
  EXPECT_NE(bytes.find("\x1b[2J"), std::string::npos);
  ExpectShowsText(after, d.text);

  FakeTerminal again(100, 30);
  r.Invalidate();
  Show(r, d, again, TerminalSize{100, 30});
  ExpectShowsText(again, d.text);
}

TEST(TerminalRenderer, TooSmallTerminalGetsAMessageUntilItIsLargeEnough) {
  Display d = MenuScreen();
  TerminalRenderer r;
  FakeTerminal small(60, 20);
  Show(r, d, small, TerminalSize{60, 20});
  EXPECT_EQ(small.RowUtf8(1) + " " + small.RowUtf8(2),
            "Please make the terminal at least 80 x 24 (it is 60 x 20 now).");
  EXPECT_FALSE(small.cursor_visible());
  // Nothing more while it stays small, whatever the program prints.
  Write(d.text, 3, 3, "more");
  EXPECT_EQ(r.Render(d, TerminalSize{60, 20}), "");
  FakeTerminal one_short(80, 23);
  Show(r, d, one_short, TerminalSize{80, 23});
  EXPECT_EQ(one_short.RowUtf8(1), "Please make the terminal at least 80 x 24 (it is 80 x 23 now).");

  FakeTerminal large(80, 25);
  Show(r, d, large);
  ExpectShowsText(large, d.text);

  // Mode 12's 30 rows need 29.
  d.surface.SetScreenMode(12);
  d.text.Clear(30);
  FakeTerminal short_one(80, 25);
  Show(r, d, short_one);
  EXPECT_NE(short_one.RowUtf8(1).find("at least 80 x 29"), std::string::npos);
  FakeTerminal tall(80, 30);
  Show(r, d, tall, TerminalSize{80, 30});
  ExpectShowsText(tall, d.text);
}

// A terminal a row short of the screen: the view holds the cursor's row and
// otherwise stays, moving as little as it must; a resize changes between the
// view and the whole screen at once.
TEST(TerminalRenderer, ShortTerminalShowsTheRowsAroundTheCursor) {
  Display d = MenuScreen();
  Write(d.text, 25, 1, "Redo from start");
  TerminalRenderer r;
  FakeTerminal t(80, 24);
  const TerminalSize short_size{80, 24};
  struct Step {
    int cursor_row;
    int top;  // the view's first row, from 0
  };
  for (const Step step :
       {Step{24, 0}, Step{25, 1}, Step{3, 1}, Step{2, 1}, Step{1, 0}, Step{12, 0}, Step{25, 1}}) {
    d.text.MoveCursor(step.cursor_row, 30);
    Show(r, d, t, short_size);
    ASSERT_NO_FATAL_FAILURE(ExpectShowsText(t, d.text, step.top, 24)) << step.cursor_row;
  }
  // Typed at the view's last row, the echo is still the glyph alone.
  d.text.Put('7', d.surface.foreground());
  EXPECT_EQ(Show(r, d, t, short_size), "7");

  FakeTerminal whole(80, 25);
  Show(r, d, whole);
  ExpectShowsText(whole, d.text);
  FakeTerminal back(80, 24);
  Show(r, d, back, short_size);
  ExpectShowsText(back, d.text, 1, 24);
}

TEST(TerminalRenderer, TextCellsShowTheirCharacterAndTheRestShowsGraphics) {
  Display d;
  d.surface.SetScreenMode(9);  // 14-pixel cells
  d.text.Clear(25);
  d.surface.SetColors(15, 1);
  // Cells 10 to 12 of rows 3 and 4 painted red, all but the top pixel row
  // of their cells.
  d.surface.FillBox(Point{72, 29}, Point{95, 55}, 4);
  Write(d.text, 4, 11, "A", 14);
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);

  const test::FakeCell& text = t.at(4, 11);
  EXPECT_EQ(text.glyph, U'A');
  EXPECT_EQ(FakeTerminal::PcColour(text.fg), 14);
  EXPECT_EQ(FakeTerminal::PcColour(text.bg), 1);  // the screen's background, not the paint

  const test::FakeCell& painted = t.at(4, 10);
  EXPECT_EQ(painted.glyph, U' ');
  EXPECT_EQ(FakeTerminal::PcColour(painted.bg), 4);

  const TerminalCell edge = BrailleCell(d.surface, 3, 10);
  EXPECT_EQ(t.at(3, 10).glyph, edge.glyph);
  EXPECT_EQ(FakeTerminal::PcColour(t.at(3, 10).fg), edge.fg);
  EXPECT_EQ(FakeTerminal::PcColour(t.at(3, 10).bg), edge.bg);

  EXPECT_EQ(FakeTerminal::PcColour(t.at(20, 40).bg), 1);
}

// A terminal cell shows a character or graphics: the character while any of
// its text still shows, the graphics once drawing after it covers it all.
TEST(TerminalRenderer, GraphicsDrawnOverTextShowOnceTheyCoverTheCell) {
  Display d;
  d.surface.SetScreenMode(9);  // 14-pixel cells
  d.text.Clear(25);
  Write(d.text, 9, 27, "\xBA", 15);
  Write(d.text, 9, 28, "\xBA", 15);
  d.surface.DrawLine(Point{5, 115}, Point{635, 115});      // a rule through row 9
  d.surface.FillBox(Point{216, 112}, Point{223, 125}, 4);  // all of column 28
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);
  EXPECT_EQ(t.at(9, 27).glyph, U'║');
  EXPECT_EQ(t.at(9, 28).glyph, U' ');
  EXPECT_EQ(FakeTerminal::PcColour(t.at(9, 28).bg), 4);
  EXPECT_EQ(t.at(9, 26).glyph, BrailleCell(d.surface, 9, 26).glyph);

  Write(d.text, 9, 28, "\xBA", 15);  // written again, on top
  Show(r, d, t);
  EXPECT_EQ(t.at(9, 28).glyph, U'║');
}

// The terminal shows exactly the composed frame: each glyph, the colour of
// each glyph that is not a blank, and every background.
void ExpectShowsFrame(const FakeTerminal& t, const Display& d) {
  FrameComposer composer;
  const std::vector<TerminalCell>& frame = composer.Compose(d);
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const int row = static_cast<int>(i) / 80 + 1;
    const int column = static_cast<int>(i) % 80 + 1;
    const test::FakeCell& shown = t.at(row, column);
    ASSERT_EQ(shown.glyph, frame[i].glyph) << row << "," << column;
    ASSERT_EQ(FakeTerminal::PcColour(shown.bg), frame[i].bg) << row << "," << column;
    if (!IsBlank(frame[i])) {
      ASSERT_EQ(FakeTerminal::PcColour(shown.fg), frame[i].fg) << row << "," << column;
    }
  }
}

// A new screen after another costs no more than drawing it on a terminal
// cleared beforehand: the bytes of a clear, its text and the moves between;
// never a blank for a cell the clear blanked.
TEST(TerminalRenderer, NewScreenCostsNoMoreThanAClearAndItsText) {
  Display d;
  d.surface.SetScreenMode(9);
  d.text.Clear(25);
  d.surface.SetColors(15, 1);
  d.surface.DrawBox({10, 20}, {630, 50});
  d.surface.FillBox({12, 82}, {308, 99}, 2);
  for (int row = 6; row <= 21; ++row) Write(d.text, row, 5, "  12   Some calculation", 15);
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  Show(r, d, t);

  d.text.Clear(25);
  d.surface.Clear();
  Write(d.text, 2, 15, "Value of Product of Inductance and Capacitance", 15);
  Write(d.text, 6, 5, "Please enter the Frequency?", 15);
  d.text.SetCursorVisible(true);
  const std::string change = Show(r, d, t);
  ExpectShowsFrame(t, d);

  TerminalRenderer fresh;
  FakeTerminal cleared(80, 25);
  const std::string drawn = Show(fresh, d, cleared);
  EXPECT_LE(change.size(), drawn.size());
  EXPECT_LT(change.size(), 100u);
}

// Random screens of painted boxes, lines and text in the colour modes, each
// drawn over the last: the terminal always shows the composed frame, with
// blanks of every background erased in runs.
TEST(TerminalRenderer, RandomScreensOfGraphicsAndTextKeepTheTerminalExact) {
  std::mt19937 random(24);
  // The seed names the same cases wherever the standard library is libstdc++
  // (every target here): another library's distributions draw other numbers.
  const auto pick = [&random](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
  };
  Display d;
  d.surface.SetScreenMode(8);
  d.text.Clear(25);
  TerminalRenderer r;
  FakeTerminal t(80, 25);
  for (int round = 0; round < 120; ++round) {
    if (pick(0, 5) == 0) {
      d.text.Clear(25);
      d.surface.Clear();
      d.surface.SetColors(15, static_cast<std::int16_t>(pick(0, 7)));
    }
    for (int i = pick(0, 6); i > 0; --i) {
      const Point a{pick(0, 639), pick(0, 199)};
      const Point b{pick(0, 639), pick(0, 199)};
      const auto colour = static_cast<std::int16_t>(pick(0, 15));
      if (pick(0, 1) == 0) {
        d.surface.FillBox(a, b, colour);
      } else {
        d.surface.DrawLine(a, b, colour);
      }
    }
    for (int i = pick(0, 8); i > 0; --i) {
      const int row = pick(1, 25);
      const int column = pick(1, 70);
      const char* text = pick(0, 1) == 0 ? "text" : "    ";
      Write(d.text, row, column, text, static_cast<std::uint8_t>(pick(1, 15)));
    }
    d.text.SetCursorVisible(pick(0, 1) == 0);
    Show(r, d, t);
    ASSERT_NO_FATAL_FAILURE(ExpectShowsFrame(t, d)) << "round " << round;
  }
}

}  // namespace
}  // namespace vk
