#include <array>

#include "calc/frequency.h"
#include "calc/screens.h"
#include "console/calc_screen.h"
#include "console/sub_menu.h"

namespace vk {
namespace {

Route WireFrequencyScreen(Session& s) {
  CalcPass pass(s, {3, 30, "Frequency Calculation"});
  const Real wire_m =
      pass.Ask(6, "Please enter the length of wire used in Secondary Coil in meters");
  if (!AllPositive({wire_m})) return Route::Again();

  Console& con = pass.con();
  pass.Headings(12, {{12, "Length of wire in meters"}, {50, "Frequency in Hertz"}});
  con.Locate(14, 16);
  con.PrintUsing("###,###.####", wire_m);
  con.Locate(14, 50);
  con.PrintUsing("###,###,###.###", WireFrequency(wire_m));
  return pass.Repeat();
}

Route LcFrequencyScreen(Session& s) {
  CalcPass pass(s, {3, 28, "Frequency Calculation"});
  const Real inductance_mh = pass.Ask(6, "Please enter the Inductance in Millihenries");
  const Real cap_uf = pass.Ask(7, "Please enter the Capacitance in Microfarads");
  if (!AllPositive({inductance_mh, cap_uf})) return Route::Again();

  pass.Result(12, 4, "The Frequency of this coil is", LcFrequency(inductance_mh, cap_uf, pass.pi()),
              "Hertz");
  return pass.Repeat();
}

Route RcScreen(Session& s) {
  CalcPass pass(s, {3, 25, "RC Time Constant Calulation"});
  const Real source_v = pass.Ask(6, "Please enter the Potential of Charging Source in Volts");
  const Real time_s =
      pass.Ask(7, "Please enter the Time in Seconds after Initiating Charging Voltage");
  const Real resistance_ohm = pass.Ask(8, "Please enter the Circuit Resistance in Ohms");
  const Real cap_uf = pass.Ask(9, "Please enter the Capacitance in Microfarads");
  if (!AllPositive({source_v, time_s, resistance_ohm, cap_uf})) return Route::Again();

  // The voltage closes the sentence; no unit follows it.
  Console& con = pass.con();
  con.PrintAt(12, 4, "The EMF in Volts at", Line::kKeep);
  con.PrintPlain(time_s);
  con.PrintText("seconds is", Line::kKeep);
  con.PrintPlain(RcVoltage(source_v, time_s, resistance_ohm, cap_uf), Line::kEnd);
  return pass.Repeat();
}

Route RlScreen(Session& s) {
  CalcPass pass(s, {3, 27, "RL Time Constant Calculation"});
  const Real supply_v = pass.Ask(6, "Please enter the Power Supply Potential in Volts");
  const Real resistance_ohm = pass.Ask(7, "Please enter the Circuit Resistance in Ohms");
  const Real inductance_uh = pass.Ask(8, "Please enter the Inductance in Microhenries ");
  const Real time_s = pass.Ask(9, "Please enter the Time in Seconds after initiation of current");
  if (!AllPositive({supply_v, resistance_ohm, inductance_uh, time_s})) return Route::Again();

  Console& con = pass.con();
  con.PrintAt(12, 4, "The current at time", Line::kKeep);
  con.PrintPlain(time_s);
  con.PrintText("=", Line::kKeep);
  con.PrintPlain(RlCurrent(supply_v, resistance_ohm, inductance_uh, time_s));
  con.PrintText("Amps");
  return pass.Repeat();
}

constexpr std::array kFrequencyLines = {
    TextAt{3, 28, "Frequency Calculations"},
    TextAt{6, 4, "1) Frequency approximation when length of wire in secondary is known"},
    TextAt{7, 4, "2) Frequency when Inductance and Capacitance is known"},
    TextAt{8, 4, "3) Go to Main Menu'"},
    TextAt{20, 15, "Please enter the number of your selection?"},
};
constexpr std::array<Screen, 3> kFrequencyEntries = {WireFrequencyScreen, LcFrequencyScreen,
                                                     nullptr};

constexpr std::array kTimeConstantLines = {
    TextAt{3, 22, "Time Constant Calulations"},
    TextAt{6, 4, "1) Resistance / Capacitance Calculation"},
    TextAt{7, 4, "2) Resistance / Inductance Calculation"},
    TextAt{8, 4, "3) Go to Main Menu"},
    TextAt{23, 15, "Please enter your selection"},
};
constexpr std::array<Screen, 3> kTimeConstantEntries = {RcScreen, RlScreen, nullptr};

}  // namespace

Route FrequencyMenu(Session& s) {
  return RunSubMenu(s, SubMenu{kFrequencyLines, kFrequencyEntries});
}

Route TimeConstantMenu(Session& s) {
  return RunSubMenu(s, SubMenu{kTimeConstantLines, kTimeConstantEntries});
}

}  // namespace vk
