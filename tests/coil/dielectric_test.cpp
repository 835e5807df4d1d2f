// Dielectrics in the panel solution: the ring's field against the
// potential's derivative, coated spheres against their exact capacitance
// and bound charges, the ground plane's images against explicit mirrors,
// a coated sphere between floor and ceiling against the bare one's image
// series, and what a coil form does to the coil, in open space and under a
// ceiling.
#include "coil/dielectric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "coil/constants.h"
#include "coil/resonance.h"
#include "coil/ring_charge.h"
#include "coil/ring_field.h"
#include "coil/scene.h"
#include "coil/sphere_between_planes.h"

namespace vk::coil {
namespace {

TEST(RingFieldTest, IsMinusThePotentialsGradient) {
  // Near and far, off the ring's plane and in it, inside and outside it,
  // and near the axis, where the radial field's bracket would cancel.
  const RzPoint cases[][2] = {
      {{0.5, 0.3}, {1.0, 0.0}},  {{2.0, -1.0}, {1.0, 0.5}}, {{1.01, 0.002}, {1.0, 0.0}},
      {{0.99, 0.0}, {1.0, 0.0}}, {{1e-3, 0.7}, {0.4, 0.0}}, {{30.0, 20.0}, {0.2, 1.0}},
      {{0.3, 0.0}, {0.3, 0.05}},
  };
  for (const auto& c : cases) {
    const RzPoint at = c[0], ring = c[1];
    const double h = 1e-5 * std::hypot(at.r - ring.r, at.z - ring.z);
    auto phi = [&](double dr, double dz) { return RingPotential({at.r + dr, at.z + dz}, ring); };
    const double er = -(phi(h, 0) - phi(-h, 0)) / (2 * h);
    const double ez = -(phi(0, h) - phi(0, -h)) / (2 * h);
    const RzPoint e = RingField(at, ring);
    const double scale = std::hypot(er, ez);
    EXPECT_NEAR(e.r, er, 1e-7 * scale) << at.r << " " << at.z;
    EXPECT_NEAR(e.z, ez, 1e-7 * scale) << at.r << " " << at.z;
  }
}

// A sphere's panels about (0, z), pole to pole (outward normals), or the
// other way round (inward).
std::vector<Panel> Sphere(double radius, double z, int count, bool inward) {
  std::vector<Panel> panels;
  const double from = inward ? 0.5 * kPi : -0.5 * kPi;
  const double step = (inward ? -kPi : kPi) / count;
  for (int i = 0; i < count; ++i) {
    panels.push_back(Panel::Arc({0, z}, radius, from + i * step, from + (i + 1) * step));
  }
  return panels;
}

// A conducting sphere of radius a about (0, z), and a shell of the
// dielectric from c to b about it (a < c < b): its surface the outer
// sphere, outward, and the inner, inward.
struct CoatedSphere {
  double a, c, b, eps;
};
void AddCoated(const CoatedSphere& s, double z, int tag, int count, PanelSet& set,
               Dielectric& shell) {
  set.Add(Sphere(s.a, z, count, false), tag);
  for (const bool inward : {false, true}) {
    const std::vector<Panel> face = Sphere(inward ? s.c : s.b, z, count, inward);
    shell.surface.insert(shell.surface.end(), face.begin(), face.end());
  }
  shell.permittivity = s.eps;
}

// In free space, Q = 4 pi eps0 V / ((1/a - 1/c) + (1/c - 1/b) / eps + 1/b),
// and the bound charge on the shell's inner face is -(1 - 1/eps) Q, on its
// outer face +(1 - 1/eps) Q. The conductor's own charge is the free one:
// the faces' sum vanishes.
TEST(DielectricTest, CoatedSphereInFreeSpace) {
  const CoatedSphere cases[] = {
      {1.0, 1.05, 1.5, 3.2}, {1.0, 1.2, 2.0, 2.25}, {0.2, 0.202, 0.22, 10.0}, {1.0, 1.5, 1.6, 1.0}};
  constexpr int kCount = 48;
  for (const CoatedSphere& s : cases) {
    PanelSet set;
    Dielectric shell;
    AddCoated(s, 0.0, 0, kCount, set, shell);
    const double exact =
        4 * kPi * kEpsilon0 / ((1 / s.a - 1 / s.c) + (1 / s.c - 1 / s.b) / s.eps + 1 / s.b);
    EXPECT_NEAR(MaxwellCapacitance(set, 1, shell, false)(0, 0), exact, 2e-6 * exact) << s.eps;

    const ChargeSolver solver(DielectricMatrix(set.panels, shell, false));
    const Eigen::VectorXd q = solver.Charges(Eigen::VectorXd::Ones(kCount));
    const double free = q.head(kCount).sum();
    const double outer = q.segment(kCount, kCount).sum();
    const double inner = q.tail(kCount).sum();
    const double bound = (1 - 1 / s.eps) * free;
    EXPECT_NEAR(outer, bound, 1e-5 * free) << s.eps;
    EXPECT_NEAR(inner, -bound, 1e-5 * free) << s.eps;
  }
}

// Over the ground plane a coated sphere at 1 V is, by images, one of a
// pair in free space at +1 V and -1 V, its mirror built as panels of its
// own: the images' field in the interface rows against the free-space one.
// The pair's Maxwell matrix, before it is made symmetric, is symmetric to
// the discretisation.
TEST(DielectricTest, GroundPlaneIsTheMirroredPairs) {
  const CoatedSphere s{0.25, 0.27, 0.35, 3.0};
  constexpr int kCount = 32;
  for (const double h : {0.4, 1.0}) {
    PanelSet one;
    Dielectric shell;
    AddCoated(s, h, 0, kCount, one, shell);
    const double over_ground = MaxwellCapacitance(one, 1, shell, true)(0, 0);

    PanelSet pair;
    Dielectric shells;
    AddCoated(s, h, 0, kCount, pair, shells);
    AddCoated(s, -h, 1, kCount, pair, shells);
    Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(2 * kCount, 2);
    basis.col(0).head(kCount).setOnes();
    basis.col(1).tail(kCount).setOnes();
    const ChargeSolver solver(DielectricMatrix(pair.panels, shells, false));
    const Eigen::MatrixXd c = basis.transpose() * solver.Charges(basis).topRows(2 * kCount);
    EXPECT_NEAR(c(0, 0) - c(0, 1), over_ground, 1e-7 * over_ground) << h;
    EXPECT_NEAR(c(0, 1), c(1, 0), 1e-4 * std::abs(c(0, 1))) << h;
  }
}

// Centred between a floor and a ceiling far apart, a coated sphere sees its
// images' potential as that of its own charge at its centre: 1 / C rises
// by the same image term as the bare sphere's, whose exact series gives it
// (centred, the images' field at it cancels to first order, and what is
// left of their polarising is 2e-6 of the term). For
// eps = 1 the coated sphere is the bare one, exactly. Gauss's law in the
// shell still fixes its faces' bound charges, and the pair's Maxwell
// matrix is symmetric.
TEST(DielectricTest, CoatedSphereBetweenFloorAndCeiling) {
  constexpr int kCount = 32;
  const double h = 2.0, ceiling = 4.0;
  for (const CoatedSphere& s : {CoatedSphere{0.25, 0.27, 0.35, 1.0}, {0.25, 0.27, 0.35, 3.2}}) {
    PanelSet set;
    Dielectric shell;
    AddCoated(s, h, 0, kCount, set, shell);
    const double room = MaxwellCapacitance(set, 1, shell, true, ceiling)(0, 0);
    const double bare = SphereBetweenPlanes(s.a, h, ceiling);
    const double image_term = 1 / bare - 1 / (4 * kPi * kEpsilon0 * s.a);
    if (s.eps == 1) {
      EXPECT_NEAR(room, bare, 2e-6 * bare);
    } else {
      const double free = MaxwellCapacitance(set, 1, shell, false)(0, 0);
      EXPECT_NEAR(1 / room - 1 / free, image_term, 1e-4 * std::abs(image_term));
    }
    const ChargeSolver solver(DielectricMatrix(set.panels, shell, true, ceiling));
    const Eigen::VectorXd q = solver.Charges(Eigen::VectorXd::Ones(kCount));
    const double free_charge = q.head(kCount).sum();
    const double bound = (1 - 1 / s.eps) * free_charge;
    EXPECT_NEAR(q.segment(kCount, kCount).sum(), bound, 1e-5 * free_charge) << s.eps;
    EXPECT_NEAR(q.tail(kCount).sum(), -bound, 1e-5 * free_charge) << s.eps;
  }
  const CoatedSphere s{0.25, 0.27, 0.35, 3.2};
  PanelSet pair;
  Dielectric shells;
  AddCoated(s, 1.0, 0, kCount, pair, shells);
  AddCoated(s, 2.5, 1, kCount, pair, shells);
  Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(2 * kCount, 2);
  basis.col(0).head(kCount).setOnes();
  basis.col(1).tail(kCount).setOnes();
  const ChargeSolver solver(DielectricMatrix(pair.panels, shells, true, 3.5));
  const Eigen::MatrixXd c = basis.transpose() * solver.Charges(basis).topRows(2 * kCount);
  EXPECT_NEAR(c(0, 1), c(1, 0), 1e-4 * std::abs(c(0, 1)));
}

// The example's winding: 725 turns, 58 cm, 1.6 m, 15 cm up.
Scene Coil(double eps, double wall) {
  Scene s;
  s.winding = Winding{725, 1.6, 0.291, 0.001, 0.15};
  s.form = {eps, wall, 0.29};
  return s;
}

TEST(DielectricTest, FormOfPermittivityOneChangesNothing) {
  const Discretisation d{1, 16};
  const Scene bare = Coil(1, 0);
  const Scene form = Coil(1, 0.003);
  const Eigen::MatrixXd without = SegmentCapacitances(bare, d);
  const Eigen::MatrixXd with = SegmentCapacitances(form, d);
  EXPECT_NEAR((with - without).norm(), 0, 1e-12 * without.norm());
  const double f = SolveResonance(bare, d, 1).modes[0].frequency;
  EXPECT_NEAR(SolveResonance(form, d, 1).modes[0].frequency, f, 1e-12 * f);
}

// The tube is a closed surface about a neutral dielectric: its bound
// charges sum to nothing but for the discretisation's error, which falls as
// the band's panels are doubled (5e-3 of their magnitude at 96, 5e-4 at
// 384), while each face carries its share.
TEST(DielectricTest, FormTubeIsNeutral) {
  const Scene s = Coil(3.2, 0.003);
  double left[2];
  for (const int band : {96, 384}) {
    const PanelSet set = ScenePanels(s, 2, band);
    const int n = static_cast<int>(set.panels.size());
    const Eigen::VectorXd q = SceneChargeSolver(s, set).Charges(Eigen::VectorXd::Ones(n));
    const Eigen::VectorXd bound = q.tail(q.size() - n);
    EXPECT_EQ(bound.size(), FormPanelCount(s, band));
    const double magnitude = bound.cwiseAbs().sum();
    EXPECT_GT(magnitude, 0.1 * q.head(n).sum());
    left[band == 96 ? 0 : 1] = std::abs(bound.sum()) / magnitude;
  }
  EXPECT_LT(left[0], 1e-2);
  EXPECT_LT(left[1], 1e-3);
  EXPECT_LT(left[1], 0.2 * left[0]);
}

// A form lowers the fundamental: more the higher its permittivity and the
// thicker its wall. At one discretisation, fine enough that its effect has
// settled (0.157 % at level 2, 0.153 % at 4, for PVC's 3.2 and 3 mm), so
// that the refinement's own steps do not blur the comparison.
TEST(DielectricTest, FormLowersTheFundamental) {
  auto fundamental = [](double eps, double wall) {
    return SolveResonance(Coil(eps, wall), {2, 32}, 1).modes[0].frequency;
  };
  const double bare = fundamental(1, 0);
  const double pvc = fundamental(3.2, 0.003);
  EXPECT_LT(pvc, bare * (1 - 0.001));
  EXPECT_GT(pvc, bare * (1 - 0.003));
  EXPECT_LT(fundamental(6.0, 0.003), pvc * (1 - 0.001));
  EXPECT_LT(fundamental(3.2, 0.010), pvc * (1 - 0.001));
}

// Under a ceiling 3 m up, which lowers the bare coil's fundamental 2.5 %,
// the form lowers it again by about what it does in open space.
TEST(DielectricTest, FormUnderACeilingLowersTheFundamental) {
  auto fundamental = [](double eps, double wall) {
    Scene s = Coil(eps, wall);
    s.room.ceiling = 3.0;
    return SolveResonance(s, {2, 32}, 1).modes[0].frequency;
  };
  const double bare = fundamental(1, 0);
  const double pvc = fundamental(3.2, 0.003);
  EXPECT_LT(pvc, bare * (1 - 0.001));
  EXPECT_GT(pvc, bare * (1 - 0.003));
}

}  // namespace
}  // namespace vk::coil
