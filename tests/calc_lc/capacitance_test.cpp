#include <string>
#include <vector>

#include "lc_cases.h"

namespace vk::testing {
namespace {

const std::vector<LcScreen> kCapacitanceScreens = {
    {"PlateCapacitor",
     "3\r1",
     {3, 32, "Determine Capacitance"},
     {{6, "Please enter the Dielectric Constant (Air = 1)", "1"},
      {7, "Please enter the Area of One Side of One Plate in Square Inches", "100"},
      {8, "Please enter the Seperation of Plate Surfaces in Inches", ".1"},
      {9, "Please enter the Number of Plates", "2"}},
     {}},
    {"LeydenJar",
     "3\r2",
     {3, 27, "Capacitance of Leyden Jar"},
     {{6, "Please enter the Dielectric Constant of the Jar Material", "5"},
      {7, "Please enter the Jar Radius in centimeters", "5"},
      {8, "Please enter the Heigth of jar portion used in centimeters", "20"},
      {9, "Please enter the the jar wall thickness in centimeters", ".3"}},
     {{12, 1,
       Cols({{4, "Dielectric Constant"},
             {28, "JarRadius"},
             {43, "Jar Heigth"},
             {58, "Wall Thickness"}})},
      {17, 1, Cols({{35, "Capacitance"}})}}},
    {"QValue",
     "3\r3",
     {3, 32, "Find Capacitance Q Value"},
     {{6, "Please enter the Capacitance in Microfarads", ".01"},
      {7, "Please enter the potential in Volts", "10000"}},
     {}},
    {"StoredEnergy",
     "3\r4",
     {3, 25, "Joules (watts - second) Calculation"},
     {{6, "Please enter the potential in Volts", "10000"},
      {7, "Please enter the Capacitance in Microfarads", ".01"}},
     {}},
    {"CapacitiveReactance",
     "3\r5",
     {3, 32, "Capacitive Reactance"},
     {{6, "Please enter the Frequency in Hertz", "100000"},
      {7, "Please enter the Capacitance in Microfarads", ".01"}},
     {{12, 1, Cols({{10, "Frequency"}, {35, "Capacitance"}, {63, "Reactance"}})}}},
    {"CapacitanceForResonance",
     "3\r6",
     {3, 4, "Find the Capacitance when the Frequency and the Inductance are known"},
     {{6, "Please enter the Frequency in Hertz", "100000"},
      {7, "Please enter the Inductance in Microhenries", "253.303"}},
     {}},
    {"Sphere",
     "3\r7",
     {3, 25, "Find the Capacitance of a Sphere"},
     {{6, "Please enter the Diameter of the Sphere in inches", "10"},
      {8, "surrounding the Sphere", "1"}},
     {{7, 4, "Please enter the Dielectric Constant of the Medium"}}},
    {"CoilSelfCapacitance",
     "3\r8",
     {3, 11, "Approximate the Distributed Capacitance of the Secondary Coil"},
     {{6, "Please enter the radius of the wire in Centimeters", ".05"},
      {7, "Please enter the Length of the Wire in Centimeters of one turn", "30"},
      {8, "Please enter the Distance between Wires in Centimeters", ".2"},
      {10, "Insulation of Wire and Air In Wire Spacing Interpolated", "1"},
      {11, "Please enter the number of turns", "1000"}},
     {{9, 4, "Please enter the Dielectric Constant"}}},
};

INSTANTIATE_TEST_SUITE_P(Capacitance, LcScreenPattern, ::testing::ValuesIn(kCapacitanceScreens),
                         CaseName);

// Expected figures: each formula worked exactly, rounded to single precision
// wherever a value is stored, then put in the plain number format.
const std::vector<WorkedCase> kCapacitanceWorked = {
    {"TwoPlates",
     "3\r11\r100\r.1\r2\r",
     {{12, 4, "This Capacitor should be rated as 448 Picofarads"},
      {13, 1, Cols({{37, " .000448 Microfarads"}})},
      {14, 1, Cols({{37, " 4.48E-10 Farads"}})}}},
    {"OnePlateIsHalfOfTwo",  // n plates multiply, not n - 1 gaps
     "3\r11\r100\r.1\r1\r",
     {{12, 4, "This Capacitor should be rated as 224 Picofarads"},
      {13, 1, Cols({{37, " .000224 Microfarads"}})},
      {14, 1, Cols({{37, " 2.24E-10 Farads"}})}}},
    {"SevenPlatesOfGlass",
     "3\r12.5\r10\r.05\r7\r",
     {{12, 4, "This Capacitor should be rated as 784 Picofarads"},
      {13, 1, Cols({{37, " .000784 Microfarads"}})},
      {14, 1, Cols({{37, " 7.84E-10 Farads"}})}}},
    {"LeydenJar",
     "3\r25\r5\r20\r.3\r",
     {{14, 1, Cols({{8, " 5"}, {28, " 5 cm"}, {43, " 20 cm"}, {58, " .3 cm"}})},
      {19, 1, Cols({{25, "    0.00104144"}, {41, "Microfarad"}})}}},
    {"LeydenJarTooWideForItsField",  // the field grows under the unit
     "3\r21000\r1000\r1000\r.0001\r",
     {{19, 1, Cols({{25, "%8,331,504.00000"}, {41, "Microfarad"}})}}},
    {"QValueStoredStepByStep",
     "3\r3.01\r10000\r",
     {{12, 4, "The Q Value of this Capacitor is 9.999999E-02"}}},
    {"QValueOfOneMicrofaradAtOneVolt",
     "3\r31\r1\r",
     {{12, 4, "The Q Value of this Capacitor is .001"}}},
    {"EnergyHalfJoule",
     "3\r410000\r.01\r",
     {{12, 4, "The Energy stored in this Capacitor is .5 Joules"}}},
    {"EnergyFifteenKilovolts",
     "3\r415000\r.02\r",
     {{12, 4, "The Energy stored in this Capacitor is 2.25 Joules"}}},
    {"ReactanceAtOneHundredKilohertz",
     "3\r5100000\r.01\r",
     {{14, 1,
       Cols({{10, " 100000 Hertz"},
             {35,
              " .01 \xE6"
              "Farad"},
             {60, " 159.1549 Ohms"}})}}},
    {"ReactanceAtLineFrequency",  // 265258.25 rounds up in the plain format
     "3\r560\r.01\r",
     {{14, 1,
       Cols({{10, " 60 Hertz"},
             {35,
              " .01 \xE6"
              "Farad"},
             {60, " 265258.3 Ohms"}})}}},
    {"ResonanceWithTheInverseOfTheInductanceExample",
     "3\r6100000\r253.303\r",
     {{12, 4, "Capacitance to produce resonance =  9.999998E-03 Microfarads"},
      {13, 1, Cols({{39, " 9999.998 Picofarads"}})}}},
    {"ResonanceAtQuarterMegahertz",
     "3\r6250000\r1000\r",
     {{12, 4, "Capacitance to produce resonance =  4.052847E-04 Microfarads"},
      {13, 1, Cols({{39, " 405.2847 Picofarads"}})}}},
    {"SphereTenInches",
     "3\r710\r1\r",
     {{12, 4, "Capacitance of Sphere measuring 10 inches =  1.411111E-05 Microfarads"},
      {13, 1, Cols({{48, " 14.11111 Picofarads"}})}}},
    {"SphereOneInchMovesTheMicrofarads",
     "3\r71\r1\r",
     {{12, 4, "Capacitance of Sphere measuring 1 inches =  1.411111E-06 Microfarads"},
      {13, 1, Cols({{48, " 1.411111 Picofarads"}})}}},
    {"SelfCapacitanceInAir",
     "3\r8.05\r30\r.2\r1\r1000\r",
     {{13, 4, "These Variables = 2.083333E-03 microfarads"}}},
    {"SelfCapacitanceHalvedByTheDielectric",
     "3\r8.05\r30\r.2\r2\r1000\r",
     {{13, 4, "These Variables = 1.041667E-03 microfarads"}}},
};

INSTANTIATE_TEST_SUITE_P(Capacitance, LcWorkedValues, ::testing::ValuesIn(kCapacitanceWorked),
                         CaseName);

const LcMenu kCapacitanceMenu = {
    "CapacitanceMenu",
    "3\r",
    {{3, 28, "Capacitance Calculations"},
     {6, 4, "1) Determine Capacitance by Dimensions"},
     {7, 4, "2) Determine Capacitance of a Leyden Jar"},
     {8, 4, "3) Find Capacitor Q value"},
     {9, 4, "4) Find Energy in Joules(watt - second) stored in Capacitor"},
     {10, 4, "5) Find the Capacitive Reactance of a Capacitor"},
     {11, 4, "6) Find Capacitance when Frequency and Inductance are known"},
     {12, 4, "7) Find the Capacitance of a Sphere"},
     {13, 4, "8) Approximate the Capacitance of Secondary Coil"},
     {14, 4, "9) Goto Main Menu"},
     {16, 4, "Please enter your selection?"}},
    "9",
    {"0", "a", "-", "\\e", "\\{down}"}};

INSTANTIATE_TEST_SUITE_P(Capacitance, LcMenuPattern, ::testing::Values(kCapacitanceMenu), CaseName);

const std::vector<TrapCase> kCapacitanceTraps = {
    {"PlateBeyondSinglePrecision", "3\r11E30\r1E30\r1E-30\r1\r", "Overflow"},
    {"LeydenJarBeyondSinglePrecision", "3\r21E30\r1E10\r1\r1E-30\r", "Overflow"},
    {"QValueBeyondSinglePrecision", "3\r33E38\r1E30\r", "Overflow"},
    {"EnergyBeyondSinglePrecision", "3\r41E30\r1\r", "Overflow"},
    // 1E-40 microfarads or microhenries is 0 once stored in farads or
    // henries.
    {"ReactanceWithNoFarads", "3\r51\r1E-40\r", "Division by Zero attempted"},
    {"ResonanceWithNoHenries", "3\r61\r1E-40\r", "Division by Zero attempted"},
    // The diameter in centimetres is already beyond a Real.
    {"SphereBeyondSinglePrecision", "3\r72E38\r1\r", "Overflow"},
    {"SelfCapacitanceBeyondSinglePrecision", "3\r81E10\r1E10\r1E-38\r1E-10\r1\r", "Overflow"},
};

INSTANTIATE_TEST_SUITE_P(Capacitance, LcErrorTrap, ::testing::ValuesIn(kCapacitanceTraps),
                         CaseName);

}  // namespace
}  // namespace vk::testing
