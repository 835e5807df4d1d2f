#include "system/clock_text.h"

#include <cstdio>

namespace vk {

std::optional<LocalTime> ParseClock(const std::string& text, char separator) {
  char format[] = "%4d-%2d-%2d %2d:%2d:%2d%c";
  format[11] = separator;
  LocalTime t;
  char tail = 0;
  if (std::sscanf(text.c_str(), format, &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &tail) != 6) {
    return std::nullopt;
  }
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
      t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60) {
    return std::nullopt;
  }
  return t;
}

}  // namespace vk
