// Complete elliptic integrals of the first and second kind by the
// arithmetic-geometric mean.
#pragma once

namespace vk::coil {

struct CompleteElliptic {
  double k;  // K(m)
  double e;  // E(m)
  // (K - E) - m K / 2: what is left of K - E after its first term. Formulas
  // that subtract E from K for a small parameter take it from here, where no
  // digits cancel.
  double k_minus_e_tail;
};

// The parameter m = k^2 and its complement m1 = 1 - m, both given, so that a
// caller whose m lies near 1 passes an m1 computed without cancellation.
// 0 <= m, 0 < m1, m + m1 = 1.
CompleteElliptic Elliptic(double m, double m1);

inline CompleteElliptic Elliptic(double m) { return Elliptic(m, 1.0 - m); }

// K alone from the complement m1 = 1 - m (0 < m1 <= 1): the same mean without
// E's sum, stopped as soon as its last step leaves no rounding to add.
double EllipticK(double m1);

// k[i] = EllipticK(m1[i]) for many at once, to the same last bit but for the
// rounding of a step more: the first steps of every mean run side by side,
// without a test between them, so that the processor overlaps them (and
// pairs them, where the compiler vectorises the loop).
void EllipticKs(const double* m1, double* k, int count);

}  // namespace vk::coil
