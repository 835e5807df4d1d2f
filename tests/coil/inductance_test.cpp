// Elliptic integrals and ring inductances against independent computations:
// tabulated values and Legendre's relation, Neumann's double line integral,
// Nagaoka's current-sheet coefficient, and a metal ground's images as
// mirrored rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "coil/constants.h"
#include "coil/elliptic.h"
#include "coil/ring_inductance.h"
#include "coil/winding.h"

namespace vk::coil {
namespace {

TEST(EllipticTest, TabulatedValues) {
  // Abramowitz and Stegun, table 17.1 (parameter m), 16 digits from the series.
  struct Case {
    double m, k, e;
  };
  const Case cases[] = {{0.0, kPi / 2, kPi / 2},
                        {0.5, 1.8540746773013719, 1.3506438810476755},
                        {0.9, 2.5780921133481731, 1.1047747327040733},
                        {0.99, 3.6956373629898747, 1.0159935450252239}};
  for (const Case& c : cases) {
    const CompleteElliptic ke = Elliptic(c.m);
    EXPECT_NEAR(ke.k, c.k, 1e-14 * c.k) << c.m;
    EXPECT_NEAR(ke.e, c.e, 1e-14 * c.e) << c.m;
  }
}

// E K' + E' K - K K' = pi / 2 for every m, down to a complement of 1e-12,
// where K grows like ln(4 / sqrt(m1)).
TEST(EllipticTest, LegendreRelation) {
  for (double m1 : {1e-12, 1e-6, 1e-3, 0.1, 0.37, 0.5, 0.8, 0.999}) {
    const CompleteElliptic a = Elliptic(1.0 - m1, m1);
    const CompleteElliptic b = Elliptic(m1, 1.0 - m1);
    EXPECT_NEAR(a.e * b.k + b.e * a.k - a.k * b.k, kPi / 2, 1e-13) << m1;
  }
  const double m1 = 1e-12;
  EXPECT_NEAR(Elliptic(1.0 - m1, m1).k, std::log(4.0 / std::sqrt(m1)), 1e-10);
}

// K alone, for the potentials, against the mean that also gives E: from a
// distant ring's complement near 1 to a touching ring's 1e-14.
TEST(EllipticTest, KAloneIsTheSameK) {
  for (double m1 = 1.0; m1 > 1e-14; m1 *= 0.83) {
    const double k = Elliptic(1.0 - m1, m1).k;
    EXPECT_NEAR(EllipticK(m1), k, 4e-16 * k) << m1;
  }
  // Many at once, past a block of 64, in an order where near and far mix.
  std::vector<double> m1s, ks(150);
  for (int i = 0; i < 150; ++i) m1s.push_back(std::pow(10.0, -14.0 * ((i * 37) % 150) / 149.0));
  EllipticKs(m1s.data(), ks.data(), 150);
  for (int i = 0; i < 150; ++i) EXPECT_NEAR(ks[i], EllipticK(m1s[i]), 4e-16 * ks[i]) << m1s[i];
}

// Neumann: M = mu0 a b * integral over 0..pi of cos(phi) / R(phi), R the
// distance of two points of the rings; the trapezoidal rule on a periodic
// integrand converges faster than any power.
double NeumannMutual(double a, double b, double z) {
  const int n = 20000;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double phi = kPi * i / n;
    const double w = (i == 0 || i == n) ? 0.5 : 1.0;
    sum += w * std::cos(phi) / std::sqrt(a * a + b * b + z * z - 2 * a * b * std::cos(phi));
  }
  return kMu0 * a * b * sum * kPi / n;
}

TEST(RingMutualTest, MatchesNeumannsIntegral) {
  struct Case {
    double a, b, z;
  };
  // Near rings, equal rings, distant ones (where the closed form subtracts
  // nearly equal terms), and one ring inside the other in its own plane.
  const Case cases[] = {{0.1, 0.1, 0.02}, {0.3, 0.29, 0.05}, {0.05, 0.2, 0.1},
                        {0.1, 0.1, 2.0},  {0.01, 0.5, 0.0},  {0.2, 0.21, 0.0}};
  for (const Case& c : cases) {
    const double reference = NeumannMutual(c.a, c.b, c.z);
    EXPECT_NEAR(RingMutual(c.a, c.b, c.z), reference, 1e-9 * std::abs(reference))
        << c.a << " " << c.b << " " << c.z;
    EXPECT_DOUBLE_EQ(RingMutual(c.a, c.b, c.z), RingMutual(c.b, c.a, -c.z));
  }
}

// Over a metal plane a ring at height h keeps its own inductance less the
// mutual with its image 2h below it: Neumann's integral at 2h. From a ring
// nearly on the plane to one whose image is far.
TEST(GroundTest, RingOverMetalLosesItsImagesMutual) {
  const double a = 0.3, rho = 0.001;
  for (double h : {0.005, 0.03, 0.3, 3.0}) {
    const Winding ring{1, 2 * rho, a, rho, h - rho};
    const double self = RingSelf(a, rho, RingConductor::kRoundWireRf);
    const double exact = self - NeumannMutual(a, a, 2 * h);
    EXPECT_NEAR(SolenoidInductance(ring, 1, RingConductor::kRoundWireRf, Ground::kMetal), exact,
                1e-9 * exact)
        << h;
    EXPECT_EQ(SolenoidInductance(ring, 1, RingConductor::kRoundWireRf, Ground::kEarth), self);
    // Two rings of other radii and heights: the image of either under the other.
    EXPECT_NEAR(ImageMutual(a, 0.1, h, 2 * h, Ground::kMetal), -NeumannMutual(a, 0.1, 3 * h),
                1e-9 * NeumannMutual(a, 0.1, 3 * h))
        << h;
    EXPECT_EQ(ImageMutual(a, 0.1, h, 2 * h, Ground::kEarth), 0.0);
  }
}

// The winding over metal, its turns' images summed one pair at a time:
// sum_ij M(z_i - z_j) - M(z_i + z_j), against the sums over the distance and
// the sum of the turns' indices. Whole and part turns, a winding near the
// plane and one far above it.
TEST(GroundTest, SolenoidOverMetalIsTheDoubleSumWithImages) {
  const Winding windings[] = {
      {30, 0.1, 0.05, 0.001, 0.01}, {40.5, 0.2, 0.05, 0.001, 0.1}, {12, 0.05, 0.2, 0.002, 2.0}};
  for (const Winding& w : windings) {
    const int n = RingCount(w);
    const double step = w.length / n;
    const double share = w.turns / n;
    double exact = 0;
    for (int i = 0; i < n; ++i) {
      const double zi = w.bottom + (i + 0.5) * step;
      for (int j = 0; j < n; ++j) {
        const double zj = w.bottom + (j + 0.5) * step;
        const double free = i == j ? RingSelf(w.radius, w.wire_radius, RingConductor::kRoundWireDc)
                                   : RingMutual(w.radius, w.radius, zi - zj);
        exact += share * share * (free - RingMutual(w.radius, w.radius, zi + zj));
      }
    }
    const double l = SolenoidInductance(w, n, RingConductor::kRoundWireDc, Ground::kMetal);
    EXPECT_NEAR(l, exact, 1e-12 * exact) << w.turns << " turns, " << w.bottom << " m up";
    EXPECT_LT(l, SolenoidInductance(w, n, RingConductor::kRoundWireDc)) << w.turns;
  }
}

// Nagaoka's coefficient in closed form, k^2 = 4 r^2 / (4 r^2 + l^2):
// k_N = 4 / (3 pi k') [ (k'^2 / k^2) (K - E) + E - k ].
double Nagaoka(double r, double l) {
  const double m = 4 * r * r / (4 * r * r + l * l);
  const double m1 = l * l / (4 * r * r + l * l);
  const CompleteElliptic ke = Elliptic(m, m1);
  const double k = std::sqrt(m);
  const double k1 = std::sqrt(m1);
  return 4.0 / (3.0 * kPi * k1) * (m1 / m * (ke.k - ke.e) + ke.e - k);
}

TEST(SolenoidTest, CurrentSheetApproachesNagaoka) {
  EXPECT_NEAR(Nagaoka(1.0, 2.0), 0.688, 5e-4);
  // Long, square and flat coils; 100 turns each.
  for (double l_over_d : {0.25, 1.0, 4.0}) {
    const double r = 0.05;
    const Winding sheet{100, 2 * r * l_over_d, r, 0, 0};
    const double exact = kMu0 * kPi * r * r * 100 * 100 / sheet.length * Nagaoka(r, sheet.length);
    double previous_error = 1;
    for (int strips : {200, 400, 800, 1600}) {
      const double error =
          std::abs(SolenoidInductance(sheet, strips, RingConductor::kAxialStrip) / exact - 1);
      EXPECT_LT(error, previous_error) << l_over_d << " " << strips;
      previous_error = error;
    }
    EXPECT_LT(previous_error, 1e-3) << l_over_d;
  }
  // The figure quoted for the square coil: 100 turns, r 5 cm, l 10 cm.
  const Winding square{100, 0.1, 0.05, 0, 0};
  EXPECT_NEAR(SolenoidInductance(square, 800, RingConductor::kAxialStrip), 679.45e-6, 0.7e-6);
}

// The segments' matrix holds the whole winding: its sum is the winding's
// inductance, also when a segment boundary cuts a turn, and over either
// ground.
TEST(SolenoidTest, SegmentMatrixSumsToTheWinding) {
  const Winding w{725, 1.6, 0.291, 0.001, 0.15};
  for (Ground ground : {Ground::kEarth, Ground::kMetal}) {
    const double whole = SolenoidInductance(w, 725, RingConductor::kRoundWireRf, ground);
    for (int segments : {1, 7, 16, 64}) {
      const Eigen::MatrixXd l =
          SegmentInductances(w, segments, RingConductor::kRoundWireRf, ground);
      EXPECT_NEAR(l.sum(), whole, 1e-10 * whole) << segments;
      EXPECT_GT(l.diagonal().minCoeff(), 0);
    }
  }
}

// The matrix from sums over the distance in turns against its definition,
// sum_ij share_is M_|i-j| share_jt with every turn's share by its length in
// each segment: whole and part turns, a segment within one turn, and a
// boundary through nearly every turn; over metal each pair of turns less
// the mutual of one with the other's image, M(z_i + z_j).
TEST(SolenoidTest, SegmentMatrixIsTheDoubleSumOverTurns) {
  struct Case {
    Winding w;
    int segments;
  };
  const Case cases[] = {{{725, 1.6, 0.291, 0.001, 0.15}, 32},
                        {{40.5, 0.2, 0.05, 0.001, 0.1}, 7},
                        {{5, 0.05, 0.05, 0.002, 0.1}, 12},
                        {{97, 0.3, 0.1, 0.0005, 0}, 96}};
  for (const Case& c : cases) {
    const int n = RingCount(c.w);
    const Eigen::VectorXd m = EvenRingMutuals(n, c.w.radius, c.w.length / n, c.w.wire_radius,
                                              RingConductor::kRoundWireRf);
    Eigen::MatrixXd share = Eigen::MatrixXd::Zero(n, c.segments);
    for (int i = 0; i < n; ++i) {
      for (int s = 0; s < c.segments; ++s) {
        const double lo = std::max(static_cast<double>(i) / n, static_cast<double>(s) / c.segments);
        const double hi =
            std::min(static_cast<double>(i + 1) / n, static_cast<double>(s + 1) / c.segments);
        if (hi > lo) share(i, s) = c.w.turns / n * (hi - lo) * n;
      }
    }
    for (Ground ground : {Ground::kEarth, Ground::kMetal}) {
      Eigen::MatrixXd rings(n, n);
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          rings(i, j) = m(std::abs(i - j));
          if (ground == Ground::kMetal) {
            const double heights = 2 * c.w.bottom + (i + j + 1) * c.w.length / n;
            rings(i, j) -= RingMutual(c.w.radius, c.w.radius, heights);
          }
        }
      }
      const Eigen::MatrixXd exact = share.transpose() * rings * share;
      const Eigen::MatrixXd l =
          SegmentInductances(c.w, c.segments, RingConductor::kRoundWireRf, ground);
      for (int s = 0; s < c.segments; ++s) {
        for (int t = 0; t < c.segments; ++t) {
          EXPECT_NEAR(l(s, t), exact(s, t), 1e-12 * std::abs(exact(s, t)))
              << c.w.turns << " turns, " << c.segments << " segments, entry " << s << ", " << t
              << (ground == Ground::kMetal ? ", metal" : "");
        }
      }
    }
  }
}

TEST(WireTest, AwgDiameters) {
  EXPECT_NEAR(AwgDiameter(36), 0.127e-3, 1e-12);
  EXPECT_NEAR(AwgDiameter(12), 2.0525e-3, 1e-7);
  EXPECT_NEAR(AwgDiameter(-3), 11.684e-3, 1e-6);  // 0000: 0.46 in
}

}  // namespace
}  // namespace vk::coil
