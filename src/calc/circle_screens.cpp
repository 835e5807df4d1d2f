#include <array>
#include <string>
#include <type_traits>

#include "calc/circle.h"
#include "calc/length_units.h"
#include "calc/screens.h"
#include "console/calc_screen.h"
#include "console/sub_menu.h"

namespace vk {
namespace {

Route CircleAreaScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Area of a Circle Calculation"});
  const Real radius = pass.Ask(6, "Please enter the radius of the Circle");
  if (!AllPositive({radius})) return Route::Again();

  pass.Result(12, 4, "The Area of this Circle =", CircleArea(radius, pass.pi()), "Square Units");
  return pass.Repeat();
}

constexpr char kLengthPicture[] = "#,###,###,###.###";

Route CircumferenceScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Circumference of a Circle Calculation"});
  const std::string diameter = pass.AskText(6, "Please enter the Diameter of the Circle in inches");
  const std::string turns_text = pass.AskText(7, "Please enter the number of turns around Coil");
  const Real diameter_in = ToReal(diameter);
  const Real turns = ToReal(turns_text);
  if (!AllPositive({diameter_in, turns})) return Route::Again();

  const Real length_in = WoundLengthIn(diameter_in, turns, pass.pi());
  Console& con = pass.con();
  // Label (where the row has one), the value in its field, then the unit.
  // The kilometres alone are worked out and printed as a Double.
  auto row = [&](int r, std::string_view label, auto value, std::string_view unit) {
    if (!label.empty()) pass.Text({r, 4, label});
    con.Locate(r, 52);
    if constexpr (std::is_same_v<decltype(value), double>) {
      con.PrintUsingDouble(kLengthPicture, value);
    } else {
      con.PrintUsing(kLengthPicture, value);
    }
    pass.Text({r, 70, unit});
  };
  row(12, "The Circumference of this Circle - if turns = 1", length_in, "Inches");
  row(13, "1/4 Wave length - if more than 1 turn", InchesToFeet(length_in), "Feet");
  row(14, "", InchesToMiles(length_in), "Miles");
  row(15, "", InchesToCentimeters(length_in), "Centimeters");
  row(16, "", InchesToMeters(length_in), "Meters");
  row(17, "", InchesToKilometers(length_in), "Kilometers");
  return pass.Repeat();
}

constexpr std::array kCircleLines = {
    TextAt{3, 25, "Area and Circumference Calculations"},
    TextAt{6, 4, "1) Area of a Circle"},
    TextAt{7, 4, "2) Circumference of a Circle"},
    TextAt{8, 4, "3) Go to Main Menu"},
};
constexpr std::array<Screen, 3> kCircleEntries = {CircleAreaScreen, CircumferenceScreen, nullptr};

}  // namespace

Route AreaCircumferenceMenu(Session& s) {
  return RunSubMenu(
      s, SubMenu{.lines = kCircleLines,
                 .entries = kCircleEntries,
                 .entry_prompt = TextAt{20, 15, "Please enter the number of your selection"}});
}

}  // namespace vk
