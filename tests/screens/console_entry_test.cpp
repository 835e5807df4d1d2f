// The prompted entry as a user types it: echo, editing keys, the 255
// character limit, and the direct numeric form.
#include <gtest/gtest.h>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/key_script.h"

namespace vk::testing {
namespace {

struct Typed {
  std::string entry;
  std::string row;  // what row 5 shows after Enter
};

// Runs one AskEntry at row 5, column 4 on a fresh console.
Typed TypeAtPrompt(std::string_view keys) {
  HeadlessHost host(ParseKeyScript(keys), [](std::string_view) { return FileResult{}; });
  Session s(host);
  Typed t;
  t.entry = s.console.AskEntry(5, 4, "Value");
  t.row = s.console.display().text.RowText(5);
  t.row.erase(t.row.find_last_not_of(' ') + 1);
  return t;
}

TEST(PromptedEntry, EditingKeys) {
  struct Case {
    const char* keys;
    const char* entry;
  };
  for (const Case& c : {
           Case{"123\r", "123"},
           Case{"123\\b\\b4\r", "14"},
           Case{"13\\{left}2\r", "123"},
           Case{"23\\{home}1\\{end}4\r", "1234"},
           Case{"1x23\\{home}\\{right}\\{del}\r", "123"},
           Case{"abc\\e9\r", "9"},
           Case{"\\b\\{del}\\{left}\\{up}\\{f1}5\r", "5"},
       }) {
    const Typed t = TypeAtPrompt(c.keys);
    EXPECT_EQ(t.entry, c.entry) << c.keys;
    EXPECT_EQ(t.row, std::string("   Value? ") + t.entry.c_str()) << c.keys;
  }
  // The line shows what was typed; the entry drops the outer blanks.
  const Typed blanks = TypeAtPrompt("  42  \r");
  EXPECT_EQ(blanks.entry, "42");
  EXPECT_EQ(blanks.row, "   Value?   42");
}

TEST(PromptedEntry, StopsAtTwoHundredFiftyFiveCharacters) {
  const Typed t = TypeAtPrompt(std::string(300, '7') + "\r");
  EXPECT_EQ(t.entry, std::string(255, '7'));
}

TEST(PromptedEntry, EchoWrapsPastColumnEighty) {
  HeadlessHost host(ParseKeyScript(std::string(75, '1') + "\r"),
                    [](std::string_view) { return FileResult{}; });
  Session s(host);
  s.console.AskEntry(5, 4, "Value");
  // 70 characters fill row 5 from column 11, the other 5 go on row 6.
  EXPECT_EQ(s.console.display().text.RowText(6).substr(0, 6), "11111 ");
  EXPECT_EQ(s.console.display().text.cursor_row(), 7);
}

TEST(PromptedEntry, DirectNumericFormRefusesText) {
  HeadlessHost host(ParseKeyScript("abc\r1E39\r 2.5 \r"),
                    [](std::string_view) { return FileResult{}; });
  Session s(host);
  EXPECT_EQ(s.console.AskNumber(5, 4, "F"), 2.5f);
  const TextScreen& text = s.console.display().text;
  EXPECT_EQ(text.RowText(6).substr(0, 15), "Redo from start");
  EXPECT_EQ(text.RowText(7).substr(0, 7), "F? 1E39");
  EXPECT_EQ(text.RowText(8).substr(0, 8), "Overflow");
  EXPECT_EQ(text.RowText(9).substr(0, 15), "Redo from start");
}

TEST(PromptedEntry, ReadSelectionGivesDigitsOnly) {
  HeadlessHost host(ParseKeyScript("7a \\{right}.0"),
                    [](std::string_view) { return FileResult{}; });
  Session s(host);
  for (int expected : {7, 0, 0, 0, 0, 0}) EXPECT_EQ(s.console.ReadSelection(), expected);
}

}  // namespace
}  // namespace vk::testing
