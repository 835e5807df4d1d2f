#include "screen/frames.h"

#include <span>

#include "base/real.h"

namespace vk {
namespace {

enum class Op { kBox, kRule, kDashDotBox, kPaint };

// Which of the settings' colours a paint fills with.
enum class Fill { kNone, kTitleBar, kLeftHeading, kRightHeading };

struct FrameStep {
  Op op;
  Point from;
  Point to;  // unused by a paint, which starts at `from`
  Fill fill = Fill::kNone;
};

constexpr FrameStep kMenu200[] = {
    {Op::kBox, {10, 10}, {630, 30}},           // title, text row 3
    {Op::kBox, {10, 40}, {310, 162}},          // left panel, rows 6 to 21
    {Op::kBox, {330, 40}, {630, 162}},         // right panel
    {Op::kRule, {10, 60}, {310, 60}},          // under the left heading
    {Op::kRule, {330, 60}, {630, 60}},         // under the right heading
    {Op::kRule, {10, 147}, {310, 147}},        // above row 20, left
    {Op::kRule, {330, 147}, {630, 147}},       // above row 20, right
    {Op::kDashDotBox, {13, 173}, {627, 187}},  // prompt, row 23
    {Op::kBox, {10, 170}, {630, 190}},         // around the prompt box
};

constexpr FrameStep kMenu350[] = {
    {Op::kBox, {10, 20}, {630, 50}},  // title, row 3
    {Op::kPaint, {12, 22}, {}, Fill::kTitleBar},
    {Op::kBox, {10, 80}, {310, 287}},    // left panel, rows 6 to 21
    {Op::kBox, {330, 80}, {630, 287}},   // right panel
    {Op::kRule, {10, 100}, {310, 100}},  // under the left heading
    {Op::kRule, {330, 100}, {630, 100}},
    {Op::kPaint, {12, 82}, {}, Fill::kLeftHeading},    // left heading strip
    {Op::kPaint, {332, 82}, {}, Fill::kRightHeading},  // right heading strip
    {Op::kRule, {10, 262}, {310, 262}},                // above row 20
    {Op::kRule, {330, 262}, {630, 262}},
    {Op::kDashDotBox, {13, 307}, {627, 322}},  // prompt, row 23
    {Op::kBox, {10, 305}, {630, 325}},
};

constexpr FrameStep kExit200[] = {
    {Op::kBox, {10, 10}, {630, 190}},
    {Op::kDashDotBox, {14, 14}, {626, 186}},
};

constexpr FrameStep kExit350[] = {
    {Op::kBox, {10, 30}, {630, 290}},
    {Op::kDashDotBox, {14, 34}, {626, 286}},
};

Colour FillColour(Fill fill, const ScreenSettings& s) {
  switch (fill) {
    case Fill::kTitleBar:
      return ToInteger16(s.title_fill);
    case Fill::kLeftHeading:
      return ToInteger16(s.left_heading_fill);
    case Fill::kRightHeading:
      return ToInteger16(s.right_heading_fill);
    case Fill::kNone:
      break;
  }
  return std::nullopt;
}

void Draw(GraphicsSurface& surface, const ScreenSettings& s, std::span<const FrameStep> steps) {
  for (const FrameStep& step : steps) {
    switch (step.op) {
      case Op::kBox:
        surface.DrawBox(step.from, step.to);
        break;
      case Op::kRule:
        surface.DrawLine(step.from, step.to);
        break;
      case Op::kDashDotBox:
        surface.DrawBox(step.from, step.to, std::nullopt, kDashDot);
        break;
      case Op::kPaint:
        // The panel lines are drawn in the foreground colour; the fill
        // stops there.
        surface.PaintRegion(step.from, FillColour(step.fill, s), ToInteger16(s.foreground));
        break;
    }
  }
}

// Mode 12 has no frames.
void DrawForLayout(GraphicsSurface& surface, const ScreenSettings& s,
                   std::span<const FrameStep> lines200, std::span<const FrameStep> lines350) {
  switch (ModeClass(s).frames) {
    case Layout::kLines200:
      Draw(surface, s, lines200);
      break;
    case Layout::kLines350:
      Draw(surface, s, lines350);
      break;
    case Layout::kNone:
      break;
  }
}

}  // namespace

void DrawMenuFrame(GraphicsSurface& surface, const ScreenSettings& settings) {
  DrawForLayout(surface, settings, kMenu200, kMenu350);
}

void DrawExitFrame(GraphicsSurface& surface, const ScreenSettings& settings) {
  DrawForLayout(surface, settings, kExit200, kExit350);
}

}  // namespace vk
