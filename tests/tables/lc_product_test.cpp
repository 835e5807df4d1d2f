#include <gtest/gtest.h>

#include "raster/render_display.h"
#include "tables/lc_search.h"
#include "tables/table_run.h"

namespace vk::testing {
namespace {

constexpr const char* kTwoRecords = "300,1000,0.02533\r\n400,750,0.04503\r\n";
// A third record whose texts are longer, so the columns show whose texts
// place them.
constexpr const char* kThreeRecords =
    "300,1000,0.02533\r\n400,750,0.04503\r\n499.65,600.00,.07036\r\n";

const std::string kBlank(80, ' ');
constexpr const char* kPrompt = "Please enter the Frequency to know LC Value of in Kilocycles?";
const std::string kBar = "\xBA";

RunOptions Lc(std::string contents) { return WithFiles({{"LC.LIB", std::move(contents)}}); }

struct LcCase {
  const char* name;
  std::string file;
  const char* typed;
  std::vector<ExpectedRow> rows;
};

void PrintTo(const LcCase& c, std::ostream* os) { *os << c.name; }

class LcResult : public ::testing::TestWithParam<LcCase> {};

TEST_P(LcResult, ShowsTheRowsAtTheirColumns) {
  const LcCase& c = GetParam();
  ScreenRun run(std::string("17\r") + c.typed + "\r", Lc(c.file));
  EXPECT_EQ(run.At(2, 15), "Value of Product of Inductance and Capacitance");
  EXPECT_EQ(run.At(6, 5).substr(0, std::string(kPrompt).size()), kPrompt);
  EXPECT_EQ(run.Row(8), RowOf({{5, "Wavelength in Meters"},
                               {27, kBar},
                               {31, "Frequency in Hertz"},
                               {54, kBar},
                               {58,
                                "LC Product - \xE6H / \xE6"
                                "F"}}));
  EXPECT_EQ(run.Row(9), RowOf({{27, kBar}, {54, kBar}}));
  ExpectRows(run, c.rows);
  EXPECT_EQ(run.At(23, 16), "Do you want to do another Calculation - y / N ?");
}

std::vector<Placed> Bars(std::vector<Placed> texts) {
  texts.insert(texts.begin(), {{27, kBar}, {54, kBar}});
  return texts;
}

const ExpectedRow kNothingAt11{11, {}};
const ExpectedRow kNothingAt13{13, {}};
const ExpectedRow kNothingAt15{15, {}};

INSTANTIATE_TEST_SUITE_P(
    Frequencies, LcResult,
    ::testing::Values(
        // Columns 14 - 2, 30 + 2 and 63 - 4 from the texts 300, 1000 and 0.02533.
        LcCase{"ExactFirst",
               kTwoRecords,
               "1000",
               {{10, Bars({{12, " 300"}, {32, "  1,000,000.00"}, {59, "   0.02533000"}})},
                kNothingAt11,
                kNothingAt13,
                kNothingAt15}},
        LcCase{"ExactSecond",
               kTwoRecords,
               "750",
               {{10, Bars({{12, " 400"}, {32, "    750,000.00"}, {59, "   0.04503000"}})},
                kNothingAt11,
                kNothingAt13,
                kNothingAt15}},
        LcCase{"Between",
               kTwoRecords,
               "900",
               {{10, Bars({{12, " 300"}, {32, "  1,000,000.00"}, {59, "   0.02533000"}})},
                {11, {{12, " 400"}, {32, "    750,000.00"}, {59, "   0.04503000"}}},
                {13, {{32, "Interpolated Value"}}},
                {15, {{12, " 350"}, {32, "    875,000.00"}, {59, "   0.03518000"}}}}},
        // Anywhere between the rows the means are the same.
        LcCase{"BetweenNearTheLowerRow",
               kTwoRecords,
               "750.001",
               {{15, {{12, " 350"}, {32, "    875,000.00"}, {59, "   0.03518000"}}}}},
        // Found with the third record in the first slot: the values change
        // places, the texts stay, so the columns come from 499.65, 600.00 and
        // .07036 (14 - 3, 30 + 3, 63 - 3).
        LcCase{"BetweenAfterTheExchange",
               kThreeRecords,
               "700",
               {{10, Bars({{11, " 400"}, {33, "    750,000.00"}, {60, "   0.04503000"}})},
                {11, {{11, " 499.65"}, {33, "    600,000.00"}, {60, "   0.07036000"}}},
                {13, {{32, "Interpolated Value"}}},
                {15, {{11, " 449.825"}, {33, "    675,000.00"}, {60, "   0.05769500"}}}}},
        // The exact second slot takes the first slot's columns too.
        LcCase{"ExactInTheThirdRecord",
               kThreeRecords,
               "600",
               {{10, Bars({{11, " 499.65"}, {33, "    600,000.00"}, {60, "   0.07036000"}})},
                kNothingAt11}},
        LcCase{"ExactFourthTakesTheThirdColumns",
               std::string(kThreeRecords) + "1000,300,0.2814\r\n",
               "300",
               {{10, Bars({{11, " 1000"}, {33, "    300,000.00"}, {60, "   0.28140000"}})}}},
        // Too wide for its picture, the product shows in the overflow form.
        LcCase{"LargeProduct",
               "1,300000,12345.6\r\n",
               "300000",
               {{10, Bars({{14, " 1"}, {33, "300,000,000.00"}, {59, "%12345.60000000"}})}}}),
    CaseName);

TEST(LcProduct, FrequencyOutsideTheTableAsksAgainSilently) {
  // Below the last record, and above the first: nothing brackets them.
  for (const char* typed : {"0", "-5", "", "100", "749.999", "1000.001", "2000", "1E30"}) {
    ScreenRun run(std::string("17\r") + typed + "\r", Lc(kTwoRecords));
    EXPECT_EQ(run.At(6, 5), kPrompt) << typed;
    for (int row = 7; row <= 23; ++row) EXPECT_EQ(run.Row(row), kBlank) << typed << " " << row;
    EXPECT_EQ(run.host().pauses(), 1) << typed;
  }
  // An earlier pass leaves its products in the slots; a frequency above the
  // table still shows nothing of them.
  ScreenRun after("17\r900\ry2000\r", Lc(kTwoRecords));
  EXPECT_EQ(after.At(6, 5), kPrompt);
  EXPECT_EQ(after.Row(10), kBlank);
  EXPECT_EQ(after.Row(11), kBlank);
  ScreenRun then_found("17\r2000\r1000\r", Lc(kTwoRecords));
  EXPECT_EQ(then_found.At(10, 12).substr(0, 4), " 300");
}

TEST(LcProduct, TextThatIsNoNumberIsRefused) {
  ScreenRun run("17\rabc\r", Lc(kTwoRecords));
  EXPECT_EQ(run.At(7, 1), "Redo from start");
  EXPECT_EQ(run.At(8, 1), kPrompt);
  ScreenRun then("17\rabc\r900\r", Lc(kTwoRecords));
  EXPECT_EQ(then.At(13, 32), "Interpolated Value");
}

TEST(LcProduct, EveryPassReadsTheFileFromItsStart) {
  // The first pass reads both records; read on, the second would find none.
  ScreenRun run("17\r750\ry1000\r", Lc(kTwoRecords));
  EXPECT_EQ(run.At(10, 12).substr(0, 4), " 300");
  EXPECT_TRUE(run.session().console.has_open_data_file());
  ScreenRun back("17\r750\rn", Lc(kTwoRecords));
  EXPECT_EQ(back.At(3, 30), "Vornekal");
  EXPECT_FALSE(back.session().console.has_open_data_file());
}

TEST(LcProduct, FileFaultsEndInTheTrap) {
  ExpectFaults({
      {"17\r900\r", {}, "File not found"},
      {"17\r900\r", {{"LC.LIB", "300,1000,0.02533\r\n400,750\r\n"}}, "Input past end of file"},
      {"17\r100\r", {{"LC.LIB", std::string(kTwoRecords) + "\r\n"}}, "Input past end of file"},
      // Items are texts: a blank does not part them.
      {"17\r900\r", {{"LC.LIB", "300 1000 0.02533\r\n"}}, "Input past end of file"},
  });
}

TEST(LcProduct, RulesOnlyInScreenModeNine) {
  for (const char* keys : {"17\r1000\r", "17\r900\r"}) {
    ExpectRulesOnlyInModeNine(keys, {{"LC.LIB", kTwoRecords}}, Rules{5, 635, 115});
  }
}

// The rules are drawn after the headings, so in the picture they run on
// unbroken through the cells of the dividers, over the glyphs.
TEST(LcProduct, RulesCrossTheDividersInThePicture) {
  ScreenRun run("17\r1000\r", Lc(kTwoRecords));
  ASSERT_EQ(run.Row(9), RowOf({{27, kBar}, {54, kBar}}));
  // A divider of two bars, x 2 and 5 of its cell, on every line.
  CellFont font(14);
  for (int y = 0; y < 14; ++y) font.SetRow(0xBA, y, 0x24);
  const RgbImage picture = RenderDisplay(run.display(), font, false);
  for (const int y : {115, 120}) {
    for (int x = 5; x <= 635; ++x) ASSERT_EQ(picture.At(x, y), kPalette[15]) << x << "," << y;
  }
  // Between the rules the divider shows as printed: bars on the paper.
  for (const int x : {208, 211, 424, 427}) EXPECT_EQ(picture.At(x, 117), kPalette[0]) << x;
  for (const int x : {210, 213, 426, 429}) EXPECT_EQ(picture.At(x, 117), kPalette[15]) << x;
}

TEST(LcColumns, HalfLengthsGoToTheEvenNeighbour) {
  struct ColumnCase {
    std::size_t length;
    int half;
  };
  const ColumnCase cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2},
                              {5, 2}, {6, 3}, {7, 4}, {9, 4}, {11, 6}};
  for (const ColumnCase& c : cases) {
    LcSlot slot;
    slot.texts = {std::string(c.length, '1'), std::string(c.length, '2'),
                  std::string(c.length, '3')};
    const LcColumns at = ColumnsFor(slot);
    EXPECT_EQ(at.wavelength, 14 - c.half) << c.length;
    EXPECT_EQ(at.frequency, 30 + c.half) << c.length;
    EXPECT_EQ(at.lc_product, 63 - c.half) << c.length;
  }
}

}  // namespace
}  // namespace vk::testing
