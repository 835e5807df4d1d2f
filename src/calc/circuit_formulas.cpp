#include "calc/circuit.h"

namespace vk {
namespace {

// Two ways of taking a millionth, both as the formulas state them: divided by
// the exact 10^6, or multiplied by 10^-6, which the extended unit holds
// rounded. They agree for every normal result, but where the result falls
// among the subnormal Reals the product rounds twice and can land one step
// away (0x1.d164ap-125 is such an input), so each formula keeps its own.
Real ScaledDown(Real value) { return Store(value / Pow(10.0f, 6.0f)); }

Real Micro(Real value) { return Store(Pow(10.0f, -6.0f) * value); }

}  // namespace

Real CircuitQ(Real resistance_ohm, Real reactance_ohm) {
  return Store(Ext(resistance_ohm) / reactance_ohm);
}

Real MutualInductance(Real coupling, Real primary_uh, Real secondary_uh) {
  return Store(Sqrt(Ext(primary_uh) * secondary_uh) * coupling);
}

Real CouplingCoefficient(Real mutual, Real primary, Real secondary) {
  const Real m = ScaledDown(mutual);
  const Real l1 = ScaledDown(primary);
  const Real l2 = ScaledDown(secondary);
  return Store(m / Sqrt(Ext(l1) * l2));
}

Real CoilVoltage(Real primary_uf, Real gap_v, Real secondary_uf) {
  const Real primary_f = Micro(primary_uf);
  const Real secondary_f = Micro(secondary_uf);
  return Store(Sqrt(Ext(primary_f) / secondary_f) * gap_v);
}

Real Bandwidth(Real freq_hz, Real q) { return Store(Ext(freq_hz) / q); }

}  // namespace vk
