// The solver over every measured coil of measured_coils.csv
// (docs/coil-measurements.md gives each row's source and doubts;
// tools/coil_validation.py prints the table of errors).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "coil/resonance.h"

namespace vk::coil {
namespace {

using Row = std::map<std::string, std::string>;

// The file's rows by column name; '#' lines are comments. No field holds a
// comma.
std::vector<Row> ReadRows(const std::string& path) {
  std::ifstream in(path);
  std::vector<Row> rows;
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream parts(line);
    std::string field;
    while (std::getline(parts, field, ',')) fields.push_back(field);
    if (line.back() == ',') fields.emplace_back();
    if (names.empty()) {
      names = fields;
      continue;
    }
    Row row;
    for (size_t i = 0; i < names.size() && i < fields.size(); ++i) row[names[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

double Number(const Row& row, const std::string& name) { return std::stod(row.at(name)); }

Scene SceneOf(const Row& row, double base_height) {
  const double bare = Number(row, "wire_bare_m");
  const double outer = row.at("wire_insulated_m").empty() ? bare : Number(row, "wire_insulated_m");
  Scene s;
  s.winding = Winding{Number(row, "turns"), Number(row, "winding_length_m"),
                      0.5 * (Number(row, "form_diameter_m") + outer), 0.5 * bare, base_height};
  if (row.at("ground") == "metal") s.ground = Ground::kMetal;
  const std::string& top = row.at("topload");
  if (top == "sphere") {
    s.top_load = {TopLoad::Kind::kSphere, Number(row, "topload_d1_m"), 0,
                  Number(row, "topload_height_m")};
  } else if (top == "toroid") {
    s.top_load = {TopLoad::Kind::kToroid, Number(row, "topload_d1_m"), Number(row, "topload_d2_m"),
                  Number(row, "topload_height_m")};
  }
  return s;
}

// Coils in known surroundings within 3 %; every row with its base height
// within 12 %, the spread that the sources themselves report between their
// weakest measurements and a fitted formula; a row without one converges
// at any height that might be its.
TEST(MeasuredCoilsTest, EveryRow) {
  const std::vector<Row> rows = ReadRows(VK_MEASURED_COILS);
  ASSERT_GE(rows.size(), 10u);
  for (const Row& row : rows) {
    const double measured = Number(row, "measured_hz");
    const bool known = row.at("surroundings").rfind("known", 0) == 0;
    if (row.at("base_height_m").empty()) {
      for (double height : {0.1, 0.5}) {
        const Scene s = SceneOf(row, height);
        ASSERT_FALSE(FindGeometryProblem(s)) << row.at("id");
        const Converged c = SolveConverged(s, 1);
        EXPECT_EQ(ImplausibleSolution(s, c), "") << row.at("id") << " at " << height << " m";
        const double f = c.resonance.modes[0].frequency;
        EXPECT_NEAR(f, measured, 0.12 * measured) << row.at("id") << " at " << height << " m";
      }
      continue;
    }
    const Scene s = SceneOf(row, Number(row, "base_height_m"));
    ASSERT_FALSE(FindGeometryProblem(s)) << row.at("id");
    const Converged c = SolveConverged(s, 1);
    const double f = c.resonance.modes[0].frequency;
    EXPECT_LT(c.panel_change, 1e-3) << row.at("id");
    EXPECT_LT(c.segment_change, 2e-3) << row.at("id");
    EXPECT_EQ(ImplausibleSolution(s, c), "") << row.at("id");
    EXPECT_NEAR(f, measured, (known ? 0.03 : 0.12) * measured) << row.at("id");
  }
}

// The 1000-turn coil's second mode: the notes on the measurements quote its
// 3/4-wave mode at about 353 kHz, where another coil's fundamental (351.2 kHz)
// was too close to it to be read.
TEST(MeasuredCoilsTest, SecondModeOfTheThousandTurnCoil) {
  for (const Row& row : ReadRows(VK_MEASURED_COILS)) {
    if (row.at("id") != "fritz-big-2002") continue;
    const Resonance r = SolveConverged(SceneOf(row, Number(row, "base_height_m")), 2).resonance;
    EXPECT_NEAR(r.modes[1].frequency, 353e3, 0.03 * 353e3);
    return;
  }
  FAIL() << "no row fritz-big-2002";
}

}  // namespace
}  // namespace vk::coil
