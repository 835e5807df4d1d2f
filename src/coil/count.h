// A count or an index worked out in double precision from a user's figures
// (turns, a tap, the steps along a primary): converting a double outside
// int's range is undefined, and the sanitizer does not catch it, so the
// value is checked as a double first.
#pragma once

#include <stdexcept>

namespace vk::coil {

// value as an int, or std::out_of_range unless 0 <= value <= most (NaN
// fails too). The callers' inputs are checked before with messages of
// their own; this is the last guard.
inline int CheckedCount(double value, int most) {
  if (!(value >= 0 && value <= most)) throw std::out_of_range("a count beyond its range");
  return static_cast<int>(value);
}

}  // namespace vk::coil
