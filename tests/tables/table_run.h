// Runs of the reference-table screens on data files of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/screen_case.h"
#include "support/screen_run.h"

namespace vk::testing {

inline constexpr std::string_view kMode12Settings = "12,15,0,1,2,4\r\n";
inline constexpr std::string_view kMode2Settings = "2,1,0,1,2,4\r\n";

// The given files beside a settings file.
inline RunOptions WithFiles(Files files, std::string_view settings = kMode9Settings) {
  RunOptions o;
  files["tscrset.chr"] = std::string(settings);
  o.files = std::move(files);
  return o;
}

// A run that must end in the error trap with `message`.
struct FileFault {
  std::string keys;
  Files files;
  const char* message;
};

inline void ExpectFaults(const std::vector<FileFault>& faults) {
  for (const FileFault& f : faults) {
    EXPECT_EQ(TrapMessage(f.keys, WithFiles(f.files)), f.message) << f.keys;
  }
}

// Whether any pixel of row `y` is lit.
inline bool RowLit(const ScreenRun& run, int y) {
  const GraphicsSurface& surface = run.display().surface;
  for (int x = 0; x < surface.width(); ++x) {
    if (surface.pixel(x, y) != 0) return true;
  }
  return false;
}

// Where a result draws its two rules, five pixels apart.
struct Rules {
  int left_x;
  int right_x;
  int top_y;
};

// Runs `keys` to a result in several screen modes: the rules stand, in the
// foreground colour, only when the setting is 9 itself.
inline void ExpectRulesOnlyInModeNine(const std::string& keys, const Files& files, Rules rules) {
  struct ModeCase {
    std::string_view settings;
    bool drawn;
  };
  const ModeCase modes[] = {{kMode9Settings, true},
                            {kMode12Settings, false},
                            {kMode2Settings, false},
                            // Shown in display mode 9, but the setting is not 9.
                            {"9.4,15,0,1,2,4\r\n", false}};
  for (const ModeCase& m : modes) {
    ScreenRun run(keys, WithFiles(files, m.settings));
    ASSERT_EQ(run.At(23, 16), "Do you want to do another Calculation - y / N ?") << keys;
    for (const int y : {rules.top_y, rules.top_y + 5}) {
      EXPECT_EQ(RowLit(run, y), m.drawn) << keys << m.settings << y;
    }
    EXPECT_FALSE(RowLit(run, rules.top_y + 2)) << keys << m.settings;
    if (!m.drawn) continue;
    const GraphicsSurface& surface = run.display().surface;
    for (const int y : {rules.top_y, rules.top_y + 5}) {
      EXPECT_EQ(surface.pixel(rules.left_x - 1, y), 0) << keys << y;
      EXPECT_EQ(surface.pixel(rules.left_x, y), 15) << keys << y;
      EXPECT_EQ(surface.pixel(rules.right_x, y), 15) << keys << y;
      EXPECT_EQ(surface.pixel(rules.right_x + 1, y), 0) << keys << y;
    }
  }
}

}  // namespace vk::testing
