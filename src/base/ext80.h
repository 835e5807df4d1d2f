// The x87's extended format done in integer arithmetic: a sign, the 15-bit
// exponent range and a 64-bit significand, every operation rounded to
// nearest, ties to even, subnormals and overflow to infinity as the x87 gives
// them. Where the platform's long double is some other format (binary128,
// or plain double), formulas run in this, so that every target computes the
// same bits as an x86-64 machine.
#pragma once

#include <cstdint>

namespace vk {

// The exact products and quotients need twice the significand.
__extension__ typedef unsigned __int128 Uint128;

class Ext80 {
 public:
  // +0.
  constexpr Ext80() = default;
  // Exact.
  static Ext80 FromDouble(double v);
  static Ext80 FromInt(std::int64_t v);
  static Ext80 FromUint(std::uint64_t v);
  // The x87 register image: sign and biased exponent in 16 bits, and the
  // significand with its explicit leading bit. A test compares with the
  // hardware through it.
  static Ext80 FromBits(std::uint16_t sign_exponent, std::uint64_t significand);
  std::uint16_t SignExponentBits() const;
  std::uint64_t SignificandBits() const;

  // Rounded to nearest, ties to even, at the precision and range of each
  // format; beyond its range an infinity.
  float ToFloat() const;
  double ToDouble() const;

  bool IsZero() const { return kind_ == Kind::kZero; }
  bool IsInf() const { return kind_ == Kind::kInf; }
  bool IsNaN() const { return kind_ == Kind::kNaN; }
  bool IsNegative() const { return negative_; }
  // True for zero, the infinities and every finite whole number.
  bool IsInteger() const;

  friend Ext80 operator+(Ext80 a, Ext80 b);
  friend Ext80 operator-(Ext80 a, Ext80 b);
  friend Ext80 operator*(Ext80 a, Ext80 b);
  friend Ext80 operator/(Ext80 a, Ext80 b);
  friend Ext80 operator-(Ext80 a) {
    a.negative_ = !a.negative_;
    return a;
  }
  // IEEE comparisons: a NaN is unordered, -0 equals +0.
  friend bool operator<(Ext80 a, Ext80 b);
  friend bool operator>(Ext80 a, Ext80 b) { return b < a; }
  friend bool operator==(Ext80 a, Ext80 b);

  // The correctly rounded square root.
  static Ext80 Sqrt(Ext80 x);
  // x to the power y as the x86-64 C library's powl computes it: a whole
  // exponent below 4 in magnitude by repeated multiplication, every other by
  // 2 to the power y log2(x), carried far beyond 64 bits (ext80_pow.cpp).
  static Ext80 Pow(Ext80 x, Ext80 y);
  // x times 2 to the power n, rounded where the result is subnormal.
  static Ext80 Scale(Ext80 x, int n);

  // Rounds the exact value (m + a little, if `inexact`) * 2^lsb, for use by
  // the operations: m is any nonzero 128-bit integer.
  static Ext80 Round(bool negative, Uint128 m, int lsb, bool inexact);
  // The position of the leading bit of a nonzero m.
  static int TopBit(Uint128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0) return 127 - __builtin_clzll(high);
    return 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
  }

  // Finite values keep a normalized significand (top bit set) whatever their
  // size; a subnormal is one whose exponent lies below kMinExponent and whose
  // low bits are zero.
  static constexpr int kMinExponent = -16382;
  static constexpr int kMaxExponent = 16383;
  static constexpr int kMinLsb = kMinExponent - 63;

  int exponent() const { return exponent_; }
  std::uint64_t significand() const { return significand_; }

 private:
  enum class Kind : std::uint8_t { kZero, kFinite, kInf, kNaN };
  static Ext80 Special(Kind kind, bool negative);

  Kind kind_ = Kind::kZero;
  bool negative_ = false;
  // Finite values: value = significand_ * 2^(exponent_ - 63).
  std::int32_t exponent_ = 0;
  std::uint64_t significand_ = 0;
};

}  // namespace vk
