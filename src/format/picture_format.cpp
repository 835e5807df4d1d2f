#include "format/picture_format.h"

#include <algorithm>

#include "format/decimal_digits.h"

namespace vk {
namespace {

struct Picture {
  int integer_positions = 0;  // "#" and "," before the point
  int decimals = 0;           // "#" after the point
  bool has_point = false;
  bool grouping = false;
};

Picture ReadPicture(std::string_view picture) {
  Picture p;
  const std::size_t point = picture.find('.');
  const std::string_view before = picture.substr(0, point);
  p.integer_positions = static_cast<int>(std::count(before.begin(), before.end(), '#') +
                                         std::count(before.begin(), before.end(), ','));
  p.grouping = before.find(',') != std::string_view::npos;
  if (point != std::string_view::npos) {
    p.has_point = true;
    const std::string_view after = picture.substr(point + 1);
    p.decimals = static_cast<int>(std::count(after.begin(), after.end(), '#'));
  }
  return p;
}

// Writes the digits from 10^high down to 10^low, "," between groups of
// three counted from 10^0 when grouping, and returns the end.
char* PutDigitRun(char* out, const DecimalDigits& d, int high, int low, bool grouping) {
  for (int power = high; power >= low; --power) {
    *out++ = d.DigitAt(power);
    if (grouping && power > 0 && power % 3 == 0) *out++ = ',';
  }
  return out;
}

// The "%" form for a value far too wide for its field, from the value's 16
// digits: the positions before the point, less one kept for the sign, hold
// the leading digits, and the exponent scales them back.
std::string ExponentialOverflow(DecimalDigits d, const Picture& p, NumberKind kind) {
  const int whole = std::max(p.integer_positions - 1, p.decimals == 0 ? 1 : 0);
  RoundToSignificant(d, whole + p.decimals);
  const int top = d.Magnitude() - 1;
  const int units = top - whole + 1;  // the power that shows as the last digit before the point
  char exponent[kLongestExponentText];
  char* exponent_end = PutExponentText(exponent, kind == NumberKind::kReal ? 'E' : 'D', units);
  std::string text(static_cast<std::size_t>(2 + whole + (p.has_point ? 1 + p.decimals : 0) +
                                            (exponent_end - exponent)),
                   ' ');
  char* out = text.data();
  *out++ = '%';
  *out++ = d.negative ? '-' : ' ';
  out = PutDigitRun(out, d, top, units, false);
  if (p.has_point) {
    *out++ = '.';
    out = PutDigitRun(out, d, units - 1, units - p.decimals, false);
  }
  std::copy(exponent, exponent_end, out);
  return text;
}

}  // namespace

std::string FormatUsing(std::string_view picture, double value, NumberKind kind) {
  const Picture p = ReadPicture(picture);
  const DecimalDigits sixteen = SixteenDigits(value);
  DecimalDigits d = sixteen;
  RoundAtPower(d, -p.decimals);

  const int k = std::max(d.count == 0 ? 0 : d.Magnitude(), 0);
  const int commas = p.grouping && k > 0 ? (k - 1) / 3 : 0;
  const int needed = k + commas + (d.negative ? 1 : 0);
  const int overflow = needed - p.integer_positions;
  // Up to four positions short the field simply grows.
  if (overflow > 4) return ExponentialOverflow(sixteen, p, kind);

  // Room to spare: right-aligned, with a "0" before the point of a value
  // below 1.
  const bool zero_before_point = overflow < 0 && k == 0;
  const int blanks = overflow < 0 ? -overflow - (zero_before_point ? 1 : 0) : 0;
  std::string text(
      static_cast<std::size_t>((overflow > 0 ? 1 : 0) + blanks + needed +
                               (zero_before_point ? 1 : 0) + (p.has_point ? 1 + p.decimals : 0)),
      ' ');
  char* out = text.data() + blanks;
  if (overflow > 0) *out++ = '%';
  if (d.negative) *out++ = '-';
  if (zero_before_point) *out++ = '0';
  out = PutDigitRun(out, d, k - 1, 0, p.grouping);
  if (p.has_point) {
    *out++ = '.';
    PutDigitRun(out, d, -1, -p.decimals, false);
  }
  return text;
}

}  // namespace vk
