// The coil in its room: grounded conductors about it (a wall, the primary's
// turns, a strike rail) in the same solution as the winding.
#include <gtest/gtest.h>

#include <cmath>

#include "coil/coils.h"
#include "coil/constants.h"
#include "coil/resonance.h"
#include "coil/scene.h"
#include "coil/top_load_capacitance.h"

namespace vk::coil {
namespace {

using test::BigCoil;
using test::Ceiling;

const TopLoad kToroid = test::Toroid(0.9, 0.3, 1.95);
// 12 turns of 1/4 in tube from 70 cm across, 2 cm apart, 10 cm up.
const Primary kPrimary{Primary::Kind::kSpiral, 12, 0.35, 0.02, 0.00635, 0.1, 0};

Room Walled(Room room, double diameter, double height = 0) {
  room.wall_diameter = diameter;
  room.wall_height = height;
  return room;
}
Room WithPrimary(Room room) {
  room.primary = kPrimary;
  return room;
}
Room WithRail(Room room) {
  room.strike_rail = {1.1, 0.02, 0.3};
  return room;
}

double Fundamental(const Scene& s) { return SolveConverged(s, 1).resonance.modes[0].frequency; }
double Fundamental(TopLoad top, const Room& room) {
  Scene s = BigCoil(top);
  s.room = room;
  return Fundamental(s);
}

// Each grounded body draws charge from the coil: the fundamental falls, a
// wall's more with a toroid standing up near it than for the bare winding
// and more the nearer it stands; the primary's turns and a strike rail,
// low beside the base where the voltage is small, lower it a little. A
// wall 100 m across is open space; under a ceiling, whose two planes' field
// falls as exp(-pi d / H), one 4 heights out is nearly nothing.
TEST(RoomTest, GroundedBodiesLowerTheFundamental) {
  struct Case {
    const char* what;
    Room without, with;
    double least, most;  // of the relative drop, bare
    bool more_with_toroid;
  };
  const Case cases[] = {
      {"wall 4 m across under a 3 m ceiling", Ceiling(3), Walled(Ceiling(3), 4), 5e-3, 0.05, true},
      {"wall 2 m across against 4 m", Walled(Ceiling(3), 4), Walled(Ceiling(3), 2), 5e-3, 0.1,
       true},
      {"wall 4 m across, 3 m high", {}, Walled({}, 4, 3), 5e-3, 0.05, true},
      {"wall 100 m across, 3 m high", {}, Walled({}, 100, 3), -1e-4, 1e-4, false},
      {"wall 4 heights of a 2.2 m ceiling out", Ceiling(2.2), Walled(Ceiling(2.2), 2 * 9.25), -1e-6,
       1e-6, false},
      {"the primary's turns", {}, WithPrimary({}), 2e-4, 0.01, false},
      {"a strike rail", {}, WithRail({}), 1e-3, 0.01, false},
  };
  for (const Case& c : cases) {
    double drop[2];
    int k = 0;
    for (const TopLoad& top : {TopLoad{}, kToroid}) {
      drop[k++] = 1 - Fundamental(top, c.with) / Fundamental(top, c.without);
    }
    EXPECT_GT(drop[0], c.least) << c.what;
    EXPECT_LT(drop[0], c.most) << c.what;
    if (c.more_with_toroid) {
      EXPECT_GT(drop[1], 1.1 * drop[0]) << c.what;
    } else {
      EXPECT_LT(drop[1], c.most) << c.what;
    }
  }
}

// The grounded bodies' panels follow the level as the others do: the
// refinement converges in a full room, and a doubling beyond it moves the
// fundamental no more than the bare coil's does.
TEST(RoomTest, FullRoomConverges) {
  Scene s = BigCoil(kToroid);
  s.room = WithRail(WithPrimary(Walled(Ceiling(3), 4)));
  const Converged c = SolveConverged(s, 1);
  EXPECT_TRUE(c.converged);
  const double f = c.resonance.modes[0].frequency;
  Discretisation finer = c.discretisation;
  finer.level *= 2;
  EXPECT_NEAR(SolveResonance(s, finer, 1).modes[0].frequency, f, 1e-3 * f);
}

// A primary of many turns is the sheet they make, beyond 48 turns: a turn
// more across that change moves the fundamental as a turn more below it
// does, to 3 % of what the whole primary moves it (a helix 1.2 m across,
// its turns 3 mm apart, about the winding: 1.5 %).
TEST(RoomTest, ManyTurnsMakeASheet) {
  const double open = Fundamental(kToroid, {});
  double f[3];
  for (int k = 0; k < 3; ++k) {
    Room room;
    room.primary = Primary{Primary::Kind::kHelix, 47.0 + k, 0.6, 0.003, 0.002, 0.1, 0};
    f[k] = Fundamental(kToroid, room);
  }
  const double rings_of_49 = f[1] - (f[0] - f[1]);
  EXPECT_NEAR(f[2], rings_of_49, 0.03 * (open - f[1]));
}

// The top load alone in its room counts the ceiling and the wall, and
// nothing of the primary or the rail.
TEST(RoomTest, TopLoadAloneCountsWallNotRings) {
  const double ceiling = TopLoadCapacitance(kToroid, true, 1e-4, Ceiling(3));
  const double walled = TopLoadCapacitance(kToroid, true, 1e-4, Walled(Ceiling(3), 4));
  EXPECT_GT(walled, 1.005 * ceiling);
  EXPECT_EQ(TopLoadCapacitance(kToroid, true, 1e-4, WithRail(WithPrimary(Ceiling(3)))), ceiling);
}

// A small sphere of radius a at the middle of a closed grounded cylinder
// (floor, ceiling h, wall of radius b): the box's regular potential at the
// centre per unit charge, g = -2 ln 2 / (4 pi eps0 h) from the planes'
// images, less what the wall takes of their field, (1 / (pi eps0 h)) times
// the sum over odd m of K0(m pi b / h) / I0(m pi b / h) (the planes' field
// of a charge on the axis, sum of sin(m pi z / h) sin(m pi z' / h)
// K0(m pi r / h), matched on the wall by I0). The sphere's surface takes
// the mean of that regular potential, its value at the centre, so that
// 1 / C = 1 / (4 pi eps0 a) + g, but for the box's reflections of the
// quadrupole the sphere holds against its field: (a / distance)^6, 1e-6
// at most here. The wall alone moves these by 0.1 to 8 %.
// K0(x) / I0(x) from the integrals e^-x I0(x) = (1/pi) int_0^pi
// e^(x (cos t - 1)) dt and e^x K0(x) = int_0^inf e^(-x (cosh t - 1)) dt, by
// the trapezoidal rule, which for these smooth integrands (periodic, or
// falling as a double exponential) is exact to rounding at these steps.
// (Not every standard library has std::cyl_bessel_k.)
double K0OverI0(double x) {
  constexpr int kSteps = 2000;
  double i0 = 0;
  for (int k = 0; k <= kSteps; ++k) {
    const double t = kPi * k / kSteps;
    i0 += (k == 0 || k == kSteps ? 0.5 : 1.0) * std::exp(x * (std::cos(t) - 1));
  }
  i0 /= kSteps;
  double k0 = 0;
  constexpr double kStep = 0.01;
  for (int k = 0;; ++k) {
    const double term = std::exp(-x * (std::cosh(k * kStep) - 1));
    k0 += (k == 0 ? 0.5 : 1.0) * term * kStep;
    if (term < 1e-18) break;
  }
  return k0 / i0 * std::exp(-2 * x);
}

double SphereInBox(double a, double h, double b) {
  double walled = 0;
  for (int m = 1; m < 200; m += 2) walled += K0OverI0(m * kPi * b / h);
  const double g = -2 * std::log(2.0) / (4 * kPi * kEpsilon0 * h) - walled / (kPi * kEpsilon0 * h);
  return 1 / (1 / (4 * kPi * kEpsilon0 * a) + g);
}

TEST(RoomTest, SphereInAClosedBox) {
  // K0(1) / I0(1) = 0.42102443824070834 / 1.2660658777520082.
  EXPECT_NEAR(K0OverI0(1.0), 0.42102443824070834 / 1.2660658777520082, 1e-15);
  struct Case {
    double a, h, b;
  } cases[] = {{0.1, 2, 1}, {0.1, 2, 0.6}, {0.05, 1, 0.5}, {0.1, 2, 2}};
  for (const Case& c : cases) {
    const double exact = SphereInBox(c.a, c.h, c.b);
    const TopLoad sphere{TopLoad::Kind::kSphere, 2 * c.a, 0, 0.5 * c.h};
    const double got = TopLoadCapacitance(sphere, true, 1e-6, Walled(Ceiling(c.h), 2 * c.b));
    EXPECT_NEAR(got, exact, 1e-5 * exact) << c.a << " m in " << c.h << " x " << c.b << " m";
  }
}

}  // namespace
}  // namespace vk::coil
