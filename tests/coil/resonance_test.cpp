// The secondary's modes: convergence, what the physics demands of them, and
// Medhurst's measured self-capacitances as a band.
#include "coil/resonance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "coil/coils.h"
#include "coil/constants.h"
#include "coil/top_load_capacitance.h"

namespace vk::coil {
namespace {

using test::BigCoil;
using test::Sphere;
using test::Toroid;
// The fundamental alone refined: what the physics tests compare.
double Fundamental(const Scene& s) {
  return SolveConverged(s, 1, 2e-3, {}, Refined::kFrequencies).resonance.modes[0].frequency;
}

TEST(ResonanceTest, DoublingPanelsOrSegmentsMovesTheFundamentalLittle) {
  const Scene scenes[] = {BigCoil(), BigCoil(Toroid(0.9, 0.3, 1.95)), BigCoil(Sphere(0.6, 2.1))};
  for (const Scene& s : scenes) {
    const Converged c = SolveConverged(s, 1);
    const double f = c.resonance.modes[0].frequency;
    Discretisation panels = c.discretisation;
    panels.level *= 2;
    Discretisation segments = c.discretisation;
    segments.segments *= 2;
    EXPECT_NEAR(SolveResonance(s, panels, 1).modes[0].frequency, f, 2e-3 * f);
    EXPECT_NEAR(SolveResonance(s, segments, 1).modes[0].frequency, f, 2e-3 * f);
    EXPECT_LT(c.panel_change, 1e-3);
    EXPECT_LT(c.segment_change, 2e-3);
  }
}

// The segments double from 8 up to the winding's turns, the last step to
// the turns themselves: a coil of 28 or 31 turns once stopped at 16
// segments with its fundamental still moving 0.2 %, and said nothing. At
// one turn a segment the ladder is the winding itself: nothing is left to
// refine in the segments, and every figure, the overtones too, is settled
// once the panels are (the overtones once could not be, and such coils
// came out unconverged). Asked for more than the limits give, the
// refinement stops at one turn a segment and at the panels' bound, and
// says so.
TEST(ResonanceTest, RefinementGoesToItsLimitsAndSaysWhenItStopsThere) {
  for (double turns : {20.0, 28.0, 31.0}) {
    Scene s;
    s.winding = Winding{turns, 0.1, 0.05, 0.001, 0.05};
    const Converged c = SolveConverged(s, 4);
    EXPECT_TRUE(c.converged) << turns;
    EXPECT_EQ(c.discretisation.segments, turns);
    EXPECT_LT(c.segment_change, 2e-3) << turns;
    EXPECT_EQ(c.segment_change, 0.0) << turns;  // complete: no part of the segments
    EXPECT_LT(c.convergence.Largest(), 2e-3) << turns;
  }
  Scene s;
  s.winding = Winding{20, 0.1, 0.05, 0.001, 0.05};
  const Converged c = SolveConverged(s, 1, 0.0);
  EXPECT_FALSE(c.converged);
  EXPECT_EQ(c.discretisation.segments, 20);
  EXPECT_LE(PanelCount(s, c.discretisation), kMostPanels);
  Discretisation finer = c.discretisation;
  finer.level *= 2;
  EXPECT_GT(PanelCount(s, finer), kMostPanels);
}

// Asked for a quarter of the tolerance, the refinement moves no figure by
// more than the two convergences it reported, nor by the tolerance: its
// estimates bound its errors. The overtones, whose ladder converges
// slowest, are the figures that once stopped unsettled.
TEST(ResonanceTest, TighterToleranceMovesEveryFigureLessThanItsConvergence) {
  for (const Scene& s : {BigCoil(), BigCoil(Toroid(0.9, 0.3, 1.95))}) {
    const Converged loose = SolveConverged(s, 4, 2e-3);
    const Converged tight = SolveConverged(s, 4, 5e-4);
    ASSERT_TRUE(loose.converged && tight.converged);
    const Mode& a = loose.resonance.modes[0];
    const Mode& b = tight.resonance.modes[0];
    struct Figure {
      const char* name;
      double loose, tight, loose_error, tight_error;
    };
    std::vector<Figure> figures = {
        {"Les", a.les, b.les, loose.convergence.les, tight.convergence.les},
        {"Ces", a.ces, b.ces, loose.convergence.ces, tight.convergence.ces},
        {"grounded winding", loose.resonance.top_load_grounded_winding,
         tight.resonance.top_load_grounded_winding, loose.convergence.top_load_grounded_winding,
         tight.convergence.top_load_grounded_winding}};
    for (int k = 0; k < 4; ++k) {
      figures.push_back({"mode", loose.resonance.modes[k].frequency,
                         tight.resonance.modes[k].frequency, loose.convergence.frequencies[k],
                         tight.convergence.frequencies[k]});
    }
    for (const Figure& f : figures) {
      const double moved = f.tight == 0 ? std::abs(f.loose) : std::abs(f.loose / f.tight - 1);
      EXPECT_LE(moved, f.loose_error + f.tight_error) << f.name << " " << f.tight;
      EXPECT_LT(moved, 2e-3) << f.name;
      EXPECT_LT(f.tight_error, 5e-4) << f.name;
    }
    // The fundamental alone held tighter.
    const Converged fundamental = SolveConverged(s, 4, 2e-3, {}, Refined::kEveryFigure, 1e-5);
    EXPECT_TRUE(fundamental.converged);
    EXPECT_LT(fundamental.convergence.frequencies[0], 1e-5);
    // The profile, at the looser one's nodes.
    const int step = tight.discretisation.segments / loose.discretisation.segments;
    ASSERT_EQ(step * loose.discretisation.segments, tight.discretisation.segments);
    const Eigen::VectorXd ia = NodeCurrents(a), ib = NodeCurrents(b);
    double sum = 0;
    for (int j = 0; j < a.voltage.size(); ++j) {
      sum += std::pow(a.voltage(j) - b.voltage(step * j), 2) + std::pow(ia(j) - ib(step * j), 2);
    }
    EXPECT_LE(std::sqrt(sum / (2.0 * static_cast<double>(a.voltage.size()))),
              loose.convergence.profile + tight.convergence.profile);
  }
}

// With the work bounded below what the tolerance needs, the refinement
// stops at the bound and says that it did not converge, the figures all the
// same.
TEST(ResonanceTest, WorkBoundBelowTheToleranceIsNotConverged) {
  const Scene s = BigCoil(Toroid(0.9, 0.3, 1.95));
  const Limits limits[] = {{16, kMostPanels}, {kMostSegments, 150}};
  for (const Limits& bound : limits) {
    const Converged c = SolveConverged(s, 4, 2e-3, bound);
    EXPECT_FALSE(c.converged) << bound.segments << " " << bound.panels;
    EXPECT_LE(c.discretisation.segments, bound.segments);
    EXPECT_LE(PanelCount(s, c.discretisation), bound.panels);
    EXPECT_GE(c.convergence.Largest(), 2e-3);
    EXPECT_NEAR(c.resonance.modes[0].frequency, 72.25e3, 0.01 * 72.25e3);
  }
}

// A top load inside the winding (FindGeometryProblem refuses it; solved
// here all the same), joined to the top beside turns far below it in
// potential, carries a current tens of times the base's: no coil's. The
// most that coils the solver accepts come to, a 20-turn coil a hundred
// times wider than long and 10 m up (1.8 times the base's current, Les 2.1
// times the DC inductance), passes, as do the example's.
TEST(ResonanceTest, ImplausibleSolutionsAreNamed) {
  const Scene inside = BigCoil(Sphere(0.5, 1.0));
  ASSERT_TRUE(FindGeometryProblem(inside));
  EXPECT_NE(ImplausibleSolution(inside, SolveConverged(inside, 1, 0.1)), "");
  Scene pancake;
  pancake.winding = Winding{20, 0.01, 0.5, 1e-4, 10.0};
  for (const Scene& s : {pancake, BigCoil(), BigCoil(Toroid(0.9, 0.3, 1.95))}) {
    ASSERT_FALSE(FindGeometryProblem(s));
    Converged c = SolveConverged(s, 1);
    EXPECT_EQ(ImplausibleSolution(s, c), "") << s.winding.turns;
    c.segment_change = 0.06;  // a refinement still moving by 6 %
    EXPECT_NE(ImplausibleSolution(s, c), "") << s.winding.turns;
  }
}

// The segments' Maxwell matrix: symmetric, each segment's own entry
// positive and its mutual ones negative, every row summing to a positive
// capacitance to ground; and the whole of it is the capacitance of the coil
// and its top load joined as one conductor, however it is cut.
TEST(ResonanceTest, SegmentMaxwellMatrix) {
  for (const Scene& s : {BigCoil(), BigCoil(Toroid(0.9, 0.3, 1.95))}) {
    const Discretisation d{2, 8};
    const Eigen::MatrixXd c = SegmentCapacitances(s, d);
    const int n = static_cast<int>(c.rows());
    EXPECT_EQ(n, s.top_load.kind == TopLoad::Kind::kNone ? 8 : 9);
    for (int i = 0; i < n; ++i) {
      EXPECT_GT(c(i, i), 0) << i;
      EXPECT_GT(c.row(i).sum(), 0) << i;
      for (int j = 0; j < n; ++j) {
        if (j != i) {
          EXPECT_LT(c(i, j), 0) << i << " " << j;
        }
      }
    }
    EXPECT_LT((c - c.transpose()).norm(), 1e-12 * c.norm());
    // Cut in half as many segments, the whole is the same conductor (both
    // counts leave the band its least 32 panels a level: the same panels).
    const Eigen::MatrixXd halves = SegmentCapacitances(s, {2, 4});
    EXPECT_NEAR(halves.sum(), c.sum(), 1e-9 * c.sum());
    EXPECT_NEAR(halves(0, 0), (c.block(0, 0, 2, 2)).sum(), 1e-9 * halves(0, 0));
  }
}

TEST(ResonanceTest, LargerTopLoadLowersTheFundamental) {
  const double bare = Fundamental(BigCoil());
  const double small = Fundamental(BigCoil(Toroid(0.6, 0.15, 1.9)));
  const double middle = Fundamental(BigCoil(Toroid(0.9, 0.3, 1.95)));
  const double large = Fundamental(BigCoil(Toroid(1.2, 0.3, 1.95)));
  EXPECT_GT(bare, small);
  EXPECT_GT(small, middle);
  EXPECT_GT(middle, large);
  EXPECT_GT(Fundamental(BigCoil(Sphere(0.3, 2.0))), Fundamental(BigCoil(Sphere(0.6, 2.1))));
}

// Its own capacitance, with the coil and the ground at 0 V, falls toward the
// isolated value as the toroid rises, and stays above it.
// A grounded ceiling adds capacitance to what is near it: the fundamental
// falls, the more the lower the ceiling, and more with a top load standing
// up near it than for the bare winding; a ceiling 1 km up is open space.
TEST(ResonanceTest, CeilingLowersTheFundamental) {
  const Scene scenes[] = {BigCoil(), BigCoil(Toroid(0.9, 0.3, 1.95))};
  double drop_at_3m[2];
  for (int s = 0; s < 2; ++s) {
    Scene room = scenes[s];
    const double open = Fundamental(room);
    room.room.ceiling = 1000;
    EXPECT_NEAR(Fundamental(room), open, 1e-6 * open) << s;
    room.room.ceiling = 3;
    const double at_3m = Fundamental(room);
    room.room.ceiling = 2.5;
    const double at_2_5m = Fundamental(room);
    drop_at_3m[s] = 1 - at_3m / open;
    EXPECT_GT(drop_at_3m[s], 0.01) << s;
    EXPECT_GT(1 - at_2_5m / open, 1.5 * drop_at_3m[s]) << s;
  }
  EXPECT_GT(drop_at_3m[1], 1.5 * drop_at_3m[0]);
}

// A metal floor's image currents oppose the winding's own: its inductance
// falls and the fundamental rises, most for a winding standing on the
// floor (4.7 % 2 cm up), less the higher its base, nearly nothing 5 m up.
TEST(ResonanceTest, MetalGroundRaisesTheFundamentalLessTheHigherTheBase) {
  struct Case {
    double base, least_rise;
  };
  double previous_rise = 0.1;
  for (const Case& c :
       {Case{0.02, 0.03}, Case{0.15, 0.01}, Case{0.5, 2e-3}, Case{1.5, 2e-4}, Case{5.0, 0.0}}) {
    Scene s = BigCoil();
    s.winding.bottom = c.base;
    const double earth = Fundamental(s);
    s.ground = Ground::kMetal;
    const double rise = Fundamental(s) / earth - 1;
    EXPECT_GT(rise, c.least_rise) << c.base;
    EXPECT_LT(rise, previous_rise) << c.base;
    previous_rise = rise;
  }
  EXPECT_LT(previous_rise, 1e-4);
}

TEST(ResonanceTest, RaisedTopLoadApproachesItsIsolatedCapacitance) {
  const double isolated = TopLoadCapacitance(Toroid(0.9, 0.3, 0), false);
  double previous = 1;
  for (double height : {1.95, 2.2, 3.0, 6.0, 20.0}) {
    const double c =
        SolveConverged(BigCoil(Toroid(0.9, 0.3, height)), 1).resonance.top_load_grounded_winding;
    EXPECT_LT(c, previous) << height;
    EXPECT_GT(c, isolated) << height;
    previous = c;
  }
  EXPECT_LT(previous, 1.05 * isolated);
}

// What a top load adds to the coil, read off the shift of the fundamental:
// as it rises, away from the winding's high turns that shield it, the
// fundamental falls and the capacitance it adds grows, below its
// grounded-winding figure (which counts its capacitance to those turns) and
// toward its capacitance alone over the ground (within the few per cent of
// the lumped model's coil capacitance, which the load redistributes).
TEST(ResonanceTest, EffectiveTopLoadCapacitanceGrowsTowardItsOwnAsItRises) {
  const double bare = Fundamental(BigCoil());
  const double ldc = SolenoidInductance(BigCoil().winding, 725, RingConductor::kRoundWireDc);
  const auto toroid = [](double h) { return Toroid(0.9, 0.3, h); };
  const auto sphere = [](double h) { return Sphere(0.5, h + 0.25); };
  for (const auto& top :
       {std::function<TopLoad(double)>(toroid), std::function<TopLoad(double)>(sphere)}) {
    double previous_f = bare, previous_c = 0;
    for (double height : {1.95, 2.2, 3.0, 20.0}) {
      const TopLoad t = top(height);
      const Converged c = SolveConverged(BigCoil(t), 1);
      const double f = c.resonance.modes[0].frequency;
      const double effective = EffectiveTopLoadCapacitance(ldc, bare, f);
      EXPECT_LT(f, previous_f) << height;
      EXPECT_GT(effective, previous_c) << height;
      EXPECT_LT(effective, c.resonance.top_load_grounded_winding) << height;
      previous_f = f;
      previous_c = effective;
      if (height == 20.0) {
        const double room = TopLoadCapacitance(t, true);
        EXPECT_NEAR(effective, room, 0.05 * room);
      }
    }
  }
}

// A grounded coil with a free top is near a quarter-wave line: its modes lie
// near 3, 5 and 7 times the fundamental, but below them, for the coupling
// of distant turns (magnetic and electric) weighs less in a mode whose
// current turns along the coil. A measured coil's second mode at 2.46
// times its first (tests/coil/measured_coils_test.cpp) shows how far.
TEST(ResonanceTest, BareCoilOvertonesLieBelowOddMultiples) {
  for (double l_over_d : {1.0, 3.0, 8.0}) {
    Scene s;
    const double d = 0.1;
    s.winding = Winding{std::round(l_over_d * d / 0.0005), l_over_d * d, d / 2, 0.0002, 0.05};
    const Resonance r = SolveConverged(s, 4).resonance;
    for (int k = 1; k <= 3; ++k) {
      const double ratio = r.modes[k].frequency / r.modes[0].frequency;
      EXPECT_LT(ratio, 2 * k + 1 - 0.05) << l_over_d << " mode " << k;
      EXPECT_GT(ratio, 0.6 * (2 * k + 1)) << l_over_d << " mode " << k;
    }
  }
}

// The fundamental's voltage rises from the base to the top, all in one
// phase, and so does its current, which is less at the top than at the base
// (though not everywhere less as it rises: the turns near the base, low in
// potential beside the high ones above, take a charge of the other sign);
// its Les is below the winding's inductance, as a current that falls along
// the coil links less flux.
TEST(ResonanceTest, FundamentalProfile) {
  const Scene s = BigCoil(Toroid(0.9, 0.3, 1.95));
  const Mode m = SolveConverged(s, 1).resonance.modes[0];
  EXPECT_DOUBLE_EQ(m.voltage(0), 0.0);
  EXPECT_DOUBLE_EQ(m.voltage(m.voltage.size() - 1), 1.0);
  // The base current is the bottom segment's and the charge of the
  // half-segment that the grounded node holds.
  EXPECT_NEAR(m.current(0), 1.0, 0.05);
  for (int i = 1; i < m.voltage.size(); ++i) EXPECT_GT(m.voltage(i), m.voltage(i - 1));
  EXPECT_GT(m.current.minCoeff(), 0);
  EXPECT_LT(m.current(m.current.size() - 1), 1.0);
  // What passes into the top load is the top segment's current less the
  // charge of the band's share of the top node; nothing passes on from a
  // bare coil's top.
  EXPECT_GT(m.top_current, 0.5 * m.current(m.current.size() - 1));
  EXPECT_LT(m.top_current, m.current(m.current.size() - 1));
  EXPECT_EQ(SolveConverged(BigCoil(), 1).resonance.modes[0].top_current, 0.0);
  const double ldc = SolenoidInductance(s.winding, 725, RingConductor::kRoundWireDc);
  EXPECT_LT(m.les, ldc);
  EXPECT_GT(m.les, 0.5 * ldc);
  const double w = 2 * kPi * m.frequency;
  EXPECT_NEAR(m.ces * m.les * w * w, 1.0, 1e-12);
}

// Medhurst (Wireless Engineer, 1947, table of H): a grounded-base coil's
// self-capacitance C = H D pF (D in cm), C being 1 / (w^2 L) at its
// self-resonance. A band of 15 % for length-to-diameter ratios 1 to 5.
TEST(ResonanceTest, MedhurstsBand) {
  struct Case {
    double l_over_d, h;
  };
  const Case cases[] = {{1.0, 0.46}, {2.0, 0.50}, {3.0, 0.61}, {4.0, 0.72}, {5.0, 0.81}};
  for (const Case& c : cases) {
    const double d = 0.1;
    Scene s;
    s.winding = Winding{std::round(c.l_over_d * d / 0.0005), c.l_over_d * d, d / 2, 0.0002, 0.05};
    const double f = Fundamental(s);
    const double l = SolenoidInductance(s.winding, static_cast<int>(s.winding.turns),
                                        RingConductor::kRoundWireDc);
    const double c_self = 1.0 / (std::pow(2 * kPi * f, 2) * l);
    const double medhurst = c.h * d * 100 * 1e-12;
    EXPECT_NEAR(c_self, medhurst, 0.15 * medhurst) << c.l_over_d;
  }
}

}  // namespace
}  // namespace vk::coil
