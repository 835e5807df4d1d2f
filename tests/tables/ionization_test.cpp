#include <gtest/gtest.h>

#include "tables/table_run.h"

namespace vk::testing {
namespace {

// A second fe that must never show, a name with a letter beyond ASCII, and a
// long name.
constexpr const char* kElements =
    "Fe,26,7.9024,16.1877,30.652,54.8,75,99.1\r\n"
    "fe,99,1,1,1,1,1,1\r\n"
    "\x84x,3,5.39,75.64,122.45,0,0,0\r\n"
    "Hydrogen,1,13.59843,0,0,0,0,0\r\n";
constexpr const char* kCompounds =
    "N2,0,15.581,0,0,0,0,0\r\n"
    "CO2,0,13.777,0,0,0,0,0\r\n";

const std::string kBlank(80, ' ');
constexpr const char* kMenuHeading =
    "Ionization Potentials of Selected Atomic Elements and Compounds";
constexpr const char* kElementHeading = "Ionization Potentials of Selected Atomic Elements";
constexpr const char* kCompoundHeading = "Ionization Potentials of Selected Compounds";
constexpr const char* kElementPrompt =
    "Please enter the Atomic Abbreviation of Name of the Element?";
constexpr const char* kCompoundPrompt = "Please enter the Compound Formula - in ex. CO2?";

RunOptions Ion() { return WithFiles({{"IONPOTA.LIB", kElements}, {"IONPOTC.LIB", kCompounds}}); }

void ExpectPotentialHeadings(const ScreenRun& run) {
  EXPECT_EQ(run.Row(10), RowOf({{17, "Potential in VOLTS for each degree of ionization"}}));
  EXPECT_EQ(run.Row(12),
            RowOf({{8, "I"}, {20, "II"}, {32, "III"}, {44, "IV"}, {56, "V"}, {68, "VI"}}));
}

struct ElementCase {
  const char* typed;
  std::vector<Placed> potentials;
  std::vector<Placed> name_line;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.typed; }

class ElementFound : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementFound, ShowsTheFirstRecordIgnoringAsciiCase) {
  const ElementCase& c = GetParam();
  ScreenRun run(std::string("16\r1") + c.typed + "\r", Ion());
  EXPECT_EQ(run.At(2, 17), kElementHeading);
  ExpectPotentialHeadings(run);
  EXPECT_EQ(run.Row(15), RowOf(c.potentials));
  EXPECT_EQ(run.Row(18), RowOf(c.name_line));
  EXPECT_EQ(run.At(23, 16), "Do you want to do another Calculation - y / N ?");
}

const std::vector<Placed> kIron = {{4, " 7.9024"}, {16, " 16.1877"}, {28, " 30.652"},
                                   {40, " 54.8"},  {52, " 75"},      {64, " 99.1"}};
const std::vector<Placed> kIronLine = {{20, "Atomic Name: Fe"}, {45, "Atomic Number: 26"}};

INSTANTIATE_TEST_SUITE_P(
    Entries, ElementFound,
    ::testing::Values(
        ElementCase{"fe", kIron, kIronLine}, ElementCase{"FE", kIron, kIronLine},
        ElementCase{"Fe", kIron, kIronLine}, ElementCase{"fE", kIron, kIronLine},
        ElementCase{
            "\\x84X",
            {{4, " 5.39"}, {16, " 75.64"}, {28, " 122.45"}, {40, " 0"}, {52, " 0"}, {64, " 0"}},
            {{20, "Atomic Name: \x84x"}, {45, "Atomic Number: 3"}}},
        ElementCase{"hYDROGEN",
                    {{4, " 13.59843"}, {16, " 0"}, {28, " 0"}, {40, " 0"}, {52, " 0"}, {64, " 0"}},
                    {{20, "Atomic Name: Hydrogen"}, {45, "Atomic Number: 1"}}}));

TEST(Ionization, CompoundShowsPotentialsWithoutNameLine) {
  for (const char* typed : {"co2", "CO2", "Co2"}) {
    ScreenRun run(std::string("16\r2") + typed + "\r", Ion());
    EXPECT_EQ(run.At(2, 17), kCompoundHeading) << typed;
    ExpectPotentialHeadings(run);
    EXPECT_EQ(run.Row(15),
              RowOf({{4, " 13.777"}, {16, " 0"}, {28, " 0"}, {40, " 0"}, {52, " 0"}, {64, " 0"}}))
        << typed;
    EXPECT_EQ(run.Row(18), kBlank) << typed;
  }
}

TEST(Ionization, NameNotFoundGoesBackToTheSubMenu) {
  // Only A to Z fold: the capital of the letter beyond ASCII stays apart.
  for (const char* keys : {"1iron\r", "1f\r", "1\r", "1\\x8EX\r", "2co\r", "2fe\r"}) {
    ScreenRun run(std::string("16\r") + keys, Ion());
    EXPECT_EQ(run.At(2, 8), kMenuHeading) << keys;
    EXPECT_EQ(run.Row(6), RowOf({{4, "1) Atomic Element Ionization Potentials"}})) << keys;
    EXPECT_EQ(run.host().pauses(), 1) << keys;  // no message on the way
  }
}

TEST(Ionization, SubMenuKeys) {
  ScreenRun menu("16\r", Ion());
  EXPECT_EQ(menu.Row(2), RowOf({{8, kMenuHeading}}));
  EXPECT_EQ(menu.Row(6), RowOf({{4, "1) Atomic Element Ionization Potentials"}}));
  EXPECT_EQ(menu.Row(7), RowOf({{4, "2) Compound Ionization Potentials"}}));
  EXPECT_EQ(menu.Row(8), RowOf({{4, "3) Goto Main Menu"}}));
  EXPECT_EQ(menu.Row(20), RowOf({{15, "Please enter the number of your selection"}}));

  ScreenRun element("16\r1", Ion());
  EXPECT_EQ(element.At(6, 4), kElementPrompt);
  ScreenRun compound("16\r2", Ion());
  EXPECT_EQ(compound.At(6, 4), kCompoundPrompt);
  ScreenRun main_menu("16\r3", Ion());
  EXPECT_EQ(main_menu.At(3, 30), "Vornekal");

  for (const char* key : {"0", "4", "5", "9", "a", " ", "\\{f1}", "\\e"}) {
    const std::string keys = std::string("16\r") + key;
    RunOptions at_pause = Ion();
    at_pause.stop_at_wait = PauseAfter(keys);
    ScreenRun paused(keys, at_pause);
    EXPECT_EQ(paused.At(15, 22), "That is not an option at this time") << key;
    EXPECT_EQ(paused.Row(2), kBlank) << key;
    ScreenRun after(keys, Ion());
    EXPECT_EQ(after.At(2, 8), kMenuHeading) << key;
    EXPECT_EQ(after.host().pauses(), 2) << key;
  }
}

TEST(Ionization, RepeatRunsTheSameLookUpOnAFreshFile) {
  ScreenRun element("16\r1fe\ry", Ion());
  EXPECT_EQ(element.At(6, 4), kElementPrompt);
  EXPECT_EQ(element.Row(15), kBlank);
  ScreenRun compound("16\r2co2\ry", Ion());
  EXPECT_EQ(compound.At(6, 4), kCompoundPrompt);
  // Read on from the first find, the second pass would meet the other fe.
  ScreenRun again("16\r1fe\ryfe\r", Ion());
  EXPECT_EQ(again.Row(18), RowOf(kIronLine));

  ScreenRun open("16\r1fe\r", Ion());
  EXPECT_TRUE(open.session().console.has_open_data_file());
  ScreenRun back("16\r1fe\rn", Ion());
  EXPECT_EQ(back.At(3, 30), "Vornekal");
  EXPECT_FALSE(back.session().console.has_open_data_file());
}

TEST(Ionization, AtomicNumberIsSixteenBits) {
  struct NumberCase {
    const char* text;
    const char* shown;  // null: Overflow
  };
  const NumberCase cases[] = {{"32767", "Atomic Number: 32767"},
                              {"-32768", "Atomic Number:-32768"},
                              {"26.5", "Atomic Number: 26"},
                              {"27.5", "Atomic Number: 28"},
                              {"abc", "Atomic Number: 0"},
                              {"32768", nullptr},
                              {"32767.5", nullptr},
                              {"-32769", nullptr},
                              {"1E5", nullptr}};
  for (const NumberCase& c : cases) {
    const std::string record = std::string("Fe,") + c.text + ",1,2,3,4,5,6\r\n";
    ScreenRun run("16\r1fe\r", WithFiles({{"IONPOTA.LIB", record}}));
    if (c.shown == nullptr) {
      ASSERT_TRUE(run.ended()) << c.text;
      EXPECT_EQ(run.At(11, 29), "Overflow") << c.text;
    } else {
      EXPECT_EQ(run.At(18, 45), c.shown) << c.text;
    }
  }
  // Every record read converts its number, the ones passed over too, in
  // either file.
  const char* big_first = "Big,40000,1,1,1,1,1,1\r\nFe,26,1,2,3,4,5,6\r\n";
  EXPECT_EQ(TrapMessage("16\r1fe\r", WithFiles({{"IONPOTA.LIB", big_first}})), "Overflow");
  EXPECT_EQ(TrapMessage("16\r2fe\r", WithFiles({{"IONPOTC.LIB", big_first}})), "Overflow");
}

TEST(Ionization, FileFaultsEndInTheTrap) {
  ExpectFaults({
      {"16\r1", {{"IONPOTC.LIB", kCompounds}}, "File not found"},
      {"16\r2", {{"IONPOTA.LIB", kElements}}, "File not found"},
      // The record lacks its last three potentials.
      {"16\r1fe\r", {{"IONPOTA.LIB", "Fe,26,7.9024,16.1877,30.652\r\n"}}, "Input past end of file"},
      {"16\r2h2\r", {{"IONPOTC.LIB", "N2,0,15.581,0,0,0,0,0\r\n\r\n"}}, "Input past end of file"},
  });
}

TEST(Ionization, RulesOnlyInScreenModeNine) {
  const Files files = {{"IONPOTA.LIB", kElements}, {"IONPOTC.LIB", kCompounds}};
  ExpectRulesOnlyInModeNine("16\r1fe\r", files, Rules{4, 636, 175});
  ExpectRulesOnlyInModeNine("16\r2co2\r", files, Rules{4, 636, 175});
}

}  // namespace
}  // namespace vk::testing
