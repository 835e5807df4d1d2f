#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/key_script.h"
#include "support/screen_run.h"

namespace vk::testing {
namespace {

// The texts are written out here again on purpose, as a check of the menu's
// table.
TEST(MainMenu, EveryTextStandsAtItsRowAndColumn) {
  ScreenRun run("");
  EXPECT_EQ(run.At(3, 30), "Vornekal");
  EXPECT_EQ(run.Row(5).substr(2, 16), "Date: 12-23-2026");
  EXPECT_EQ(run.At(5, 65), "TIME: 09:05:07");
  EXPECT_EQ(run.At(7, 17).substr(0, 8), "Formulas");
  EXPECT_EQ(run.At(7, 51), "Formulas / Conversions");
  EXPECT_EQ(run.Row(9).substr(3),
            "1) Wavelength Calculation                12) Turns to make 1/4 WaveLength    ");
  EXPECT_EQ(run.Row(13).substr(3),
            "5) Time Constants (R/C) & (R/L)          16) Selected Ionization Potentials  ");
  EXPECT_EQ(run.At(18, 4), "10) Length of Wire Needed");
  EXPECT_EQ(run.At(15, 45), "18) Area, Circumference");
  EXPECT_EQ(run.Row(20).substr(3),
            "11) End Program                          19) Run Title Pic                   ");
  EXPECT_EQ(run.Row(23), std::string(11, ' ') + "Enter the Number of the Desired Calculation? " +
                             std::string(24, ' '));
  EXPECT_EQ(run.display().text.cursor_column(), 57);
}

TEST(MainMenu, ModeTwelveHasNoDateLine) {
  RunOptions o;
  o.files["tscrset.chr"] = "12,15,0,1,2,4\r\n";
  ScreenRun run("", o);
  EXPECT_EQ(run.display().text.rows(), 30);
  EXPECT_EQ(run.Row(5), std::string(80, ' '));
  EXPECT_EQ(run.At(3, 30), "Vornekal");
}

// The choice is the entry rounded to the nearest integer, halves to even.
struct Choice {
  const char* keys;
  int heading_row;
  int heading_column;
  const char* heading;
};

class MainMenuChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(MainMenuChoice, OpensItsScreen) {
  const Choice& c = GetParam();
  ScreenRun run(c.keys);
  EXPECT_EQ(run.At(c.heading_row, c.heading_column), c.heading) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MainMenuChoice,
    ::testing::Values(Choice{"1\r", 3, 28, "Wavelength Calculation"},
                      Choice{" 1 \r", 3, 28, "Wavelength Calculation"},
                      Choice{"1abc\r", 3, 28, "Wavelength Calculation"},
                      Choice{"12\r", 3, 20, "Number of turns to make 1 / 4 WaveLength"},
                      Choice{"11.5\r", 3, 20, "Number of turns to make 1 / 4 WaveLength"},
                      Choice{"12.5\r", 3, 20, "Number of turns to make 1 / 4 WaveLength"},
                      Choice{"11.4\r", 17, 4, "Disclaimer:"},
                      Choice{"0.6\r", 3, 28, "Wavelength Calculation"},
                      Choice{"&H1\r", 3, 28, "Wavelength Calculation"}));

class NotAnOption : public ::testing::TestWithParam<std::string> {};

TEST_P(NotAnOption, ShowsForThreeSecondsThenTheMenu) {
  // Stop at the pause of the not-an-option screen (the title's pause is
  // wait 1, the menu's entry keys come next).
  const std::string keys = GetParam() + "\r";
  RunOptions o;
  o.stop_at_wait = 2 + static_cast<int>(keys.size());
  ScreenRun paused(keys, o);
  EXPECT_EQ(paused.At(15, 22), "That is not an option at this time");
  EXPECT_EQ(paused.Row(3), std::string(80, ' '));

  ScreenRun after(keys);
  EXPECT_EQ(after.host().pauses(), 2);
  EXPECT_EQ(after.At(3, 30), "Vornekal");
}

INSTANTIATE_TEST_SUITE_P(Entries, NotAnOption,
                         ::testing::Values("0", std::to_string(kMainMenu.size() + 1), "-3", "abc",
                                           "", "0.5", "-0.4"));

TEST(MainMenu, EntryOutsideSixteenBitsEndsInTheTrap) {
  for (const char* keys : {"40000\r", "1E10\r", "-32769\r"}) {
    ScreenRun run(keys);
    ASSERT_TRUE(run.ended()) << keys;
    EXPECT_EQ(run.status(), 0);
    EXPECT_EQ(run.At(11, 29), "Overflow");
    EXPECT_EQ(run.host().bells(), 1);
  }
}

TEST(MainMenu, CommaIsRefusedWithRedoFromStart) {
  ScreenRun run("12,5\r");
  EXPECT_EQ(run.At(24, 1), "Redo from start");
  // The prompt comes again where the cursor now is, not where it began.
  EXPECT_EQ(run.At(25, 1), "Enter the Number of the Desired Calculation?");
  EXPECT_EQ(run.display().text.cursor_row(), 25);
  EXPECT_EQ(run.display().text.cursor_column(), 46);
}

TEST(MainMenu, QuotedCommaIsOneEntry) {
  ScreenRun run("\"1,5\"\r");
  EXPECT_EQ(run.At(3, 28), "Wavelength Calculation");
}

// Every screen a choice opens clears the screen before it waits, so the erase
// is seen only between the menu's return and the next screen.
TEST(MainMenu, TypedNumberIsErasedBeforeTheNextScreen) {
  HeadlessHost host(ParseKeyScript("7\r"), [](std::string_view) {
    return FileResult{FileResult::Status::kOk, std::string(kMode9Settings)};
  });
  Session s(host);
  LoadScreenSettings(s);
  ApplyWorkingMode(s);
  const Route next = ShowMainMenu(s);
  EXPECT_EQ(next.screen, kMainMenu[6].screen);
  EXPECT_EQ(s.console.display().text.RowText(23).substr(55), std::string(25, ' '));
}

TEST(MainMenu, TitleThenMenuInTheWorkingMode) {
  RunOptions o;
  o.stop_at_wait = 1;
  ScreenRun title("", o);
  EXPECT_EQ(title.display().surface.mode().number, 8);
  ScreenRun menu("");
  EXPECT_EQ(menu.display().surface.mode().number, 9);
  EXPECT_EQ(menu.display().surface.foreground(), 15);
}

TEST(MainMenu, EntryNineteenShowsTheTitleAgain) {
  RunOptions o;
  o.stop_at_wait = 5;  // title pause, "19", Enter, then the title's pause
  ScreenRun run("19\r", o);
  EXPECT_EQ(run.display().surface.mode().number, 8);
  ScreenRun back("19\r");
  EXPECT_EQ(back.host().pauses(), 2);
  EXPECT_EQ(back.display().surface.mode().number, 9);
  EXPECT_EQ(back.At(3, 30), "Vornekal");
}

}  // namespace
}  // namespace vk::testing
