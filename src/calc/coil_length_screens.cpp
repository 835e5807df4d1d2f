#include "calc/coil_length.h"
#include "calc/length_units.h"
#include "calc/screens.h"
#include "console/calc_screen.h"

namespace vk {
namespace {

constexpr char kCoilDiameterPrompt[] = "Please enter the Diameter of the Coil in inches";
constexpr char kWireDiameterPrompt[] =
    "Please enter the Diameter of the Wire (+ Insulation) in Inches";

}  // namespace

Route CoilLengthScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Find the Length of Secondary Coil"});
  const Real coil_diameter_in = pass.Ask(6, kCoilDiameterPrompt);
  const Real wire_diameter_in = pass.Ask(7, kWireDiameterPrompt);
  const Real spacing_in = pass.Ask(8, "Please enter the Spacing Between Turns in Inches");
  const Real wire_m = pass.Ask(9, "Please enter the Length of Wire used in Meters");
  // The spacing may be 0 (close-wound) or even negative.
  if (!AllPositive({coil_diameter_in, wire_diameter_in, wire_m})) return Route::Again();

  const Real turns = CoilTurns(coil_diameter_in, wire_m, pass.pi());
  const WindingReadout length = ReadWinding(WindingLengthM(wire_diameter_in, spacing_in, turns));
  // The numbers line up under the first, after its 38-character label.
  pass.Result(12, 4, "The Length that this Coil will need is", length.inches, "inches");
  pass.Result(13, 42, "", length.feet, "Feet");
  pass.Result(14, 42, "", length.centimeters, "Centimeters");
  pass.Result(15, 42, "", length.meters, "Meters");
  return pass.Repeat();
}

Route WireLengthScreen(Session& s) {
  CalcPass pass(s, {3, 15, "Find the Length of Wire Needed to Wrap Secondary (Coil)"});
  const Real coil_diameter_in = pass.Ask(6, kCoilDiameterPrompt);
  const Real wire_diameter_in = pass.Ask(7, kWireDiameterPrompt);
  const Real spacing_in = pass.Ask(8, "Please enter the Spacing Between turns in inches");
  const Real coil_length_in = pass.Ask(9, "Please enter the Length of the Coil in inches");
  if (!AllPositive({coil_diameter_in, wire_diameter_in, coil_length_in})) return Route::Again();

  const Real wire_in =
      WireLengthIn(coil_diameter_in, wire_diameter_in, spacing_in, coil_length_in, pass.pi());
  // The label is 43 characters with its closing blank; the rest line up.
  pass.Result(14, 4, "Length of wire needed to make this Coil is ", wire_in, "inches");
  pass.Result(15, 47, "", InchesToFeet(wire_in), "Feet");
  pass.Result(16, 47, "", InchesToCentimeters(wire_in), "Centimeters");
  pass.Result(17, 47, "", InchesToMeters(wire_in), "Meters");
  return pass.Repeat();
}

}  // namespace vk
