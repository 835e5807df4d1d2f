/*
 * Turns the flags' texts into a checked Setup, throwing BadValue at the first that cannot be
 * taken. ReadSetup calls the readers in a fixed order because later ones lean on earlier results:
 * the primary is checked against the winding, the room carries the primary, the tap is bounded by
 * the primary's turns, and the bank draws on the tank capacitance and the transformer. Optional
 * groups of flags come back as an empty optional when none of their flags was typed, while an
 * incomplete group is refused.
 */
#include "setup.h"

#include <cmath>

#include "coil/constants.h"
#include "quantity.h"
#include "results.h"

namespace vk::coil_cli {

namespace {

using namespace vk::coil;

constexpr Range kSize{0.0, 50.0};  // m
constexpr Range kHeight{0.0, 1000.0, false};

// A flag that needs another, or that may not come with another.
void Need(bool given, const std::string& flag, const std::string& because) {
  if (!given) throw BadValue(flag + " is needed " + because);
}

// The height of a top load's centre (plane), from --NAME-height or from
// --NAME-gap, the height of its lowest point over the winding's top (a
// negative gap is refused with the heights by FindGeometryProblem); exactly
// one of them. `reach` is how far its lowest point lies below its centre.
double TopLoadHeight(const std::string& name, const std::string& height, const std::string& gap,
                     const Winding& w, double reach) {
  // With the first test refusing both and the next refusing neither, exactly one text is left to
  // read below.
  if (!height.empty() && !gap.empty()) {
    throw BadValue(name + "-height, " + name + "-gap: give one, not both");
  }
  Need(!height.empty() || !gap.empty(), name + "-height or " + name + "-gap", "with " + name);
  if (!height.empty()) {
    return ParseQuantity(name + "-height", height, Dimension::kLength, {0.0, kHeight.max});
  }
  // The gap is measured to the load's lowest point, so half its thickness is added to reach the
  // centre: with the winding's top at 1 m, a reach of 0.05 m and a gap of 0.02 m, the centre lies
  // at 1.07 m. The winding must already hold its base and length when this runs.
  return w.Top() + reach +
         ParseQuantity(name + "-gap", gap, Dimension::kLength, {-kHeight.max, kHeight.max});
}

// The place of a top load that was not given.
void NoTopLoad(const std::string& name, const std::string& height, const std::string& gap) {
  // A place typed without its load is refused rather than dropped, and the message names the flag
  // that was typed, the height first if both were.
  for (const auto& [flag, text] : {std::pair{name + "-height", &height}, {name + "-gap", &gap}}) {
    if (!text->empty()) throw BadValue(flag + ": there is no " + name);
  }
}

// Reads the winding, then the top load, the ground and the form, in that order because the load's
// place is counted from the winding's top and the form borrows the diameter read for the winding.
// Whether a gap placed the load goes back through gap, for later messages to name the right flag.
Scene ReadScene(const Flags& f, bool& gap) {
  Scene s;
  Winding& w = s.winding;
  w.turns = ParseCount("--turns", f.turns, {20, kMostTurns, false});
  const double form = ParseQuantity("--diameter", f.diameter, Dimension::kLength, {0.001, 20});
  w.length = ParseQuantity("--length", f.length, Dimension::kLength, {0.001, kSize.max});
  const double wire = ParseWire("--wire", f.wire);
  // Without insulation the outer diameter is the bare wire's, so the radius and the pitch check
  // below serve both cases.
  double outer = wire;
  if (!f.insulated.empty()) {
    outer = ParseQuantity("--insulated-wire", f.insulated, Dimension::kLength, {5e-6, 0.05});
    // An insulated diameter equal to the wire's is accepted.
    if (outer < wire) throw BadValue("--insulated-wire: it is thinner than --wire");
  }
  // The conductor's radius comes from the bare wire, while the winding's radius runs to the wire's
  // centre and so counts the insulation: a 100 mm form with 0.5 mm wire, 0.6 mm over its
  // insulation, gives 0.25 mm and 50.3 mm.
  w.wire_radius = 0.5 * wire;
  w.radius = 0.5 * (form + outer);
  w.bottom = ParseQuantity("--base-height", f.base_height, Dimension::kLength, kHeight);
  // The pitch is the length over the turns, and the wire may exceed it by up to 5 %: 1000 turns on
  // 0.5 m have a pitch of 0.5 mm, so 0.52 mm passes and 0.53 mm is refused.
  if (outer > 1.05 * w.length / w.turns) {
    throw BadValue(f.insulated.empty()
                       ? "--wire, --turns, --length: the wire is thicker than the winding's pitch"
                       : "--insulated-wire, --turns, --length: the insulated wire is thicker "
                         "than the winding's pitch");
  }
  // The scene holds a single top load, so a sphere read after a toroid would silently replace it.
  if (!f.toroid.empty() && !f.sphere.empty()) {
    throw BadValue("--toroid, --sphere: give one top load, not both");
  }
  if (!f.toroid.empty()) {
    const TwoLengths t = ParseTwoLengths("--toroid", f.toroid, {0.005, kSize.max});
    // Half the second length is the reach from the toroid's centre plane down to its lowest point.
    s.top_load = {TopLoad::Kind::kToroid, t.first, t.second,
                  TopLoadHeight("--toroid", f.toroid_height, f.toroid_gap, w, 0.5 * t.second)};
  } else {
    NoTopLoad("--toroid", f.toroid_height, f.toroid_gap);
  }
  if (!f.sphere.empty()) {
    const double d = ParseQuantity("--sphere", f.sphere, Dimension::kLength, {0.005, kSize.max});
    s.top_load = {TopLoad::Kind::kSphere, d, 0,
                  TopLoadHeight("--sphere", f.sphere_height, f.sphere_gap, w, 0.5 * d)};
  } else {
    NoTopLoad("--sphere", f.sphere_height, f.sphere_gap);
  }
  // One flag is enough for both shapes: NoTopLoad has already refused a gap whose load is absent,
  // so a gap text found here belongs to the load in the scene.
  gap = !f.toroid_gap.empty() || !f.sphere_gap.empty();
  if (f.ground == "metal") {
    // An empty text and "earth" both leave the scene's default ground as it is.
    s.ground = Ground::kMetal;
  } else if (!f.ground.empty() && f.ground != "earth") {
    throw BadValue("--ground: '" + f.ground + "' is not earth or metal");
  }
  // The form, a tube inside the winding from its bottom to its top, at
  // the form's own diameter.
  if (!f.form_permittivity.empty() || !f.form_wall.empty()) {
    // Either flag alone is refused, since the form needs both its permittivity and its wall.
    Need(!f.form_wall.empty(), "--form-wall", "with --form-permittivity");
    Need(!f.form_permittivity.empty(), "--form-permittivity", "with --form-wall");
    s.form.permittivity =
        ParseCount("--form-permittivity", f.form_permittivity, {1.0, 100.0, false});
    s.form.wall = ParseQuantity("--form-wall", f.form_wall, Dimension::kLength, {0.0, kSize.max});
    s.form.outer_radius = 0.5 * form;
  }
  return s;
}

// The room's flags: a wall reaches the ceiling or a height of its own, and a
// strike rail comes with its height.
Room ReadRoom(const Flags& f) {
  Room room;
  // The ceiling is read first because the wall's rules below ask whether there is one.
  if (!f.ceiling.empty()) {
    room.ceiling = ParseQuantity("--ceiling", f.ceiling, Dimension::kLength, kHeight);
  }
  if (f.wall_diameter.empty()) {
    if (!f.wall_height.empty()) throw BadValue("--wall-height: there is no --wall-diameter");
  } else {
    room.wall_diameter =
        ParseQuantity("--wall-diameter", f.wall_diameter, Dimension::kLength, {0.0, 1000.0});
    // These two checks together leave exactly one source for the wall's top. They test the
    // ceiling's value, not its text, so a height of zero counts as no ceiling.
    if (!f.wall_height.empty() && room.ceiling > 0) {
      throw BadValue("--wall-height, --ceiling: the wall reaches the ceiling; give one");
    }
    Need(!f.wall_height.empty() || room.ceiling > 0, "--ceiling or --wall-height",
         "with --wall-diameter, for the wall's top");
    // Under a ceiling the wall's own height keeps its default.
    if (!f.wall_height.empty()) {
      room.wall_height = ParseQuantity("--wall-height", f.wall_height, Dimension::kLength, kHeight);
    }
  }
  if (f.strike_rail.empty()) {
    if (!f.strike_rail_height.empty()) {
      throw BadValue("--strike-rail-height: there is no --strike-rail");
    }
  } else {
    const TwoLengths t = ParseTwoLengths("--strike-rail", f.strike_rail, {1e-4, 1000.0});
    Need(!f.strike_rail_height.empty(), "--strike-rail-height", "with --strike-rail");
    room.strike_rail = {
        t.first, t.second,
        ParseQuantity("--strike-rail-height", f.strike_rail_height, Dimension::kLength, kHeight)};
  }
  return room;
}

// Gives no primary when none of its flags was typed, and otherwise a complete one that has passed
// PrimaryProblem against the secondary's winding, which must therefore have been read before.
std::optional<Primary> ReadPrimary(const Flags& f, const Winding& secondary) {
  // The primary's flags given, for a message that names only those.
  const std::pair<const char*, const std::string*> flags[] = {
      {"--primary-turns", &f.primary_turns},
      {"--primary-inner-diameter", &f.primary_inner},
      {"--primary-spacing", &f.primary_spacing},
      {"--primary-conductor", &f.primary_conductor},
      {"--primary-height", &f.primary_height},
      {"--primary-angle", &f.primary_angle},
      {"--tap", &f.tap}};
  // The list serves both as the test for stray flags and as the start of the message:
  // --primary-turns and --tap without --primary give "--primary-turns, --tap: a primary's flags
  // need ...". Having --tap in it means that no tap gets past this reader without a primary, which
  // ReadSetup relies on.
  std::string given;
  for (const auto& [flag, text] : flags) {
    if (!text->empty()) given += (given.empty() ? "" : ", ") + std::string(flag);
  }
  if (f.primary.empty()) {
    if (!given.empty()) {
      throw BadValue(given + ": a primary's flags need --primary spiral|helix|cone");
    }
    return std::nullopt;
  }
  Primary p;
  if (f.primary == "spiral") {
    p.kind = Primary::Kind::kSpiral;
  } else if (f.primary == "helix") {
    p.kind = Primary::Kind::kHelix;
  } else if (f.primary == "cone") {
    p.kind = Primary::Kind::kCone;
  } else {
    throw BadValue("--primary: '" + f.primary + "' is not spiral, helix or cone");
  }
  const std::string because = "with --primary";
  Need(!f.primary_turns.empty(), "--primary-turns", because);
  Need(!f.primary_inner.empty(), "--primary-inner-diameter", because);
  Need(!f.primary_spacing.empty(), "--primary-spacing", because);
  Need(!f.primary_conductor.empty(), "--primary-conductor", because);
  Need(!f.primary_height.empty(), "--primary-height", because);
  p.turns = ParseCount("--primary-turns", f.primary_turns, {1, 500, false});
  p.inner_radius =
      0.5 * ParseQuantity("--primary-inner-diameter", f.primary_inner, Dimension::kLength, kSize);
  p.spacing = ParseQuantity("--primary-spacing", f.primary_spacing, Dimension::kLength, {0, 1});
  p.conductor_diameter = ParseWire("--primary-conductor", f.primary_conductor);
  p.height = ParseQuantity("--primary-height", f.primary_height, Dimension::kLength, kHeight);
  // The angle is required for a cone and refused for the other shapes, where it would have no
  // effect. Its upper bound stays just short of a right angle.
  if (p.kind == Primary::Kind::kCone) {
    Need(!f.primary_angle.empty(), "--primary-angle", "with --primary cone");
    p.angle =
        ParseQuantity("--primary-angle", f.primary_angle, Dimension::kAngle, {0.0, kPi / 2 - 1e-9});
  } else if (!f.primary_angle.empty()) {
    throw BadValue("--primary-angle: only a cone has an angle");
  }
  // Runs last, once every field is set, because it judges the dimensions together. It returns only
  // a text, empty when all is well, so the message names the four flags that may share the fault.
  if (const std::string problem = PrimaryProblem(p, secondary); !problem.empty()) {
    throw BadValue(
        "--primary-inner-diameter, --primary-spacing, --primary-conductor, "
        "--primary-height: " +
        problem);
  }
  return p;
}

std::optional<NeonTransformer> ReadTransformer(const Flags& f) {
  // One typed flag makes all three necessary; with none, the supply is left out of the results.
  if (f.nst_voltage.empty() && f.nst_current.empty() && f.line_frequency.empty()) {
    return std::nullopt;
  }
  const std::string because = "with the other neon-sign transformer flags";
  Need(!f.nst_voltage.empty(), "--nst-voltage", because);
  Need(!f.nst_current.empty(), "--nst-current", because);
  Need(!f.line_frequency.empty(), "--line-frequency", because);
  // From a volt and a microampere, the capacitances stay within a double's
  // normal numbers.
  return NeonTransformer{
      ParseQuantity("--nst-voltage", f.nst_voltage, Dimension::kVoltage, {1, 1e6, false}),
      ParseQuantity("--nst-current", f.nst_current, Dimension::kCurrent, {1e-6, 100, false}),
      ParseQuantity("--line-frequency", f.line_frequency, Dimension::kFrequency, {1, 1000, false})};
}

// What the bank's flags ask for, before it is sized. An empty working voltage means that the
// transformer's peak is to be used.
struct BankRequest {
  double unit = 0;        // F
  double unit_volts = 0;  // V
  std::optional<double> working_volts;
  double safety = 2;
};

// A bank needs its unit, and a capacitance and a working voltage from the
// tank or the transformer.
std::optional<BankRequest> ReadBank(const Flags& f, bool tank, bool transformer) {
  if (f.bank_unit.empty() && f.bank_unit_voltage.empty() && f.working_voltage.empty()) {
    // A safety factor does not ask for a bank by itself, so alone it is refused instead of being
    // ignored.
    if (!f.safety.empty()) {
      throw BadValue("--safety-factor: there is no capacitor bank (--bank-unit)");
    }
    return std::nullopt;
  }
  const std::string because = "for a capacitor bank";
  Need(!f.bank_unit.empty(), "--bank-unit", because);
  Need(!f.bank_unit_voltage.empty(), "--bank-unit-voltage", because);
  // This check and the next are what let SizeBank dereference the transformer: where the tank
  // capacitance or the working voltage is absent, a transformer is present. A typed tap does not
  // count as a tank, because its capacitance is known only after the solve.
  Need(tank || transformer, "--tank-capacitance or the neon-sign transformer's flags", because);
  Need(!f.working_voltage.empty() || transformer,
       "--working-voltage or the neon-sign transformer's flags", because);
  BankRequest bank;
  bank.unit = ParseQuantity("--bank-unit", f.bank_unit, Dimension::kCapacitance, {0, 1});
  bank.unit_volts =
      ParseQuantity("--bank-unit-voltage", f.bank_unit_voltage, Dimension::kVoltage, {0, 1e6});
  if (!f.working_voltage.empty()) {
    bank.working_volts =
        ParseQuantity("--working-voltage", f.working_voltage, Dimension::kVoltage, {0, 1e7});
  }
  if (!f.safety.empty()) bank.safety = ParseCount("--safety-factor", f.safety, {1.0, 20.0, false});
  return bank;
}

// The bank for the tank capacitance (or the transformer's recommended one)
// at the working voltage (or the transformer's peak), refused where it
// would take more than a million units, naming what asks for them.
Bank SizeBank(const BankRequest& q, std::optional<double> tank,
              const std::optional<NeonTransformer>& transformer) {
  // The two fallbacks are independent: a typed working voltage may go with the transformer's
  // recommended capacitance, and a typed tank capacitance with its peak voltage.
  const double working = q.working_volts ? *q.working_volts : NeonTank(*transformer).peak_volts;
  const double wanted = tank ? *tank : NeonTank(*transformer).recommended;
  if (const std::optional<Bank> bank =
          CapacitorBank(q.unit, q.unit_volts, wanted, working, q.safety)) {
    return *bank;
  }
  // Sizing failed, so the counts are worked out again as doubles, which can hold numbers too large
  // for a Bank, only to word the refusal.
  const BankCounts n = CapacitorBankCounts(q.unit, q.unit_volts, wanted, working, q.safety);
  // A count past a double's range is shown as what it is.
  const auto many = [](double count) {
    return std::isfinite(count) ? Plain(count, "%.3g") : std::string("beyond counting");
  };
  const std::string units = ": more than a million units";
  // Written as a negated comparison so that a count that is not a number also ends here. Units of
  // 1 V asked to hold 1 MV with a safety factor of 2 need two million in series, so the unit's
  // voltage is at fault whatever its capacitance.
  if (!(n.series <= kMostBankUnits)) {
    throw BadValue("--bank-unit-voltage: units of " + Si(q.unit_volts, "V") + " would take " +
                   many(n.series) + " in series to hold " + Si(q.safety * working, "V") +
                   " (the working voltage times the safety factor)" + units);
  }
  // Here a single string is within the limit, and it is the number of parallel strings that takes
  // the bank past it, so the unit's capacitance is named.
  throw BadValue("--bank-unit: units of " + Si(q.unit, "F") + " would take " + many(n.parallel) +
                 " strings of " + Plain(n.series, "%g") + " in parallel to make " +
                 Si(wanted, "F") + units);
}

}  // namespace

// Gives string literals, which the caller may keep. The top load's part and kNone both leave the
// switch for the end, where a load that is not a toroid gets the sphere's flags; a caller should
// therefore pass a part that is really at fault.
const char* GeometryFlags(GeometryProblem::Part part, const TopLoad& top_load, bool gap) {
  switch (part) {
    case GeometryProblem::Part::kBase:
      return "--base-height";
    case GeometryProblem::Part::kTurns:
      return "--turns";
    case GeometryProblem::Part::kPitch:
      return "--turns, --length, --wire";
    case GeometryProblem::Part::kWire:
      return "--wire, --diameter";
    case GeometryProblem::Part::kShape:
      return "--length, --diameter";
    case GeometryProblem::Part::kCeiling:
      return "--ceiling";
    case GeometryProblem::Part::kFormWall:
      return "--form-wall, --diameter";
    case GeometryProblem::Part::kWall:
      return "--wall-diameter";
    case GeometryProblem::Part::kWallHeight:
      return "--wall-height";
    case GeometryProblem::Part::kStrikeRail:
      return "--strike-rail, --strike-rail-height";
    case GeometryProblem::Part::kTopLoad:
    case GeometryProblem::Part::kNone:
      break;
  }
  if (top_load.kind == TopLoad::Kind::kToroid) {
    return gap ? "--toroid, --toroid-gap" : "--toroid, --toroid-height";
  }
  return gap ? "--sphere, --sphere-gap" : "--sphere, --sphere-height";
}

namespace {

// Needs top_load_gap already set, since the message names the gap or the height flag by it.
void RefuseGeometry(const Setup& s) {
  if (const GeometryProblem problem = FindGeometryProblem(s.scene)) {
    throw BadValue(std::string(GeometryFlags(problem.part, s.scene.top_load, s.top_load_gap)) +
                   ": " + problem.message);
  }
}

}  // namespace

// Fills the Setup step by step and cross-checks flags that depend on one another. Values not
// typed, such as the safety factor and the tolerance, keep the defaults of the struct.
Setup ReadSetup(const Flags& f) {
  Setup s;
  s.scene = ReadScene(f, s.top_load_gap);
  // The winding and its top load are refused before the primary that
  // stands beside them, the primary before the room about them all.
  RefuseGeometry(s);
  s.primary = ReadPrimary(f, s.scene.winding);
  s.scene.room = ReadRoom(f);
  // Must follow ReadRoom, whose result replaces the whole room, and come before the second check,
  // so that the check sees the primary in its place.
  s.scene.room.primary = s.primary;
  RefuseGeometry(s);
  if (!f.tank.empty()) {
    s.tank = ParseQuantity("--tank-capacitance", f.tank, Dimension::kCapacitance, {0, 1});
  }
  if (!f.tap.empty()) {
    // The tap and the tank capacitance determine each other at the fundamental, so PrimaryOf works
    // out whichever was not given.
    if (s.tank) throw BadValue("--tap, --tank-capacitance: give one, the other follows");
    // The primary is present here, as ReadPrimary refuses a tap without one. The tap may not lie
    // beyond the last turn.
    s.tap = ParseCount("--tap", f.tap, {kLeastTap, s.primary->turns, false});
  }
  // Typed in percent and kept as a fraction: 0.5 becomes 0.005, and the upper bound of 10 becomes
  // 0.1.
  if (!f.tolerance.empty())
    s.tolerance = ParsePercent("--tolerance", f.tolerance, {0.0, 10.0}) / 100;
  // Read before the bank, which may take its capacitance or its voltage from the transformer.
  s.transformer = ReadTransformer(f);
  if (const std::optional<BankRequest> bank =
          ReadBank(f, s.tank.has_value(), s.transformer.has_value())) {
    s.bank = SizeBank(*bank, s.tank, s.transformer);
    s.safety = bank->safety;
  }
  // Checked last because only now is it known whether a bank uses the capacitance; with neither a
  // primary nor a bank it would change nothing.
  if (s.tank && !s.primary && !s.bank) {
    throw BadValue("--tank-capacitance: it tunes a --primary or sizes a bank (--bank-unit)");
  }
  return s;
}

}  // namespace vk::coil_cli
