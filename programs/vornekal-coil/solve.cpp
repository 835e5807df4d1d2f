/*
 * Runs the field solves for a checked Setup and gathers their figures into Results. Solve first
 * refuses what cannot work, then solves the whole scene and, where there is a top load, the same
 * coil without it, because the load's effective capacitance comes from the shift between the two
 * fundamentals. Only when both solves are final does it fill in the secondary, and from the
 * secondary's frequency the primary's tuning. The supply and the bank need no field solve.
 */
#include "solve.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
  // Both the primary and the tank must be set, as the callers ensure. The least capacitance is the
  // one at full turns, since more inductance needs less of it: at 200 kHz, 100 uH resonates with
  // about 6.3 nF.
  const Primary& primary = *setup.primary;
  throw BadValue("--tank-capacitance: " + Si(*setup.tank, "F") + " cannot tune the primary to " +
                 about + Si(frequency, "Hz") + ": even all its " + Plain(primary.turns, "%g") +
                 " turns are too few; it needs at least " +
                 Si(TuningCapacitance(primary, primary.turns, frequency, setup.scene.ground), "F"));
}

SecondaryResult Secondary(const Scene& scene, const Converged& c, double tolerance) {
  // The first mode is the fundamental, and the modes after it are the overtones.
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
  // For a fundamental of 200 kHz and a DC inductance of 50 mH this gives about 12.7 pF.
  s.self_capacitance_f = 1.0 / (w * w * s.dc_inductance_h);
  s.segments = c.discretisation.segments;
  s.panels = PanelCount(scene, c.discretisation);
  const coil::Convergence& e = c.convergence;
  s.convergence.tolerance = tolerance;
  s.convergence.frequency = e.frequencies[0];
  s.convergence.overtones.assign(e.frequencies.begin() + 1, e.frequencies.end());
  s.convergence.les = e.les;
  s.convergence.ces = e.ces;
  // The frequency enters squared, so its relative error counts twice: 0.1 % there is 0.2 % here.
  s.convergence.self_capacitance = 2 * e.frequencies[0];  // 1 / (w^2 L_dc)
  s.convergence.profile = e.profile;
  s.converged = c.converged;
  // There is one node more than segments. Four segments on a 0.5 m winding that starts at 0.3 m
  // give heights of 0.3, 0.425, 0.55, 0.675 and 0.8 m.
  for (int i = 0; i <= s.segments; ++i) {
    s.height_m.push_back(scene.winding.bottom + scene.winding.length * i / s.segments);
    s.voltage.push_back(m.voltage(i));
  }
  const Eigen::VectorXd current = NodeCurrents(m);
  s.current.assign(current.begin(), current.end());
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
  // The names are picked by the enum's value, so their order must follow that of Primary::Kind.
  p.kind = kShapes[static_cast<int>(primary.kind)];
  p.turns = primary.turns;
  p.inductance_h = PrimaryInductance(primary, primary.turns, ground);
  p.mutual_h = PrimaryMutual(primary, primary.turns, winding, ground);
  // The coupling uses the winding's RF inductance, not the DC one reported for the secondary. With
  // 100 uH, 50 mH and a mutual inductance of 0.4 mH it comes to about 0.18.
  const double ls =
      SolenoidInductance(winding, RingCount(winding), RingConductor::kRoundWireRf, ground);
  p.coupling = p.mutual_h / std::sqrt(p.inductance_h * ls);
  // ReadSetup admits at most one of the two; with neither, the tap and tank figures stay empty.
  if (setup.tap) {
    p.tap_turns = *setup.tap;
    p.tap_inductance_h = PrimaryInductance(primary, *setup.tap, ground);
    p.tank_capacitance_f = TuningCapacitance(primary, *setup.tap, frequency, ground);
  } else if (setup.tank) {
    const double tap = TuningTap(primary, *setup.tank, frequency, ground);
    // A negative tap means that no tap tunes. This can still happen after the early check in
    // Solve, which lets a tank near the limit through.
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
  // The wall's top is reported only where there is a wall.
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
    // The check uses 1.1 times the estimate. The capacitance needed falls with the square of the
    // frequency, so only a tank below about 83 % of what the estimate itself calls for is refused
    // here; PrimaryOf settles the rest.
    const double estimate = CoarseFundamental(setup.scene);
    if (*setup.tank < TuningCapacitance(*setup.primary, setup.primary->turns,
                                        kEstimateMargin * estimate, setup.scene.ground)) {
      CannotTune(setup, estimate, "about ");
    }
  }
  Results r;
  r.room = RoomOf(setup.scene.room);
  r.room.ground = setup.scene.ground == Ground::kMetal ? "metal" : "earth";
  Converged c = SolveConverged(setup.scene, 4, setup.tolerance);
  // Checked before the bare coil is solved, so an implausible scene costs no further solves.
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

  // The same winding on the same base in the same room, bare: the
  // reference of the top load's shift, its fundamental alone refined.
  const TopLoad& top = setup.scene.top_load;
  // Stays empty for a bare coil, and its presence later decides whether top load figures are
  // reported.
  std::optional<Converged> bare;
  double effective_error = 0;
  if (top.kind != TopLoad::Kind::kNone) {
    Scene winding = setup.scene;
    winding.top_load = {};
    const double tolerance = setup.tolerance;
    bare = SolveConverged(winding, 1, tolerance, {}, Refined::kFrequencies);
    // Captures by reference, so calling it again after a solve is replaced reads the new
    // frequencies and errors.
    const auto error = [&] {
      return EffectiveTopLoadCapacitanceError(
          bare->resonance.modes[0].frequency, bare->convergence.frequencies[0],
          c.resonance.modes[0].frequency, c.convergence.frequencies[0]);
    };
    effective_error = error();
    // A top load that adds little to the coil leaves a small difference of
    // two large capacitances: each fundamental whose part of the error is
    // more than half the tolerance is refined again to that half.
    if (effective_error >= tolerance) {
      // The capacitance goes as 1/f_loaded^2 - 1/f_bare^2, so a frequency's error is magnified
      // when the two lie close. With 300 kHz bare, 291 kHz loaded and a tolerance of 0.002, the
      // ratio is 0.941, and the loaded frequency may be off by about 0.00003 to use up half the
      // tolerance.
      const double ratio =
          std::pow(c.resonance.modes[0].frequency / bare->resonance.modes[0].frequency, 2);
      const double loaded_share = tolerance * std::abs(1 - ratio) / 4;
      const double bare_share = loaded_share / ratio;
      if (c.convergence.frequencies[0] >= loaded_share) {
        c = SolveConverged(setup.scene, 4, tolerance, {}, Refined::kEveryFigure, loaded_share);
      }
      // The bare solve has only its frequency to refine, so its share simply becomes its
      // tolerance.
      if (bare->convergence.frequencies[0] >= bare_share) {
        bare = SolveConverged(winding, 1, bare_share, {}, Refined::kFrequencies);
      }
      effective_error = error();
    }
  }

  // Follows any second refinement, so that the figures and their errors come from the final solve.
  r.secondary = Secondary(setup.scene, c, setup.tolerance);
  if (bare) {
    TopLoadResult t;
    t.kind = top.kind == TopLoad::Kind::kSphere ? "sphere" : "toroid";
    t.isolated_capacitance_f = TopLoadCapacitance(top, false);
    t.room_capacitance_f = TopLoadCapacitance(top, true, 1e-4, setup.scene.room);
    // Takes the DC inductance and the frequency already stored in the secondary, which must be
    // filled first.
    t.effective_capacitance_f = EffectiveTopLoadCapacitance(
        r.secondary.dc_inductance_h, bare->resonance.modes[0].frequency, r.secondary.frequency_hz);
    t.grounded_winding_capacitance_f = c.resonance.top_load_grounded_winding;
    r.top_load = t;
    r.secondary.convergence.effective_capacitance = effective_error;
    r.secondary.convergence.grounded_winding_capacitance = c.convergence.top_load_grounded_winding;
    // The refined solves alone do not settle this: the difference between them must also be within
    // the tolerance.
    r.secondary.converged = r.secondary.converged && effective_error < setup.tolerance;
  }

  // Uses the refined fundamental, and may still refuse the tank capacitance at this late point.
  if (setup.primary) r.primary = PrimaryOf(setup, r.secondary.frequency_hz);
  if (setup.transformer) {
    const TankCapacitor t = NeonTank(*setup.transformer);
    // Filled by position, like the bank below, so both depend on the order of the fields in
    // results.h.
    r.supply = SupplyResult{t.resonant, t.recommended, t.ratio, t.peak_volts};
  }
  if (setup.bank) {
    const Bank& b = *setup.bank;
    r.bank = BankResult{b.series, b.parallel, b.capacitance, b.rating, setup.safety};
  }
  return r;
}

}  // namespace vk::coil_cli
