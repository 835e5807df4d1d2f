// The decimal digits of a stored number as both number formats see them:
// at most 16 significant digits, rounded half up (away from zero) from there.
#pragma once

#include <array>
#include <string_view>

namespace vk {

// The value is (negative ? -1 : 1) × digits × 10^exponent. The digits carry
// no leading zeros; zero has no digits at all. They live in the value
// itself: a format allocates nothing for them.
struct DecimalDigits {
  static constexpr int kMostDigits = 16;

  bool negative = false;
  int count = 0;     // digits in use
  int exponent = 0;  // power of ten of the last digit
  // One more than 16: a carry out of the first digit adds a digit before
  // RoundToSignificant folds it back.
  std::array<char, kMostDigits + 1> digits{};

  std::string_view Digits() const { return {digits.data(), static_cast<std::size_t>(count)}; }
  // Power of ten of the first digit plus one: the count of integer digits
  // when positive.
  int Magnitude() const { return exponent + count; }
  // The digit standing at 10^power, '0' outside the digits.
  char DigitAt(int power) const {
    const int index = Magnitude() - 1 - power;
    return index < 0 || index >= count ? '0' : digits[static_cast<std::size_t>(index)];
  }
};

// The value's 16 significant digits, correctly rounded from its binary value.
// A non-finite value cannot be held by the calculator and is an overflow.
DecimalDigits SixteenDigits(double value);

// Drops every digit below 10^last_power; a first dropped digit of 5 or more
// rounds the kept ones up. The sign stays, also when nothing is left.
void RoundAtPower(DecimalDigits& d, int last_power);

// Keeps `count` significant digits, rounding as RoundAtPower. A carry that
// adds a digit (9.99 to 10.0) is folded back, so at most `count` remain.
void RoundToSignificant(DecimalDigits& d, int count);

void DropTrailingZeros(DecimalDigits& d);

// The longest exponent text: the letter, the sign and up to ten digits.
inline constexpr int kLongestExponentText = 12;

// Writes "E+07", "D-300" (the letter, the sign and at least two digits) at
// `out` and returns the end.
char* PutExponentText(char* out, char letter, int power);

}  // namespace vk
