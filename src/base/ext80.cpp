#include "base/ext80.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vk {
namespace {

constexpr Uint128 kOne = 1;

// (m + a little, if `inexact`) * 2^lsb rounded to `precision` bits, its last
// bit no lower than `min_lsb`: sig * 2^lsb again, sig at most 2^precision.
// "A little" lies below the last bit of m; callers give m two bits or more
// beyond the precision wherever it can be inexact.
struct Rounded {
  Uint128 sig;
  int lsb;
};

Rounded RoundTo(Uint128 m, int lsb, bool inexact, int precision, int min_lsb) {
  const int new_lsb = std::max(lsb + Ext80::TopBit(m) - (precision - 1), min_lsb);
  const int drop = new_lsb - lsb;
  if (drop <= 0) return {m << -drop, new_lsb};
  // Below half the last place: nothing is left.
  if (drop > 128) return {0, new_lsb};
  Uint128 keep = drop == 128 ? 0 : m >> drop;
  const bool half = ((m >> (drop - 1)) & 1) != 0;
  const bool rest = (m & ((kOne << (drop - 1)) - 1)) != 0 || inexact;
  // Halves go to the even neighbour.
  if (half && (rest || (keep & 1) != 0)) ++keep;
  return {keep, new_lsb};
}

// Magnitudes: zero < finite < infinite; NaNs are not compared.
int CompareMagnitude(const Ext80& a, const Ext80& b) {
  auto rank = [](const Ext80& v) { return v.IsZero() ? 0 : v.IsInf() ? 2 : 1; };
  if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
  if (rank(a) != 1) return 0;
  if (a.exponent() != b.exponent()) return a.exponent() < b.exponent() ? -1 : 1;
  if (a.significand() != b.significand()) return a.significand() < b.significand() ? -1 : 1;
  return 0;
}

// -1, 0 or 1 as the number is negative, zero or positive.
int SignOf(const Ext80& v) { return v.IsZero() ? 0 : v.IsNegative() ? -1 : 1; }

// The digit-by-digit square root of n: root and remainder n - root^2.
std::uint64_t SquareRoot(Uint128 n, Uint128& remainder) {
  Uint128 r = 0;
  std::uint64_t root = 0;
  for (int i = 0; i < 64; ++i) {
    r = (r << 2) | (n >> 126);
    n <<= 2;
    const Uint128 trial = (Uint128{root} << 2) | 1;
    root <<= 1;
    if (r >= trial) {
      r -= trial;
      root |= 1;
    }
  }
  remainder = r;
  return root;
}

}  // namespace

Ext80 Ext80::Special(Kind kind, bool negative) {
  Ext80 v;
  v.kind_ = kind;
  v.negative_ = negative;
  return v;
}

Ext80 Ext80::Round(bool negative, Uint128 m, int lsb, bool inexact) {
  const Rounded r = RoundTo(m, lsb, inexact, 64, kMinLsb);
  if (r.sig == 0) return Special(Kind::kZero, negative);
  const int top = Ext80::TopBit(r.sig);
  if (r.lsb + top > kMaxExponent) return Special(Kind::kInf, negative);
  Ext80 v = Special(Kind::kFinite, negative);
  v.exponent_ = r.lsb + top;
  v.significand_ = top >= 63 ? static_cast<std::uint64_t>(r.sig >> (top - 63))
                             : static_cast<std::uint64_t>(r.sig) << (63 - top);
  return v;
}

Ext80 Ext80::FromDouble(double v) {
  const bool negative = std::signbit(v);
  if (std::isnan(v)) return Special(Kind::kNaN, negative);
  if (std::isinf(v)) return Special(Kind::kInf, negative);
  if (v == 0) return Special(Kind::kZero, negative);
  int e = 0;
  const double fraction = std::frexp(std::fabs(v), &e);
  // At most 53 bits, so the product is a whole number below 2^64.
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return Round(negative, m, e - 64, false);
}

Ext80 Ext80::FromUint(std::uint64_t v) { return v == 0 ? Ext80() : Round(false, v, 0, false); }

Ext80 Ext80::FromInt(std::int64_t v) {
  const auto magnitude = static_cast<std::uint64_t>(v);
  return v < 0 ? -FromUint(0 - magnitude) : FromUint(magnitude);
}

Ext80 Ext80::FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  const bool negative = (sign_exponent & 0x8000) != 0;
  const int biased = sign_exponent & 0x7fff;
  if (biased == 0x7fff) {
    return Special((significand << 1) == 0 ? Kind::kInf : Kind::kNaN, negative);
  }
  if (significand == 0) return Special(Kind::kZero, negative);
  if (biased == 0) return Round(negative, significand, kMinLsb, false);
  // An unnormal: the x87 takes it for an invalid operand.
  if ((significand >> 63) == 0) return Special(Kind::kNaN, negative);
  return Round(negative, significand, biased - 16383 - 63, false);
}

std::uint16_t Ext80::SignExponentBits() const {
  const std::uint16_t sign = negative_ ? 0x8000 : 0;
  switch (kind_) {
    case Kind::kZero:
      return sign;
    case Kind::kInf:
    case Kind::kNaN:
      return sign | 0x7fff;
    case Kind::kFinite:
      break;
  }
  if (exponent_ < kMinExponent) return sign;
  return static_cast<std::uint16_t>(sign | (exponent_ + 16383));
}

std::uint64_t Ext80::SignificandBits() const {
  switch (kind_) {
    case Kind::kZero:
      return 0;
    case Kind::kInf:
      return std::uint64_t{1} << 63;
    case Kind::kNaN:
      return std::uint64_t{3} << 62;
    case Kind::kFinite:
      break;
  }
  if (exponent_ < kMinExponent) return significand_ >> (kMinExponent - exponent_);
  return significand_;
}

namespace {

// The value rounded to a binary format of `precision` bits whose normal
// exponents run from `min_exponent` to `max_exponent`, as a double (which
// holds every such value exactly).
double RoundToFormat(const Ext80& v, int precision, int min_exponent, int max_exponent) {
  const double sign = v.IsNegative() ? -1.0 : 1.0;
  if (v.IsNaN()) return std::nan("");
  if (v.IsInf()) return sign * HUGE_VAL;
  if (v.IsZero()) return sign * 0.0;
  const Rounded r =
      RoundTo(v.significand(), v.exponent() - 63, false, precision, min_exponent - (precision - 1));
  if (r.sig == 0) return sign * 0.0;
  if (r.lsb + Ext80::TopBit(r.sig) > max_exponent) return sign * HUGE_VAL;
  return sign * std::ldexp(static_cast<double>(r.sig), r.lsb);
}

}  // namespace

float Ext80::ToFloat() const { return static_cast<float>(RoundToFormat(*this, 24, -126, 127)); }

double Ext80::ToDouble() const { return RoundToFormat(*this, 53, -1022, 1023); }

bool Ext80::IsInteger() const {
  if (kind_ != Kind::kFinite) return kind_ != Kind::kNaN;
  if (exponent_ >= 63) return true;
  if (exponent_ < 0) return false;
  return (significand_ << (exponent_ + 1)) == 0;
}

Ext80 operator+(Ext80 a, Ext80 b) {
  using Kind = Ext80::Kind;
  if (a.IsNaN() || b.IsNaN()) return Ext80::Special(Kind::kNaN, true);
  if (a.IsInf() || b.IsInf()) {
    if (a.IsInf() && b.IsInf() && a.negative_ != b.negative_) {
      return Ext80::Special(Kind::kNaN, true);
    }
    return a.IsInf() ? a : b;
  }
  if (a.IsZero() && b.IsZero()) return Ext80::Special(Kind::kZero, a.negative_ && b.negative_);
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  if (CompareMagnitude(a, b) < 0) std::swap(a, b);
  // The larger's leading bit at 126: room for a carry above and 63 guard
  // bits below. What the smaller loses off the end stays as a sticky bit.
  const int shift = a.exponent_ - b.exponent_;
  const Uint128 larger = Uint128{a.significand_} << 63;
  Uint128 smaller = Uint128{b.significand_} << 63;
  if (shift >= 127) {
    smaller = 1;
  } else if (shift > 0) {
    const bool lost = (smaller & ((kOne << shift) - 1)) != 0;
    smaller = (smaller >> shift) | (lost ? 1 : 0);
  }
  const Uint128 m = a.negative_ == b.negative_ ? larger + smaller : larger - smaller;
  // Equal magnitudes of opposite sign cancel to +0.
  if (m == 0) return Ext80();
  return Ext80::Round(a.negative_, m, a.exponent_ - 126, false);
}

Ext80 operator-(Ext80 a, Ext80 b) { return a + -b; }

Ext80 operator*(Ext80 a, Ext80 b) {
  using Kind = Ext80::Kind;
  if (a.IsNaN() || b.IsNaN()) return Ext80::Special(Kind::kNaN, true);
  const bool negative = a.negative_ != b.negative_;
  if (a.IsInf() || b.IsInf()) {
    if (a.IsZero() || b.IsZero()) return Ext80::Special(Kind::kNaN, true);
    return Ext80::Special(Kind::kInf, negative);
  }
  if (a.IsZero() || b.IsZero()) return Ext80::Special(Kind::kZero, negative);
  return Ext80::Round(negative, Uint128{a.significand_} * b.significand_,
                      a.exponent_ + b.exponent_ - 126, false);
}

Ext80 operator/(Ext80 a, Ext80 b) {
  using Kind = Ext80::Kind;
  if (a.IsNaN() || b.IsNaN()) return Ext80::Special(Kind::kNaN, true);
  const bool negative = a.negative_ != b.negative_;
  if ((a.IsInf() && b.IsInf()) || (a.IsZero() && b.IsZero())) {
    return Ext80::Special(Kind::kNaN, true);
  }
  if (a.IsInf() || b.IsZero()) return Ext80::Special(Kind::kInf, negative);
  if (a.IsZero() || b.IsInf()) return Ext80::Special(Kind::kZero, negative);
  // 64 or 65 quotient bits, then two more and whether anything remains.
  const Uint128 numerator = Uint128{a.significand_} << 64;
  Uint128 quotient = numerator / b.significand_;
  Uint128 remainder = (numerator % b.significand_) << 2;
  quotient = (quotient << 2) | (remainder / b.significand_);
  remainder %= b.significand_;
  return Ext80::Round(negative, quotient, a.exponent_ - b.exponent_ - 66, remainder != 0);
}

bool operator<(Ext80 a, Ext80 b) {
  if (a.IsNaN() || b.IsNaN()) return false;
  const int sa = SignOf(a);
  const int sb = SignOf(b);
  if (sa != sb) return sa < sb;
  if (sa == 0) return false;
  const int m = CompareMagnitude(a, b);
  return sa > 0 ? m < 0 : m > 0;
}

bool operator==(Ext80 a, Ext80 b) {
  if (a.IsNaN() || b.IsNaN()) return false;
  return SignOf(a) == SignOf(b) && CompareMagnitude(a, b) == 0;
}

Ext80 Ext80::Sqrt(Ext80 x) {
  if (x.IsNaN() || x.IsZero()) return x;
  if (x.negative_) return Special(Kind::kNaN, true);
  if (x.IsInf()) return x;
  // The radicand as a whole number of 127 or 128 bits times an even power
  // of two, so that its root has exactly 64 bits.
  int lsb = x.exponent_ - 63 - 63;
  Uint128 n = Uint128{x.significand_} << 63;
  if (lsb % 2 != 0) {
    n <<= 1;
    --lsb;
  }
  Uint128 remainder = 0;
  const std::uint64_t root = SquareRoot(n, remainder);
  // Rounds up when n lies beyond (root + 1/2)^2 = root^2 + root + 1/4; it
  // never lies on it.
  const Uint128 rounded = Uint128{root} + (remainder > root ? 1 : 0);
  return Round(false, rounded, lsb / 2, false);
}

Ext80 Ext80::Scale(Ext80 x, int n) {
  if (x.kind_ != Kind::kFinite) return x;
  n = std::clamp(n, -(1 << 20), 1 << 20);
  return Round(x.negative_, x.significand_, x.exponent_ - 63 + n, false);
}

}  // namespace vk
