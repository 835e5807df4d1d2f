// Ext as the formulas use it, on whichever arithmetic this build carries:
// what it raises, and a result whose seventh digit needs the 64-bit powers.
#include "base/real.h"

#include <gtest/gtest.h>

#include <functional>

namespace vk {
namespace {

struct Raising {
  const char* what;
  std::function<void()> run;
  ErrorCode code;
};

class ExtRaises : public ::testing::TestWithParam<Raising> {};

TEST_P(ExtRaises, TheRunTimeError) {
  const Raising& r = GetParam();
  try {
    r.run();
    ADD_FAILURE() << r.what << " raised nothing";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), static_cast<std::int16_t>(r.code)) << r.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ext, ExtRaises,
    ::testing::Values(
        Raising{"a zero divisor", [] { Ext(1.0f) / Ext(0.0f); }, ErrorCode::kDivisionByZero},
        Raising{"a negative zero divisor", [] { Ext(1.0f) / -Ext(0.0f); },
                ErrorCode::kDivisionByZero},
        Raising{"an infinite product",
                [] {
                  Ext v = 1e300;
                  for (int i = 0; i < 20; ++i) v = v * 1e300;
                },
                ErrorCode::kOverflow},
        Raising{"a sum beyond a Real", [] { Store(Ext(3e38f) + 3e38f); }, ErrorCode::kOverflow},
        Raising{"a Double beyond its range", [] { StoreDouble(Ext(1e300) * 1e300); },
                ErrorCode::kOverflow},
        Raising{"zero to a negative power", [] { Pow(0.0f, -2.0f); }, ErrorCode::kDivisionByZero},
        Raising{"a negative base to a fraction", [] { Pow(-2.0f, 0.5f); },
                ErrorCode::kIllegalFunctionCall},
        Raising{"an infinite power", [] { Pow(10.0f, 5000.0f); }, ErrorCode::kOverflow},
        Raising{"the root of a negative", [] { Sqrt(-1.0f); }, ErrorCode::kIllegalFunctionCall}),
    [](const ::testing::TestParamInfo<Raising>& p) { return std::to_string(p.index); });

TEST(Ext, PowersOfNegativeBasesAndTinyResults) {
  EXPECT_EQ(Store(Pow(-2.0f, 3.0f)), -8.0f);
  EXPECT_EQ(Store(Pow(-2.0f, 12.0f)), 4096.0f);
  EXPECT_EQ(Store(Pow(10.0f, -6.0f)), 1e-6f);
  EXPECT_EQ(Store(Pow(10.0f, -5000.0f)), 0.0f);
  EXPECT_EQ(Store(Sqrt(2.25f)), 1.5f);
}

// The current of an RL circuit a short time after switching on: 1 - 2.718^x
// for x near -5e-10 keeps only the bits beyond the tenth digit of the power,
// which a double-precision power gets wrong in the seventh digit of the
// result (3.050731E-08).
TEST(Ext, PowerCloseToOneKeepsItsLowBits) {
  const Real inductance_h = Store(Ext(4.507e+06f) / Pow(10.0f, 6.0f));
  const Ext exponent = -Ext(.00000015416f) * 0.014761f / inductance_h;
  EXPECT_EQ(Store((1.0f - Pow(2.718f, exponent)) * .892f / 0.014761f), 3.0507317e-08f);
}

}  // namespace
}  // namespace vk
