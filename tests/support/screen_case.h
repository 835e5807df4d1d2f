// Screen cases as data: keys typed from start-up, then whole rows as they
// must read, each built from texts placed at their columns.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/key_script.h"
#include "support/case_name.h"
#include "support/screen_run.h"

namespace vk::testing {

struct Placed {
  int column;
  std::string text;
};

struct ExpectedRow {
  int row;
  std::vector<Placed> texts;  // none: the row is blank
};

struct ScreenCase {
  std::string name;
  std::string keys;
  std::vector<ExpectedRow> rows;
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// An 80-column row with each text at its column.
inline std::string RowOf(const std::vector<Placed>& texts) {
  std::string row(80, ' ');
  for (const Placed& p : texts)
    row.replace(static_cast<std::size_t>(p.column - 1), p.text.size(), p.text);
  return row.substr(0, 80);
}

inline void ExpectRows(const ScreenRun& run, const std::vector<ExpectedRow>& rows) {
  for (const ExpectedRow& r : rows) EXPECT_EQ(run.Row(r.row), RowOf(r.texts)) << "row " << r.row;
}

class ScreenCases : public ::testing::TestWithParam<ScreenCase> {};

// The wait that the next pause after `keys` is: the title's pause comes
// first, then one wait per key.
inline int PauseAfter(std::string_view keys) {
  return static_cast<int>(ParseKeyScript(keys).size()) + 2;
}

// The error trap's message line once a run has ended in it, or a note that
// the run goes on.
inline std::string TrapMessage(std::string_view keys, RunOptions options = {}) {
  ScreenRun run(keys, std::move(options));
  if (!run.ended()) return "(still running)";
  return run.At(11, 29);
}

}  // namespace vk::testing
