// A surface that keeps no pixels (for a front end that shows text alone)
// against one that does: every operation raises the same error, or none, and
// leaves the same pen, colours and turtle state.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "screen/display.h"
#include "screen/frames.h"
#include "screen/graphics_surface.h"
#include "screen/screen_settings.h"
#include "screen/title_picture.h"

namespace vk {
namespace {

using Operation = std::function<void(GraphicsSurface&)>;

// The error an operation raised, if any.
std::optional<std::int16_t> ErrorOf(const Operation& op, GraphicsSurface& s) {
  try {
    op(s);
  } catch (const RuntimeError& e) {
    return e.code();
  }
  return std::nullopt;
}

std::string State(const GraphicsSurface& s) {
  return std::to_string(s.mode().number) + " pen " + std::to_string(s.current_point().x) + "," +
         std::to_string(s.current_point().y) + " frac " + std::to_string(s.pen_fraction_x()) + "," +
         std::to_string(s.pen_fraction_y()) + " colours " + std::to_string(s.foreground()) + "/" +
         std::to_string(s.background()) + "/" + std::to_string(s.drawing_colour());
}

TEST(NoPixels, DrawsWithTheSameErrorsAndPenAsWithPixels) {
  const std::vector<Operation> operations = {
      [](GraphicsSurface& s) {
        s.DrawLine({0, 0}, {10, 10});
      },  // text mode: raises
      [](GraphicsSurface& s) { s.SetScreenMode(9); },
      [](GraphicsSurface& s) { s.SetColors(14, 1); },
      [](GraphicsSurface& s) {
        s.DrawLine({-50, 3}, {700, 400}, 3, kDashDot);
      },
      [](GraphicsSurface& s) {
        s.DrawBox({10, 10}, {200, 90}, {}, kDashDot);
      },
      [](GraphicsSurface& s) {
        s.FillBox({20, 20}, {60, 60}, 5);
      },
      [](GraphicsSurface& s) {
        s.DrawCircle({320, 175}, 80, 2, 0.5);
      },
      [](GraphicsSurface& s) {
        s.DrawCircle({320, 175}, -3);
      },  // raises
      [](GraphicsSurface& s) {
        s.PaintRegion({320, 175}, 4, 2);
      },
      [](GraphicsSurface& s) {
        s.PaintRegion({5, 5}, 6);
      },
      [](GraphicsSurface& s) { s.RunTurtle("TA30 U20 R15 BM+7,-3 NE9 C3 F4 M100,100"); },
      [](GraphicsSurface& s) { s.RunTurtle("TA45 R3 Q"); },  // raises after moving
      [](GraphicsSurface& s) {
        s.DrawLine({0, 0}, {40000, 0});
      },  // raises
      [](GraphicsSurface& s) { s.ScrollUp(14); },
      [](GraphicsSurface& s) { s.CoverCell(3, 4); },
      [](GraphicsSurface& s) { s.Clear(); },
      [](GraphicsSurface& s) {
        DrawMenuFrame(s, ScreenSettings{9, 15, 0, 1, 2, 4});
      },
      [](GraphicsSurface& s) { s.SetScreenMode(8); },
      [](GraphicsSurface& s) { DrawTitlePicture(s, true); },
  };
  GraphicsSurface kept;
  GraphicsSurface none(Pixels::kNone);
  ASSERT_FALSE(none.keeps_pixels());
  for (std::size_t i = 0; i < operations.size(); ++i) {
    SCOPED_TRACE("operation " + std::to_string(i));
    EXPECT_EQ(ErrorOf(operations[i], none), ErrorOf(operations[i], kept));
    EXPECT_EQ(State(none), State(kept));
    EXPECT_TRUE(none.pixels().empty());
    EXPECT_EQ(none.pixel(320, 100), 0);
  }
}

// Text over a surface without pixels covers nothing, and nothing is drawn
// over it.
TEST(NoPixels, NothingIsDrawnOverText) {
  Display d(Pixels::kNone);
  d.surface.SetScreenMode(9);
  d.text.MoveCursor(9, 27);
  d.text.Put(0xBA, 15);
  d.surface.DrawLine({5, 115}, {635, 115});
  d.text.NewLine();
  EXPECT_EQ(d.surface.DrawnOverText(27, 115), 0);
}

}  // namespace
}  // namespace vk
