// Powers of the software extended format, computed as the x86-64 C library
// computes them with the x87: 2 to the power y log2(x), split into a whole
// power n and a fraction f of at most 1/2, then 2^f - 1 rounded to 64 bits
// (the x87's f2xm1), 1 added and rounded again, and the sum scaled by 2^n.
// Here y log2(x) and 2^f - 1 are carried with 127-bit significands, so the
// two roundings are those of the exact values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/ext80.h"

namespace vk {
namespace {

// An intermediate of 127 bits: value = sig * 2^(exp - 126) with sig in
// [2^126, 2^127), or zero when sig is 0. Each operation truncates.
struct Wide {
  bool negative = false;
  int exp = 0;
  Uint128 sig = 0;
};

// m * 2^lsb.
Wide MakeWide(bool negative, Uint128 m, int lsb) {
  if (m == 0) return {};
  const int top = Ext80::TopBit(m);
  if (top > 126) {
    m >>= top - 126;
  } else {
    m <<= 126 - top;
  }
  return {negative, lsb + top, m};
}

Wide WideOf(const Ext80& v) {
  if (v.IsZero()) return {};
  return MakeWide(v.IsNegative(), v.significand(), v.exponent() - 63);
}

Wide WideOf(std::int64_t n) {
  const auto magnitude = static_cast<std::uint64_t>(n);
  return MakeWide(n < 0, n < 0 ? 0 - magnitude : magnitude, 0);
}

Wide Negated(Wide a) {
  a.negative = !a.negative;
  return a;
}

Wide operator*(const Wide& a, const Wide& b) {
  if (a.sig == 0 || b.sig == 0) return {};
  const auto a0 = static_cast<std::uint64_t>(a.sig);
  const auto a1 = static_cast<std::uint64_t>(a.sig >> 64);
  const auto b0 = static_cast<std::uint64_t>(b.sig);
  const auto b1 = static_cast<std::uint64_t>(b.sig >> 64);
  const Uint128 p00 = Uint128{a0} * b0;
  const Uint128 p01 = Uint128{a0} * b1;
  const Uint128 p10 = Uint128{a1} * b0;
  const Uint128 p11 = Uint128{a1} * b1;
  const Uint128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  const Uint128 high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  // The product lies in [2^252, 2^254): its bits from 126 up.
  const Uint128 m = (high << 2) | (static_cast<std::uint64_t>(middle) >> 62);
  return MakeWide(a.negative != b.negative, m, a.exp + b.exp - 126);
}

Wide operator+(Wide a, Wide b) {
  if (b.sig == 0) return a;
  if (a.sig == 0) return b;
  if (a.exp < b.exp || (a.exp == b.exp && a.sig < b.sig)) std::swap(a, b);
  const int shift = a.exp - b.exp;
  if (shift > 126) return a;
  const Uint128 smaller = b.sig >> shift;
  const Uint128 m = a.negative == b.negative ? a.sig + smaller : a.sig - smaller;
  return MakeWide(a.negative, m, a.exp - 126);
}

Wide operator-(const Wide& a, const Wide& b) { return a + Negated(b); }

double ApproximateDouble(const Wide& a) {
  const double v =
      std::ldexp(static_cast<double>(static_cast<std::uint64_t>(a.sig >> 63)), a.exp - 63);
  return a.negative ? -v : v;
}

// 1/d by Newton's iteration from the double quotient: each step doubles the
// bits, three reach the full width.
Wide Reciprocal(const Wide& d) {
  const Wide one = WideOf(1);
  Wide x = WideOf(Ext80::FromDouble(1.0 / ApproximateDouble(d)));
  for (int i = 0; i < 3; ++i) x = x + x * (one - d * x);
  return x;
}

constexpr int kInverses = 90;
constexpr int kLogTerms = 27;  // for |s| <= 0.172: s^54 / 55 < 2^-137
constexpr int kLn2Terms = 44;  // for s = 1/3
constexpr int kExpTerms = 27;  // for |u| <= 0.347: u^27 / 27! < 2^-127 u

struct Constants {
  std::array<Wide, kInverses> inverse;  // 1/k from k = 1
  Wide ln2;
  Wide log2e;
};

// atanh(s) = s (1 + s^2/3 + s^4/5 + ...), by Horner's rule.
Wide Atanh(const Wide& s, int terms, const std::array<Wide, kInverses>& inverse) {
  const Wide z = s * s;
  Wide p = inverse[2 * terms - 2];
  for (int k = terms - 2; k >= 0; --k) p = inverse[2 * k] + z * p;
  return s * p;
}

Wide Twice(Wide a) {
  if (a.sig != 0) ++a.exp;
  return a;
}

const Constants& TheConstants() {
  static const Constants constants = [] {
    Constants c;
    for (int k = 1; k <= kInverses; ++k) c.inverse[k - 1] = Reciprocal(WideOf(k));
    // ln 2 = 2 atanh(1/3).
    c.ln2 = Twice(Atanh(c.inverse[2], kLn2Terms, c.inverse));
    c.log2e = Reciprocal(c.ln2);
    return c;
  }();
  return constants;
}

// ln(m) = 2 atanh((m - 1) / (m + 1)) for m in [sqrt(1/2), sqrt(2)).
Wide LogNearOne(const Wide& m, const Constants& c) {
  const Wide one = WideOf(1);
  const Wide s = (m - one) * Reciprocal(m + one);
  return Twice(Atanh(s, kLogTerms, c.inverse));
}

// e^u - 1 for |u| <= ln(2)/2: u (1 + u/2 (1 + u/3 (1 + ...))).
Wide ExpMinusOne(const Wide& u, const Constants& c) {
  const Wide one = WideOf(1);
  Wide p = one;
  for (int k = kExpTerms; k >= 2; --k) p = one + u * p * c.inverse[k - 1];
  return u * p;
}

// log2|x| for a finite nonzero x.
Wide Log2(const Ext80& x, const Constants& c) {
  // |x| = m 2^e with m in [sqrt(1/2), sqrt(2)).
  constexpr std::uint64_t kSqrt2 = 0xb504f333f9de6484;
  int e = x.exponent();
  int lsb = -63;
  if (x.significand() >= kSqrt2) {
    ++e;
    --lsb;
  }
  const Wide m = MakeWide(false, x.significand(), lsb);
  return WideOf(e) + LogNearOne(m, c) * c.log2e;
}

// The nearest whole number, halves away from zero, of |t| < 2^62.
std::int64_t RoundedWhole(const Wide& t) {
  if (t.sig == 0 || t.exp < -1) return 0;
  const auto twice = static_cast<std::int64_t>(t.sig >> (125 - t.exp));
  const std::int64_t n = (twice + 1) >> 1;
  return t.negative ? -n : n;
}

bool IsOddWhole(const Ext80& y) {
  if (y.IsZero() || !y.IsInteger() || y.exponent() >= 64) return false;
  return ((y.significand() >> (63 - y.exponent())) & 1) != 0;
}

Ext80 Magnitude(Ext80 v) { return v.IsNegative() ? -v : v; }

Ext80 NaN() { return -(Ext80::FromDouble(std::nan(""))); }

Ext80 Infinity(bool negative) {
  const Ext80 inf = Ext80::FromDouble(HUGE_VAL);
  return negative ? -inf : inf;
}

Ext80 Zero(bool negative) { return negative ? -Ext80() : Ext80(); }

// x^y for finite nonzero x and y, through the logarithm.
Ext80 PowByLogarithm(Ext80 x, Ext80 y) {
  bool negate = false;
  if (x.IsNegative()) {
    if (!y.IsInteger()) return NaN();
    negate = IsOddWhole(y);
    x = -x;
  }
  // Beyond these bounds every finite x gives 1, or 0, 1 or infinity.
  const Ext80 smallest = Ext80::Scale(Ext80::FromUint(1), -79);
  const Ext80 largest = Ext80::Scale(Ext80::FromUint(1), 78);
  if (Magnitude(y) < smallest) y = y.IsNegative() ? -smallest : smallest;
  if (Magnitude(y) > largest) y = y.IsNegative() ? -largest : largest;

  const Constants& c = TheConstants();
  const Wide t = WideOf(y) * Log2(x, c);
  std::int64_t n = 0;
  Wide fraction;
  if (t.exp >= 20) {
    n = t.negative ? -(1 << 20) : 1 << 20;
  } else {
    n = RoundedWhole(t);
    if (std::abs(n) <= 16500) fraction = t - WideOf(n);
  }
  const Wide e1 = ExpMinusOne(fraction * c.ln2, c);
  const Ext80 power_of_fraction =
      (e1.sig == 0 ? Ext80() : Ext80::Round(e1.negative, e1.sig, e1.exp - 126, false)) +
      Ext80::FromUint(1);
  return Ext80::Scale(negate ? -power_of_fraction : power_of_fraction, static_cast<int>(n));
}

}  // namespace

Ext80 Ext80::Pow(Ext80 x, Ext80 y) {
  const Ext80 one = FromUint(1);
  if (y.IsZero()) return one;
  if (y.IsNaN()) return x == one ? one : NaN();
  if (x.IsNaN()) return NaN();
  if (y.IsInf()) {
    const Ext80 magnitude = Magnitude(x);
    if (magnitude == one) return one;
    return (magnitude < one) == y.IsNegative() ? Infinity(false) : Zero(false);
  }
  if (x.IsZero() || x.IsInf()) {
    // 0^y and inf^y: zero or infinity, negative for -0 or -inf with an odd
    // whole y.
    const bool negative = x.IsNegative() && IsOddWhole(y);
    return x.IsZero() == y.IsNegative() ? Infinity(negative) : Zero(negative);
  }
  // Whole exponents of magnitude 1, 2 and 3 multiply: for a negative one the
  // reciprocal first.
  if (y.IsInteger() && Magnitude(y) < FromUint(4)) {
    const Ext80 base = y.IsNegative() ? one / x : x;
    if (Magnitude(y) == one) return base;
    const Ext80 square = base * base;
    return Magnitude(y) == FromUint(2) ? square : base * square;
  }
  return PowByLogarithm(x, y);
}

}  // namespace vk
