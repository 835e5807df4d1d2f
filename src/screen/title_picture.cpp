// The picture is data: one list of shapes that both variants draw in the
// same order, each shape carrying what the colour variant does differently
// (its colour, a fill where the monochrome variant outlines, a paint that
// only the colour variant has, an aspect that only the monochrome variant
// names).
//
// In a turtle string "C? " marks where the colour variant sets its drawing
// colour (C and the shape's colour); the monochrome variant leaves it out and
// draws on in the colour the shape before it left. Strings with no marker
// are the same in both variants.
#include "screen/title_picture.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screen/turtle_reader.h"

namespace vk {
namespace {

constexpr int kDefault = -1;  // the mode's foreground colour

enum class Shape { kCircle, kLine, kBox, kTurtle, kPaint, kRungs };

struct Step {
  Shape shape;
  Point a;  // line and box corner, circle centre, paint start
  Point b;
  int radius = 0;
  const char* turtle = nullptr;
  int colour = kDefault;          // in the colour variant
  bool filled_in_colour = false;  // a box that the colour variant fills
  double mono_aspect = 0;         // 0 is the mode's default
};

constexpr Step Circle(Point centre, int radius, int colour, double mono_aspect = 0) {
  return {Shape::kCircle, centre, {}, radius, nullptr, colour, false, mono_aspect};
}
constexpr Step Line(Point from, Point to, int colour) {
  return {Shape::kLine, from, to, 0, nullptr, colour};
}
constexpr Step Box(Point from, Point to, int colour) {
  return {Shape::kBox, from, to, 0, nullptr, colour};
}
constexpr Step FilledInColour(Point from, Point to, int colour) {
  return {Shape::kBox, from, to, 0, nullptr, colour, true};
}
constexpr Step Turtle(const char* commands, int colour = kDefault) {
  return {Shape::kTurtle, {}, {}, 0, commands, colour};
}
// Only the colour variant paints; its paints stop at colour 15, the colour
// of the outlines around them.
constexpr Step PaintInColour(Point start, int colour) {
  return {Shape::kPaint, start, {}, 0, nullptr, colour};
}
// The coil's windings: lines across the former, every second pixel row.
constexpr Step Rungs(Point first_from, Point last_to, int colour) {
  return {Shape::kRungs, first_from, last_to, 0, nullptr, colour};
}

constexpr std::int16_t kPaintBorder = 15;

constexpr auto kPicture = std::to_array<Step>({
    // Top load and its stem.
    Circle({390, 30}, 30, 15),
    PaintInColour({390, 39}, 7),
    Line({390, 44}, {390, 52}, 13),
    // Coil former, base and its feet.
    Box({360, 60}, {420, 170}, 11),
    FilledInColour({340, 170}, {440, 175}, 7),
    Box({340, 167}, {360, 170}, 11),
    Box({420, 167}, {440, 170}, 11),
    Turtle("BL35 BU3 R10 D3 L10 U3"),
    Turtle("BL30 L10 D3 R10 U3"),
    Rungs({360, 65}, {420, 169}, 4),
    // Feet of the base, the tip of the ground lead and the cap on the coil,
    // each drawn on from where the pen was left.
    Turtle("C? BD6 D5 G5 D5 R15 U5 H5 U5", 15),
    Turtle("BL70 C? D5 G5 D5 R15 U5 H5 U5", 15),
    Turtle("BR25 C? D2 R2 D2 R2 D3 U3 R2 U2 R2 U2", 15),
    Turtle("BL7 BU115 C? U2 R2 U2 R2 U3 D3 R2 D2 R2 D2", 15),
    // Bolts on the base.
    Circle({343, 167}, 3, kDefault),
    Circle({349, 167}, 3, kDefault),
    Circle({355, 167}, 3, kDefault),
    Circle({370, 167}, 3, kDefault),
    Circle({410, 167}, 3, kDefault),
    Circle({425, 167}, 3, kDefault),
    Circle({431, 167}, 3, kDefault),
    Circle({437, 167}, 3, kDefault),
    // Ground symbol.
    Line({378, 183}, {399, 183}, kDefault),
    Line({383, 186}, {394, 186}, kDefault),
    Line({388, 189}, {389, 189}, kDefault),
    // T
    Box({28, 37}, {60, 39}, 14),
    Box({42, 39}, {45, 65}, 14),
    // E
    Box({75, 37}, {78, 65}, 14),
    Box({78, 37}, {98, 39}, 14),
    Box({78, 50}, {98, 52}, 14),
    Box({78, 63}, {98, 65}, 14),
    // S
    Turtle("BM136,37"),
    Turtle("C? G14 F14 G14 R4 E14 H14 E14 L4", 13),
    // L
    Box({174, 37}, {177, 65}, 14),
    Box({177, 63}, {197, 65}, 14),
    // A
    Turtle("BM240,37"),
    Turtle("C? G28 R4 E12 R25 F12 R4 H28 BD4 G10 R20 H10", 14),
    // C
    Turtle("BM44,120"),
    Turtle("C? G18 F18 R4 H18 E18 L4", 14),
    // O
    Turtle("BM84,120"),
    Turtle("C? G18 F18 R4 E18 H18 L4 BR2 BD3 G15 F15 E15 H15", 14),
    // I
    Box({115, 120}, {150, 122}, 14),
    Box({130, 122}, {133, 154}, 14),
    Box({115, 154}, {150, 156}, 14),
    // L
    Box({174, 120}, {177, 156}, 14),
    Box({177, 154}, {197, 156}, 14),
    // Motor of the rotary gap, its pulley and the wiring.
    Turtle("BM540,171"),
    Turtle("C? U24 R8 BR25 R8 D24", 15),
    Circle({561, 148}, 12, 15, 0.7),
    PaintInColour({561, 148}, 3),
    Circle({561, 148}, 4, 15),
    Line({525, 157}, {561, 148}, 10),
    Line({561, 148}, {620, 148}, 10),
    Line({440, 167}, {480, 167}, 10),
    Line({480, 167}, {480, 157}, 10),
    Line({480, 157}, {490, 157}, 10),
    // Electrode posts of the gap.
    FilledInColour({490, 147}, {494, 172}, 7),
    Box({490, 147}, {494, 172}, 11),
    FilledInColour({520, 147}, {524, 172}, 7),
    Turtle("BM565,170"),
    Turtle("BD6 C? D5 G5 D5 R15 U5 H5 U5", 15),
    Turtle("BL70 C? D5 G5 D5 R15 U5 H5 U5", 15),
    // Lead to the coil, then the bench.
    Turtle("BM340, 167"),
    Turtle("TA-0"),
    Turtle("C? G6 D2 F6 R195 U24 L10", 10),
    FilledInColour({470, 172}, {600, 175}, 7),
});

// The rotary wheel: one pass per turn, each drawing the rim, four studs and
// two spokes.
constexpr std::array<const char*, 5> kWheelTurns = {"TA-72", "TA-144", "TA-216", "TA-288",
                                                    "TA-360"};
constexpr auto kWheelPass = std::to_array<Step>({
    Circle({507, 157}, 12, 15),
    Turtle("BL10 BU2 C? L2 G1 D1 F1 R3 E1 U1 H1 L2", 15),
    Turtle("BM507,157"),
    Turtle("BR11 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2"),
    Turtle("BM507,157"),
    Turtle("BU3 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2"),
    Turtle("BM507,157"),
    Turtle("BD4 BU2 L2 G1 D1 F1 R3 E1 U1 H1 L2"),
    Turtle("BM507,157"),
    Turtle("BU10 U5 BM507,157 BD10 D5"),
});

// The spark crown: eight sparks from the top load, repeated at ten turns.
// The placements are absolute and so not turned; the sparks are.
constexpr std::array<const char*, 10> kCrownTurns = {
    "TA-0", "TA-36", "TA-72", "TA-108", "TA-144", "TA-180", "TA-216", "TA-252", "TA-288", "TA-324",
};
constexpr int kSpark = 9;
constexpr auto kCrownPass = std::to_array<Step>({
    Turtle("BM 390,30"),
    Turtle("BL30 C? L10 G5 L6 G2 F4 D2 F3 D6 G5 D15 G8 F4 D11 G15 D17 F7 G12 L4 G15 L8 G20 D12",
           kSpark),
    Turtle("BM 390,30"),
    Turtle("BL30 C? U2 H6 L4 G8 L6 G7 L8 G15 F4 G9 L3 F4 G8 F9 D4 G11 L6 G14 D8 F7 D5 G5", kSpark),
    Turtle("BM 390,30"),
    Turtle("BH12 C? H7 L5 H3 D2 L8 G9 L3 G12 D2 F4 D6 G9 L7 G14 L6 H7 L6 D8 L4 G13 L10", kSpark),
    Turtle("BM390,30"),
    Turtle("BR30 C? R6 D4 F8 D6 G4 D10 F11 R4 F4 D5 R7 F12 D2 R3 F5 D9 F7 R4 D22 F11 R14 F8 D5 L4 "
           "G9 D10 F8",
           kSpark),
    Turtle("BM390,30"),
    Turtle("BR30 C? U7 E9 R4 E4 R7 F12 G3 F14 D7 G3 F14 R7 D8 F7 G9 D4 F12 D14 G7 D6 G9 D6 R2 F12 "
           "G15 D7 F11",
           kSpark),
    Turtle("BM390,30"),
    Turtle("BE12 C? U4 H6 R11 D4 R7 F8 E2 R7 D8 F10 R7 D3 F14 R5 F12 R9 F3 E4 G2 D7 R8", kSpark),
    Turtle("BM390,30"),
    Turtle("BG12 C? D4 G7 D2 G10 D4 F6 L7 G14", kSpark),
    Turtle("BM390,30"),
    Turtle("BF12 C? D6 F6 D4 F12 D2 R9 F11", kSpark),
});

// A turtle string of one variant: the colour marker becomes "C<colour>" or
// goes, with the blank after it.
std::string TurtleText(const char* pattern, std::optional<int> colour) {
  std::string text = pattern;
  const std::size_t at = text.find("C?");
  if (at == std::string::npos) return text;
  if (colour) {
    text.replace(at, 2, "C" + std::to_string(*colour));
  } else {
    text.erase(at, text.compare(at, 3, "C? ") == 0 ? 3 : 2);
  }
  return text;
}

// A list of steps with its turtle strings read into commands for one
// variant, once, rather than read again at every showing.
class StepList {
 public:
  StepList(std::span<const Step> steps, bool colour) : steps_(steps), colour_(colour) {
    for (const Step& step : steps) {
      turtles_.push_back(
          Read(step.turtle, colour ? std::optional<int>(step.colour) : std::nullopt));
    }
  }

  void Draw(GraphicsSurface& surface) const {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      DrawStep(surface, steps_[i], turtles_[i], colour_);
    }
  }

 private:
  using Commands = std::vector<TurtleCommand>;

  static Commands Read(const char* pattern, std::optional<int> colour) {
    Commands commands;
    if (pattern == nullptr) return commands;
    const std::string text = TurtleText(pattern, colour);
    TurtleReader in(text);
    TurtleCommand command;
    while (in.NextCommand(command)) commands.push_back(command);
    return commands;
  }
  static void DrawStep(GraphicsSurface& surface, const Step& step, const Commands& turtle,
                       bool colour);

  std::span<const Step> steps_;
  bool colour_;
  std::vector<Commands> turtles_;
};

// The three lists of one variant. Each variant is read at its first showing
// only: the program start shows one of them.
struct Variant {
  explicit Variant(bool colour)
      : picture(kPicture, colour), wheel_pass(kWheelPass, colour), crown_pass(kCrownPass, colour) {}
  StepList picture;
  StepList wheel_pass;
  StepList crown_pass;
};

const Variant& VariantOf(bool colour) {
  if (colour) {
    static const Variant colour_variant(true);
    return colour_variant;
  }
  static const Variant monochrome_variant(false);
  return monochrome_variant;
}

void StepList::DrawStep(GraphicsSurface& surface, const Step& step, const Commands& turtle,
                        bool colour) {
  const Colour c =
      colour && step.colour != kDefault ? Colour(static_cast<std::int16_t>(step.colour)) : Colour{};
  switch (step.shape) {
    case Shape::kCircle: {
      std::optional<double> aspect;
      if (!colour && step.mono_aspect != 0) aspect = step.mono_aspect;
      surface.DrawCircle(step.a, step.radius, c, aspect);
      break;
    }
    case Shape::kLine:
      surface.DrawLine(step.a, step.b, c);
      break;
    case Shape::kBox:
      if (colour && step.filled_in_colour) {
        surface.FillBox(step.a, step.b, c);
      } else {
        surface.DrawBox(step.a, step.b, c);
      }
      break;
    case Shape::kTurtle:
      surface.RunTurtle(turtle);
      break;
    case Shape::kPaint:
      if (colour) surface.PaintRegion(step.a, c, kPaintBorder);
      break;
    case Shape::kRungs:
      for (int y = step.a.y; y <= step.b.y; y += 2) {
        surface.DrawLine({step.a.x, y}, {step.b.x, y}, c);
      }
      break;
  }
}

}  // namespace

void DrawTitlePicture(GraphicsSurface& surface, bool colour) {
  const Variant& variant = VariantOf(colour);
  variant.picture.Draw(surface);
  for (const char* turn : kWheelTurns) {
    surface.RunTurtle(turn);
    variant.wheel_pass.Draw(surface);
  }
  for (const char* turn : kCrownTurns) {
    surface.RunTurtle(turn);
    variant.crown_pass.Draw(surface);
  }
}

}  // namespace vk
