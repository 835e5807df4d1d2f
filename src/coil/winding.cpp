#include "coil/winding.h"

#include <algorithm>
#include <cmath>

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

int RingCount(const Winding& winding) {
  return std::max(1, CheckedCount(std::round(winding.turns), kMostTurns));
}

// The rings are evenly spaced, so their mutual depends on the distance in
// steps alone: sum_ij M_|i-j| = n M_0 + 2 sum_d (n - d) M_d.
double SolenoidInductance(const Winding& winding, int count, RingConductor conductor) {
  const double step = winding.length / count;
  const double size = conductor == RingConductor::kAxialStrip ? step : winding.wire_radius;
  const Eigen::VectorXd m = EvenRingMutuals(count, winding.radius, step, size, conductor);
  double sum = count * m(0);
  for (int d = 1; d < count; ++d) sum += 2.0 * (count - d) * m(d);
  const double share = winding.turns / count;
  return share * share * sum;
}

Eigen::MatrixXd SegmentInductances(const Winding& winding, int segments, RingConductor conductor) {
  const int n = RingCount(winding);
  const double step = winding.length / n;
  const Eigen::VectorXd m =
      EvenRingMutuals(n, winding.radius, step, winding.wire_radius, conductor);
  // share(i, s): the part of ring i's length in segment s, times the turns a
  // ring carries.
  const double per_ring = winding.turns / n;
  Eigen::MatrixXd share = Eigen::MatrixXd::Zero(n, segments);
  for (int i = 0; i < n; ++i) {
    const double lo = static_cast<double>(i) / n * segments;
    const double hi = static_cast<double>(i + 1) / n * segments;
    for (int s = static_cast<int>(lo); s < segments && s < hi; ++s) {
      const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
      if (overlap > 0) share(i, s) += per_ring * overlap / (hi - lo);
    }
  }
  // The Toeplitz matrix of the rings times the shares, column by column,
  // over the few rings each segment holds.
  Eigen::MatrixXd m_share(n, segments);
  for (int s = 0; s < segments; ++s) {
    const int first =
        std::max(0, static_cast<int>(std::floor(static_cast<double>(s) * n / segments)) - 1);
    const int last =
        std::min(n - 1, static_cast<int>(std::ceil(static_cast<double>(s + 1) * n / segments)));
    for (int i = 0; i < n; ++i) {
      double sum = 0;
      for (int j = first; j <= last; ++j) sum += m(std::abs(i - j)) * share(j, s);
      m_share(i, s) = sum;
    }
  }
  Eigen::MatrixXd l = share.transpose() * m_share;
  return 0.5 * (l + l.transpose());
}

}  // namespace vk::coil
