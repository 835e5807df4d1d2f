// The panel solver against the exact capacitances of a sphere alone, a
// sphere over the ground plane (images) and a torus (toroidal harmonics).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "coil/coils.h"
#include "coil/constants.h"
#include "coil/panel.h"
#include "coil/ring_charge.h"
#include "coil/sphere_between_planes.h"
#include "coil/top_load_capacitance.h"

namespace vk::coil {
namespace {

using test::Ceiling;
using test::Sphere;
using test::Toroid;

TEST(CapacitanceTest, IsolatedSphere) {
  for (double radius : {0.01, 0.25, 3.0}) {
    const double exact = 4 * kPi * kEpsilon0 * radius;
    EXPECT_NEAR(TopLoadCapacitance(Sphere(2 * radius, 10), false), exact, 1e-3 * exact);
  }
  EXPECT_NEAR(TopLoadCapacitance(Sphere(0.5, 10), false), 27.816251e-12, 1e-17);
}

// The images of a sphere in the plane: C = 4 pi eps0 a sinh(alpha)
// sum 1 / sinh(n alpha), cosh(alpha) = h / a.
double SphereOverGround(double a, double h) {
  const double alpha = std::acosh(h / a);
  double sum = 0;
  for (int n = 1; n < 100000; ++n) {
    const double term = 1.0 / std::sinh(n * alpha);
    sum += term;
    if (term < 1e-17 * sum) break;
  }
  return 4 * kPi * kEpsilon0 * a * std::sinh(alpha) * sum;
}

TEST(CapacitanceTest, SphereOverGround) {
  // From far above down to a gap of a twentieth of the radius.
  for (double h_over_a : {20.0, 4.0, 2.0, 1.2, 1.05}) {
    const double a = 0.25;
    const double exact = SphereOverGround(a, h_over_a * a);
    EXPECT_NEAR(TopLoadCapacitance(Sphere(2 * a, h_over_a * a), true), exact, 1e-3 * exact)
        << h_over_a;
  }
  EXPECT_NEAR(SphereOverGround(0.25, 1.0), 31.799051e-12, 1e-17);
}

TEST(CapacitanceTest, SphereBetweenTwoPlanes) {
  // The reference: alone over the floor when the ceiling is far.
  EXPECT_NEAR(SphereBetweenPlanes(0.25, 1.0, 1e5), SphereOverGround(0.25, 1.0), 1e-9 * 31.8e-12);
  // Halfway and near either plane, down to gaps of half the radius.
  const struct {
    double h, ceiling;
  } cases[] = {{1.0, 2.0}, {1.0, 1.5}, {0.375, 1.0}, {1.0, 1.375}, {0.5, 3.0}};
  const double a = 0.25;
  for (const auto& c : cases) {
    const double exact = SphereBetweenPlanes(a, c.h, c.ceiling);
    const double got = TopLoadCapacitance(Sphere(2 * a, c.h), true, 1e-6, Ceiling(c.ceiling));
    EXPECT_NEAR(got, exact, 1e-6 * exact) << c.h << " m up, ceiling " << c.ceiling << " m";
  }
}

TEST(CapacitanceTest, FarCeilingChangesNothing) {
  const TopLoad loads[] = {Sphere(0.5, 1.0), {TopLoad::Kind::kToroid, 0.9, 0.3, 1.95}};
  for (const TopLoad& t : loads) {
    const double open = TopLoadCapacitance(t, true);
    EXPECT_NEAR(TopLoadCapacitance(t, true, 1e-4, Ceiling(1000)), open, 1e-6 * open);
  }
}

// Legendre functions of degree n - 1/2 at x = cosh(eta) > 1 from Laplace's
// integrals: P = (1/pi) int_0^pi (x + s cos t)^nu dt and
// Q = int_0^inf (x + s cosh t)^(-nu-1) dt, s = sqrt(x^2 - 1); both by the
// trapezoidal rule, exact to rounding on these smooth even integrands.
double LegendreP(double nu, double x) {
  const double s = std::sqrt(x * x - 1);
  const int n = 4000;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 0.5 : 1.0;
    sum += w * std::pow(x + s * std::cos(kPi * i / n), nu);
  }
  return sum / n;
}
double LegendreQ(double nu, double x) {
  const double s = std::sqrt(x * x - 1);
  const double step = 0.002;
  double sum = 0.5 * std::pow(x + s, -nu - 1);
  for (int i = 1; i < 200000; ++i) {
    const double term = std::pow(x + s * std::cosh(i * step), -nu - 1);
    sum += term;
    if (term < 1e-18 * sum) break;
  }
  return sum * step;
}

// C = 8 eps0 c sum_n eps_n Q_(n-1/2)(x) / P_(n-1/2)(x), x = R / r,
// c = sqrt(R^2 - r^2), eps_0 = 1 and eps_n = 2: R the major radius to the
// tube's centre, r the tube's radius.
double TorusExact(double outer, double tube) {
  const double r = 0.5 * tube;
  const double major = 0.5 * (outer - tube);
  const double x = major / r;
  double sum = 0;
  for (int n = 0; n < 40; ++n) {
    sum += (n == 0 ? 1.0 : 2.0) * LegendreQ(n - 0.5, x) / LegendreP(n - 0.5, x);
  }
  return 8 * kEpsilon0 * std::sqrt(major * major - r * r) * sum;
}

TEST(CapacitanceTest, IsolatedToroid) {
  struct Case {
    double outer, tube, quoted;
  };
  // Fat and thin tubes; a tube ratio of 0.05 is where the builders' formula
  // is worst.
  const Case cases[] = {{0.9, 0.3, 40.5840e-12},
                        {0.6, 0.1, 24.1643e-12},
                        {1.2, 0.3, 51.6009e-12},
                        {1.0, 0.05, 0},
                        {0.5, 0.225, 0}};
  for (const Case& c : cases) {
    const double exact = TorusExact(c.outer, c.tube);
    if (c.quoted > 0) {
      EXPECT_NEAR(exact, c.quoted, 1e-16) << c.outer;
    }
    EXPECT_NEAR(TopLoadCapacitance(Toroid(c.outer, c.tube, 20), false), exact, 2e-3 * exact)
        << c.outer << " x " << c.tube;
  }
}

// Every other panel first, then the rest: no two neighbours stay side by
// side, and nothing in the matrix's structure is left to share.
std::vector<int> NoNeighbours(int n) {
  std::vector<int> order;
  for (int i = 0; i < n; i += 2) order.push_back(i);
  for (int i = 1; i < n; i += 2) order.push_back(i);
  return order;
}

// A band's even panels take their coefficients from the distance in panels
// and the sum of the places (under a ceiling too), and the second half of a
// band or a torus its free-space ones from the first half's mirrors; in
// another order the same panels take each entry from its own quadrature.
// Both must give the same matrix, but for the rounding of the panels'
// places: an image entry is the difference of two near potentials, and the
// cosine band's edge panels' lengths are differences of near heights (1e-12
// of the shortest).
TEST(PotentialMatrixTest, EvenBandEqualsEntryByEntry) {
  const struct {
    bool ground;
    BandSpacing spacing;
    double ceiling;
  } cases[] = {{false, BandSpacing::kEvenMiddle, 0},
               {true, BandSpacing::kEvenMiddle, 0},
               {false, BandSpacing::kCosine, 0},
               {true, BandSpacing::kCosine, 0},
               {true, BandSpacing::kEvenMiddle, 2.5}};
  for (const auto& c : cases) {
    const bool ground = c.ground;
    const BandSpacing spacing = c.spacing;
    std::vector<Panel> panels = BandPanels(0.29, 0.15, 1.75, 64, spacing);
    const std::vector<Panel> torus = TorusPanels(0.3, 0.15, 1.95, 24);
    panels.insert(panels.end(), torus.begin(), torus.end());
    const int n = static_cast<int>(panels.size());
    const std::vector<int> order = NoNeighbours(n);
    std::vector<Panel> shuffled;
    for (int i : order) shuffled.push_back(panels[i]);
    const Eigen::MatrixXd p = PotentialMatrix(panels, ground, c.ceiling);
    const Eigen::MatrixXd q = PotentialMatrix(shuffled, ground, c.ceiling);
    for (int a = 0; a < n; ++a) {
      for (int b = 0; b < n; ++b) {
        const double want = q(a, b);
        EXPECT_NEAR(p(order[a], order[b]), want, 1e-11 * std::abs(want))
            << "panels " << order[a] << ", " << order[b] << (ground ? " over the plane" : "")
            << (c.ceiling > 0 ? " under a ceiling" : "");
      }
    }
  }
}

// The first rows alone, cut inside the band (its even run shortened), at
// its end and inside the torus after it: the full matrix's rows.
TEST(PotentialMatrixTest, FirstRowsAreTheMatrixs) {
  std::vector<Panel> panels = BandPanels(0.29, 0.15, 1.75, 64, BandSpacing::kEvenMiddle);
  const std::vector<Panel> torus = TorusPanels(0.3, 0.15, 1.95, 24);
  panels.insert(panels.end(), torus.begin(), torus.end());
  for (const double ceiling : {0.0, 2.5}) {
    const Eigen::MatrixXd full = PotentialMatrix(panels, true, ceiling);
    for (const int rows : {40, 64, 70}) {
      const Eigen::MatrixXd top = PotentialRows(panels, rows, true, ceiling);
      ASSERT_EQ(top.rows(), rows);
      for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < full.cols(); ++j) {
          EXPECT_NEAR(top(i, j), full(i, j), 1e-11 * std::abs(full(i, j)))
              << rows << " rows, entry " << i << ", " << j << ", ceiling " << ceiling;
        }
      }
    }
  }
}

// A compact body's columns (a torus, a sphere, a piece of a band), at the
// points outside a sphere about it, come from its panels' multipoles; in
// another order the same panels take each from its own rule's nodes. Near
// bodies, far ones, the winding's top turns inside a torus's sphere, and the
// images, which are far from everything. The multipoles leave 1e-15 of
// each potential; over the plane a band's entry is the difference of two
// near ones, a thousandth of each at the edge panels, hence 1e-11 as above.
TEST(PotentialMatrixTest, FarBodiesEqualEntryByEntry) {
  const struct {
    const char* name;
    BandSpacing spacing;
    std::vector<Panel> bodies;
  } cases[] = {
      {"a torus just over the winding", BandSpacing::kEvenMiddle, TorusPanels(0.3, 0.15, 1.95, 24)},
      {"a torus high over it", BandSpacing::kEvenMiddle, TorusPanels(0.3, 0.15, 6.0, 32)},
      {"a sphere over it", BandSpacing::kCosine, SpherePanels(0.25, 2.1, 20)},
      {"a thin ring at its base", BandSpacing::kCosine, TorusPanels(0.45, 0.004, 0.1, 8)},
      {"a wide flat torus", BandSpacing::kEvenMiddle, TorusPanels(1.2, 0.05, 1.9, 24)},
      {"the band alone", BandSpacing::kCosine, {}},
  };
  for (const auto& c : cases) {
    for (const bool ground : {false, true}) {
      std::vector<Panel> panels = BandPanels(0.29, 0.15, 1.75, 64, c.spacing);
      panels.insert(panels.end(), c.bodies.begin(), c.bodies.end());
      const int n = static_cast<int>(panels.size());
      const std::vector<int> order = NoNeighbours(n);
      std::vector<Panel> shuffled;
      for (int i : order) shuffled.push_back(panels[i]);
      const Eigen::MatrixXd p = PotentialMatrix(panels, ground);
      const Eigen::MatrixXd q = PotentialMatrix(shuffled, ground);
      for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
          const double want = q(a, b);
          EXPECT_NEAR(p(order[a], order[b]), want, 1e-11 * std::abs(want))
              << c.name << ": panels " << order[a] << ", " << order[b]
              << (ground ? " over the plane" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace vk::coil
