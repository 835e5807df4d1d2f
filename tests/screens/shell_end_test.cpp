// The two ends of a run: the error trap and the exit screen.
#include <gtest/gtest.h>

#include "shell/screens.h"
#include "support/screen_run.h"

namespace vk::testing {
namespace {

TEST(ErrorTrap, MissingSettingsFileEndsWithFileNotFound) {
  RunOptions o;
  o.files.clear();
  ScreenRun run("", o);
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.status(), 0);
  // What a front end tells the user once the screen is gone.
  EXPECT_EQ(TrapSummary(*run.end()), "File not found (error 53)");
  EXPECT_EQ(run.host().bells(), 1);
  EXPECT_EQ(run.host().pauses(), 1);
  EXPECT_EQ(run.At(11, 29), "File not found");
  EXPECT_EQ(run.At(15, 20), "Device name with problem (if device error)-");
  EXPECT_EQ(run.Row(17), std::string(80, ' '));
  EXPECT_EQ(run.At(19, 30), "Please Restart Program");
}

TEST(ErrorTrap, SettingsFileProblems) {
  struct Case {
    const char* contents;
    const char* message;
  };
  for (const Case& c : {Case{"9,15,0,1,2\r\n", "Input past end of file"},
                        Case{"9,16,0,1,2,4\r\n", "Illegal function call"},
                        Case{"7,15,0,1,2,4\r\n", "Illegal function call"},
                        Case{"9,15,0,1,2,1E39\r\n", "Overflow"}}) {
    RunOptions o;
    o.files["tscrset.chr"] = c.contents;
    ScreenRun run("", o);
    ASSERT_TRUE(run.ended()) << c.contents;
    EXPECT_EQ(run.At(11, 29), c.message) << c.contents;
  }
}

TEST(ErrorTrap, CodesWithoutMessagesLeaveTheirLinesEmpty) {
  ScreenRun run("");  // a menu wait, then the trap by hand
  Session& s = run.session();
  const ProgramEnd disk = RunErrorTrap(s, 71, {.code = 2, .name = "A:"});
  EXPECT_EQ(disk.kind, ProgramEnd::Kind::kErrorTrap);
  EXPECT_EQ(disk.exit_status, 0);
  EXPECT_EQ(TrapSummary(disk), "Disk not ready (error 71)");
  EXPECT_EQ(run.At(11, 29), "Disk not ready");
  EXPECT_EQ(run.At(12, 1), "Device not ready");
  EXPECT_EQ(run.At(17, 37), "A:");

  EXPECT_EQ(TrapSummary(RunErrorTrap(s, 13)), "error 13");
  EXPECT_EQ(run.Row(11), std::string(80, ' '));
  EXPECT_EQ(run.At(19, 30), "Please Restart Program");
}

TEST(ErrorTrap, TypeSuffixMismatchHasNoMessage) {
  ScreenRun run("1.5%\r");
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.Row(11), std::string(80, ' '));
  EXPECT_EQ(run.At(15, 20), "Device name with problem (if device error)-");
}

TEST(ExitScreen, DisclaimerThenAnyKeyEnds) {
  for (const char* key : {"x", "\\e", "\r", "\\{f12}"}) {
    RunOptions o;
    o.stop_at_wait = 5;  // title pause, "1", "1", Enter, the exit key
    ScreenRun shown("11\r", o);
    EXPECT_EQ(shown.At(17, 4), "Disclaimer:");
    EXPECT_EQ(shown.At(18, 7), "This program is sold without any guarantee as to it's contents");
    EXPECT_EQ(shown.At(19, 7).substr(0, 4), "and ");
    EXPECT_EQ(shown.At(19, 7).substr(shown.At(19, 7).size() - 16), "will not be held");
    EXPECT_EQ(shown.At(20, 7), "liable for any action resulting from it's use or missuse.");
    EXPECT_EQ(shown.At(22, 21), "Press ANY key to return to system");

    ScreenRun ended(std::string("11\r") + key);
    ASSERT_TRUE(ended.ended()) << key;
    EXPECT_EQ(ended.status(), 0);
    EXPECT_EQ(ended.end()->kind, ProgramEnd::Kind::kExitScreen);
    EXPECT_EQ(TrapSummary(*ended.end()), "");
    EXPECT_EQ(ended.Row(17), std::string(80, ' '));
  }
}

TEST(ExitScreen, OnlyForTheThreeKnownModes) {
  RunOptions o;
  o.files["tscrset.chr"] = "9.4,15,0,1,2,4\r\n";
  ScreenRun run("11\r", o);
  EXPECT_FALSE(run.ended());
  EXPECT_EQ(run.display().surface.mode().number, 9);
  EXPECT_EQ(run.At(3, 30), "Vornekal");
}

TEST(Startup, SettingsMayStandOneToALine) {
  RunOptions o;
  o.files["tscrset.chr"] = "2\r\n1\r\n0\r\n3\r\n4\r\n5\r\n";
  ScreenRun run("", o);
  EXPECT_EQ(run.session().settings.screen_mode, 2);
  EXPECT_EQ(run.session().settings.right_heading_fill, 5);
  EXPECT_EQ(run.display().surface.mode().number, 2);
  // Mode 2 keeps its own white on black.
  EXPECT_EQ(run.display().surface.foreground(), 1);
}

}  // namespace
}  // namespace vk::testing
