// Primaries, their taps and coupling; the neon transformer's tank and the
// capacitor bank.
#include <gtest/gtest.h>

#include <cmath>

#include "coil/constants.h"
#include "coil/primary.h"
#include "coil/supply.h"

namespace vk::coil {
namespace {

const Winding kSecondary{725, 1.6, 0.291, 0.001, 0.15};

Primary Spiral(double turns) {
  return {Primary::Kind::kSpiral, turns, 0.35, 0.02, 0.00635, 0.1, 0};
}

// A helix of round wire is a winding: two ways to the same rings.
TEST(PrimaryTest, HelixIsTheWindingsRings) {
  const Primary helix{Primary::Kind::kHelix, 40, 0.1, 0.005, 0.002, 0.3, 0};
  const Winding same{40, 0.2, 0.1, 0.001, 0.3};
  const double l = SolenoidInductance(same, 40, RingConductor::kRoundWireRf);
  EXPECT_NEAR(PrimaryInductance(helix, 40), l, 1e-12 * l);
  // And the mutual with a second winding is the same from either side.
  const Primary other{Primary::Kind::kHelix, 725, 0.291, 1.6 / 725, 0.002, 0.15, 0};
  EXPECT_NEAR(PrimaryMutual(helix, 40, kSecondary), PrimaryMutual(other, 725, same),
              1e-9 * PrimaryMutual(helix, 40, kSecondary));
}

// Wheeler's flat-spiral formula (Proc. IRE, 1928), good to about 5 %:
// L = r^2 N^2 / (8 r + 11 w) uH with the mean radius r and the width w in
// inches.
TEST(PrimaryTest, FlatSpiralAgainstWheeler) {
  struct Case {
    double turns, inner_radius, spacing;
  };
  const Case cases[] = {{12, 0.35, 0.02}, {8, 0.2, 0.03}, {20, 0.15, 0.012}};
  for (const Case& c : cases) {
    const Primary p{Primary::Kind::kSpiral, c.turns, c.inner_radius, c.spacing, 0.00635, 0.1, 0};
    const double width = c.turns * c.spacing / 0.0254;
    const double mean = (c.inner_radius + 0.5 * c.turns * c.spacing) / 0.0254;
    const double wheeler = mean * mean * c.turns * c.turns / (8 * mean + 11 * width) * 1e-6;
    EXPECT_NEAR(PrimaryInductance(p, c.turns), wheeler, 0.05 * wheeler) << c.turns;
  }
}

TEST(PrimaryTest, InductanceGrowsSmoothlyAlongTheLastTurn) {
  for (Primary p : {Spiral(12), Primary{Primary::Kind::kHelix, 12, 0.35, 0.02, 0.00635, 0.1, 0},
                    Primary{Primary::Kind::kCone, 12, 0.35, 0.02, 0.00635, 0.1, 0.5}}) {
    double previous = 0;
    for (double tap = 0.25; tap <= 12.0; tap += 0.25) {
      const double l = PrimaryInductance(p, tap);
      EXPECT_GT(l, previous) << tap;
      previous = l;
    }
    for (int k = 2; k < 12; ++k) {
      const double below = PrimaryInductance(p, k - 1e-9);
      EXPECT_NEAR(PrimaryInductance(p, k), below, 1e-6 * below) << k;
    }
    const double k = PrimaryMutual(p, 12, kSecondary) /
                     std::sqrt(PrimaryInductance(p, 12) *
                               SolenoidInductance(kSecondary, 725, RingConductor::kRoundWireRf));
    EXPECT_GT(k, 0.01);
    EXPECT_LT(k, 0.5);
  }
}

// Over metal a primary's image is its mirror carrying the opposite
// current: its inductance is its own less its mutual with that mirror, and
// its mutual with the secondary less that with the secondary's mirror. A
// helix is a winding, so its mirror is one too: a free winding below the
// plane, with none of the images' code.
TEST(PrimaryTest, OverMetalLosesTheMirrorsMutual) {
  const Primary helix{Primary::Kind::kHelix, 8, 0.4, 0.01, 0.004, 0.05, 0};
  const Winding mirror{8, 0.08, 0.4, 0.002, -0.05 - 0.08};
  const Winding secondary_mirror{kSecondary.turns, kSecondary.length, kSecondary.radius,
                                 kSecondary.wire_radius, -kSecondary.Top()};
  const double l = PrimaryInductance(helix, 8, Ground::kMetal);
  const double l_exact = PrimaryInductance(helix, 8) - PrimaryMutual(helix, 8, mirror);
  EXPECT_NEAR(l, l_exact, 1e-12 * l_exact);
  const double m = PrimaryMutual(helix, 8, kSecondary, Ground::kMetal);
  const double m_exact =
      PrimaryMutual(helix, 8, kSecondary) - PrimaryMutual(helix, 8, secondary_mirror);
  EXPECT_NEAR(m, m_exact, 1e-12 * m_exact);
}

// The example's spiral 10 cm over a metal floor: its own field pressed
// flat between it and its image, it loses more than a third of its
// inductance, and more of its mutual with the secondary, so that it couples
// less; 1 m up it hardly feels the floor. The tap that tunes goes up.
TEST(PrimaryTest, MetalGroundLowersInductanceAndCoupling) {
  const auto coupling = [](const Primary& p, Ground ground) {
    return PrimaryMutual(p, p.turns, kSecondary, ground) /
           std::sqrt(PrimaryInductance(p, p.turns, ground) *
                     SolenoidInductance(kSecondary, 725, RingConductor::kRoundWireRf, ground));
  };
  struct Case {
    double height, least_drop, most_drop;  // of the inductance, relative
  };
  for (const Case& c : {Case{0.1, 0.35, 0.5}, Case{1.0, 0.0, 0.02}}) {
    Primary p = Spiral(12);
    p.height = c.height;
    const double drop = 1 - PrimaryInductance(p, 12, Ground::kMetal) / PrimaryInductance(p, 12);
    EXPECT_GT(drop, c.least_drop) << c.height;
    EXPECT_LT(drop, c.most_drop) << c.height;
    EXPECT_LT(coupling(p, Ground::kMetal), coupling(p, Ground::kEarth)) << c.height;
    EXPECT_GT(TuningTap(p, 50e-9, 72e3, Ground::kMetal), TuningTap(p, 50e-9, 72e3)) << c.height;
    EXPECT_NEAR(
        TuningCapacitance(p, 6, 72e3, Ground::kMetal) * PrimaryInductance(p, 6, Ground::kMetal),
        TuningCapacitance(p, 6, 72e3) * PrimaryInductance(p, 6), 1e-9 * 1e-12)
        << c.height;
  }
}

TEST(PrimaryTest, RaisingTheSpiralCouplesItMore) {
  Primary low = Spiral(10);
  Primary high = Spiral(10);
  high.height = 0.4;
  EXPECT_GT(PrimaryMutual(high, 10, kSecondary), PrimaryMutual(low, 10, kSecondary));
}

TEST(PrimaryTest, TapAndCapacitanceAreInverse) {
  const Primary p = Spiral(14);
  for (double f : {80e3, 100e3, 150e3}) {
    const double c = 20e-9;
    const double tap = TuningTap(p, c, f);
    ASSERT_GT(tap, 0) << f;
    EXPECT_NEAR(TuningCapacitance(p, tap, f), c, 1e-9 * c);
  }
  EXPECT_LT(TuningTap(p, 1e-12, 100e3), 0);  // out of reach
}

TEST(PrimaryTest, Problems) {
  EXPECT_EQ(PrimaryProblem(Spiral(10), kSecondary), "");
  Primary inside = Spiral(10);
  inside.inner_radius = 0.2;  // the spiral crosses the winding at its base
  inside.height = 0.16;
  EXPECT_NE(PrimaryProblem(inside, kSecondary), "");
  Primary tight = Spiral(10);
  tight.spacing = 0.005;
  EXPECT_NE(PrimaryProblem(tight, kSecondary), "");
}

TEST(SupplyTest, NeonTank) {
  struct Case {
    double volts, amps, hz, resonant;
  };
  // I / (2 pi f V), worked by hand.
  const Case cases[] = {
      {15000, 0.060, 60, 10.610e-9}, {12000, 0.030, 50, 7.9577e-9}, {9000, 0.030, 60, 8.8419e-9}};
  for (const Case& c : cases) {
    const TankCapacitor t = NeonTank({c.volts, c.amps, c.hz});
    EXPECT_NEAR(t.resonant, c.resonant, 1e-4 * c.resonant);
    EXPECT_NEAR(t.recommended, 1.5 * t.resonant, 1e-18);
    EXPECT_NEAR(t.peak_volts, c.volts * std::sqrt(2.0), 1e-9);
  }
}

TEST(SupplyTest, Bank) {
  struct Case {
    double unit_c, unit_v, wanted, working, safety;
    int series, parallel;
  };
  const Case cases[] = {
      {0.15e-6, 2000, 15.9e-9, 21213, 2.0, 22, 2},  // 42.4 kV: 22 in a string
      {0.15e-6, 2000, 15.9e-9, 21213, 1.0, 11, 1},
      {0.1e-6, 3000, 1e-6, 6000, 1.0, 2, 20},   // a working voltage of exact strings
      {1e-9, 30000, 50e-12, 10000, 1.5, 1, 1},  // never fewer than one
  };
  for (const Case& c : cases) {
    const std::optional<Bank> b = CapacitorBank(c.unit_c, c.unit_v, c.wanted, c.working, c.safety);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->series, c.series);
    EXPECT_EQ(b->parallel, c.parallel);
    EXPECT_NEAR(b->capacitance, c.parallel * c.unit_c / c.series, 1e-20);
    EXPECT_GE(b->rating, c.safety * c.working);
  }
}

// Whatever the unit and the voltages, a bank holds its voltage with the
// fewest units in series, its capacitance is its counts' (strings over
// series), and one of more than a million units is none: a unit of a
// microvolt (4e10 in series) or of 1e-42 F (1e35 strings) once made a bank
// of 1 x 1 rated for a microvolt, the counts cast to int past its range.
TEST(SupplyTest, BankHoldsItsVoltageOrIsNone) {
  struct Case {
    double unit_c, unit_v, wanted, working, safety;
    bool made;
  };
  const Case cases[] = {
      {0.15e-6, 1e-6, 15.9e-9, 21213, 2.0, false},  // 4e10 in series
      {1e-42, 2000, 15.9e-9, 21213, 2.0, false},    // 3.5e35 strings
      {1e-42, 1e-6, 15.9e-9, 21213, 2.0, false},
      {1.0, 1e-300, 1.0, 1e7, 20, false},  // past any int, and past a double's 1/x
      {0.15e-6, 100, 15.9e-9, 21213, 2.0, true},
      {0.1e-6, 3000, 1e-6, 6000, 1.0, true},  // exact strings
      {0.3e-6, 0.3e3, 1e-6, 0.9e3, 1.0, true},
      {1e-9, 1e6, 2e-9, 1e-300, 1.0, true},
      {0.15e-6, 2000, 15.9e-9, 21213.2, 1.7, true},
      {1e-12, 0.5, 1e-12, 500, 1.0, true},  // 1000 x 1000: the most units a bank may have
  };

  for (const Case& c : cases) {
    const std::optional<Bank> b = CapacitorBank(c.unit_c, c.unit_v, c.wanted, c.working, c.safety);
    const BankCounts n = CapacitorBankCounts(c.unit_c, c.unit_v, c.wanted, c.working, c.safety);
    ASSERT_EQ(b.has_value(), c.made) << c.unit_c << " F, " << c.unit_v << " V";
    if (!b) {
      EXPECT_GT(n.series * n.parallel, kMostBankUnits);
      continue;
    }
    const double needed = c.safety * c.working;
    EXPECT_GE(b->rating, needed);
    EXPECT_EQ(b->rating, b->series * c.unit_v);
    if (b->series > 1) {
      EXPECT_LT((b->series - 1) * c.unit_v, needed);
    }
    EXPECT_EQ(b->capacitance, b->parallel * c.unit_c / b->series);
    EXPECT_LE(static_cast<double>(b->series) * b->parallel, kMostBankUnits);
    EXPECT_EQ(b->series, n.series);
    EXPECT_EQ(b->parallel, n.parallel);
  }
}

}  // namespace
}  // namespace vk::coil
