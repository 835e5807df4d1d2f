#include "harness/printed_number.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness/expect.h"

namespace vk::fuzz {

long double ReadPrinted(std::string_view printed) {
  std::string clean;
  for (const char c : printed) {
    if (c == '%' || c == ',') continue;
    clean += c == 'D' ? 'E' : c;
  }
  const std::size_t start = clean.find_first_not_of(' ');
  Expect(start != clean.npos, "a printed number has digits", printed);
  // strtold would also take "inf", "nan" or hexadecimal; none of them may
  // be printed.
  Expect(clean.find_first_not_of("0123456789.+-E ") == clean.npos,
         "a printed number holds only digits, signs, a point and an exponent", printed);
  char* end = nullptr;
  const long double value = std::strtold(clean.c_str() + start, &end);
  Expect(end == clean.c_str() + clean.size(), "a printed number reads to its end", printed);
  return value;
}

int Magnitude(double value) {
  // Thirty digits place the first one exactly: a double has no run of
  // thirty nines that could carry into another power of ten.
  char text[64];
  std::snprintf(text, sizeof text, "%.30e", std::fabs(value));
  return std::atoi(std::strchr(text, 'e') + 1) + 1;
}

namespace {

// 10^n by squaring, in long double: where long double is wider than the
// C library's powl (binary128 with a double powl, as in WebAssembly),
// powl would lose the tiny powers of the subnormal doubles.
long double PowerOfTen(int n) {
  long double result = 1;
  long double square = 10;
  for (int m = n < 0 ? -n : n; m != 0; m /= 2) {
    if (m % 2 != 0) result *= square;
    square *= square;
  }
  return n < 0 ? 1 / result : result;
}

}  // namespace

long double HalfUnitAt(double value, int last_power) {
  if (value == 0) return 0.5L * PowerOfTen(last_power);
  const int sixteenth = Magnitude(value) - 16;
  const int coarser = std::max(last_power, sixteenth);
  long double bound = 0.5L * PowerOfTen(coarser);
  if (last_power > sixteenth) bound += 0.5L * PowerOfTen(sixteenth);
  // Slack for the long double powers, far below any digit.
  return bound * (1 + 1e-12L);
}

void ExpectRoundedAt(std::string_view printed, double value, int last_power,
                     std::string_view what) {
  const long double read = ReadPrinted(printed);
  if (value == 0) {
    Expect(read == 0, what, printed);
    return;
  }
  // Reading the text at long double precision errs with the size of the
  // value, far below any digit.
  const long double bound = HalfUnitAt(value, last_power) + 4 * LDBL_EPSILON * std::fabs(read);
  Expect(std::fabs(read - static_cast<long double>(value)) <= bound, what, printed);
}

}  // namespace vk::fuzz
