#include <array>

#include "calc/screens.h"
#include "calc/spark_gap.h"
#include "console/calc_screen.h"
#include "console/sub_menu.h"

namespace vk {
namespace {

constexpr char kTooFewBreaks[] = "To few Breaks - Capacitor can be damaged by A.C. if D.C. Cap";

Route BreaksPerSecondScreen(Session& s) {
  CalcPass pass(s, {3, 25, "Rotary Spark Gap Breaks per Second"});
  const Real motor_rpm = pass.Ask(6, "Please enter the R.P.M.'s of the Spark Gap Motor");
  const Real studs = pass.Ask(7, "Please enter the number of Studs on Spark Gap Make/Break Wheel");
  if (!AllPositive({motor_rpm, studs})) return Route::Again();

  const Real breaks = BreaksPerSecond(motor_rpm, studs);
  if (breaks < kMinBreaksPerSecond) pass.Text({14, 10, kTooFewBreaks});
  pass.Headings(10,
                {{6, "Motor R.P.M.'s"}, {28, "Number of Studs Used"}, {55, "Breaks Per Second"}});
  pass.Result(12, 9, "", motor_rpm, "");
  pass.Result(12, 36, "", studs, "");
  pass.Result(12, 61, "", breaks, "");
  return pass.Repeat();
}

Route StudsNeededScreen(Session& s) {
  CalcPass pass(s, {3, 15, "Determine Number of Studs Needed for Maximum Output"});
  const Real breaks =
      pass.Ask(6, "Please enter the Breaks Per Second Desired - 240 should be minimum");
  const Real motor_rpm = pass.Ask(7, "Please enter the Motor's R.P.M. rate");
  if (!AllPositive({breaks, motor_rpm})) return Route::Again();

  // Advice only: the count follows all the same.
  if (breaks < kMinBreaksPerSecond) pass.Text({15, 10, kTooFewBreaks});
  const std::int16_t studs = StudsNeeded(breaks, motor_rpm);
  pass.Headings(10, {{2, "Breaks per Second Desired"},
                     {32, "Spark Gap Motor R.P.M."},
                     {58, "Number of Studs needed"}});
  pass.Result(12, 10, "", breaks, "");
  pass.Result(12, 38, "", motor_rpm, "");
  pass.con().Locate(12, 66);
  pass.con().PrintInteger(studs);
  return pass.Repeat();
}

Route TransformerCurrentScreen(Session& s) {
  CalcPass pass(s, {3, 30, "Transformer Calculations"});
  pass.Text({6, 4, "Please enter the Power Line Frequency of Step up Transformer"});
  const Real line_hz = pass.Ask(7, "Normally 60 Hertz");
  const Real secondary_v =
      pass.Ask(8, "Please enter the Supply Transformers Output Voltage - Secondary");
  const Real primary_v = pass.Ask(9, "Please enter the Transformers Input Voltage - Primary");
  const Real cap_uf = pass.Ask(10, "Please enter Capacitance of Primary Cap - in microfarads");
  if (!AllPositive({line_hz, primary_v, secondary_v, cap_uf})) return Route::Again();

  const TransformerCurrents i =
      SupplyTransformer(line_hz, secondary_v, primary_v, cap_uf, pass.pi());
  pass.Result(12, 4, "Amps drawn as from Secondary of Transformer = ", i.secondary_a, "Amps");
  pass.Result(13, 4, "Amps drawn as from Primary of Transformer = ", i.primary_a, "Amps");
  // A rating on either side: the current, then the voltage it is drawn at.
  auto rating_line = [&pass](int row, std::string_view label, Real current_a, Real volts) {
    Console& con = pass.con();
    con.PrintAt(row, 4, label, Line::kKeep);
    con.PrintPlain(current_a);
    con.PrintText("Amps at", Line::kKeep);
    con.PrintPlain(volts);
    con.PrintText("Volts");
  };
  rating_line(15, "Suggested transformer with current rating of ", i.rating_a, primary_v);
  rating_line(16, "OR stated another way", i.secondary_rating_a, secondary_v);
  if (i.rating_a >= kHighPrimaryCurrentA) {
    pass.Text({18, 4, "NOTE:"});
    pass.Text({19, 4, "You may want to go to a higher voltage primary to drop current rating"});
  }
  return pass.Repeat();
}

constexpr std::array kSparkGapLines = {
    TextAt{3, 15, "Spark Gap Equations for Rotating Spark Gap"},
    TextAt{6, 4, "1) Determine Breaks per Second of given apparatus"},
    TextAt{7, 4, "2) Determine Number of Studs needed for Maximum Output of Primary"},
    TextAt{8, 4, "3) Go to Main Menu"},
    TextAt{12, 4, "Please enter the number of your selection"},
};
constexpr std::array<Screen, 3> kSparkGapEntries = {BreaksPerSecondScreen, StudsNeededScreen,
                                                    nullptr};

constexpr std::array kTransformerLines = {
    TextAt{3, 25, "Transformer Calculations"},
    TextAt{6, 4, "1) Current Capacity needed in Supply Transformer"},
    TextAt{7, 4, "2) Go to Main Menu"},
    TextAt{22, 20, "Please enter the number of your selection?"},
};
constexpr std::array<Screen, 2> kTransformerEntries = {TransformerCurrentScreen, nullptr};

}  // namespace

Route SparkGapMenu(Session& s) { return RunSubMenu(s, SubMenu{kSparkGapLines, kSparkGapEntries}); }

Route TransformerMenu(Session& s) {
  return RunSubMenu(
      s,
      SubMenu{.lines = kTransformerLines, .entries = kTransformerEntries, .silent_redraw = true});
}

}  // namespace vk
