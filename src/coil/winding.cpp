#include "coil/winding.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "coil/count.h"

namespace vk::coil {

double AwgDiameter(int gauge) { return 0.005 * 0.0254 * std::pow(92.0, (36.0 - gauge) / 39.0); }

Eigen::VectorXd EvenRingMutuals(int count, double radius, double step, double size,
                                RingConductor conductor) {
  Eigen::VectorXd m(count);
  m(0) = RingSelf(radius, size, conductor);
  for (int d = 1; d < count; ++d) m(d) = RingMutual(radius, radius, d * step);
  return m;
}

namespace {

// The mutuals of evenly spaced rings with the others' images under a metal
// ground, by the sum of their indices: entry s is that of ring i with ring
// j's image where i + j = s, the rings at the middles of their steps. They
// depend on the sum of the heights alone, as the free ones on the
// difference.
Eigen::VectorXd ImageRingMutuals(int count, double radius, double step, double bottom) {
  const double first = bottom + 0.5 * step;
  Eigen::VectorXd h(2 * count - 1);
  for (int s = 0; s < h.size(); ++s) {
    h(s) = ImageMutual(radius, radius, first, first + s * step, Ground::kMetal);
  }
  return h;
}

}  // namespace

int RingCount(const Winding& winding) {
  return std::max(1, CheckedCount(std::round(winding.turns), kMostTurns));
}

// The rings are evenly spaced, so their mutual depends on the distance in
// steps alone: sum_ij M_|i-j| = n M_0 + 2 sum_d (n - d) M_d; and with their
// images on the sum of their steps: sum_s (n - |s - (n - 1)|) H_s, the count
// of pairs with i + j = s.
double SolenoidInductance(const Winding& winding, int count, RingConductor conductor,
                          Ground ground) {
  const double step = winding.length / count;
  const double size = conductor == RingConductor::kAxialStrip ? step : winding.wire_radius;
  const Eigen::VectorXd m = EvenRingMutuals(count, winding.radius, step, size, conductor);
  double sum = count * m(0);
  for (int d = 1; d < count; ++d) sum += 2.0 * (count - d) * m(d);
  if (ground == Ground::kMetal) {
    const Eigen::VectorXd h = ImageRingMutuals(count, winding.radius, step, winding.bottom);
    for (int s = 0; s < h.size(); ++s) sum += (count - std::abs(s - (count - 1))) * h(s);
  }
  const double share = winding.turns / count;
  return share * share * sum;
}

namespace {

// Sums of m(d) over ranges of d from prefix sums kept as two doubles (the
// sum and its rounding error, by Knuth's two-sum): a range far out is the
// difference of two near prefixes, which a plain prefix would leave with
// the rounding of the whole sum.
class RangeSums {
 public:
  explicit RangeSums(const Eigen::VectorXd& m) : hi_(m.size() + 1), lo_(m.size() + 1) {
    hi_[0] = lo_[0] = 0;
    for (int d = 0; d < m.size(); ++d) {
      const double s = hi_[d] + m(d);
      const double b = s - hi_[d];
      lo_[d + 1] = lo_[d] + ((hi_[d] - (s - b)) + (m(d) - b));
      hi_[d + 1] = s;
    }
  }
  // m(d0) + ... + m(d1), 0 <= d0, d1 < size; 0 when d1 < d0.
  double operator()(int d0, int d1) const {
    if (d1 < d0) return 0.0;
    return (hi_[d1 + 1] - hi_[d0]) + (lo_[d1 + 1] - lo_[d0]);
  }

 private:
  std::vector<double> hi_, lo_;
};

// The rings of one segment: first to last, each carrying `full`, but for
// the few (a turn cut by a boundary) listed with what they carry less.
struct SegmentRings {
  int first = 0;
  int last = -1;
  std::vector<std::pair<int, double>> less;
};

}  // namespace

// L_st = sum_ij share_is M_|i-j| share_jt. The ring mutuals depend on |i - j|
// alone, so sum_j M_|i-j| over a segment's run of rings is a difference of
// prefix sums: O(rings) a segment rather than O(rings^2). The images' part,
// sum_ij share_is H_(i+j) share_jt, depends on i + j alone, so it is the
// same over a run of i + j.
Eigen::MatrixXd SegmentInductances(const Winding& winding, int segments, RingConductor conductor,
                                   Ground ground) {
  const int n = RingCount(winding);
  const double step = winding.length / n;
  // The rings' mutuals and their sums depend on the winding alone, not on
  // the segments or the panels: kept from the last call, which the
  // doublings of one solve repeat (a thread's own, so threads need no lock).
  struct Kept {
    int count = 0;
    double radius = 0, step = 0, size = 0;
    RingConductor conductor{};
    Eigen::VectorXd m;
    std::optional<RangeSums> sums;
    double bottom = 0;  // of the images, which only a metal ground asks for
    Eigen::VectorXd image;
    std::optional<RangeSums> image_sums;
  };
  thread_local Kept kept;
  if (!kept.sums || kept.count != n || kept.radius != winding.radius || kept.step != step ||
      kept.size != winding.wire_radius || kept.conductor != conductor) {
    kept.m = EvenRingMutuals(n, winding.radius, step, winding.wire_radius, conductor);
    kept.sums.emplace(kept.m);
    kept.count = n;
    kept.radius = winding.radius;
    kept.step = step;
    kept.size = winding.wire_radius;
    kept.conductor = conductor;
    kept.image_sums.reset();
  }
  if (ground == Ground::kMetal && (!kept.image_sums || kept.bottom != winding.bottom)) {
    kept.image = ImageRingMutuals(n, winding.radius, step, winding.bottom);
    kept.image_sums.emplace(kept.image);
    kept.bottom = winding.bottom;
  }
  const Eigen::VectorXd& m = kept.m;
  const RangeSums& sums = *kept.sums;
  const RangeSums* image_sums = ground == Ground::kMetal ? &*kept.image_sums : nullptr;
  // The part of ring i's length in segment s, times the turns a ring carries.
  const double per_ring = winding.turns / n;
  std::vector<SegmentRings> rings(segments);
  for (int i = 0; i < n; ++i) {
    const double lo = static_cast<double>(i) / n * segments;
    const double hi = static_cast<double>(i + 1) / n * segments;
    for (int s = static_cast<int>(lo); s < segments && s < hi; ++s) {
      const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
      if (overlap <= 0) continue;
      SegmentRings& r = rings[s];
      if (r.last < r.first) r.first = i;
      r.last = i;
      const double share = per_ring * overlap / (hi - lo);
      if (share != per_ring) r.less.emplace_back(i, per_ring - share);
    }
  }
  // m_share(i, s) = sum_j M_|i-j| share_js.
  Eigen::MatrixXd m_share(n, segments);
  for (int s = 0; s < segments; ++s) {
    const SegmentRings& r = rings[s];
    for (int i = 0; i < n; ++i) {
      double sum = 0;
      if (r.last >= r.first) {
        if (i <= r.first) {
          sum = sums(r.first - i, r.last - i);
        } else if (i >= r.last) {
          sum = sums(i - r.last, i - r.first);
        } else {
          sum = sums(0, i - r.first) + sums(1, r.last - i);
        }
      }
      sum *= per_ring;
      for (const auto& [j, less] : r.less) sum -= less * m(std::abs(i - j));
      if (image_sums != nullptr && r.last >= r.first) {
        double image = per_ring * (*image_sums)(i + r.first, i + r.last);
        for (const auto& [j, less] : r.less) image -= less * kept.image(i + j);
        sum += image;
      }
      m_share(i, s) = sum;
    }
  }
  // L = share^T m_share, over the few rings each segment holds.
  Eigen::MatrixXd l(segments, segments);
  for (int s = 0; s < segments; ++s) {
    const SegmentRings& r = rings[s];
    for (int t = 0; t < segments; ++t) {
      double sum = 0;
      for (int i = r.first; i <= r.last; ++i) sum += m_share(i, t);
      sum *= per_ring;
      for (const auto& [i, less] : r.less) sum -= less * m_share(i, t);
      l(s, t) = sum;
    }
  }
  return 0.5 * (l + l.transpose());
}

}  // namespace vk::coil
