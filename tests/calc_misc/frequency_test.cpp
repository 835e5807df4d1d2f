#include "calc/frequency.h"

#include <gtest/gtest.h>

#include "support/screen_case.h"

namespace vk::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Frequency, ScreenCases,
    ::testing::Values(
        ScreenCase{
            "WireOf100Meters",
            "4\r1100\r",
            {{3, {{30, "Frequency Calculation"}}},
             {6, {{4, "Please enter the length of wire used in Secondary Coil in meters? 100"}}},
             {12, {{12, "Length of wire in meters"}, {50, "Frequency in Hertz"}}},
             {14, {{16, "    100.0000"}, {50, "    750,000.000"}}},
             {23, {{16, "Do you want to do another Calculation - y / N ?"}}}}},
        // A frequency too wide for its field takes the "%" form; the stored
        // 0.001 shows as its nearest four decimals.
        ScreenCase{"ShortWireOverflowsTheField",
                   "4\r1.001\r",
                   {{14, {{16, "      0.0010"}, {50, "%74,999,996,416.000"}}}}},
        ScreenCase{"LongWireGroupsItsDigits",
                   "4\r1123456.789\r",
                   {{14, {{16, "123,456.7891"}, {50, "        607.500"}}}}},
        ScreenCase{"LcOfOneMillihenryAndOneNanofarad",
                   "4\r21\r.001\r",
                   {{3, {{28, "Frequency Calculation"}}},
                    {6, {{4, "Please enter the Inductance in Millihenries? 1"}}},
                    {7, {{4, "Please enter the Capacitance in Microfarads? .001"}}},
                    {12, {{4, "The Frequency of this coil is 159154.9 Hertz"}}}}},
        ScreenCase{
            "RcAtOneTimeConstant",
            "5\r1100\r.001\r1000\r1\r",
            {{3, {{25, "RC Time Constant Calulation"}}},
             {6, {{4, "Please enter the Potential of Charging Source in Volts? 100"}}},
             {7, {{4, "Please enter the Time in Seconds after Initiating Charging Voltage? .001"}}},
             {8, {{4, "Please enter the Circuit Resistance in Ohms? 1000"}}},
             {9, {{4, "Please enter the Capacitance in Microfarads? 1"}}},
             {12, {{4, "The EMF in Volts at .001 seconds is 63.20824"}}}}},
        ScreenCase{"RcAtTwentyTimeConstantsIsTheSource",
                   "5\r1100\r.02\r1000\r1\r",
                   {{12, {{4, "The EMF in Volts at .02 seconds is 100"}}}}},
        ScreenCase{
            "RlAtOneTimeConstant",
            "5\r2100\r10\r1000\r.0001\r",
            {{3, {{27, "RL Time Constant Calculation"}}},
             {6, {{4, "Please enter the Power Supply Potential in Volts? 100"}}},
             {7, {{4, "Please enter the Circuit Resistance in Ohms? 10"}}},
             {8, {{4, "Please enter the Inductance in Microhenries ? 1000"}}},
             {9, {{4, "Please enter the Time in Seconds after initiation of current? .0001"}}},
             {12, {{4, "The current at time .0001 = 6.320824 Amps"}}}}},
        ScreenCase{"RlAtTwentyTimeConstantsIsVOverR",
                   "5\r2100\r10\r1000\r.002\r",
                   {{12, {{4, "The current at time .002 = 10 Amps"}}}}},
        // 1 - 2.718^(-5E-10): the seventh digit needs all 64 bits of the
        // power (with a double-precision power it reads 3.050731E-08).
        ScreenCase{"RlJustAfterSwitchingOn",
                   "5\r2.892\r0.014761\r4.507e+06\r.00000015416\r",
                   {{12, {{4, "The current at time 1.5416E-07 = 3.050732E-08 Amps"}}}}}),
    CaseName);

// A quantity that is not above 0 clears the screen and asks for all again.
struct Refused {
  const char* keys;
  int heading_column;
  const char* heading;
};

class FrequencyRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(FrequencyRefuses, StartsAgainSilently) {
  const Refused& c = GetParam();
  ScreenRun run(c.keys);
  EXPECT_EQ(run.At(3, c.heading_column), c.heading) << c.keys;
  EXPECT_EQ(run.At(6, 1).back(), '?') << "the first prompt waits again: " << c.keys;
  EXPECT_EQ(run.Row(7), std::string(80, ' ')) << c.keys;
  EXPECT_EQ(run.Row(12), std::string(80, ' ')) << c.keys;
  EXPECT_EQ(run.host().pauses(), 1) << "no message: " << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FrequencyRefuses,
    ::testing::Values(Refused{"4\r10\r", 30, "Frequency Calculation"},
                      Refused{"4\r1-3\r", 30, "Frequency Calculation"},
                      Refused{"4\r2abc\r1\r", 28, "Frequency Calculation"},
                      Refused{"4\r21\r0\r", 28, "Frequency Calculation"},
                      Refused{"5\r10\r1\r1\r1\r", 25, "RC Time Constant Calulation"},
                      Refused{"5\r11\r0\r1\r1\r", 25, "RC Time Constant Calulation"},
                      Refused{"5\r11\r1\r1\r-1\r", 25, "RC Time Constant Calulation"},
                      Refused{"5\r21\r1\r1\r0\r", 27, "RL Time Constant Calculation"},
                      Refused{"5\r2x\r1\r1\r1\r", 27, "RL Time Constant Calculation"}));

TEST(FrequencyScreens, RepeatRunsTheSameScreenAndOtherKeysTheMainMenu) {
  EXPECT_EQ(ScreenRun("4\r1100\ry").At(6, 4),
            "Please enter the length of wire used in Secondary Coil in meters?");
  EXPECT_EQ(ScreenRun("5\r2100\r10\r1000\r.0001\rY").At(3, 27), "RL Time Constant Calculation");
  EXPECT_EQ(ScreenRun("4\r21\r.001\rn").At(3, 30), "Vornekal");
  EXPECT_EQ(ScreenRun("5\r1100\r.001\r1000\r1\r\r").At(3, 30), "Vornekal");
}

TEST(FrequencyScreens, ExtremeEntriesEndInTheTrap) {
  // The frequency of 1E-38 m of wire is beyond a Real.
  EXPECT_EQ(TrapMessage("4\r11E-38\r"), "Overflow");
  EXPECT_EQ(TrapMessage("4\r21E-38\r1E-38\r"), "Overflow");
  // A capacitance so small that it vanishes in farads leaves no time
  // constant to divide by; the same for an inductance in henries.
  EXPECT_EQ(TrapMessage("5\r11\r1\r1\r1E-45\r"), "Division by Zero attempted");
  EXPECT_EQ(TrapMessage("5\r21\r1\r1E-45\r1\r"), "Division by Zero attempted");
}

TEST(FrequencyFormulas, ChargingFollowsTheTruncatedE) {
  // e is 2.718, so the curves stop short of 1 - 1/e (63.212 percent).
  EXPECT_FLOAT_EQ(RcVoltage(100, 0.001f, 1000, 1), 63.20824f);
  EXPECT_FLOAT_EQ(RlCurrent(100, 10, 1000, 0.0001f), 6.320824f);
  // Far beyond the time constant the power underflows to 0 quietly.
  EXPECT_EQ(RcVoltage(100, 1000, 1, 1), 100.0f);
  EXPECT_EQ(RlCurrent(100, 10, 1, 1000), 10.0f);
}

}  // namespace
}  // namespace vk::testing
