// The exact capacitance of a sphere between two grounded planes, by its
// multipoles and their images: the reference for the room's images.
#include "coil/sphere_between_planes.h"

#include <Eigen/Dense>
#include <cmath>
#include <vector>

#include "coil/constants.h"

namespace vk::coil {

// A sphere of radius a centred at height h between grounded planes z = 0
// and z = H, at 1 V. Outside it its potential is sum_l A_l r^-(l+1) P_l(cos)
// about its centre; the planes image each l-pole as +A_l at 2mH (m != 0)
// and -(-1)^l A_l at 2mH - 2h (every m) from the centre. An l-pole at d on
// the axis is sum_k sgn(d) (-1)^l C(k+l, k) d^-(k+l+1) r^k P_k near the
// centre; on the sphere the potential is 1, which gives A_k a^-(k+1) +
// B_k a^k = [k = 0] with B the images' coefficients. The images of one m,
// four of them, are summed together: their 1/m cancel, the rest falls as
// 1/m^3. C = 4 pi eps0 A_0.
double SphereBetweenPlanes(double a, double h, double height) {
  constexpr int kOrders = 24;
  constexpr int kPowers = 2 * kOrders;  // p = k + l + 1 up to 2 kOrders - 1
  // translated[p], mirrored[p]: the images' sgn(d) d^-p; together[0] the
  // monopole's translated - mirrored, whose parts diverge on their own.
  std::vector<double> translated(kPowers + 1, 0.0), mirrored(kPowers + 1, 0.0);
  double together = 0;
  auto powers = [&](double d, std::vector<double>& sum, double& first) {
    const double inv = 1.0 / d;
    double term = d > 0 ? 1.0 : -1.0;
    for (int q = 1; q <= kPowers; ++q) {
      term *= inv;
      if (q == 1) {
        first += term;
      } else {
        sum[q] += term;
      }
    }
  };
  for (int m = 0; m <= 200000; ++m) {
    double t1 = 0, r1 = 0;
    std::vector<double> t(kPowers + 1, 0.0), r(kPowers + 1, 0.0);
    if (m > 0) {
      powers(2 * m * height, t, t1);
      powers(-2 * m * height, t, t1);
      powers(2 * m * height - 2 * h, r, r1);
    }
    powers(-2 * m * height - 2 * h, r, r1);
    together += t1 - r1;
    for (int q = 2; q <= kPowers; ++q) {
      translated[q] += t[q];
      mirrored[q] += r[q];
    }
  }
  Eigen::MatrixXd m(kOrders, kOrders);  // on x_l = A_l a^-(l+1)
  for (int k = 0; k < kOrders; ++k) {
    for (int l = 0; l < kOrders; ++l) {
      const int q = k + l + 1;
      const double sign_l = l % 2 == 0 ? 1.0 : -1.0;
      const double images = q == 1 ? together : translated[q] - sign_l * mirrored[q];
      double choose = 1;
      for (int i = 1; i <= k; ++i) choose = choose * (l + i) / i;
      m(k, l) = (k == l ? 1.0 : 0.0) + choose * sign_l * images * std::pow(a, q);
    }
  }
  Eigen::VectorXd one = Eigen::VectorXd::Zero(kOrders);
  one(0) = 1;
  const Eigen::VectorXd x = m.partialPivLu().solve(one);
  return 4 * kPi * kEpsilon0 * a * x(0);
}

}  // namespace vk::coil
