#include "solve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coil/constants.h"
#include "coil/resonance.h"
#include "coil/top_load_capacitance.h"
#include "quantity.h"

namespace vk::coil_cli {

namespace {

using namespace vk::coil;

// The margin over the coarsest estimate of the fundamental within which a
// tank capacitance is checked only after the solve: the refinement has
// moved that estimate by 0.33 % at most.
constexpr double kEstimateMargin = 1.1;

// Refuses the tank capacitance, which even all the primary's turns cannot
// tune to `frequency` (`about` the fundamental, or the fundamental).
[[noreturn]] void CannotTune(const Setup& setup, double frequency, const std::string& about) {
  const Primary& primary = *setup.primary;
  throw BadValue("--tank-capacitance: " + Si(*setup.tank, "F") + " cannot tune the primary to " +
                 about + Si(frequency, "Hz") + ": even all its " + Plain(primary.turns, "%g") +
                 " turns are too few; it needs at least " +
                 Si(TuningCapacitance(primary, primary.turns, frequency, setup.scene.ground), "F"));
}

// The wire's current at each node, where the segments beside it end: at
// the base the base current (1), between two segments their
// mean (the node's charge shared evenly between them), and at the top the
// current into the top load (0 without one), where the top segment's
// current has charged the band's share of the top node.
std::vector<double> NodeCurrents(const Mode& m) {
  const int n = static_cast<int>(m.current.size());
  std::vector<double> out(n + 1);
  out[0] = 1.0;
  out[n] = m.top_current;
  for (int i = 1; i < n; ++i) out[i] = 0.5 * (m.current(i - 1) + m.current(i));
  return out;
}

SecondaryResult Secondary(const Scene& scene, const Converged& c) {
  const Mode& m = c.resonance.modes[0];
  SecondaryResult s;
  s.frequency_hz = m.frequency;
  for (size_t k = 1; k < c.resonance.modes.size(); ++k) {
    s.overtones_hz.push_back(c.resonance.modes[k].frequency);
  }
  s.dc_inductance_h = SolenoidInductance(scene.winding, RingCount(scene.winding),
                                         RingConductor::kRoundWireDc, scene.ground);
  s.les_h = m.les;
  s.ces_f = m.ces;
  const double w = 2 * kPi * m.frequency;
  s.self_capacitance_f = 1.0 / (w * w * s.dc_inductance_h);
  s.segments = c.discretisation.segments;
  s.panels = PanelCount(scene, c.discretisation);
  s.convergence = std::max(c.panel_change, c.segment_change);
  s.converged = c.converged;
  for (int i = 0; i <= s.segments; ++i) {
    s.height_m.push_back(scene.winding.bottom + scene.winding.length * i / s.segments);
    s.voltage.push_back(m.voltage(i));
  }
  s.current = NodeCurrents(m);
  if (scene.form.Present()) s.form = FormResult{scene.form.permittivity, scene.form.wall};
  return s;
}

// The primary's inductance and coupling, and the tap for the tank (or the
// tank for the tap), at the secondary's fundamental.
PrimaryResult PrimaryOf(const Setup& setup, double frequency) {
  const Primary& primary = *setup.primary;
  const Winding& winding = setup.scene.winding;
  const Ground ground = setup.scene.ground;
  PrimaryResult p;
  static const char* kShapes[] = {"spiral", "helix", "cone"};
  p.kind = kShapes[static_cast<int>(primary.kind)];
  p.turns = primary.turns;
  p.inductance_h = PrimaryInductance(primary, primary.turns, ground);
  p.mutual_h = PrimaryMutual(primary, primary.turns, winding, ground);
  const double ls =
      SolenoidInductance(winding, RingCount(winding), RingConductor::kRoundWireRf, ground);
  p.coupling = p.mutual_h / std::sqrt(p.inductance_h * ls);
  if (setup.tap) {
    p.tap_turns = *setup.tap;
    p.tap_inductance_h = PrimaryInductance(primary, *setup.tap, ground);
    p.tank_capacitance_f = TuningCapacitance(primary, *setup.tap, frequency, ground);
  } else if (setup.tank) {
    const double tap = TuningTap(primary, *setup.tank, frequency, ground);
    if (tap < 0) CannotTune(setup, frequency, "");
    if (tap < kLeastTap) {
      throw BadValue("--tank-capacitance: " + Si(*setup.tank, "F") + " tunes the primary to " +
                     Si(frequency, "Hz") + " at " + Plain(tap, "%.3g") +
                     " turns, less than the least tap of " + Plain(kLeastTap, "%g") +
                     " turns; it needs at most " +
                     Si(TuningCapacitance(primary, kLeastTap, frequency, ground), "F"));
    }
    p.tap_turns = tap;
    p.tap_inductance_h = PrimaryInductance(primary, tap, ground);
    p.tank_capacitance_f = *setup.tank;
  }
  return p;
}

RoomResult RoomOf(const Room& room) {
  RoomResult out;
  out.ceiling_m = room.ceiling;
  if (room.wall_diameter > 0) {
    out.wall_diameter_m = room.wall_diameter;
    out.wall_height_m = room.WallTop();
  }
  if (const StrikeRail& rail = room.strike_rail; rail.diameter > 0) {
    out.strike_rail = RoomResult::StrikeRail{rail.diameter, rail.tube_diameter, rail.height};
  }
  if (room.primary) {
    out.primary_rings = static_cast<int>(PrimaryRings(*room.primary, room.primary->turns).size());
  }
  return out;
}

}  // namespace

Results Solve(const Setup& setup) {
  // A tank that the coarsest estimate of the fundamental already rules out
  // is refused before the refinement's solves.
  if (setup.primary && setup.tank) {
    const double estimate = CoarseFundamental(setup.scene);
    if (*setup.tank < TuningCapacitance(*setup.primary, setup.primary->turns,
                                        kEstimateMargin * estimate, setup.scene.ground)) {
      CannotTune(setup, estimate, "about ");
    }
  }
  Results r;
  r.room = RoomOf(setup.scene.room);
  r.room.ground = setup.scene.ground == Ground::kMetal ? "metal" : "earth";
  const Converged c = SolveConverged(setup.scene, 4);
  if (const std::string why = ImplausibleSolution(setup.scene, c); !why.empty()) {
    const TopLoad& top = setup.scene.top_load;
    throw NoResult(
        "no result for this geometry: " + why + ", which no coil shows: " +
        (top.kind == TopLoad::Kind::kNone
             ? "the winding is beyond what the solver models"
             : std::string("a top load in or against the winding is the likely "
                           "cause (") +
                   GeometryFlags(GeometryProblem::Part::kTopLoad, top, setup.top_load_gap) + ")"));
  }
  r.secondary = Secondary(setup.scene, c);

  if (const TopLoad& top = setup.scene.top_load; top.kind != TopLoad::Kind::kNone) {
    // The same winding on the same base in the same room, bare: the reference
    // of the shift.
    Scene bare = setup.scene;
    bare.top_load = {};
    const double bare_frequency = SolveConverged(bare, 1).resonance.modes[0].frequency;
    TopLoadResult t;
    t.kind = top.kind == TopLoad::Kind::kSphere ? "sphere" : "toroid";
    t.isolated_capacitance_f = TopLoadCapacitance(top, false);
    t.room_capacitance_f = TopLoadCapacitance(top, true, 1e-4, setup.scene.room);
    t.effective_capacitance_f = EffectiveTopLoadCapacitance(
        r.secondary.dc_inductance_h, bare_frequency, r.secondary.frequency_hz);
    t.grounded_winding_capacitance_f = c.resonance.top_load_grounded_winding;
    r.top_load = t;
  }

  if (setup.primary) r.primary = PrimaryOf(setup, r.secondary.frequency_hz);
  if (setup.transformer) {
    const TankCapacitor t = NeonTank(*setup.transformer);
    r.supply = SupplyResult{t.resonant, t.recommended, t.ratio, t.peak_volts};
  }
  if (setup.bank) {
    const Bank& b = *setup.bank;
    r.bank = BankResult{b.series, b.parallel, b.capacitance, b.rating, setup.safety};
  }
  return r;
}

}  // namespace vk::coil_cli
