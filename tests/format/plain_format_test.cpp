#include "format/plain_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/real.h"

namespace vk {
namespace {

struct RealCase {
  Real value;
  const char* printed;
};

class PlainReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(PlainReal, Prints) { EXPECT_EQ(FormatPlain(GetParam().value), GetParam().printed); }

INSTANTIATE_TEST_SUITE_P(
    Examples, PlainReal,
    ::testing::Values(RealCase{0, " 0"}, RealCase{1000, " 1000"}, RealCase{-2.5f, "-2.5"},
                      RealCase{3.14159f, " 3.14159"}, RealCase{0.1f, " .1"},
                      RealCase{1.0f / 3.0f, " .3333333"}, RealCase{1234567, " 1234567"},
                      RealCase{12345678, " 1.234568E+07"}, RealCase{10000000, " 1E+07"},
                      RealCase{9999999, " 9999999"}, RealCase{299792.458f, " 299792.5"},
                      RealCase{0.001f, " .001"}, RealCase{0.0000001f, " .0000001"},
                      RealCase{0.00000012f, " 1.2E-07"}, RealCase{0.0001234f, " .0001234"},
                      RealCase{0.00012345f, " 1.2345E-04"}, RealCase{-0.000015f, "-.000015"}));

INSTANTIATE_TEST_SUITE_P(
    Edges, PlainReal,
    ::testing::Values(RealCase{-0.0f, " 0"},
                      // An exact half of the eighth digit goes up, away from zero.
                      RealCase{1234568.5f, " 1234569"}, RealCase{-1234568.5f, "-1234569"},
                      // A carry through the nines shortens the digits.
                      RealCase{1.29999995f, " 1.3"}, RealCase{9.999999e-08f, " 9.999999E-08"},
                      RealCase{1e20f, " 1E+20"}, RealCase{-1.5e-30f, "-1.5E-30"},
                      RealCase{3.4028235e38f, " 3.402823E+38"}, RealCase{1e-45f, " 1.401298E-45"},
                      RealCase{100, " 100"}, RealCase{12345.5f, " 12345.5"}));

Real Stored(Ext v) { return Store(v); }

// Results as the calculation screens store them, each step rounded to a Real.
INSTANTIATE_TEST_SUITE_P(
    StoredResults, PlainReal,
    ::testing::Values(RealCase{Stored(Ext(3000.0f) * 3.2808399f), " 9842.52"},
                      RealCase{Stored(Ext(750.0f) * 3.2808399f), " 2460.63"},
                      RealCase{Stored(Ext(300.0f) * 3.2808399f), " 984.252"},
                      RealCase{Stored(Ext(75.0f) * 3.2808399f), " 246.063"},
                      RealCase{Stored(Ext(5000000.0f) * 3.2808399f), " 1.64042E+07"},
                      RealCase{Stored(Ext(1250000.0f) * 3.2808399f), " 4101050"},
                      RealCase{Stored(Ext(300000000.0f) * 3.2808399f), " 9.84252E+08"},
                      RealCase{Stored(Ext(75000000.0f) * 3.2808399f), " 2.46063E+08"},
                      RealCase{Stored(Ext(300000000.0) / 1.0f), " 3E+08"},
                      RealCase{Stored(Ext(300000000.0) / (Ext(1.0f) * 4.0)), " 7.5E+07"},
                      // Capacitor Q: 0.01 microfarads / 1000 × 10000 volts.
                      RealCase{Stored(Ext(Stored(Ext(0.01f) / 1000.0f)) * 10000.0f),
                               " 9.999999E-02"}));

// Quarter-wave turns: the diameter in inches goes to meters and a radius,
// each stored, then turns = length / (radius × PI × 2) with PI a double.
Real Turns(Real length_m, Real diameter_in) {
  const double pi = 4 * std::atan(1.0);
  const Real diameter_m = Store(Ext(diameter_in) * 2.54f / 100.0f);
  const Real radius_m = Store(Ext(diameter_m) / 2.0f);
  return Store(Ext(length_m) / (Ext(radius_m) * pi * 2.0));
}

INSTANTIATE_TEST_SUITE_P(QuarterWaveTurns, PlainReal,
                         ::testing::Values(RealCase{Turns(750, 4), " 2349.729"},
                                           RealCase{Turns(75, 3), " 313.2971"},
                                           RealCase{Turns(0.5f, 1), " 6.265943"}));

}  // namespace
}  // namespace vk
