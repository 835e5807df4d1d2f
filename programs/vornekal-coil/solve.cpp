#include "solve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "coil/constants.h"
#include "coil/resonance.h"
#include "coil/top_load_capacitance.h"
#include "quantity.h"

namespace vk::coil_cli {

namespace {

using namespace vk::coil;

std::string Nanofarads(double c) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g nF", c * 1e9);
  return buffer;
}

// Node i's current: the mean of the segments on either side of it.
std::vector<double> NodeCurrents(const Eigen::VectorXd& segments) {
  const int n = static_cast<int>(segments.size());
  std::vector<double> out(n + 1);
  out[0] = segments(0);
  out[n] = segments(n - 1);
  for (int i = 1; i < n; ++i) out[i] = 0.5 * (segments(i - 1) + segments(i));
  return out;
}

SecondaryResult Secondary(const Scene& scene, const Converged& c) {
  const Mode& m = c.resonance.modes[0];
  SecondaryResult s;
  s.frequency_hz = m.frequency;
  for (size_t k = 1; k < c.resonance.modes.size(); ++k) {
    s.overtones_hz.push_back(c.resonance.modes[k].frequency);
  }
  s.dc_inductance_h =
      SolenoidInductance(scene.winding, RingCount(scene.winding), RingConductor::kRoundWireDc);
  s.les_h = m.les;
  s.ces_f = m.ces;
  const double w = 2 * kPi * m.frequency;
  s.self_capacitance_f = 1.0 / (w * w * s.dc_inductance_h);
  s.segments = c.discretisation.segments;
  s.panels = PanelCount(scene, c.discretisation);
  s.convergence = std::max(c.panel_change, c.segment_change);
  for (int i = 0; i <= s.segments; ++i) {
    s.height_m.push_back(scene.winding.bottom + scene.winding.length * i / s.segments);
    s.voltage.push_back(m.voltage(i));
  }
  s.current = NodeCurrents(m.current);
  return s;
}

// The primary's inductance and coupling, and the tap for the tank (or the
// tank for the tap), at the secondary's fundamental.
PrimaryResult PrimaryOf(const Setup& setup, double frequency) {
  const Primary& primary = *setup.primary;
  const Winding& winding = setup.scene.winding;
  PrimaryResult p;
  static const char* kShapes[] = {"spiral", "helix", "cone"};
  p.kind = kShapes[static_cast<int>(primary.kind)];
  p.turns = primary.turns;
  p.inductance_h = PrimaryInductance(primary, primary.turns);
  p.mutual_h = PrimaryMutual(primary, primary.turns, winding);
  const double ls = SolenoidInductance(winding, RingCount(winding), RingConductor::kRoundWireRf);
  p.coupling = p.mutual_h / std::sqrt(p.inductance_h * ls);
  if (setup.tap) {
    p.tap_turns = *setup.tap;
    p.tap_inductance_h = PrimaryInductance(primary, *setup.tap);
    p.tank_capacitance_f = TuningCapacitance(primary, *setup.tap, frequency);
  } else if (setup.tank) {
    const double tap = TuningTap(primary, *setup.tank, frequency);
    if (tap < 0) {
      throw BadValue("--tank-capacitance: " + Nanofarads(*setup.tank) +
                     " cannot tune the primary to " +
                     std::to_string(static_cast<long>(std::lround(frequency))) +
                     " Hz: even all its turns are too few; it needs at least " +
                     Nanofarads(TuningCapacitance(primary, primary.turns, frequency)));
    }
    p.tap_turns = tap;
    p.tap_inductance_h = PrimaryInductance(primary, tap);
    p.tank_capacitance_f = *setup.tank;
  }
  return p;
}

}  // namespace

Results Solve(const Setup& setup) {
  Results r;
  const Converged c = SolveConverged(setup.scene, 4);
  r.secondary = Secondary(setup.scene, c);

  static const char* kKinds[] = {"none", "sphere", "toroid"};
  const TopLoad& top = setup.scene.top_load;
  r.top_load.kind = kKinds[static_cast<int>(top.kind)];
  r.top_load.isolated_capacitance_f = TopLoadCapacitance(top, false);
  r.top_load.in_situ_capacitance_f = c.resonance.top_load_in_situ;

  if (setup.primary) r.primary = PrimaryOf(setup, r.secondary.frequency_hz);
  if (setup.transformer) {
    const TankCapacitor t = NeonTank(*setup.transformer);
    r.supply = SupplyResult{t.resonant, t.recommended, t.ratio, t.peak_volts};
  }
  if (setup.bank) {
    const BankRequest& q = *setup.bank;
    const double working = q.working_volts ? *q.working_volts : r.supply->peak_voltage_v;
    const double wanted = setup.tank ? *setup.tank : r.supply->recommended_capacitance_f;
    const Bank b = CapacitorBank(q.unit, q.unit_volts, wanted, working, q.safety);
    if (b.series * static_cast<double>(b.parallel) > 1e6) {
      throw BadValue("--bank-unit: the bank would need more than a million units");
    }
    r.bank = BankResult{b.series, b.parallel, b.capacitance, b.rating, q.safety};
  }
  return r;
}

}  // namespace vk::coil_cli
