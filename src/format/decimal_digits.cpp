#include "format/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/runtime_error.h"

namespace vk {
namespace {

// Writes `value` (positive, finite) as d.ddddddddddddddde±x, correctly
// rounded to 16 significant digits, and returns the end. This is the one
// place the formats take digits from the library.
char* PutScientificSixteen(double value, char* out, char* last) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(out, last, value, std::chars_format::scientific, 15).ptr;
#else
  // A library without floating-point to_chars: the C library's conversion
  // rounds the same way.
  const int written = std::snprintf(out, static_cast<std::size_t>(last - out), "%.15e", value);
  return out + written;
#endif
}

}  // namespace

DecimalDigits SixteenDigits(double value) {
  if (!std::isfinite(value)) Raise(ErrorCode::kOverflow);
  DecimalDigits d;
  d.negative = value < 0;
  if (value == 0) return d;
  char text[32];
  const char* end = PutScientificSixteen(std::fabs(value), text, text + sizeof text);
  // text: the first digit, the point, 15 digits, "e", the sign, the exponent.
  d.digits[0] = text[0];
  std::memcpy(d.digits.data() + 1, text + 2, 15);
  d.count = 16;
  int power = 0;
  for (const char* c = text + 19; c < end; ++c) power = power * 10 + (*c - '0');
  d.exponent = (text[18] == '-' ? -power : power) - 15;
  return d;
}

void RoundAtPower(DecimalDigits& d, int last_power) {
  if (last_power <= d.exponent) return;
  const int keep = d.Magnitude() - last_power;
  if (keep < 0) {
    d.count = 0;
  } else {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (up) {
      // Propagate the carry through trailing nines; past the first digit it
      // becomes a new leading 1 before the zeros the nines left.
      int i = keep;
      while (i > 0 && d.digits[static_cast<std::size_t>(i - 1)] == '9') {
        d.digits[static_cast<std::size_t>(--i)] = '0';
      }
      if (i == 0) {
        d.digits[static_cast<std::size_t>(keep)] = '0';
        d.digits[0] = '1';
        d.count = keep + 1;
      } else {
        ++d.digits[static_cast<std::size_t>(i - 1)];
      }
    }
  }
  d.exponent = last_power;
}

void RoundToSignificant(DecimalDigits& d, int count) {
  if (d.count <= count) return;
  RoundAtPower(d, d.exponent + (d.count - count));
  if (d.count > count) {
    --d.count;  // the carry left a zero here
    ++d.exponent;
  }
}

void DropTrailingZeros(DecimalDigits& d) {
  while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') {
    --d.count;
    ++d.exponent;
  }
  if (d.count == 0) d.exponent = 0;
}

char* PutExponentText(char* out, char letter, int power) {
  *out++ = letter;
  *out++ = power < 0 ? '-' : '+';
  unsigned magnitude = power < 0 ? 0u - static_cast<unsigned>(power) : static_cast<unsigned>(power);
  char reversed[10];
  int n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 2) reversed[n++] = '0';
  while (n > 0) *out++ = reversed[--n];
  return out;
}

}  // namespace vk
