// Numbers as the calculator keeps them. A Real is what every entered and
// stored quantity is; a formula runs in Ext, which carries the x87's 64-bit
// significand and notices division by zero and overflow as they happen, so no
// formula needs checks of its own.
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "base/runtime_error.h"

// Where long double is the x87's format, Ext is the hardware's; elsewhere,
// and wherever a build defines VORNEKAL_PORTABLE_EXT, the same arithmetic
// done in software (ext80.h).
#if LDBL_MANT_DIG == 64 && !defined(VORNEKAL_PORTABLE_EXT)
#define VORNEKAL_HARDWARE_EXT 1
#else
#include "base/ext80.h"
#endif

namespace vk {

using Real = float;

#ifdef VORNEKAL_HARDWARE_EXT

class Ext {
 public:
  // Implicit on purpose: a float, double or integer widens without change,
  // so a constant's precision is the precision of its literal (0.224f, 2.0).
  constexpr Ext(long double value) : value_(value) {}  // NOLINT
  constexpr long double value() const { return value_; }

  friend Ext operator+(Ext a, Ext b) { return Checked(a.value_ + b.value_); }
  friend Ext operator-(Ext a, Ext b) { return Checked(a.value_ - b.value_); }
  friend Ext operator*(Ext a, Ext b) { return Checked(a.value_ * b.value_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.value_ == 0) Raise(ErrorCode::kDivisionByZero);
    return Checked(a.value_ / b.value_);
  }
  friend Ext operator-(Ext a) { return Ext(-a.value_); }
  friend bool operator<(Ext a, Ext b) { return a.value_ < b.value_; }
  friend bool operator>(Ext a, Ext b) { return a.value_ > b.value_; }

 private:
  static Ext Checked(long double v) {
    if (std::isinf(v)) Raise(ErrorCode::kOverflow);
    return Ext(v);
  }
  long double value_;
};

#else

class Ext {
 public:
  // Implicit on purpose, as above: a float widens to the double exactly.
  Ext(double value) : value_(Ext80::FromDouble(value)) {}  // NOLINT
  template <std::integral I>
  Ext(I value)  // NOLINT
      : value_(std::signed_integral<I> ? Ext80::FromInt(static_cast<std::int64_t>(value))
                                       : Ext80::FromUint(static_cast<std::uint64_t>(value))) {}
  // This long double is not the x87's: it has no place in a formula.
  Ext(long double value) = delete;
  explicit Ext(Ext80 value) : value_(value) {}
  Ext80 value() const { return value_; }

  friend Ext operator+(Ext a, Ext b) { return Checked(a.value_ + b.value_); }
  friend Ext operator-(Ext a, Ext b) { return Checked(a.value_ - b.value_); }
  friend Ext operator*(Ext a, Ext b) { return Checked(a.value_ * b.value_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.value_.IsZero()) Raise(ErrorCode::kDivisionByZero);
    return Checked(a.value_ / b.value_);
  }
  friend Ext operator-(Ext a) { return Ext(-a.value_); }
  friend bool operator<(Ext a, Ext b) { return a.value_ < b.value_; }
  friend bool operator>(Ext a, Ext b) { return a.value_ > b.value_; }

 private:
  static Ext Checked(Ext80 v) {
    if (v.IsInf()) Raise(ErrorCode::kOverflow);
    return Ext(v);
  }
  Ext80 value_;
};

#endif

// The general power operation, x raised to y.
Ext Pow(Ext x, Ext y);
Ext Sqrt(Ext x);

// Rounds to a Real, ties to even, as a stored result is rounded. A value
// beyond the range of a Real is an overflow.
Real Store(Ext v);

// A Double as a converted entry or a double-precision result keeps it.
double StoreDouble(Ext v);

// Rounds to the nearest integer, halves to the even neighbour; outside the
// signed 16-bit range is an overflow.
std::int16_t ToInteger16(double v);

}  // namespace vk
