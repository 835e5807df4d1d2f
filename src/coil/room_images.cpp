#include "coil/room_images.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"
#include "coil/gauss_legendre.h"

namespace vk::coil {

namespace {

// The images of a pair of panels are taken as rings out to
// 1 + (kRingImageExtents - 1) R / H, R the farther one's reach from the
// axis: then at least 24 R away whatever their heights, where a ring of
// radius a seen from radius r differs from a point at sqrt(r^2 + a^2) off
// the axis by (r a)^2 / D^5, and the images of one distance, two of each
// sign, take most of that out again: what is left stays below 1e-12 of a
// panel's own potential. (A wall's panels take many rings, the winding's
// near the axis two or three.)
constexpr double kRingImageExtents = 13.0;

}  // namespace

std::vector<PlaneImage> RingImages(double ceiling, int rings) {
  std::vector<PlaneImage> images{{0.0, true}};
  for (int k = 1; k <= rings; ++k) {
    for (const double shift : {2.0 * k * ceiling, -2.0 * k * ceiling}) {
      images.push_back({shift, false});
      images.push_back({shift, true});
    }
  }
  return images;
}

std::array<ImageNode, 2> FarImageNodes(const Panel& panel) {
  const QuadratureRule& two = GaussLegendre(2);
  std::array<ImageNode, 2> nodes;
  for (int k = 0; k < 2; ++k) {
    const RzPoint p = panel.At(two.nodes[k]);
    nodes[k] = {p, two.weights[k] * 2.0 * kPi * p.r * panel.Speed(two.nodes[k])};
  }
  return nodes;
}

// At a distance s along the axis f(c - s) + f(c + s) = 2 sum over even l of
// Q_l / s^(l + 1), Q_l = R^l P_l(c / R), R^2 = c^2 + rho2: the odd l and
// l = 0 cancel between the signs, so the sums of k^-(l + 1) are Hurwitz's
// zeta, 20 terms and the rest by Euler-Maclaurin to the seventh
// derivative, which leaves below 1e-15 of the sum.
FarImages::FarImages(double ceiling, int rings) {
  constexpr int kTerms = 20;
  // B_2j / (2j)!, j = 1 to 4.
  constexpr double kBernoulli[] = {1.0 / 12, -1.0 / 720, 1.0 / 30240, -1.0 / 1209600};
  for (int l = 2; l <= kFarImageOrder; l += 2) {
    const double s = l + 1;
    double sum = 0;
    for (int k = rings + kTerms; k > rings; --k) sum += std::pow(k, -s);
    const double b = rings + kTerms + 1;
    sum += std::pow(b, 1 - s) / (s - 1) + 0.5 * std::pow(b, -s);
    double rising = s;  // s (s + 1) ... (s + 2j - 2)
    for (int j = 0; j < 4; ++j) {
      sum += kBernoulli[j] * rising * std::pow(b, -(s + 2 * j + 1));
      rising *= (s + 2 * j + 1) * (s + 2 * j + 2);
    }
    of_order_[l] = sum * std::pow(2 * ceiling, -s);
  }
  nearest2_ = std::pow(2.0 * (rings + 1) * ceiling, 2);
}

// Where the ring images end R / s is at most a half (c at most 2H, rho at
// most the reach's square root of two): the terms are taken until (R / s)^l
// falls below 1e-16 of the first's.
int FarImages::Order(double r2) const {
  return std::min(kFarImageOrder,
                  2 + 2 * static_cast<int>(std::ceil(-36.9 / std::log(r2 / nearest2_))));
}

// The multipoles by their recurrence in c and R^2, without a square root:
// (l + 1) Q_(l+1) = (2l + 1) c Q_l - l R^2 Q_(l-1).
double FarImages::Potential(double c, double rho2) const {
  const double r2 = c * c + rho2;
  const int order = Order(r2);
  double below = 1, at = c;  // orders l - 1 and l
  double sum = 0;
  for (int l = 1; l < order; ++l) {
    const double next = ((2 * l + 1) * c * at - l * r2 * below) / (l + 1);
    below = at;
    at = next;
    if (l % 2 == 1) sum += at * of_order_[l + 1];
  }
  return 2 * sum;
}

// The same series differentiated. Q_l is a solid harmonic, axial
// coordinate c: dQ_l / dc = l Q_(l-1). Through rho2 = r^2 + a^2 the radial
// derivative is 2 r dQ_l / d(rho2), whose recurrence is the recurrence's
// derivative (R^2's in rho2 is 1). The field's terms carry a factor l more
// than the potential's, so two orders more keep its digits.
RzPoint FarImages::Field(double c, double r, double rho2) const {
  const double r2 = c * c + rho2;
  const int order = std::min(kFarImageOrder, Order(r2) + 2);
  double below = 1, at = c;      // orders l - 1 and l
  double d_below = 0, d_at = 0;  // their derivatives in rho2
  double axial = 0, radial = 0;
  for (int l = 1; l < order; ++l) {
    const double next = ((2 * l + 1) * c * at - l * r2 * below) / (l + 1);
    const double d_next = ((2 * l + 1) * c * d_at - l * (below + r2 * d_below)) / (l + 1);
    if (l % 2 == 1) {
      axial += (l + 1) * at * of_order_[l + 1];
      radial += d_next * of_order_[l + 1];
    }
    below = at;
    at = next;
    d_below = d_at;
    d_at = d_next;
  }
  return {-4 * r * radial, -2 * axial};
}

RoomImages::RoomImages(const std::vector<Panel>& panels, bool ground, double ceiling)
    : ceiling_(ceiling) {
  if (ceiling <= 0) {
    if (ground) near_.push_back({0.0, true});
    return;
  }
  const int n = static_cast<int>(panels.size());
  reach_.assign(n, 0.0);
  far_nodes_.resize(n);
  for (int j = 0; j < n; ++j) {
    for (const RzPoint p : {panels[j].At(0), panels[j].At(1), panels[j].Middle()}) {
      reach_[j] = std::max(reach_[j], p.r + panels[j].Length());
    }
    far_nodes_[j] = FarImageNodes(panels[j]);
  }
  const int most = Rings(n == 0 ? 0.0 : *std::max_element(reach_.begin(), reach_.end()));
  near_ = RingImages(ceiling, most);
  for (int k = 0; k <= most; ++k) far_.emplace_back(ceiling, k);
}

int RoomImages::Rings(double reach) const {
  return 1 + static_cast<int>(std::ceil((kRingImageExtents - 1) * reach / ceiling_));
}

int RoomImages::RingsFor(int i, int j) const {
  return ceiling_ <= 0 ? 0 : Rings(std::max(reach_[i], reach_[j]));
}

RoomImages::Pair RoomImages::For(int i, int j) const {
  if (ceiling_ <= 0) return {near_, nullptr, {}};
  const int rings = RingsFor(i, j);
  return {std::span(near_).first(1 + 4 * rings), &far_[rings], far_nodes_[j]};
}

}  // namespace vk::coil
