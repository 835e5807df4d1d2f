#include "coil/elliptic.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"

namespace vk::coil {

// a0 = 1, b0 = sqrt(m1), c0^2 = m; K = pi / (2 AGM) and
// K - E = K * sum_{n>=0} 2^(n-1) c_n^2. Each c_{n+1} = c_n^2 / (4 a_{n+1}),
// which never subtracts two near numbers as a_n - b_n would.
CompleteElliptic Elliptic(double m, double m1) {
  double a = 1.0;
  double b = std::sqrt(m1);
  double c2 = m;  // c_n^2
  double weight = 0.5;
  double tail = 0.0;  // the sum from n = 1
  for (int n = 0; n < 40; ++n) {
    const double a_next = 0.5 * (a + b);
    const double c_next = c2 / (4.0 * a_next);
    b = std::sqrt(a * b);
    a = a_next;
    c2 = c_next * c_next;
    weight *= 2.0;
    tail += weight * c2;
    if (c2 <= 1e-34 * a * a) break;
  }
  const double k = kPi / (2.0 * a);
  const double k_minus_e_tail = k * tail;
  return {k, k - 0.5 * m * k - k_minus_e_tail, k_minus_e_tail};
}

// With b = a (1 - eps), AGM(a, b) = a (1 - eps / 2 - eps^2 / 16 - ...): once
// eps is below 1e-8 the mean of a and b is the AGM to eps^2 / 16 < 1e-17,
// under half an ulp. Each step squares eps (eps' < eps^2 / 8), so 1 - m of
// 1e-12 takes 7 steps and a distant ring 3 or 4.
double EllipticK(double m1) {
  double a = 1.0;
  double b = std::sqrt(m1);
  while (a - b > 1e-8 * a) {
    const double a_next = 0.5 * (a + b);
    b = std::sqrt(a * b);
    a = a_next;
  }
  return kPi / (a + b);
}

// Four steps take every ring farther than a tenth of its radius to the
// bound (1 - m = 0.03 needs four, 0.5 three); nearer ones finish one by one.
void EllipticKs(const double* m1, double* k, int count) {
  constexpr int kBlock = 64;
  constexpr int kSteps = 4;
  double a[kBlock];
  double b[kBlock];
  for (int start = 0; start < count; start += kBlock) {
    const int n = std::min(kBlock, count - start);
    for (int i = 0; i < n; ++i) {
      a[i] = 1.0;
      b[i] = std::sqrt(m1[start + i]);
    }
    for (int step = 0; step < kSteps; ++step) {
      for (int i = 0; i < n; ++i) {
        const double a_next = 0.5 * (a[i] + b[i]);
        b[i] = std::sqrt(a[i] * b[i]);
        a[i] = a_next;
      }
    }
    for (int i = 0; i < n; ++i) {
      double x = a[i];
      double y = b[i];
      while (x - y > 1e-8 * x) {
        const double x_next = 0.5 * (x + y);
        y = std::sqrt(x * y);
        x = x_next;
      }
      k[start + i] = kPi / (x + y);
    }
  }
}

}  // namespace vk::coil
