// The clock that --clock and the page's ?clock= make stand still.
#include "system/clock_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vk {
namespace {

struct ClockCase {
  const char* text;
  char separator;
  std::optional<LocalTime> expected;
};

LocalTime At(int year, int month, int day, int hour, int minute, int second) {
  LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

TEST(ClockTextTest, ReadsTheDateAndTimeAndRefusesTheRest) {
  const ClockCase cases[] = {
      {"2024-03-01 12:34:56", ' ', At(2024, 3, 1, 12, 34, 56)},
      {"2024-03-01T12:34:56", 'T', At(2024, 3, 1, 12, 34, 56)},
      {"1999-12-31 23:59:60", ' ', At(1999, 12, 31, 23, 59, 60)},  // a leap second
      {"2024-3-1 1:2:3", ' ', At(2024, 3, 1, 1, 2, 3)},
      {"2024-03-01T12:34:56", ' ', std::nullopt},  // the other separator
      {"2024-03-01 12:34:56", 'T', std::nullopt},
      {"2024-03-01 12:34:56x", ' ', std::nullopt},  // anything after
      {"2024-03-01 12:34", ' ', std::nullopt},
      {"", ' ', std::nullopt},
      {"2024-13-01 12:00:00", ' ', std::nullopt},
      {"2024-00-01 12:00:00", ' ', std::nullopt},
      {"2024-01-32 12:00:00", ' ', std::nullopt},
      {"2024-01-00 12:00:00", ' ', std::nullopt},
      {"2024-01-01 24:00:00", ' ', std::nullopt},
      {"2024-01-01 12:60:00", ' ', std::nullopt},
      {"2024-01-01 12:00:61", ' ', std::nullopt},
      {"2024-01-01 -1:00:00", ' ', std::nullopt},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LocalTime> got = ParseClock(c.text, c.separator);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->year, c.expected->year);
    EXPECT_EQ(got->month, c.expected->month);
    EXPECT_EQ(got->day, c.expected->day);
    EXPECT_EQ(got->hour, c.expected->hour);
    EXPECT_EQ(got->minute, c.expected->minute);
    EXPECT_EQ(got->second, c.expected->second);
  }
}

}  // namespace
}  // namespace vk
