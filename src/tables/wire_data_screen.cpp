#include "console/calc_screen.h"
#include "tables/screens.h"
#include "tables/table_records.h"

namespace vk {

Route WireDataScreen(Session& s) {
  DataFileReader& file = s.console.OpenDataFile("TWIRE.LIB");
  CalcPass pass(s, {2, 32, "Wire Data Library"});
  const std::string gauge = pass.AskText(6, "Please enter the Wire Guage (A.W.G.)");
  const std::optional<WireRecord> wire = FindWireGauge(file, gauge);
  // A gauge the file lacks asks again, with no message.
  if (!wire) return Route::Again();
  s.console.CloseDataFiles();

  pass.Headings(10, {{4, "Wire Guage"},
                     {18, "Dia in Mils"},
                     {32, "Circular Mils"},
                     {49, "Ohms/1000 Ft."},
                     {65, "Lb/1000 Ft."}});
  pass.Text({12, 6, wire->gauge});
  pass.Result(12, 21, "", wire->diameter_mils, "");
  pass.Result(12, 34, "", wire->circular_mils, "");
  pass.Result(12, 52, "", wire->ohms_per_kft, "");
  pass.Result(12, 67, "", wire->lb_per_kft, "");
  return pass.Repeat();
}

}  // namespace vk
