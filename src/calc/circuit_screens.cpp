#include <array>
#include <string>

#include "calc/circuit.h"
#include "calc/screens.h"
#include "console/calc_screen.h"
#include "console/cp437_text.h"
#include "console/sub_menu.h"

namespace vk {
namespace {

Route CircuitQScreen(Session& s) {
  CalcPass pass(s, {2, 15, "Circuit Q Value of Parallel Capacitance and Inductance"});
  const Real resistance_ohm = pass.Ask(6, "Please enter the Resistance of the Circuit");
  const Real reactance_ohm = pass.Ask(7, "Please enter the Reactance of the Circuit");
  if (!AllPositive({resistance_ohm, reactance_ohm})) return Route::Again();

  pass.Result(12, 4, "The Q value of this circuit is", CircuitQ(resistance_ohm, reactance_ohm), "");
  return pass.Repeat();
}

Route MutualInductanceScreen(Session& s) {
  CalcPass pass(s, {2, 28, "Mutual Inductance Calculation"});
  const Real coupling = pass.Ask(6, "Please enter the Coefficient of Coupling");
  // The one check that explains itself before the screen starts again.
  if (coupling > 1 || coupling < 0) {
    pass.Text({12, 25, "Coefficient can not be > 1 or < 0"});
    pass.con().PauseThreeSeconds();
    return Route::Again();
  }
  pass.Text({8, 4, std::string("NOTE: Please enter Inductances in ") + cp437::kMicroHenry});
  const Real primary_uh = pass.Ask(10, "Please enter the Inductance of Primary (Tank) Circuit");
  const Real secondary_uh =
      pass.Ask(11, "Please enter the Inductance of the Secondary (Coil) Circuit");
  if (!AllPositive({primary_uh, secondary_uh})) return Route::Again();

  pass.Result(13, 4, "The Coils Mutual Inductance is",
              MutualInductance(coupling, primary_uh, secondary_uh), cp437::kMicroHenry);
  return pass.Repeat();
}

Route CouplingCoefficientScreen(Session& s) {
  CalcPass pass(s, {2, 25, "Coupling Coefficient Calculation"});
  pass.Text({6, 4, "NOTE: Please enter all variables in same units"});
  const Real mutual = pass.Ask(8, "Please enter the Mutual Inductance of the Coil");
  const Real primary = pass.Ask(9, "Please enter the Primary (Tank) circuit's inductance");
  const Real secondary = pass.Ask(10, "Please enter the Secondary (Coil) circuit's inductance");
  if (!AllPositive({mutual, primary, secondary})) return Route::Again();

  // Not limited to 1: a coefficient above it is shown as it comes out.
  pass.Result(12, 4, "The Coefficient of Coupling is",
              CouplingCoefficient(mutual, primary, secondary), "");
  pass.Text({15, 4, "NOTE:"});
  pass.Text({16, 4, "Loose Coupling - .1 to .3"});
  pass.Text({17, 4, "Good Coupling - .3 to .7"});
  pass.Text({18, 4, "Tight Coupling - .7 to .9"});
  return pass.Repeat(MiscCircuitMenu);
}

constexpr std::array kMiscLines = {
    TextAt{2, 25, "Miscellaneaus Caculations"},
    TextAt{6, 4, "1) Circuit Q of Parallel Capacitance and Inductance"},
    TextAt{7, 4, "2) Mutual Inductance of Air Core Transformer"},
    TextAt{8, 4, "3) Coupling Coefficient of Air Core Transformer"},
    TextAt{9, 4, "4) Go to Main Menu"},
    TextAt{23, 25, "Please enter your selection?"},
};
constexpr std::array<Screen, 4> kMiscEntries = {CircuitQScreen, MutualInductanceScreen,
                                                CouplingCoefficientScreen, nullptr};

}  // namespace

Route MiscCircuitMenu(Session& s) { return RunSubMenu(s, SubMenu{kMiscLines, kMiscEntries}); }

Route CoilVoltageScreen(Session& s) {
  const std::string heading = std::string(cp437::kAlmostEqual) + " Tesla Coil Voltage Calculation";
  CalcPass pass(s, {3, 25, heading});
  pass.Text({6, 4, std::string("NOTE: Please make Capacitance values in ") + cp437::kMicroFarad});
  const Real primary_uf = pass.Ask(8, "Please enter the Primary Circuits Capacitance Value");
  const Real gap_v = pass.Ask(9, "Please enter the Primary Circuits Spark Gap Voltage");
  const Real secondary_uf = pass.Ask(10, "Please enter the Secondary Circuits Capacitance Value");
  if (!AllPositive({primary_uf, gap_v, secondary_uf})) return Route::Again();

  Console& con = pass.con();
  pass.Text({12, 4, "The approximate Voltage for this Tesla Coil is:"});
  con.Locate(12, 51);
  con.PrintUsing("###,###,###,###", CoilVoltage(primary_uf, gap_v, secondary_uf));
  pass.Text({12, 67, "Volts"});
  return pass.Repeat();
}

Route BandwidthScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Bandwidth Calculation"});
  const Real freq_hz = pass.Ask(6, "Please enter the Frequency of the Circuit");
  const Real q = pass.Ask(7, "Please enter the Circiut Q value");
  if (!AllPositive({freq_hz, q})) return Route::Again();

  pass.Result(12, 4, "The Bandwidth for this Circuit is", Bandwidth(freq_hz, q), "Hertz");
  return pass.Repeat();
}

}  // namespace vk
