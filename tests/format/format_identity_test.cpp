// The plain and picture formats against the string-built versions they
// replaced, kept here as the reference: identical text over a stride of
// every float bit pattern and a sample of double bit patterns, for the
// plain format and every picture the screens use.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/bit_cast.h"
#include "base/real.h"
#include "format/picture_format.h"
#include "format/plain_format.h"

namespace vk {
namespace {
namespace reference {

struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  int Magnitude() const { return exponent + static_cast<int>(digits.size()); }
  char DigitAt(int power) const {
    const int index = Magnitude() - 1 - power;
    if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(index)];
  }
};

Digits SixteenDigits(double value) {
  Digits d;
  d.negative = value < 0;
  if (value == 0) return d;
  char text[32];
  std::snprintf(text, sizeof text, "%.15e", std::fabs(value));
  d.digits.assign(1, text[0]);
  d.digits.append(text + 2, 15);
  d.exponent = std::atoi(text + 18) - 15;
  return d;
}

void RoundAtPower(Digits& d, int last_power) {
  if (last_power <= d.exponent) return;
  const int keep = d.Magnitude() - last_power;
  if (keep < 0) {
    d.digits.clear();
  } else {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      std::size_t i = d.digits.size();
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i == 0) {
        d.digits.insert(0, 1, '1');
      } else {
        ++d.digits[i - 1];
      }
    }
  }
  d.exponent = last_power;
  while (!d.digits.empty() && d.digits.front() == '0') d.digits.erase(0, 1);
}

void RoundToSignificant(Digits& d, int count) {
  const int n = static_cast<int>(d.digits.size());
  if (n <= count) return;
  RoundAtPower(d, d.exponent + (n - count));
  if (static_cast<int>(d.digits.size()) > count) {
    d.digits.pop_back();
    ++d.exponent;
  }
}

void DropTrailingZeros(Digits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  if (d.digits.empty()) d.exponent = 0;
}

std::string ExponentText(char letter, int power) {
  std::string digits = std::to_string(std::abs(power));
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return std::string{letter, power < 0 ? '-' : '+'} + digits;
}

std::string Plain(double value, int precision, char exponent_letter) {
  Digits d = SixteenDigits(value);
  RoundToSignificant(d, precision);
  DropTrailingZeros(d);
  std::string out(1, d.negative ? '-' : ' ');
  if (d.digits.empty()) return out + "0";
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  const int magnitude = d.Magnitude();
  if (std::abs(e) > precision || magnitude > precision) {
    out += d.digits[0];
    if (n > 1) out.append(".").append(d.digits, 1);
    return out + ExponentText(exponent_letter, magnitude - 1);
  }
  if (magnitude > 0) {
    for (int power = magnitude - 1; power >= 0; --power) out += d.DigitAt(power);
    if (e < 0) out.append(".").append(d.digits, static_cast<std::size_t>(magnitude));
    return out;
  }
  return out + "." + std::string(static_cast<std::size_t>(-magnitude), '0') + d.digits;
}

struct Picture {
  int integer_positions = 0;
  int decimals = 0;
  bool has_point = false;
  bool grouping = false;
};

Picture ReadPicture(std::string_view picture) {
  Picture p;
  const std::size_t point = picture.find('.');
  const std::string_view before = picture.substr(0, point);
  for (char c : before) p.integer_positions += c == '#' || c == ',';
  p.grouping = before.find(',') != std::string_view::npos;
  if (point != std::string_view::npos) {
    p.has_point = true;
    for (char c : picture.substr(point + 1)) p.decimals += c == '#';
  }
  return p;
}

std::string DigitRun(const Digits& d, int high, int low, bool grouping) {
  std::string out;
  for (int power = high; power >= low; --power) {
    out += d.DigitAt(power);
    if (grouping && power > 0 && power % 3 == 0) out += ',';
  }
  return out;
}

std::string Using(std::string_view picture, double value, NumberKind kind) {
  const Picture p = ReadPicture(picture);
  Digits d = SixteenDigits(value);
  RoundAtPower(d, -p.decimals);
  const int k = std::max(d.digits.empty() ? 0 : d.Magnitude(), 0);
  const int needed = k + (p.grouping && k > 0 ? (k - 1) / 3 : 0) + (d.negative ? 1 : 0);
  const std::string sign = d.negative ? "-" : "";
  std::string digits = DigitRun(d, k - 1, 0, p.grouping);
  if (p.has_point) digits.append(".").append(DigitRun(d, -1, -p.decimals, false));
  if (needed < p.integer_positions) {
    const int blanks = p.integer_positions - needed - (k == 0 ? 1 : 0);
    return std::string(static_cast<std::size_t>(blanks), ' ') + sign + (k == 0 ? "0" : "") + digits;
  }
  if (needed == p.integer_positions) return sign + digits;
  if (needed - p.integer_positions <= 4) return "%" + sign + digits;
  const int whole = std::max(p.integer_positions - 1, p.decimals == 0 ? 1 : 0);
  Digits o = SixteenDigits(value);
  RoundToSignificant(o, whole + p.decimals);
  const int top = o.Magnitude() - 1;
  const int units = top - whole + 1;
  std::string out = "%";
  out += o.negative ? '-' : ' ';
  out += DigitRun(o, top, units, false);
  if (p.has_point) out.append(".").append(DigitRun(o, units - 1, units - p.decimals, false));
  return out + ExponentText(kind == NumberKind::kReal ? 'E' : 'D', units);
}

}  // namespace reference

// The pictures of the screens, and short ones whose overflow forms start
// early.
constexpr std::array<std::string_view, 11> kPictures = {"#,###.########",
                                                        "###,###.####",
                                                        "###,###,###.###",
                                                        "###,###,###,###",
                                                        "#######,###.##",
                                                        "####.########",
                                                        "#,###,###,###.###",
                                                        "#",
                                                        "#.",
                                                        ".##",
                                                        "##,#.#"};

// Every float pattern this many apart, from an offset that moves the low
// bits through all their values over the run.
constexpr std::uint32_t kFloatStride = 2053;

// A float pattern's exponent field of all ones is infinity or NaN, which
// the formats refuse.
bool IsFinite(std::uint32_t bits) { return (bits & 0x7f800000u) != 0x7f800000u; }

TEST(FormatIdentity, PlainOfFloatsAsBefore) {
  long compared = 0;
  for (std::uint64_t b = 7; b < (1ull << 32); b += kFloatStride) {
    const auto bits = static_cast<std::uint32_t>(b);
    if (!IsFinite(bits)) continue;
    const Real v = BitCast<Real>(bits);
    const std::string expected = reference::Plain(v, 7, 'E');
    ASSERT_EQ(FormatPlain(v), expected) << "bits " << std::hex << bits;
    ++compared;
  }
  EXPECT_GT(compared, 2'000'000);
}

TEST(FormatIdentity, PicturesOfFloatsAsBefore) {
  std::size_t picture = 0;
  for (std::uint64_t b = 11; b < (1ull << 32); b += 2 * kFloatStride) {
    const auto bits = static_cast<std::uint32_t>(b);
    if (!IsFinite(bits)) continue;
    const double v = BitCast<Real>(bits);
    const std::string_view shape = kPictures[picture++ % kPictures.size()];
    const std::string expected = reference::Using(shape, v, NumberKind::kReal);
    ASSERT_EQ(FormatUsing(shape, v, NumberKind::kReal), expected)
        << shape << " bits " << std::hex << bits;
  }
}

// Doubles: the bits from a fixed 64-bit generator (splitmix), every
// exponent equally likely, and the values the screens hold, near 1.
TEST(FormatIdentity, DoublesAsBefore) {
  std::uint64_t state = 0x5eed;
  for (int i = 0; i < 300'000; ++i) {
    state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    double v = BitCast<double>(z);
    if (i % 2 == 1) v = std::ldexp(std::fabs(v) / std::exp2(std::ilogb(v)), i % 80 - 40);
    if (!std::isfinite(v)) continue;
    const std::string_view shape = kPictures[static_cast<std::size_t>(i) % kPictures.size()];
    ASSERT_EQ(FormatUsing(shape, v, NumberKind::kDouble),
              reference::Using(shape, v, NumberKind::kDouble))
        << shape << " " << std::hexfloat << v;
  }
}

}  // namespace
}  // namespace vk
