#include "calc/screens.h"
#include "calc/wavelength.h"
#include "console/calc_screen.h"

namespace vk {

Route WavelengthScreen(Session& s) {
  CalcPass pass(s, {3, 28, "Wavelength Calculation"});
  const Real freq_hz = pass.Ask(7, "Please enter the Frequency in Hertz");
  if (!AllPositive({freq_hz})) return Route::Again();

  pass.Result(10, 31, "", freq_hz, "Hertz");
  pass.Headings(12, {{21, "Wavelength"}, {48, "1/4 Wavelength"}});
  const Wavelength w = WavelengthOf(freq_hz);
  pass.Result(13, 17, "", w.wavelength_m, "meters");
  pass.Result(13, 47, "", w.quarter_m, "meters");
  pass.Result(14, 17, "", MetersToFeet(w.wavelength_m), "feet");
  pass.Result(14, 47, "", MetersToFeet(w.quarter_m), "feet");
  return pass.Repeat();
}

Route QuarterWaveTurnsScreen(Session& s) {
  CalcPass pass(s, {3, 20, "Number of turns to make 1 / 4 WaveLength"});
  const std::string quarter = pass.AskText(6, "Please enter 1 / 4 WaveLength in Meters");
  const std::string diameter =
      pass.AskText(7, "Please enter the Diameter of the Coil Form - in inches");
  const Real quarter_m = ToReal(quarter);
  const Real diameter_in = ToReal(diameter);
  if (!AllPositive({quarter_m, diameter_in})) return Route::Again();

  pass.Result(12, 4, "The Number of turns to make 1 / 4 WaveLength =",
              QuarterWaveTurns(quarter_m, diameter_in, pass.pi()), "turns");
  return pass.Repeat();
}

}  // namespace vk
