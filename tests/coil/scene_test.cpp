// What the solver refuses of a geometry (FindGeometryProblem), and the
// counts it takes from a user's figures only when they are in range.
#include "coil/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "coil/constants.h"
#include "coil/count.h"
#include "coil/primary.h"

namespace vk::coil {
namespace {

using Part = GeometryProblem::Part;

// 725 turns on a 58 cm form, 1.6 m long, its base 15 cm up: its winding's
// radius is 0.291 m and its top 1.75 m up.
Scene Coil(TopLoad top = {}) {
  Scene s;
  s.winding = Winding{725, 1.6, 0.291, 0.001, 0.15};
  s.top_load = top;
  return s;
}
TopLoad Sphere(double diameter, double height) {
  return {TopLoad::Kind::kSphere, diameter, 0, height};
}
TopLoad Toroid(double outer, double tube, double height) {
  return {TopLoad::Kind::kToroid, outer, tube, height};
}

// A top load stands on the winding: one inside it, or about it below its
// top, joined to the top beside turns far below it in potential, once
// solved for minutes into a current 50 times the base's.
TEST(SceneTest, TopLoadsOnTopOfTheWindingOnly) {
  struct Case {
    const char* what;
    TopLoad top;
    bool refused;
  };
  const Case cases[] = {
      {"sphere resting on the top", Sphere(0.5, 2.0), false},
      {"sphere 1 cm above the top", Sphere(0.5, 2.01), false},
      {"sphere 1 mm into the top", Sphere(0.5, 1.999), true},
      {"sphere inside, mid-winding", Sphere(0.5, 1.0), true},
      {"sphere inside, at the base", Sphere(0.5, 0.4), true},
      {"toroid of the example", Toroid(0.9, 0.3, 1.95), false},
      {"toroid 1 mm over the top edge", Toroid(0.882, 0.3, 1.901), false},
      {"toroid with a wide hole, centre above the top", Toroid(1.2, 0.2, 1.8), true},
      {"toroid with a wide hole, its tube over the top", Toroid(1.2, 0.2, 1.85), false},
      {"toroid about the winding, centre at the top", Toroid(1.2, 0.2, 1.75), true},
      {"toroid about the winding, centre mid-winding", Toroid(1.2, 0.2, 1.0), true},
      {"toroid about the base", Toroid(1.2, 0.2, 0.16), true},
      {"small toroid inside, below the top", Toroid(0.5, 0.1, 1.7), true},
      {"small toroid inside, touching the top's plane", Toroid(0.5, 0.1, 1.8), false},
  };
  for (const Case& c : cases) {
    const GeometryProblem problem = FindGeometryProblem(Coil(c.top));
    EXPECT_EQ(static_cast<bool>(problem), c.refused) << c.what << ": " << problem.message;
    if (c.refused) {
      EXPECT_EQ(problem.part, Part::kTopLoad) << c.what;
    }
  }
  // The message gives the lowest point's height and the winding's top.
  for (const TopLoad& top : {Sphere(0.5, 1.999), Toroid(1.2, 0.2, 1.8)}) {
    const std::string message = FindGeometryProblem(Coil(top)).message;
    EXPECT_NE(message.find(top.kind == TopLoad::Kind::kSphere ? "lowest point is 1.749 m up"
                                                              : "lowest point is 1.7 m up"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("winding's top at 1.75 m"), std::string::npos) << message;
  }
}

TEST(SceneTest, WindingProblemsNameTheirPart) {
  struct Case {
    Winding winding;
    Part part;
  };
  const Case cases[] = {
      {{725, 1.6, 0.291, 0.001, 0.15}, Part::kNone},
      {{725, 1.6, 0.291, 0.001, -0.01}, Part::kBase},
      {{10001, 30.0, 0.291, 0.001, 0.15}, Part::kTurns},
      {{0.5, 1.6, 0.291, 0.001, 0.15}, Part::kTurns},
      {{std::numeric_limits<double>::quiet_NaN(), 1.6, 0.291, 0.001, 0.15}, Part::kTurns},
      {{725, 1.0, 0.291, 0.001, 0.15}, Part::kPitch},
      {{20, 0.1, 0.001, 0.002, 0.15}, Part::kWire},
      {{20, 0.1, 10.0, 0.001, 0.15}, Part::kShape},
  };
  for (const Case& c : cases) {
    Scene s;
    s.winding = c.winding;
    EXPECT_EQ(FindGeometryProblem(s).part, c.part) << c.winding.turns << " turns";
  }
}

// A form's wall thinner than its radius, in open space or under a ceiling.
TEST(SceneTest, FormProblemsNameTheirPart) {
  struct Case {
    Form form;
    double ceiling;
    Part part;
  };
  const Case cases[] = {
      {{3.2, 0.003, 0.29}, 0, Part::kNone},    {{3.2, 0.2899, 0.29}, 0, Part::kNone},
      {{3.2, 0.29, 0.29}, 0, Part::kFormWall}, {{3.2, 0.5, 0.29}, 0, Part::kFormWall},
      {{3.2, 0.003, 0.29}, 3, Part::kNone},    {{1, 0, 0.29}, 3, Part::kNone},
  };
  for (const Case& c : cases) {
    Scene s = Coil();
    s.form = c.form;
    s.room.ceiling = c.ceiling;
    EXPECT_EQ(FindGeometryProblem(s).part, c.part) << c.form.wall << " " << c.ceiling;
  }
}

// The room's grounded bodies clear what they stand about, and a wall
// reaches above the coil: each refusal names its part. The example's
// primary's turns reach 0.58 m from the axis, 10 cm up.
TEST(SceneTest, RoomBodiesClearTheCoilAndEachOther) {
  const Primary spiral{Primary::Kind::kSpiral, 12, 0.35, 0.02, 0.00635, 0.1, 0};
  // 16 turns 15 cm apart up a 60 degree cone: its last turn 2.11 m up, above
  // the winding's top, 1.56 m from the axis.
  const Primary cone{Primary::Kind::kCone, 16, 0.4, 0.15, 0.00635, 0.1, kPi / 3};
  const TopLoad toroid = Toroid(0.9, 0.3, 1.95);  // 0.45 m out, 2.1 m up
  struct Case {
    const char* what;
    bool top;
    double ceiling, wall_diameter, wall_height;
    StrikeRail rail;
    const Primary* primary;
    Part part;
  };
  const Case cases[] = {
      {"wall under a ceiling", true, 3, 4, 0, {}, &spiral, Part::kNone},
      {"wall of its own height", true, 0, 4, 2.5, {}, &spiral, Part::kNone},
      {"wall below the toroid's top", true, 0, 4, 2.05, {}, nullptr, Part::kWallHeight},
      {"wall below the winding's top", false, 0, 4, 1.7, {}, nullptr, Part::kWallHeight},
      {"wall below the cone's top", false, 0, 4, 2.1, {}, &cone, Part::kWallHeight},
      {"ceiling below the cone's top", false, 2.1, 0, 0, {}, &cone, Part::kCeiling},
      {"wall over the cone", false, 2.2, 4, 0, {}, &cone, Part::kNone},
      {"wall through the winding", false, 3, 0.5, 0, {}, nullptr, Part::kWall},
      {"wall touching the winding", false, 3, 0.584, 0, {}, nullptr, Part::kWall},
      {"wall touching the toroid", true, 3, 0.9, 0, {}, nullptr, Part::kWall},
      {"wall through the primary", false, 3, 1.1, 0, {}, &spiral, Part::kWall},
      {"wall clear of the primary", false, 3, 1.3, 0, {}, &spiral, Part::kNone},
      {"rail low about the primary", true, 3, 4, 0, {1.4, 0.02, 0.3}, &spiral, Part::kNone},
      {"rail thinner than its tube", false, 0, 0, 0, {0.02, 0.03, 1}, nullptr, Part::kStrikeRail},
      {"rail on the ground", false, 0, 0, 0, {1.4, 0.02, 0.005}, nullptr, Part::kStrikeRail},
      {"rail against the ceiling", false, 3, 0, 0, {1.4, 0.02, 2.995}, nullptr, Part::kStrikeRail},
      {"rail through the wall", false, 3, 4, 0, {3.98, 0.04, 1}, nullptr, Part::kStrikeRail},
      {"rail over the wall's top", false, 0, 4, 2, {4.4, 0.04, 2.5}, nullptr, Part::kNone},
      {"rail through the winding", false, 0, 0, 0, {0.6, 0.02, 1}, nullptr, Part::kStrikeRail},
      {"rail through the toroid", true, 0, 0, 0, {0.9, 0.1, 1.95}, nullptr, Part::kStrikeRail},
      {"rail through the primary", false, 0, 0, 0, {1.14, 0.02, 0.1}, &spiral, Part::kStrikeRail},
      {"rail between its turns", false, 0, 0, 0, {1.1, 0.004, 0.1}, &spiral, Part::kStrikeRail},
  };
  for (const Case& c : cases) {
    Scene s = Coil(c.top ? toroid : TopLoad{});
    s.room.ceiling = c.ceiling;
    s.room.wall_diameter = c.wall_diameter;
    s.room.wall_height = c.wall_height;
    s.room.strike_rail = c.rail;
    if (c.primary != nullptr) s.room.primary = *c.primary;
    const GeometryProblem problem = FindGeometryProblem(s);
    EXPECT_EQ(problem.part, c.part) << c.what << ": " << problem.message;
  }
}

// A double beyond int's range converted to int is undefined, and GCC's
// sanitizer leaves such conversions out: the counts are checked first.
TEST(SceneTest, CountsOutOfRangeAreRefusedNotConverted) {
  EXPECT_EQ(CheckedCount(0.0, 10), 0);
  EXPECT_EQ(CheckedCount(10.0, 10), 10);
  for (double bad : {-1.0, 11.0, 4e10, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(CheckedCount(bad, 10), std::out_of_range) << bad;
  }
  Winding huge{1e12, 1.0, 0.1, 1e-15, 0.1};
  EXPECT_THROW(RingCount(huge), std::out_of_range);
  const Primary primary{Primary::Kind::kSpiral, 12, 0.35, 0.02, 0.00635, 0.1, 0};
  EXPECT_THROW(PrimaryRings(primary, 1e300), std::out_of_range);
}

}  // namespace
}  // namespace vk::coil
