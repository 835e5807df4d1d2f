#include "format/plain_format.h"

#include <algorithm>
#include <cstdlib>

#include "format/decimal_digits.h"

namespace vk {
namespace {

// The longest plain text: the sign, 16 whole digits, the point and 16 more.
constexpr int kLongestPlain = 2 + 2 * DecimalDigits::kMostDigits;

// `precision` significant digits at most; beyond them, or for an exponent
// of more than `precision`, the exponential form with `exponent_letter`.
std::string FormatPlainDigits(double value, int precision, char exponent_letter) {
  DecimalDigits d = SixteenDigits(value);
  RoundToSignificant(d, precision);
  DropTrailingZeros(d);

  char text[kLongestPlain + kLongestExponentText];
  char* out = text;
  *out++ = d.negative ? '-' : ' ';
  if (d.count == 0) {
    *out++ = '0';
    return {text, out};
  }
  const std::string_view digits = d.Digits();
  const int n = d.count;
  const int e = d.exponent;
  const int magnitude = d.Magnitude();

  if (std::abs(e) > precision || magnitude > precision) {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = '.';
      out = std::copy(digits.begin() + 1, digits.end(), out);
    }
    out = PutExponentText(out, exponent_letter, magnitude - 1);
  } else if (magnitude > 0) {
    // Whole digits first, padded with zeros up to the point.
    for (int power = magnitude - 1; power >= 0; --power) *out++ = d.DigitAt(power);
    if (e < 0) {
      *out++ = '.';
      out = std::copy(digits.begin() + magnitude, digits.end(), out);
    }
  } else {
    // No leading zero before the point: .001, not 0.001.
    *out++ = '.';
    out = std::fill_n(out, -magnitude, '0');
    out = std::copy(digits.begin(), digits.end(), out);
  }
  return {text, out};
}

}  // namespace

std::string FormatPlain(Real value) { return FormatPlainDigits(value, 7, 'E'); }

}  // namespace vk
