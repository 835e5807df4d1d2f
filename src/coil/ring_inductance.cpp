#include "coil/ring_inductance.h"

#include <cmath>

#include "coil/constants.h"
#include "coil/elliptic.h"

namespace vk::coil {

// M = mu0 sqrt(ab) [(2/k - k) K - (2/k) E], k^2 = 4ab / ((a+b)^2 + z^2).
// Written as mu0 sqrt(ab) (2/k) ((K - E) - k^2 K / 2), whose bracket is the
// tail that Elliptic computes without cancellation: distant rings keep their
// digits.
double RingMutual(double a, double b, double z) {
  const double far = (a + b) * (a + b) + z * z;
  const double m = 4.0 * a * b / far;
  const double m1 = ((a - b) * (a - b) + z * z) / far;
  const CompleteElliptic ke = Elliptic(m, m1);
  return kMu0 * std::sqrt(a * b) * (2.0 / std::sqrt(m)) * ke.k_minus_e_tail;
}

double ImageMutual(double a, double b, double za, double zb, Ground ground) {
  return ground == Ground::kMetal ? -RingMutual(a, b, za + zb) : 0.0;
}

// L = mu0 a (ln(8a / g) - 2) for a conductor whose cross-section has the
// geometric mean distance g from itself: g = rho e^(-1/4) for a round wire
// carrying current evenly, rho for one carrying it on its surface, and
// w e^(-3/2) for a thin strip of width w.
double RingSelf(double a, double size, RingConductor conductor) {
  double log_g = std::log(size);
  switch (conductor) {
    case RingConductor::kRoundWireDc:
      log_g -= 0.25;
      break;
    case RingConductor::kRoundWireRf:
      break;
    case RingConductor::kAxialStrip:
      log_g -= 1.5;
      break;
  }
  return kMu0 * a * (std::log(8.0 * a) - log_g - 2.0);
}

}  // namespace vk::coil
