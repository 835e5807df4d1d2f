#include "base/real.h"

#include <limits>

namespace vk {
namespace {

// The few things Pow, Sqrt and the stores need of the value inside an Ext.
#ifdef VORNEKAL_HARDWARE_EXT
bool IsZero(long double v) { return v == 0; }
bool IsWhole(long double v) { return v == std::floor(v); }
bool IsInf(long double v) { return std::isinf(v); }
bool IsNaN(long double v) { return std::isnan(v); }
long double RawPow(long double b, long double e) { return std::pow(b, e); }
long double RawSqrt(long double v) { return std::sqrt(v); }
float RawFloat(long double v) { return static_cast<float>(v); }
double RawDouble(long double v) { return static_cast<double>(v); }
#else
bool IsZero(Ext80 v) { return v.IsZero(); }
bool IsWhole(Ext80 v) { return v.IsInteger(); }
bool IsInf(Ext80 v) { return v.IsInf(); }
bool IsNaN(Ext80 v) { return v.IsNaN(); }
Ext80 RawPow(Ext80 b, Ext80 e) { return Ext80::Pow(b, e); }
Ext80 RawSqrt(Ext80 v) { return Ext80::Sqrt(v); }
float RawFloat(Ext80 v) { return v.ToFloat(); }
double RawDouble(Ext80 v) { return v.ToDouble(); }
#endif

}  // namespace

Ext Pow(Ext x, Ext y) {
  const Ext zero = 0;
  if (IsZero(x.value()) && y < zero) Raise(ErrorCode::kDivisionByZero);
  if (x < zero && !IsWhole(y.value())) Raise(ErrorCode::kIllegalFunctionCall);
  const auto r = RawPow(x.value(), y.value());
  if (IsInf(r)) Raise(ErrorCode::kOverflow);
  if (IsNaN(r)) Raise(ErrorCode::kIllegalFunctionCall);
  return Ext(r);
}

Ext Sqrt(Ext x) {
  if (x < Ext(0)) Raise(ErrorCode::kIllegalFunctionCall);
  return Ext(RawSqrt(x.value()));
}

Real Store(Ext v) {
  const Real r = RawFloat(v.value());
  if (std::isinf(r)) Raise(ErrorCode::kOverflow);
  return r;
}

double StoreDouble(Ext v) {
  const double r = RawDouble(v.value());
  if (std::isinf(r)) Raise(ErrorCode::kOverflow);
  return r;
}

std::int16_t ToInteger16(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= std::numeric_limits<std::int16_t>::min() &&
        r <= std::numeric_limits<std::int16_t>::max())) {
    Raise(ErrorCode::kOverflow);
  }
  return static_cast<std::int16_t>(r);
}

}  // namespace vk
