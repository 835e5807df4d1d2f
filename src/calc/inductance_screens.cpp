#include <array>
#include <string>

#include "calc/inductance.h"
#include "calc/screens.h"
#include "console/calc_screen.h"
#include "console/cp437_text.h"
#include "console/sub_menu.h"

namespace vk {

namespace {

Route SelfInductanceScreen(Session& s) {
  CalcPass pass(s, {2, 20, "Self Induction of a Coil - Cylindrical"});
  const Real diameter_in = pass.Ask(6, "Please enter the Diameter of the Coil - in inches");
  const Real length_in = pass.Ask(7, "Please enter the length of the Coil - in inches");
  const Real turns = pass.Ask(8, "Please enter the Number of Turns of Coil");
  if (!AllPositive({diameter_in, length_in, turns})) return Route::Again();

  pass.Result(10, 4, "The Self Induction of this coil is",
              SolenoidInductanceUh(diameter_in, length_in, turns), cp437::kMicroHenry);
  return pass.Repeat();
}

Route TurnsScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Number of Turns in Induction Coil"});
  const Real inductance_uh = pass.Ask(6, "Please enter the Inductance of the Coil in Microhenries");
  const Real diameter_in = pass.Ask(7, "Please enter the Diameter of the Coil in Inches");
  const Real length_in = pass.Ask(8, "Please enter the Length of the Coil in Inches");
  if (!AllPositive({inductance_uh, diameter_in, length_in})) return Route::Again();

  pass.Result(12, 4, "", SolenoidTurns(inductance_uh, diameter_in, length_in),
              "turns are needed for the Variables given.");
  return pass.Repeat();
}

Route ResonantInductanceScreen(Session& s) {
  CalcPass pass(s, {3, 4, "Find the Inductance when the Frequency and the Capacitance are known"});
  const Real freq_hz = pass.Ask(6, "Please enter the Frequency of the Coil in Hertz");
  const Real cap_uf = pass.Ask(7, "Please enter the Capacitance of the Coil in Microfarads");
  if (!AllPositive({freq_hz, cap_uf})) return Route::Again();

  const ResonantInductance l = InductanceForResonance(freq_hz, cap_uf, pass.pi());
  pass.Result(12, 4, "The Inductance for Resonance =", l.uh, "Microhenries");
  // Column 34 is just past the 30-character label, so the numbers align.
  pass.Result(13, 34, "", l.mh, "Millihenries");
  return pass.Repeat();
}

Route FlatSpiralScreen(Session& s) {
  CalcPass pass(s, {3, 24, "Inductance of Flat Pancake Spiral"});
  pass.Text({6, 4, "Please enter the average radius in inches from the central axis"});
  const Real radius_in = pass.Ask(7, "to the middle of the winding");
  const Real turns = pass.Ask(8, "Please enter the number of turns in the Coil");
  const Real width_in = pass.Ask(9, "Please enter the width of the Coil in inches");
  if (!AllPositive({radius_in, turns, width_in})) return Route::Again();

  pass.Headings(
      12,
      {{4, "Average Radius"}, {22, "Number of Turns"}, {41, "WidthOfCoil"}, {62, "Inductance"}});
  pass.Result(14, 4, "", radius_in, "inches");
  pass.Result(14, 25, "", turns, "turns");
  pass.Result(14, 41, "", width_in, "inches");
  pass.Result(14, 56, "", FlatSpiralInductanceUh(radius_in, turns, width_in), "MicroHenries");
  return pass.Repeat();
}

Route InductiveReactanceScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Inductive Reactance Calculation"});
  const Real freq_hz = pass.Ask(6, "Please enter the Frequency in Hertz");
  const Real inductance_uh = pass.Ask(7, "Please enter the Inductance in Microhenries");
  if (!AllPositive({freq_hz, inductance_uh})) return Route::Again();

  pass.Result(12, 4, "The Inductive Reactance for this Coil is",
              InductiveReactanceOhm(freq_hz, inductance_uh, pass.pi()), "Ohms");
  return pass.Repeat();
}

constexpr std::array<TextAt, 8> kInductanceLines{{
    {3, 25, "Inductance Calculations"},
    {6, 4, "1) Self Inductance when Diameter, Length, and Number of Turns are known"},
    {7, 4, "2) Number of Turns when Inductance, Diameter, and Length are known"},
    {8, 4, "3) Inductance when Frequency and Capacitance are known"},
    {9, 4, "4) Inductance of an Arkamedian Flat Spiral"},
    {10, 4, "5) Inductive Reactance"},
    {11, 4, "6) Goto Main Menu"},
    {13, 4, "Please enter the Number of your Selection"},
}};

constexpr std::array<Screen, 6> kInductanceEntries{
    SelfInductanceScreen,      // 1
    TurnsScreen,               // 2
    ResonantInductanceScreen,  // 3
    FlatSpiralScreen,          // 4
    InductiveReactanceScreen,  // 5
    nullptr,                   // 6, the main menu
};

}  // namespace

Route InductanceMenu(Session& s) {
  return RunSubMenu(s, SubMenu{kInductanceLines, kInductanceEntries});
}

}  // namespace vk
