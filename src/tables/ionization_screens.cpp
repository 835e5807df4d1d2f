#include <array>

#include "console/calc_screen.h"
#include "console/sub_menu.h"
#include "tables/screens.h"
#include "tables/table_records.h"
#include "tables/table_rules.h"

namespace vk {
namespace {

// The potentials under their degree headings, with the rules between them
// in screen mode 9; both look-ups show this much.
void PrintPotentials(Session& s, CalcPass& pass, const IonRecord& ion) {
  static constexpr std::array<const char*, 6> kDegrees = {"I", "II", "III", "IV", "V", "VI"};
  pass.Text({10, 17, "Potential in VOLTS for each degree of ionization"});
  for (std::size_t i = 0; i < kDegrees.size(); ++i) {
    pass.Text({12, 8 + 12 * static_cast<int>(i), kDegrees[i]});
  }
  DrawTableRules(s, 4, 636, 175);
  for (std::size_t i = 0; i < ion.potentials_v.size(); ++i) {
    pass.Result(15, 4 + 12 * static_cast<int>(i), "", ion.potentials_v[i], "");
  }
}

Route ElementLookup(Session& s) {
  DataFileReader& file = s.console.OpenDataFile("IONPOTA.LIB");
  CalcPass pass(s, {2, 17, "Ionization Potentials of Selected Atomic Elements"});
  const std::string entry =
      pass.AskText(6, "Please enter the Atomic Abbreviation of Name of the Element");
  const std::optional<IonRecord> ion = FindIonRecord(file, entry);
  // A name the file lacks goes back to the menu, with no message.
  if (!ion) return Route::Go(IonizationMenu);

  PrintPotentials(s, pass, *ion);
  Console& con = pass.con();
  con.PrintAt(18, 20, "Atomic Name: ", Line::kKeep);
  con.PrintText(ion->name);
  con.PrintAt(18, 45, "Atomic Number:", Line::kKeep);
  con.PrintInteger(ion->atomic_number);
  return pass.Repeat();
}

Route CompoundLookup(Session& s) {
  DataFileReader& file = s.console.OpenDataFile("IONPOTC.LIB");
  CalcPass pass(s, {2, 17, "Ionization Potentials of Selected Compounds"});
  const std::string entry = pass.AskText(6, "Please enter the Compound Formula - in ex. CO2");
  const std::optional<IonRecord> ion = FindIonRecord(file, entry);
  if (!ion) return Route::Go(IonizationMenu);

  PrintPotentials(s, pass, *ion);
  return pass.Repeat();
}

constexpr std::array kIonizationLines = {
    TextAt{2, 8, "Ionization Potentials of Selected Atomic Elements and Compounds"},
    TextAt{6, 4, "1) Atomic Element Ionization Potentials"},
    TextAt{7, 4, "2) Compound Ionization Potentials"},
    TextAt{8, 4, "3) Goto Main Menu"},
    TextAt{20, 15, "Please enter the number of your selection"},
};
constexpr std::array<Screen, 3> kIonizationEntries = {ElementLookup, CompoundLookup, nullptr};

}  // namespace

Route IonizationMenu(Session& s) {
  return RunSubMenu(s, SubMenu{kIonizationLines, kIonizationEntries});
}

}  // namespace vk
