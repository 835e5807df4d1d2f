#include <string>
#include <vector>

#include "lc_cases.h"

namespace vk::testing {
namespace {

const std::string kMicroH = "\xE6H";

const std::vector<LcScreen> kInductanceScreens = {
    {"SelfInductance",
     "2\r1",
     {2, 20, "Self Induction of a Coil - Cylindrical"},
     {{6, "Please enter the Diameter of the Coil - in inches", "4"},
      {7, "Please enter the length of the Coil - in inches", "10"},
      {8, "Please enter the Number of Turns of Coil", "500"}},
     {}},
    {"Turns",
     "2\r2",
     {3, 25, "Number of Turns in Induction Coil"},
     {{6, "Please enter the Inductance of the Coil in Microhenries", "8474.576"},
      {7, "Please enter the Diameter of the Coil in Inches", "4"},
      {8, "Please enter the Length of the Coil in Inches", "10"}},
     {}},
    {"InductanceForResonance",
     "2\r3",
     {3, 4, "Find the Inductance when the Frequency and the Capacitance are known"},
     {{6, "Please enter the Frequency of the Coil in Hertz", "100000"},
      {7, "Please enter the Capacitance of the Coil in Microfarads", ".01"}},
     {}},
    {"FlatSpiral",
     "2\r4",
     {3, 24, "Inductance of Flat Pancake Spiral"},
     {{7, "to the middle of the winding", "3"},
      {8, "Please enter the number of turns in the Coil", "20"},
      {9, "Please enter the width of the Coil in inches", "2"}},
     {{6, 4, "Please enter the average radius in inches from the central axis"},
      {12, 1,
       Cols({{4, "Average Radius"},
             {22, "Number of Turns"},
             {41, "WidthOfCoil"},
             {62, "Inductance"}})}}},
    {"InductiveReactance",
     "2\r5",
     {3, 25, "Inductive Reactance Calculation"},
     {{6, "Please enter the Frequency in Hertz", "1000000"},
      {7, "Please enter the Inductance in Microhenries", "10"}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Inductance, LcScreenPattern, ::testing::ValuesIn(kInductanceScreens),
                         CaseName);

// Expected figures: each formula worked exactly, rounded to single precision
// wherever a value is stored, then put in the plain number format.
const std::vector<WorkedCase> kInductanceWorked = {
    {"SolenoidFourByTen",
     "2\r14\r10\r500\r",
     {{10, 4, "The Self Induction of this coil is 8474.576 " + kMicroH}}},
    {"SolenoidFractionalTurns",
     "2\r12.5\r5\r33.3\r",
     {{10, 4, "The Self Induction of this coil is 28.28801 " + kMicroH}}},
    {"TurnsInverseOfSolenoid",
     "2\r28474.576\r4\r10\r",
     {{12, 4, " 500 turns are needed for the Variables given."}}},
    {"TurnsNotRounded",
     "2\r250\r2\r4\r",
     {{12, 4, " 49.49747 turns are needed for the Variables given."}}},
    {"ResonanceAtOneHundredKilohertz",
     "2\r3100000\r.01\r",
     {{12, 4, "The Inductance for Resonance = 253.3029 Microhenries"},
      {13, 1, Cols({{34, " .253303 Millihenries"}})}}},
    {"ResonanceAtLineFrequency",  // 7036193.5 rounds up in the plain format
     "2\r360\r1\r",
     {{12, 4, "The Inductance for Resonance = 7036194 Microhenries"},
      {13, 1, Cols({{34, " 7036.193 Millihenries"}})}}},
    {"FlatSpiral",
     "2\r43\r20\r2\r",
     {{14, 1,
       Cols({{4, " 3 inches"},
             {25, " 20 turns"},
             {41, " 2 inches"},
             {56, " 78.26087 MicroHenries"}})}}},
    {"FlatSpiralHalfTurn",
     "2\r46\r25.5\r3\r",
     {{14, 1,
       Cols({{4, " 6 inches"},
             {25, " 25.5 turns"},
             {41, " 3 inches"},
             {56, " 289 MicroHenries"}})}}},
    {"ReactanceAtOneMegahertz",
     "2\r51000000\r10\r",
     {{12, 4, "The Inductive Reactance for this Coil is 62.83185 Ohms"}}},
    {"ReactanceOfOneHenryAtSixtyHertz",
     "2\r560\r1E6\r",
     {{12, 4, "The Inductive Reactance for this Coil is 376.9911 Ohms"}}},
};

INSTANTIATE_TEST_SUITE_P(Inductance, LcWorkedValues, ::testing::ValuesIn(kInductanceWorked),
                         CaseName);

const LcMenu kInductanceMenu = {
    "InductanceMenu",
    "2\r",
    {{3, 25, "Inductance Calculations"},
     {6, 4, "1) Self Inductance when Diameter, Length, and Number of Turns are known"},
     {7, 4, "2) Number of Turns when Inductance, Diameter, and Length are known"},
     {8, 4, "3) Inductance when Frequency and Capacitance are known"},
     {9, 4, "4) Inductance of an Arkamedian Flat Spiral"},
     {10, 4, "5) Inductive Reactance"},
     {11, 4, "6) Goto Main Menu"},
     {13, 4, "Please enter the Number of your Selection"}},
    "6",
    {"0", "7", "8", "9", "a", " ", "\\{f1}"}};

INSTANTIATE_TEST_SUITE_P(Inductance, LcMenuPattern, ::testing::Values(kInductanceMenu), CaseName);

const std::vector<TrapCase> kInductanceTraps = {
    // D^2 N^2 fits the extended range, the stored inductance not.
    {"SolenoidBeyondSinglePrecision", "2\r11E30\r1\r1E30\r", "Overflow"},
    {"TurnsBeyondSinglePrecision", "2\r21E38\r1E-35\r1\r", "Overflow"},
    // 1E-40 microfarads is 0 farads once stored.
    {"ResonanceWithNoFarads", "2\r31\r1E-40\r", "Division by Zero attempted"},
    {"ReactanceBeyondSinglePrecision", "2\r51E30\r1E30\r", "Overflow"},
};

INSTANTIATE_TEST_SUITE_P(Inductance, LcErrorTrap, ::testing::ValuesIn(kInductanceTraps), CaseName);

}  // namespace
}  // namespace vk::testing
