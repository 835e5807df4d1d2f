#include <string>

#include "console/calc_screen.h"
#include "console/cp437_text.h"
#include "tables/lc_search.h"
#include "tables/screens.h"
#include "tables/table_rules.h"

namespace vk {
namespace {

constexpr std::string_view kHertzPicture = "#######,###.##";
constexpr std::string_view kLcPicture = "####.########";

void PrintHeadings(Session& s) {
  Console& con = s.console;
  con.PrintAt(8, 5, "Wavelength in Meters");
  con.PrintAt(8, 31, "Frequency in Hertz");
  con.PrintAt(8, 58,
              std::string("LC Product - ") + cp437::kMicroHenry + " / " + cp437::kMicroFarad);
  for (int row = 8; row <= 10; ++row) {
    con.PrintAt(row, 27, cp437::kDoubleBar);
    con.PrintAt(row, 54, cp437::kDoubleBar);
  }
  DrawTableRules(s, 5, 635, 115);
}

// The wavelength and the frequency in hertz of one row; the cursor is left
// where the row's LC product goes.
void PrintRowStart(Console& con, int row, const LcColumns& at, Real wavelength_m, Real freq_hz) {
  con.Locate(row, at.wavelength);
  con.PrintPlain(wavelength_m, Line::kEnd);
  con.Locate(row, at.frequency);
  con.PrintUsing(kHertzPicture, freq_hz);
  con.Locate(row, at.lc_product);
}

void PrintSlotRow(Console& con, int row, const LcColumns& at, const LcSlot& slot) {
  PrintRowStart(con, row, at, slot.wavelength_m, Store(Ext(slot.freq_khz) * 1000));
  con.PrintUsingDouble(kLcPicture, slot.lc_uh_uf);
}

// The mean of the two rows, whichever of them the frequency lies nearer.
void PrintMeanRow(Console& con, const LcColumns& at, const LcSlots& slots) {
  const LcSlot& a = slots.first;
  const LcSlot& b = slots.second;
  const Real wavelength_m = Store((Ext(a.wavelength_m) + b.wavelength_m) / 2);
  const Real freq_hz = Store((Ext(a.freq_khz) * 1000 + Ext(b.freq_khz) * 1000) / 2);
  // The products are doubles and their mean is worked in double precision.
  const Real lc_uh_uf = Store(StoreDouble(Ext(a.lc_uh_uf) + b.lc_uh_uf) / 2);
  PrintRowStart(con, 15, at, wavelength_m, freq_hz);
  con.PrintUsing(kLcPicture, lc_uh_uf);
}

void PrintResult(Session& s, LcFound found, const LcSlots& slots) {
  Console& con = s.console;
  // Every row takes its columns from the first slot's texts.
  const LcColumns at = ColumnsFor(slots.first);
  PrintHeadings(s);
  switch (found) {
    case LcFound::kFirst:
      PrintSlotRow(con, 10, at, slots.first);
      break;
    case LcFound::kSecond:
      PrintSlotRow(con, 10, at, slots.second);
      break;
    case LcFound::kBetween:
      PrintSlotRow(con, 10, at, slots.first);
      PrintSlotRow(con, 11, at, slots.second);
      con.PrintAt(13, 32, "Interpolated Value");
      PrintMeanRow(con, at, slots);
      break;
    case LcFound::kNothing:
      break;
  }
}

// The LC products in the two search slots. Each pass clears the slots'
// wavelengths and frequencies but starts from the products the last pass
// left (0 before the first), on a later visit of the screen too.
struct LcSlotProducts {
  double first_uh_uf = 0;
  double second_uh_uf = 0;
};

}  // namespace

Route LcProductScreen(Session& s) {
  DataFileReader& file = s.console.OpenDataFile("LC.LIB");
  CalcPass pass(s, {2, 15, "Value of Product of Inductance and Capacitance"});
  // Fresh wavelengths and frequencies; the products are what the last pass
  // left in the slots.
  LcSlotProducts& products = s.Kept<LcSlotProducts>();
  LcSlots slots;
  slots.first.lc_uh_uf = products.first_uh_uf;
  slots.second.lc_uh_uf = products.second_uh_uf;

  const Real freq_khz =
      pass.con().AskNumber(6, 5, "Please enter the Frequency to know LC Value of in Kilocycles");
  const LcFound found = SearchLcTable(file, freq_khz, slots);
  products = {slots.first.lc_uh_uf, slots.second.lc_uh_uf};
  // A frequency outside the table asks again, with no message.
  if (found == LcFound::kNothing) return Route::Again();

  PrintResult(s, found, slots);
  return pass.Repeat();
}

}  // namespace vk
