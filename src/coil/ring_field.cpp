#include "coil/ring_field.h"

#include <cmath>

#include "coil/constants.h"
#include "coil/elliptic.h"
#include "coil/gauss_legendre.h"

namespace vk::coil {

// With phi = c K(m) / sqrt(F), c = q / (2 pi^2 eps0), F = (r + a)^2 + dz^2,
// N = (r - a)^2 + dz^2, m = 4 r a / F and dK/dm = (E - (1 - m) K) /
// (2 m (1 - m)):
//   E_z = c dz E / (N sqrt F),
//   E_r = c / (2 r sqrt F) (K - (a^2 - r^2 + dz^2) E / N).
// The bracket of E_r loses its digits near the axis, where K - E ~ m K / 2;
// written as (K - E) + 2 r (r - a) E / N with K - E = m K / 2 + its tail,
// every term keeps them: E_r = c / sqrt F (a K / F + tail / (2 r) +
// (r - a) E / N).
RzPoint RingField(RzPoint at, RzPoint ring) {
  const double dz = at.z - ring.z;
  const double far = (at.r + ring.r) * (at.r + ring.r) + dz * dz;
  const double near = (at.r - ring.r) * (at.r - ring.r) + dz * dz;
  const CompleteElliptic e = Elliptic(4.0 * at.r * ring.r / far, near / far);
  const double c = 1.0 / (2.0 * kPi * kPi * kEpsilon0 * std::sqrt(far));
  const double radial =
      c * (ring.r * e.k / far + e.k_minus_e_tail / (2.0 * at.r) + (at.r - ring.r) * e.e / near);
  return {radial, c * dz * e.e / near};
}

namespace {

// The normal field at `at` of the charge between t and t + dt, per unit dt.
struct FieldIntegrand {
  const Panel& panel;
  RzPoint at;
  RzPoint normal;
  double operator()(double t) const {
    const RzPoint p = panel.At(t);
    const RzPoint e = RingField(at, p);
    return (normal.r * e.r + normal.z * e.z) * 2.0 * kPi * p.r * panel.Speed(t);
  }
};

// A field falls off as the inverse square of the distance, a step steeper
// than the potential: its Gauss rule on a piece whose middle lies d from
// the point converges as (rho + sqrt(rho^2 + 1))^(-2n), rho = 2 d / length.
// 8 points leave 1e-10 of the piece's share at a distance of one length,
// 4 at 8 lengths 1e-12, 3 at 40 lengths 6e-14; nearer pieces are halved.
int FieldPoints(double ratio) {
  if (ratio > 40.0) return 3;
  if (ratio > 8.0) return 4;
  if (ratio > 1.0) return 8;
  return 0;
}

// The panel's own middle. Along a straight panel the normal field of its
// charge has only the ring's logarithm (its other terms vanish on the
// line); along an arc it has besides a part odd about the middle, as 1 /
// (t - 1/2), whose halves cancel in the principal value, and the arc's
// curvature's bounded part.
constexpr int kSelfPoints = 24;
// Halvings toward a point on the panel's edge, where a piece of 2^-40 of a
// panel is far below any distance the solver meets.
constexpr int kMostHalvings = 40;

}  // namespace

double PanelNormalField(const Panel& panel, RzPoint at, RzPoint normal, bool own_middle) {
  const FieldIntegrand f{panel, at, normal};
  if (own_middle) return MiddleSingularIntegral(f, kSelfPoints);
  auto points = [&](double t0, double t1) {
    const RzPoint mid = panel.At(0.5 * (t0 + t1));
    return FieldPoints(std::hypot(mid.r - at.r, mid.z - at.z) / (panel.Length() * (t1 - t0)));
  };
  return AdaptiveGaussIntegral(f, points, 0.0, 1.0, kMostHalvings, 8);
}

// A mirrored image is the charge's negative reflected in a plane z = const:
// its field at a point is the charge's own at the point's reflection with
// the axial part turned over, so the normal's axial part is turned instead.
// The far images of the floor's image have the other sign.
double PanelNormalField(const Panel& panel, RzPoint at, RzPoint normal, bool own_middle,
                        const RoomImages::Pair& images) {
  double field = PanelNormalField(panel, at, normal, own_middle);
  for (const PlaneImage& image : images.near) {
    if (image.mirrored) {
      field -= PanelNormalField(panel, image.SeenFrom(at), {normal.r, -normal.z}, false);
    } else {
      field += PanelNormalField(panel, image.SeenFrom(at), normal, false);
    }
  }
  if (images.far == nullptr) return field;
  constexpr double kScale = 1.0 / (4.0 * kPi * kEpsilon0);
  for (const ImageNode& node : images.far_nodes) {
    const double rho2 = at.r * at.r + node.p.r * node.p.r;
    const RzPoint own = images.far->Field(at.z - node.p.z, at.r, rho2);
    const RzPoint mirrored = images.far->Field(at.z + node.p.z, at.r, rho2);
    field +=
        node.weight * kScale * (normal.r * (own.r - mirrored.r) + normal.z * (own.z - mirrored.z));
  }
  return field;
}

}  // namespace vk::coil
