#include "coil/primary.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"
#include "coil/count.h"
#include "coil/ring_inductance.h"

namespace vk::coil {

namespace {

// The conductor's centre after s turns from the start.
Ring At(const Primary& p, double s, double turns) {
  switch (p.kind) {
    case Primary::Kind::kSpiral:
      return {p.inner_radius + s * p.spacing, p.height, turns};
    case Primary::Kind::kHelix:
      return {p.inner_radius, p.height + s * p.spacing, turns};
    case Primary::Kind::kCone:
      return {p.inner_radius + s * p.spacing * std::cos(p.angle),
              p.height + s * p.spacing * std::sin(p.angle), turns};
  }
  return {};
}

double Omega(double frequency) { return 2.0 * kPi * frequency; }

}  // namespace

std::vector<Ring> PrimaryRings(const Primary& primary, double tap) {
  std::vector<Ring> rings;
  const int whole = CheckedCount(std::floor(tap), kMostTurns);
  for (int i = 0; i < whole; ++i) rings.push_back(At(primary, i + 0.5, 1.0));
  const double part = tap - whole;
  if (part > 1e-12) rings.push_back(At(primary, whole + 0.5 * part, part));
  return rings;
}

double PrimaryInductance(const Primary& primary, double tap, Ground ground) {
  const std::vector<Ring> rings = PrimaryRings(primary, tap);
  const double rho = 0.5 * primary.conductor_diameter;
  double sum = 0;
  for (size_t i = 0; i < rings.size(); ++i) {
    const Ring& a = rings[i];
    sum += a.turns * a.turns *
           (RingSelf(a.radius, rho, RingConductor::kRoundWireRf) +
            ImageMutual(a.radius, a.radius, a.z, a.z, ground));
    for (size_t j = i + 1; j < rings.size(); ++j) {
      const Ring& b = rings[j];
      sum += 2.0 * a.turns * b.turns *
             (RingMutual(a.radius, b.radius, a.z - b.z) +
              ImageMutual(a.radius, b.radius, a.z, b.z, ground));
    }
  }
  return sum;
}

double PrimaryMutual(const Primary& primary, double tap, const Winding& secondary, Ground ground) {
  const int n = RingCount(secondary);
  const double step = secondary.length / n;
  const double per_ring = secondary.turns / n;
  double sum = 0;
  for (const Ring& ring : PrimaryRings(primary, tap)) {
    for (int k = 0; k < n; ++k) {
      const double z = secondary.bottom + (k + 0.5) * step;
      sum += ring.turns * per_ring *
             (RingMutual(ring.radius, secondary.radius, ring.z - z) +
              ImageMutual(ring.radius, secondary.radius, ring.z, z, ground));
    }
  }
  return sum;
}

std::string PrimaryProblem(const Primary& p, const Winding& secondary) {
  if (p.height < 0.5 * p.conductor_diameter) return "the primary touches or cuts the ground plane";
  if (p.spacing < p.conductor_diameter) {
    return "the primary's spacing is smaller than its conductor: the turns overlap";
  }
  if (p.inner_radius <= 0.5 * p.conductor_diameter) {
    return "the primary's inner radius is smaller than its conductor";
  }
  // The conductor's path, every 1/64 turn, against the winding's band.
  const double clearance = 0.5 * p.conductor_diameter + secondary.wire_radius;
  const int steps = CheckedCount(std::ceil(p.turns * 64), kMostTurns * 64);
  for (int i = 0; i <= steps; ++i) {
    const Ring ring = At(p, p.turns * i / steps, 1.0);
    const double dz = ring.z < secondary.bottom
                          ? secondary.bottom - ring.z
                          : (ring.z > secondary.Top() ? ring.z - secondary.Top() : 0.0);
    if (std::hypot(ring.radius - secondary.radius, dz) <= clearance) {
      return "the primary touches the secondary's winding";
    }
  }
  return "";
}

// L grows with the tap, so halving the bracket finds it.
double TuningTap(const Primary& primary, double c, double frequency, Ground ground) {
  const double wanted = 1.0 / (Omega(frequency) * Omega(frequency) * c);
  if (PrimaryInductance(primary, primary.turns, ground) < wanted) return -1.0;
  double lo = 0.0;
  double hi = primary.turns;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (PrimaryInductance(primary, mid, ground) < wanted ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

double TuningCapacitance(const Primary& primary, double tap, double frequency, Ground ground) {
  return 1.0 / (Omega(frequency) * Omega(frequency) * PrimaryInductance(primary, tap, ground));
}

}  // namespace vk::coil
