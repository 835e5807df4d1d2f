// Shared shapes of the inductance and capacitance screen cases: a screen's
// keys from the main menu, its prompts with entries that pass the check,
// and rows as they should read afterwards.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_case.h"

namespace vk::testing {

// Text from `column` on, right blanks trimmed, as ScreenRun::At gives it.
struct Shown {
  int row;
  int column;
  std::string text;
};

// A whole row built from texts at their columns, for rows that hold several
// values, as ScreenRun::At(row, 1) gives it.
inline std::string Cols(const std::vector<Placed>& texts) {
  std::string row = RowOf(texts);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

struct Prompt {
  int row;
  std::string text;  // without the "?" the entry adds
  std::string entry;
};

struct LcScreen {
  std::string name;
  std::string menu_keys;  // from the main menu to the screen's first prompt
  Shown heading;
  std::vector<Prompt> prompts;
  std::vector<Shown> fixed;  // lines printed between the prompts
};

// Runs a screen with its prompts answered by `entries` and then `more`.
inline std::string Typed(const LcScreen& screen, const std::vector<std::string>& entries,
                         const std::string& more = "") {
  std::string keys = screen.menu_keys;
  for (const std::string& e : entries) keys += e + "\r";
  return keys + more;
}

inline std::vector<std::string> GoodEntries(const LcScreen& screen) {
  std::vector<std::string> entries;
  for (const Prompt& p : screen.prompts) entries.push_back(p.entry);
  return entries;
}

struct WorkedCase {
  std::string name;
  std::string keys;  // from the main menu
  std::vector<Shown> shown;
};

// A sub-menu: its keys from the main menu, its lines (the heading first),
// the key of its last entry and keys that no entry serves.
struct LcMenu {
  std::string name;
  std::string keys;
  std::vector<Shown> lines;
  std::string main_menu_key;
  std::vector<std::string> keys_off_the_menu;
};

// Extreme entries whose run-time error ends the program in the trap.
struct TrapCase {
  std::string name;
  std::string keys;  // from the main menu
  std::string message;
};

// Screen behaviour every inductance and capacitance screen shares, and the
// worked values of each; the family files instantiate them with their tables.
class LcScreenPattern : public ::testing::TestWithParam<LcScreen> {};
class LcWorkedValues : public ::testing::TestWithParam<WorkedCase> {};
class LcMenuPattern : public ::testing::TestWithParam<LcMenu> {};
class LcErrorTrap : public ::testing::TestWithParam<TrapCase> {};

inline void PrintTo(const LcScreen& s, std::ostream* os) { *os << s.name; }
inline void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const LcMenu& m, std::ostream* os) { *os << m.name; }
inline void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.name; }

inline void ExpectShown(const ScreenRun& run, const std::vector<Shown>& shown,
                        const std::string& context) {
  for (const Shown& s : shown) {
    EXPECT_EQ(run.At(s.row, s.column), s.text) << context << ", row " << s.row;
  }
}

}  // namespace vk::testing
