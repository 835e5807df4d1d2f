/*
 * Reads a flag's text into a double in SI units, and throws a BadValue that starts with the flag
 * when the text will not do. A quantity, count or percentage is trimmed, cut by SplitNumber into a
 * number and a rest, judged by that rest (a unit, a per cent sign or nothing) and then held to its
 * range by CheckRange. Pairs of lengths and wire diameters are handed on to ParseQuantity, so
 * units are looked up in one place. The only lasting state is constant tables, so calls may come
 * in any order.
 */
#include "quantity.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "coil/constants.h"
#include "coil/winding.h"

namespace vk::coil_cli {

namespace {

struct Unit {
  const char* name;
  // The number is multiplied by this to reach the SI unit: 58 with "cm" gives 58 * 0.01 = 0.58 m.
  double scale;
};

struct DimensionInfo {
  const char* what;
  const char* units;        // for the message
  const char* si;           // the unit a range is given in
  std::vector<Unit> table;  // lower case
};

// By Dimension, in its order.
const DimensionInfo& Info(Dimension d) {
  static const DimensionInfo kInfo[] = {
      {"a length",
       "m, cm, mm, in or ft",
       "m",
       {{"m", 1.0}, {"cm", 0.01}, {"mm", 0.001}, {"in", 0.0254}, {"ft", 0.3048}}},
      {"a capacitance",
       "F, pF, nF or uF",
       "F",
       {{"f", 1.0}, {"pf", 1e-12}, {"nf", 1e-9}, {"uf", 1e-6}}},
      {"a frequency", "Hz, kHz or MHz", "Hz", {{"hz", 1.0}, {"khz", 1e3}, {"mhz", 1e6}}},
      {"a voltage", "V or kV", "V", {{"v", 1.0}, {"kv", 1e3}}},
      {"a current", "mA or A", "A", {{"ma", 1e-3}, {"a", 1.0}}},
      {"an angle", "deg or rad", "radians", {{"deg", coil::kPi / 180.0}, {"rad", 1.0}}},
  };
  // The enum's value is the index and nothing checks it, so a new Dimension needs its row at the
  // same position in the table.
  return kInfo[static_cast<int>(d)];
}

std::string Lower(std::string s) {
  // std::tolower is undefined for a negative char, so each byte goes in as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  // Text of blanks alone ends here; past this point a last non-blank is sure to exist, so the
  // length below cannot go wrong.
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The leading decimal number of text (no hex, no inf or nan), and the rest.
bool SplitNumber(const std::string& text, double& number, std::string& rest) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus, so without this step "+5cm" would be refused.
  if (begin != end && *begin == '+') ++begin;
#if defined(__cpp_lib_to_chars)
  // Reading stops at the first character that cannot belong to the number: "0x10" gives 0 and
  // leaves "x10", which ParseCount then refuses.
  const auto [ptr, ec] = std::from_chars(begin, end, number, std::chars_format::general);
  if (ec != std::errc() || ptr == begin) return false;
#else
  // A library without a floating-point from_chars (the web toolchain's):
  // the text from_chars would take, [-]ddd[.ddd][e[±]ddd], read by strtod,
  // which rounds the same way. strtod alone would take more (blanks before
  // it, hexadecimal), and calls a subnormal out of range, which from_chars
  // does not: only zero and infinity are. Its inf and nan are not finite
  // anyway.
  const char* ptr = begin;
  const auto digits = [&ptr, end] {
    const char* from = ptr;
    while (ptr != end && std::isdigit(static_cast<unsigned char>(*ptr))) ++ptr;
    return ptr != from;
  };
  if (ptr != end && *ptr == '-') ++ptr;
  bool mantissa = digits();
  if (ptr != end && *ptr == '.') {
    ++ptr;
    // digits() has to stand first: with mantissa already true, the other order would skip the call
    // and leave the fraction unread. Digits on one side of the point are enough, so "5." and ".5"
    // pass and "." does not.
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return false;
  if (ptr != end && (*ptr == 'e' || *ptr == 'E')) {
    const char* mark = ptr++;
    if (ptr != end && (*ptr == '+' || *ptr == '-')) ++ptr;
    // An 'e' without digits after it is no exponent, so it goes back to the rest: "5em" is 5 and
    // "em".
    if (!digits()) ptr = mark;
  }
  errno = 0;
  // The copy ends at ptr, so strtod sees only the characters accepted above.
  number = std::strtod(std::string(begin, ptr).c_str(), nullptr);
  if (errno == ERANGE && (number == 0 || std::isinf(number))) return false;
#endif
  rest = Trim(std::string(ptr, end));
  // from_chars also accepts "inf" and "nan"; they are turned away here, which matters because a
  // NaN would pass both comparisons in CheckRange.
  return std::isfinite(number);
}

std::string Show(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// value and range must be in the same unit, which `unit` names in the message, while `shown` is
// the user's own text. A wire of "6cm" is 0.06 against a maximum of 0.05, and the message quotes
// '6cm' but gives the bounds in metres. The maximum itself is allowed; the minimum only when
// min_open is false.
void CheckRange(const std::string& flag, double value, Range range, const std::string& shown,
                const std::string& unit) {
  const bool low = range.min_open ? value <= range.min : value < range.min;
  if (low || value > range.max) {
    throw BadValue(flag + ": " + shown + " is out of range: give " +
                   (range.min_open ? "more than " : "at least ") + Show(range.min) + unit +
                   " and at most " + Show(range.max) + unit);
  }
}

}  // namespace

double ParseQuantity(const std::string& flag, const std::string& raw, Dimension dimension,
                     Range range) {
  const DimensionInfo& info = Info(dimension);
  const std::string text = Trim(raw);
  double number = 0;
  std::string unit;
  if (!SplitNumber(text, number, unit)) {
    throw BadValue(flag + ": '" + raw + "' is not " + info.what + " (a number and one of " +
                   info.units + ")");
  }
  // Even a zero needs its unit. This has its own message, since otherwise the lookup below would
  // complain of a unit ''.
  if (unit.empty()) {
    throw BadValue(flag + ": '" + raw + "' has no unit: write it with one of " + info.units);
  }
  // Case is dropped before the lookup, so "KHZ" and "kHz" both find "khz".
  const std::string key = Lower(unit);
  for (const Unit& u : info.table) {
    if (key == u.name) {
      // Ranges are given in SI units, so scaling comes before the check.
      const double si = number * u.scale;
      CheckRange(flag, si, range, "'" + raw + "'", std::string(" ") + info.si);
      return si;
    }
  }
  throw BadValue(flag + ": '" + unit + "' is not a unit of " + info.what + ": use " + info.units);
}

double ParseCount(const std::string& flag, const std::string& raw, Range range) {
  const std::string text = Trim(raw);
  double number = 0;
  std::string rest;
  // Anything left after the number refuses it, but a fraction is fine: "10.5" passes and "10
  // turns" does not.
  if (!SplitNumber(text, number, rest) || !rest.empty()) {
    throw BadValue(flag + ": '" + raw + "' is not a plain number");
  }
  CheckRange(flag, number, range, "'" + raw + "'", "");
  return number;
}

double ParsePercent(const std::string& flag, const std::string& raw, Range range) {
  const std::string text = Trim(raw);
  double number = 0;
  std::string rest;
  if (!SplitNumber(text, number, rest)) {
    throw BadValue(flag + ": '" + raw + "' is not a number of per cent");
  }
  // The sign changes nothing in the value: "0.2" and "0.2%" both return 0.2, not 0.002.
  if (!rest.empty() && rest != "%") {
    throw BadValue(flag + ": '" + rest + "' is not a unit of a percentage: use % or none");
  }
  CheckRange(flag, number, range, "'" + raw + "'", " %");
  return number;
}

TwoLengths ParseTwoLengths(const std::string& flag, const std::string& raw, Range range) {
  // Lower case lets "90CMX30CM" split too. No length unit contains an 'x', so exactly one must be
  // present.
  const std::string text = Lower(Trim(raw));
  const size_t x = text.find('x');
  if (x == std::string::npos || text.find('x', x + 1) != std::string::npos) {
    throw BadValue(flag + ": '" + raw + "' is not OUTERxTUBE (for example 90cmx30cm)");
  }
  std::string first = Trim(text.substr(0, x));
  const std::string second = Trim(text.substr(x + 1));
  // A unit written once, at the end, serves both.
  double number = 0;
  std::string unit;
  // The tests run left to right and share `unit`: the first length must leave it empty, then the
  // second fills it. For "90x30cm" it ends as "cm" and the first becomes "90cm". "90cmx30" stops
  // at the second test, and its bare 30 is refused below for want of a unit.
  if (SplitNumber(first, number, unit) && unit.empty() && SplitNumber(second, number, unit) &&
      !unit.empty()) {
    first += unit;
  }
  return {ParseQuantity(flag, first, Dimension::kLength, range),
          ParseQuantity(flag, second, Dimension::kLength, range)};
}

namespace {

// A gauge of the table, 0000 (or 4/0) to 56, as its number (-3 for 0000),
// or nothing: the numbers are written without a sign or a leading zero
// (awg012 and awg00000 are no gauges).
std::optional<int> Gauge(const std::string& name) {
  static const std::pair<const char*, int> kAughts[] = {{"0000", -3}, {"4/0", -3}, {"000", -2},
                                                        {"3/0", -2},  {"00", -1},  {"2/0", -1}};
  // These come first because the leading-zero rule below would refuse them.
  for (const auto& [aught, value] : kAughts) {
    if (name == aught) return value;
  }
  if (name.empty() || name.size() > 2 || (name.size() == 2 && name[0] == '0')) return std::nullopt;
  int n = -1;
  const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // from_chars reads a minus sign, so "-5" gets this far and is stopped by n < 0; the ptr test
  // stops "1a".
  if (ec != std::errc() || ptr != name.data() + name.size() || n < 0 || n > 56) {
    return std::nullopt;
  }
  return n;
}

}  // namespace

double ParseWire(const std::string& flag, const std::string& raw) {
  const std::string text = Lower(Trim(raw));
  if (text.rfind("awg", 0) == 0) {
    // Trimming again allows "awg 12". Gauge bounds the result, so this path has no range check.
    const std::optional<int> gauge = Gauge(Trim(text.substr(3)));
    if (!gauge) throw BadValue(flag + ": '" + raw + "' is not a wire gauge: awg0000 to awg56");
    return coil::AwgDiameter(*gauge);
  }
  try {
    return ParseQuantity(flag, raw, Dimension::kLength, {5e-6, 0.05});
  } catch (const BadValue& e) {
    // Both a bad unit and a diameter out of range come through here, and keep their own message
    // with the hint added.
    throw BadValue(std::string(e.what()) + "; or give a gauge such as awg12");
  }
}

}  // namespace vk::coil_cli
