// The main menu as one table: its headings, and each entry with its number,
// its place, its text and the screen it opens. The choices it serves are 1 to
// the number of entries; adding an entry is one row here (and its screen).
#pragma once

#include <array>
#include <cstddef>

#include "calc/screens.h"
#include "console/session.h"
#include "shell/screens.h"
#include "tables/screens.h"

namespace vk {

struct MainMenuEntry {
  int number;
  TextAt text;
  Screen screen;
};

inline constexpr std::array kMainMenuHeadings = {
    TextAt{3, 30, "Vornekal"},
    TextAt{7, 17, "Formulas"},
    TextAt{7, 51, "Formulas / Conversions"},
};

// Entry 11 sits at the foot of the left panel, beside entry 19.
inline constexpr std::array kMainMenu = {
    MainMenuEntry{1, {9, 4, "1) Wavelength Calculation"}, WavelengthScreen},
    MainMenuEntry{2, {10, 4, "2) Inductance"}, InductanceMenu},
    MainMenuEntry{3, {11, 4, "3) Capacitance"}, CapacitanceMenu},
    MainMenuEntry{4, {12, 4, "4) Frequency"}, FrequencyMenu},
    MainMenuEntry{5, {13, 4, "5) Time Constants (R/C) & (R/L)"}, TimeConstantMenu},
    MainMenuEntry{6, {14, 4, "6) Misc Circuit Calculations"}, MiscCircuitMenu},
    MainMenuEntry{7, {15, 4, "7) Tesla Coil Voltage Calculation"}, CoilVoltageScreen},
    MainMenuEntry{8, {16, 4, "8) Bandwidth Calculation"}, BandwidthScreen},
    MainMenuEntry{9, {17, 4, "9) Length of Coil"}, CoilLengthScreen},
    MainMenuEntry{10, {18, 4, "10) Length of Wire Needed"}, WireLengthScreen},
    MainMenuEntry{11, {20, 4, "11) End Program"}, EndProgram},
    MainMenuEntry{12, {9, 45, "12) Turns to make 1/4 WaveLength"}, QuarterWaveTurnsScreen},
    MainMenuEntry{13, {10, 45, "13) Spark Gap Equations"}, SparkGapMenu},
    MainMenuEntry{14, {11, 45, "14) Transformer Calaculations"}, TransformerMenu},
    MainMenuEntry{15, {12, 45, "15) Wire Data Library"}, WireDataScreen},
    MainMenuEntry{16, {13, 45, "16) Selected Ionization Potentials"}, IonizationMenu},
    MainMenuEntry{17, {14, 45, "17) Product Values of LC"}, LcProductScreen},
    MainMenuEntry{18, {15, 45, "18) Area, Circumference"}, AreaCircumferenceMenu},
    MainMenuEntry{19, {20, 45, "19) Run Title Pic"}, ShowTitlePicture},
};

// Choice n opens kMainMenu[n - 1].
static_assert(
    [] {
      for (std::size_t i = 0; i < kMainMenu.size(); ++i) {
        if (kMainMenu[i].number != static_cast<int>(i) + 1) return false;
      }
      return true;
    }(),
    "main-menu entries stand in the order of their numbers");

inline constexpr TextAt kMainMenuPrompt{23, 12, "Enter the Number of the Desired Calculation"};

}  // namespace vk
