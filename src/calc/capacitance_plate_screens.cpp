#include <array>

#include "calc/capacitance.h"
#include "calc/capacitance_screens.h"
#include "calc/screens.h"
#include "console/calc_screen.h"
#include "console/sub_menu.h"

namespace vk {

namespace {

Route PlateCapacitorScreen(Session& s) {
  CalcPass pass(s, {3, 32, "Determine Capacitance"});
  const Real dielectric = pass.Ask(6, "Please enter the Dielectric Constant (Air = 1)");
  const Real area_sqin =
      pass.Ask(7, "Please enter the Area of One Side of One Plate in Square Inches");
  const Real separation_in = pass.Ask(8, "Please enter the Seperation of Plate Surfaces in Inches");
  const Real plates = pass.Ask(9, "Please enter the Number of Plates");
  if (!AllPositive({dielectric, area_sqin, separation_in, plates})) return Route::Again();

  const PlateCapacitance c = PlateCapacitor(dielectric, area_sqin, separation_in, plates);
  pass.Result(12, 4, "This Capacitor should be rated as", c.pf, "Picofarads");
  // Column 37 is just past the 33-character label, so the numbers align.
  pass.Result(13, 37, "", c.uf, "Microfarads");
  pass.Result(14, 37, "", c.farad, "Farads");
  return pass.Repeat();
}

Route LeydenJarScreen(Session& s) {
  CalcPass pass(s, {3, 27, "Capacitance of Leyden Jar"});
  const Real dielectric = pass.Ask(6, "Please enter the Dielectric Constant of the Jar Material");
  const Real radius_cm = pass.Ask(7, "Please enter the Jar Radius in centimeters");
  const Real height_cm = pass.Ask(8, "Please enter the Heigth of jar portion used in centimeters");
  const Real wall_cm = pass.Ask(9, "Please enter the the jar wall thickness in centimeters");
  if (!AllPositive({dielectric, radius_cm, height_cm, wall_cm})) return Route::Again();

  Console& con = pass.con();
  pass.Headings(
      12,
      {{4, "Dielectric Constant"}, {28, "JarRadius"}, {43, "Jar Heigth"}, {58, "Wall Thickness"}});
  pass.Result(14, 8, "", dielectric, "");
  pass.Result(14, 28, "", radius_cm, "cm");
  pass.Result(14, 43, "", height_cm, "cm");
  pass.Result(14, 58, "", wall_cm, "cm");
  con.PrintAt(17, 35, "Capacitance");
  con.Locate(19, 25);
  con.PrintUsing("#,###.########",
                 LeydenJarUf(dielectric, radius_cm, height_cm, wall_cm, pass.pi()));
  con.PrintAt(19, 41, "Microfarad");
  return pass.Repeat();
}

Route QValueScreen(Session& s) {
  CalcPass pass(s, {3, 32, "Find Capacitance Q Value"});
  const Real cap_uf = pass.Ask(6, "Please enter the Capacitance in Microfarads");
  const Real volts = pass.Ask(7, "Please enter the potential in Volts");
  if (!AllPositive({cap_uf, volts})) return Route::Again();

  pass.Result(12, 4, "The Q Value of this Capacitor is", CapacitorQValue(cap_uf, volts), "");
  return pass.Repeat();
}

Route StoredEnergyScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Joules (watts - second) Calculation"});
  const Real volts = pass.Ask(6, "Please enter the potential in Volts");
  const Real cap_uf = pass.Ask(7, "Please enter the Capacitance in Microfarads");
  if (!AllPositive({volts, cap_uf})) return Route::Again();

  pass.Result(12, 4, "The Energy stored in this Capacitor is", StoredEnergyJ(volts, cap_uf),
              "Joules");
  return pass.Repeat();
}

constexpr std::array<TextAt, 11> kCapacitanceLines{{
    {3, 28, "Capacitance Calculations"},
    {6, 4, "1) Determine Capacitance by Dimensions"},
    {7, 4, "2) Determine Capacitance of a Leyden Jar"},
    {8, 4, "3) Find Capacitor Q value"},
    {9, 4, "4) Find Energy in Joules(watt - second) stored in Capacitor"},
    {10, 4, "5) Find the Capacitive Reactance of a Capacitor"},
    {11, 4, "6) Find Capacitance when Frequency and Inductance are known"},
    {12, 4, "7) Find the Capacitance of a Sphere"},
    {13, 4, "8) Approximate the Capacitance of Secondary Coil"},
    {14, 4, "9) Goto Main Menu"},
    {16, 4, "Please enter your selection?"},
}};

constexpr std::array<Screen, 9> kCapacitanceEntries{
    PlateCapacitorScreen,
    LeydenJarScreen,
    QValueScreen,
    StoredEnergyScreen,
    CapacitiveReactanceScreen,
    ResonantCapacitanceScreen,
    SphereScreen,
    CoilSelfCapacitanceScreen,
    nullptr,  // the main menu
};

}  // namespace

Route CapacitanceMenu(Session& s) {
  return RunSubMenu(s, SubMenu{kCapacitanceLines, kCapacitanceEntries});
}

}  // namespace vk
