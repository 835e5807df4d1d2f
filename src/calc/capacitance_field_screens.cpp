#include <string>

#include "calc/capacitance.h"
#include "calc/capacitance_screens.h"
#include "console/calc_screen.h"
#include "console/cp437_text.h"

namespace vk {

Route CapacitiveReactanceScreen(Session& s) {
  CalcPass pass(s, {3, 32, "Capacitive Reactance"});
  const Real freq_hz = pass.Ask(6, "Please enter the Frequency in Hertz");
  const Real cap_uf = pass.Ask(7, "Please enter the Capacitance in Microfarads");
  if (!AllPositive({freq_hz, cap_uf})) return Route::Again();

  pass.Headings(12, {{10, "Frequency"}, {35, "Capacitance"}, {63, "Reactance"}});
  pass.Result(14, 10, "", freq_hz, "Hertz");
  pass.Result(14, 35, "", cap_uf, std::string(cp437::kMicro) + "Farad");
  // The value stands three columns left of its heading.
  pass.Result(14, 60, "", CapacitiveReactanceOhm(freq_hz, cap_uf, pass.pi()), "Ohms");
  return pass.Repeat();
}

Route ResonantCapacitanceScreen(Session& s) {
  CalcPass pass(s, {3, 4, "Find the Capacitance when the Frequency and the Inductance are known"});
  const Real freq_hz = pass.Ask(6, "Please enter the Frequency in Hertz");
  const Real inductance_uh = pass.Ask(7, "Please enter the Inductance in Microhenries");
  if (!AllPositive({freq_hz, inductance_uh})) return Route::Again();

  const ResonantCapacitance c = CapacitanceForResonance(freq_hz, inductance_uh, pass.pi());
  pass.Result(12, 4, "Capacitance to produce resonance = ", c.uf, "Microfarads");
  // Column 39 is just past the 35-character label, so the numbers align.
  pass.Result(13, 39, "", c.pf, "Picofarads");
  return pass.Repeat();
}

Route SphereScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Find the Capacitance of a Sphere "});
  const Real diameter_in = pass.Ask(6, "Please enter the Diameter of the Sphere in inches");
  pass.Text({7, 4, "Please enter the Dielectric Constant of the Medium"});
  const Real dielectric = pass.Ask(8, "surrounding the Sphere");
  if (!AllPositive({diameter_in, dielectric})) return Route::Again();

  const SphereCapacitance c = SphereOf(diameter_in, dielectric);
  // The microfarads follow the diameter on the same line, so where they
  // stand depends on the width of the diameter.
  Console& con = pass.con();
  con.PrintAt(12, 4, "Capacitance of Sphere measuring", Line::kKeep);
  con.PrintPlain(diameter_in);
  con.PrintText("inches = ", Line::kKeep);
  con.PrintPlain(c.uf);
  con.PrintText("Microfarads");
  pass.Result(13, 48, "", c.pf, "Picofarads");
  return pass.Repeat();
}

Route CoilSelfCapacitanceScreen(Session& s) {
  CalcPass pass(s, {3, 11, "Approximate the Distributed Capacitance of the Secondary Coil"});
  const Real wire_radius_cm = pass.Ask(6, "Please enter the radius of the wire in Centimeters");
  const Real turn_length_cm =
      pass.Ask(7, "Please enter the Length of the Wire in Centimeters of one turn");
  const Real spacing_cm = pass.Ask(8, "Please enter the Distance between Wires in Centimeters");
  pass.Text({9, 4, "Please enter the Dielectric Constant"});
  const Real dielectric = pass.Ask(10, "Insulation of Wire and Air In Wire Spacing Interpolated");
  const Real turns = pass.Ask(11, "Please enter the number of turns");
  if (!AllPositive({wire_radius_cm, turn_length_cm, spacing_cm, dielectric, turns})) {
    return Route::Again();
  }

  pass.Result(13, 4, "These Variables =",
              CoilSelfCapacitanceUf(wire_radius_cm, turn_length_cm, spacing_cm, dielectric, turns),
              "microfarads");
  return pass.Repeat();
}

}  // namespace vk
