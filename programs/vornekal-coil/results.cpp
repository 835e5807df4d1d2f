/*
 * Turns a finished Results into text, as an aligned table for reading or as JSON for programs.
 * Table and Json walk the same structure in much the same order and leave out the optional parts
 * that are not set. Si, Plain and Row do the table's formatting, with rounding, while Json passes
 * the numbers on unrounded in base SI units. LargestError boils the convergence figures down to
 * one name and value, which Table prints and AllFinite tests. Nothing is changed or kept between
 * calls, and neither writer calls AllFinite, so checking the numbers first is up to the caller.
 */
#include "results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace vk::coil_cli {

// Five significant digits and an SI prefix: 94.456 mH.
std::string Si(double v, const char* unit) {
  // The order matters, largest first, because the loop takes the first prefix that fits.
  static const struct {
    double scale;
    const char* prefix;
  } kPrefixes[] = {{1e6, "M"},  {1e3, "k"},  {1.0, ""},    {1e-3, "m"},
                   {1e-6, "u"}, {1e-9, "n"}, {1e-12, "p"}, {1e-15, "f"}};
  for (const auto& p : kPrefixes) {
    // The factor moves a value up a prefix when five digits would round it there: 999.996 Hz is
    // shown as "1 kHz" instead of "1000 Hz". The last row takes whatever is left, so zero farads
    // comes out as "0 fF".
    if (std::abs(v) >= p.scale * 0.99999 || p.scale == 1e-15) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.5g %s%s", v / p.scale, p.prefix, unit);
      return buffer;
    }
  }
  return "";
}

// format must hold exactly one conversion, for a double; callers put the unit in it too, as in
// "%.4g m". The result is cut at 63 characters.
std::string Plain(double v, const char* format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

namespace {

// Names are padded to 34 characters so that the values line up; a longer name pushes its value to
// the right. The whole row, newline included, has to fit in 159 characters or its end is cut off.
void Row(std::string& out, const std::string& name, const std::string& value) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "  %-34s %s\n", name.c_str(), value.c_str());
  out += buffer;
}

// An empty list counts as finite, so a coil without overtones does not fail AllFinite.
bool Finite(const std::vector<double>& v) {
  for (double x : v) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

// What stands about the coil, one item a row under the first's "Room".
void RoomRows(std::string& out, const RoomResult& room) {
  std::vector<std::string> items;
  // A size of zero stands for "not there"; Json uses the same test, so both outputs list the same
  // things.
  if (room.ceiling_m > 0)
    items.push_back("grounded ceiling " + Plain(room.ceiling_m, "%.4g m") + " up");
  if (room.wall_diameter_m > 0) {
    items.push_back("grounded wall " + Plain(room.wall_diameter_m, "%.4g m") + " across, " +
                    Plain(room.wall_height_m, "%.4g m") + " high");
  }
  if (room.strike_rail) {
    items.push_back("strike rail " + Plain(room.strike_rail->diameter_m, "%.4g m") + " x " +
                    Plain(room.strike_rail->tube_m, "%.4g m") + ", " +
                    Plain(room.strike_rail->height_m, "%.4g m") + " up");
  }
  if (room.primary_rings > 0) {
    items.push_back("the primary's " + std::to_string(room.primary_rings) + " turns, grounded");
  }
  // Later rows have an empty name, which Row still pads, so their values stay in the column. With
  // no items nothing is printed.
  for (size_t i = 0; i < items.size(); ++i) Row(out, i == 0 ? "Room" : "", items[i]);
}

// The top load alone in what of the room holds it alone (RoomResult).
const char* RoomAloneLabel(const RoomResult& room) {
  // Only the wall and the ceiling choose the label; a strike rail or grounded primary turns leave
  // it as it is.
  if (room.wall_diameter_m > 0) {
    return room.ceiling_m > 0 ? "Alone in ground, ceiling and wall" : "Alone in ground and wall";
  }
  return room.ceiling_m > 0 ? "Between ground and ceiling alone" : "Over the ground plane alone";
}

}  // namespace

// Absent parts do not count against the result: whole sections are skipped, and an unset optional
// number is tested as 0. A new computed number has to be added here by hand to be covered.
bool AllFinite(const Results& r) {
  const SecondaryResult& s = r.secondary;
  bool ok = Finite({s.frequency_hz, s.dc_inductance_h, s.les_h, s.ces_f, s.self_capacitance_f,
                    LargestError(s.convergence).second}) &&
            Finite(s.overtones_hz) && Finite(s.voltage) && Finite(s.current) && Finite(s.height_m);
  if (r.top_load) {
    const TopLoadResult& t = *r.top_load;
    ok = ok && Finite({t.isolated_capacitance_f, t.room_capacitance_f, t.effective_capacitance_f,
                       t.grounded_winding_capacitance_f});
  }
  if (r.primary) {
    const PrimaryResult& p = *r.primary;
    ok = ok && Finite({p.inductance_h, p.mutual_h, p.coupling, p.tap_turns.value_or(0),
                       p.tap_inductance_h.value_or(0), p.tank_capacitance_f.value_or(0)});
  }
  if (r.supply) {
    ok = ok && Finite({r.supply->resonant_capacitance_f, r.supply->recommended_capacitance_f,
                       r.supply->peak_voltage_v});
  }
  if (r.bank) ok = ok && Finite({r.bank->capacitance_f, r.bank->rating_v});
  return ok;
}

// Builds the report section by section in a fixed order. The secondary, top load and profile
// headings are printed for any coil; the primary, transformer and bank only when they are set.
std::string Table(const Results& r) {
  std::string out = "Secondary\n";
  const SecondaryResult& s = r.secondary;
  Row(out, "In-situ fundamental", Si(s.frequency_hz, "Hz"));
  std::string overtones;
  // The separator is empty while the string is, so commas stand only between values.
  for (double f : s.overtones_hz) overtones += (overtones.empty() ? "" : ", ") + Si(f, "Hz");
  Row(out, "Overtones", overtones);
  Row(out, r.room.ground == "metal" ? "DC inductance over the metal" : "DC inductance",
      Si(s.dc_inductance_h, "H"));
  Row(out, "Equivalent series inductance Les", Si(s.les_h, "H"));
  Row(out, "Equivalent shunt capacitance Ces", Si(s.ces_f, "F"));
  Row(out, "Self-capacitance 1/(w^2 Ldc)", Si(s.self_capacitance_f, "F"));
  // The convergence figure is a fraction and is printed in per cent: 0.00123 becomes "0.123 %".
  // Its wording follows the converged flag and does not compare the figure with the tolerance.
  Row(out, "Segments, panels",
      std::to_string(s.segments) + ", " + std::to_string(s.panels) +
          (s.converged ? " (converged to " : " (not converged: moved ") +
          Plain(LargestError(s.convergence).second * 100, "%.3f") + " %)");
  Row(out, "Ground plane",
      r.room.ground == "metal" ? "metal sheet (image currents too)" : "earth (no image currents)");
  if (s.form) {
    Row(out, "Coil form (dielectric)",
        "permittivity " + Plain(s.form->permittivity, "%g") + ", wall " +
            Plain(s.form->wall_m * 1000, "%.4g mm"));
  }
  RoomRows(out, r.room);
  out += "\nTop load\n";
  // This row is printed even without a top load, so the section is never an empty heading.
  Row(out, "Kind", r.top_load ? r.top_load->kind : "none");
  if (r.top_load) {
    const TopLoadResult& t = *r.top_load;
    Row(out, "Isolated capacitance", Si(t.isolated_capacitance_f, "F"));
    Row(out, RoomAloneLabel(r.room), Si(t.room_capacitance_f, "F"));
    Row(out, "In-situ capacitance (effective)", Si(t.effective_capacitance_f, "F"));
    Row(out, "With the winding grounded", Si(t.grounded_winding_capacitance_f, "F"));
  }
  out += "\nAlong the coil (fundamental)\n";
  out += "  height above ground   voltage / top   current / base\n";
  // Nine rows, base to top.
  const int n = static_cast<int>(s.height_m.size()) - 1;
  // No real index is -1, so the first row is not taken for a repeat.
  int last = -1;
  for (int k = 0; k <= 8; ++k) {
    // Spreads the rows evenly over the points, ends included: k = 0 gives 0 and k = 8 gives n. The
    // division is done in double so that it rounds to the nearest point: with n = 20, k = 1 gives
    // 2.5 and so point 3, where integer division would give 2.
    const int i = static_cast<int>(std::lround(static_cast<double>(k) * n / 8));
    // With fewer than nine points neighbouring rows land on the same one. For n = 4 the indices
    // run 0, 1, 1, 2, 2, 3, 3, 4, 4, and five rows are printed.
    if (i == last) continue;
    last = i;
    // The widths match the heading above: 21 characters for the height with its indent and unit,
    // then 16 and 17. Change them together.
    out += "  " + Plain(s.height_m[i], "%17.4f m") + Plain(s.voltage[i], "%16.4f") +
           Plain(s.current[i], "%17.4f") + "\n";
  }
  if (r.primary) {
    const PrimaryResult& p = *r.primary;
    out += "\nPrimary (" + p.kind + ")\n";
    Row(out, "Inductance, all " + Plain(p.turns, "%g") + " turns", Si(p.inductance_h, "H"));
    Row(out, "Mutual inductance", Si(p.mutual_h, "H"));
    Row(out, "Coupling coefficient k", Plain(p.coupling, "%.4f"));
    // The tap and the tank capacitance are separate optionals, so any of these three rows can be
    // missing without the others.
    if (p.tap_turns) Row(out, "Tap that tunes", Plain(*p.tap_turns, "%.3f turns"));
    if (p.tap_inductance_h) Row(out, "Inductance at the tap", Si(*p.tap_inductance_h, "H"));
    if (p.tank_capacitance_f) Row(out, "Tank capacitance", Si(*p.tank_capacitance_f, "F"));
  }
  if (r.supply) {
    out += "\nNeon-sign transformer\n";
    Row(out, "Line-resonant capacitance", Si(r.supply->resonant_capacitance_f, "F"));
    // The ratio is printed as a multiplier after the value: 1.5 shows as "(1.50 x)".
    Row(out, "Recommended (larger than resonant)",
        Si(r.supply->recommended_capacitance_f, "F") + " (" + Plain(r.supply->ratio, "%.2f") +
            " x)");
    Row(out, "Peak voltage to rate for", Si(r.supply->peak_voltage_v, "V"));
  }
  if (r.bank) {
    out += "\nCapacitor bank\n";
    Row(out, "In series, strings in parallel",
        std::to_string(r.bank->series) + ", " + std::to_string(r.bank->parallel));
    Row(out, "Capacitance", Si(r.bank->capacitance_f, "F"));
    Row(out, "Voltage rating",
        Si(r.bank->rating_v, "V") + " (safety factor " + Plain(r.bank->safety_factor, "%g") + ")");
  }
  return out;
}

namespace {

// The errors go out as the fractions they are held in, while Table multiplies its one figure by
// 100.
nlohmann::ordered_json ConvergenceJson(const Convergence& c) {
  nlohmann::ordered_json j = {{"tolerance", c.tolerance},
                              {"frequency_hz", c.frequency},
                              {"overtones_hz", c.overtones},
                              {"dc_inductance_h", 0.0},
                              {"les_h", c.les},
                              {"ces_f", c.ces},
                              {"self_capacitance_f", c.self_capacitance},
                              {"profile", c.profile}};
  // The effective capacitance decides for both top-load keys: without it neither is written, and
  // with it the second is written even if unset, as 0.
  if (c.effective_capacitance) {
    j["top_load_effective_capacitance_f"] = *c.effective_capacitance;
    j["top_load_grounded_winding_capacitance_f"] = c.grounded_winding_capacitance.value_or(0);
  }
  return j;
}

}  // namespace

// Starts from the fundamental and lets a later figure replace it only when it is larger, so a tie
// keeps the earlier name: with the fundamental at 0.001 and Les and Ces both at 0.004, the answer
// is Les. Values are compared as they stand, without taking their magnitude.
std::pair<std::string, double> LargestError(const Convergence& c) {
  std::pair<std::string, double> out{"the fundamental", c.frequency};
  const auto consider = [&out](const std::string& name, std::optional<double> error) {
    // An unset error is passed over, as happens with the top-load figures when they were not
    // given.
    if (error && !(*error <= out.second)) out = {name, *error};
  };
  for (size_t k = 0; k < c.overtones.size(); ++k) {
    // Overtones are numbered from 1 in the name, though the list starts at 0.
    consider("overtone " + std::to_string(k + 1), c.overtones[k]);
  }
  consider("Les", c.les);
  consider("Ces", c.ces);
  consider("the self-capacitance", c.self_capacitance);
  consider("the profile", c.profile);
  consider("the top load's effective capacitance", c.effective_capacitance);
  consider("the top load's grounded-winding capacitance", c.grounded_winding_capacitance);
  return out;
}

// Keys come out in the order they are added, because ordered_json keeps insertion order. A part
// that is not set has no key at all, not a null, so a reader has to test for its presence.
std::string Json(const Results& r, const nlohmann::ordered_json& inputs) {
  nlohmann::ordered_json j;
  j["inputs"] = inputs;
  j["room"] = {{"ground", r.room.ground}};
  {
    // This reference points into j, whose members ordered_json keeps in a vector. Adding another
    // key to j could move them and leave it dangling, so the block closes before "secondary" is
    // added.
    nlohmann::ordered_json& room = j["room"];
    if (r.room.ceiling_m > 0) room["ceiling_m"] = r.room.ceiling_m;
    if (r.room.wall_diameter_m > 0) {
      room["wall_diameter_m"] = r.room.wall_diameter_m;
      room["wall_height_m"] = r.room.wall_height_m;
    }
    if (const auto& rail = r.room.strike_rail) {
      room["strike_rail"] = {
          {"diameter_m", rail->diameter_m}, {"tube_m", rail->tube_m}, {"height_m", rail->height_m}};
    }
    if (r.room.primary_rings > 0) room["primary_rings"] = r.room.primary_rings;
  }
  const SecondaryResult& s = r.secondary;
  // The profile goes out as three parallel arrays with all their points, not the nine rows of
  // Table; entries at the same position belong together.
  j["secondary"] = {
      {"frequency_hz", s.frequency_hz},
      {"overtones_hz", s.overtones_hz},
      {"dc_inductance_h", s.dc_inductance_h},
      {"les_h", s.les_h},
      {"ces_f", s.ces_f},
      {"self_capacitance_f", s.self_capacitance_f},
      {"segments", s.segments},
      {"panels", s.panels},
      {"convergence", ConvergenceJson(s.convergence)},
      {"converged", s.converged},
      {"profile", {{"height_m", s.height_m}, {"voltage", s.voltage}, {"current", s.current}}}};
  if (s.form) {
    j["secondary"]["form"] = {{"permittivity", s.form->permittivity}, {"wall_m", s.form->wall_m}};
  }
  if (r.top_load) {
    const TopLoadResult& t = *r.top_load;
    j["top_load"] = {{"kind", t.kind},
                     {"isolated_capacitance_f", t.isolated_capacitance_f},
                     {"room_capacitance_f", t.room_capacitance_f},
                     {"effective_capacitance_f", t.effective_capacitance_f},
                     {"grounded_winding_capacitance_f", t.grounded_winding_capacitance_f}};
  }
  if (r.primary) {
    const PrimaryResult& p = *r.primary;
    // Built apart so that the optional keys can be added one by one, then put into j complete.
    nlohmann::ordered_json pj = {{"kind", p.kind},
                                 {"turns", p.turns},
                                 {"inductance_h", p.inductance_h},
                                 {"mutual_h", p.mutual_h},
                                 {"coupling", p.coupling}};
    if (p.tap_turns) pj["tap_turns"] = *p.tap_turns;
    if (p.tap_inductance_h) pj["tap_inductance_h"] = *p.tap_inductance_h;
    if (p.tank_capacitance_f) pj["tank_capacitance_f"] = *p.tank_capacitance_f;
    j["primary"] = pj;
  }
  if (r.supply) {
    j["supply"] = {{"resonant_capacitance_f", r.supply->resonant_capacitance_f},
                   {"recommended_capacitance_f", r.supply->recommended_capacitance_f},
                   {"ratio", r.supply->ratio},
                   {"peak_voltage_v", r.supply->peak_voltage_v}};
  }
  if (r.bank) {
    j["bank"] = {{"series", r.bank->series},
                 {"parallel", r.bank->parallel},
                 {"capacitance_f", r.bank->capacitance_f},
                 {"rating_v", r.bank->rating_v},
                 {"safety_factor", r.bank->safety_factor}};
  }
  // dump writes a NaN or an infinity as null, which is why AllFinite is worth asking first, and
  // throws if a string is not valid UTF-8.
  return j.dump(2) + "\n";
}

}  // namespace vk::coil_cli
