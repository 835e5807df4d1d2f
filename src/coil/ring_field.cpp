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

double Rule(const FieldIntegrand& f, double t0, double t1, int points) {
  const QuadratureRule& rule = GaussLegendre(points);
  double sum = 0;
  for (int k = 0; k < points; ++k) sum += rule.weights[k] * f(t0 + (t1 - t0) * rule.nodes[k]);
  return sum * (t1 - t0);
}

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

double Adaptive(const FieldIntegrand& f, double t0, double t1, int depth) {
  const double length = f.panel.Length() * (t1 - t0);
  const RzPoint mid = f.panel.At(0.5 * (t0 + t1));
  const double ratio = std::hypot(mid.r - f.at.r, mid.z - f.at.z) / length;
  const int points = FieldPoints(ratio);
  if (points > 0) return Rule(f, t0, t1, points);
  if (depth > 40) return Rule(f, t0, t1, 8);
  const double half = 0.5 * (t0 + t1);
  return Adaptive(f, t0, half, depth + 1) + Adaptive(f, half, t1, depth + 1);
}

// The panel's own middle. Along a straight panel the normal field of its
// charge has only the ring's logarithm (its other terms vanish on the
// line); along an arc it has besides a part odd about the middle, as 1 /
// (t - 1/2), whose halves cancel in the principal value, and the arc's
// curvature's bounded part. Both halves taken by t = 1/2 +- tau^3 / 2 in
// pairs, which leaves tau^2 ln tau for the rule and cancels the odd part
// pair by pair.
double SelfIntegral(const FieldIntegrand& f) {
  const QuadratureRule& rule = GaussLegendre(24);
  double sum = 0;
  for (int k = 0; k < 24; ++k) {
    const double tau = rule.nodes[k];
    const double s = 0.5 * tau * tau * tau;
    sum += rule.weights[k] * 1.5 * tau * tau * (f(0.5 - s) + f(0.5 + s));
  }
  return sum;
}

}  // namespace

double PanelNormalField(const Panel& panel, RzPoint at, RzPoint normal, bool own_middle) {
  const FieldIntegrand f{panel, at, normal};
  return own_middle ? SelfIntegral(f) : Adaptive(f, 0.0, 1.0, 0);
}

}  // namespace vk::coil
