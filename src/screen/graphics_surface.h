// The one raster display: its mode, colours, current point, turtle state and
// pixels (palette indices). Text is kept apart, in TextScreen, and laid over
// these pixels by the front ends; what is here is the graphics alone, and
// which of its pixels were drawn after the text of their cell, so that a
// front end shows whichever came last, as one shared screen would.
//
// Every drawing operation raises Illegal function call in text mode (before
// the first graphics mode), and Overflow for a point beyond the signed 16-bit
// range; what falls outside the screen is simply not drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "screen/screen_modes.h"
#include "screen/turtle_reader.h"

namespace vk {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

// A colour argument; nullopt draws in the foreground colour.
using Colour = std::optional<std::int16_t>;

constexpr std::uint16_t kSolid = 0xFFFF;
constexpr std::uint16_t kDashDot = 0xE724;

// Whether a surface keeps its pixels. One that no front end will ever show
// keeps none: drawing on it only checks its arguments and moves the pen,
// raising exactly what it would raise with pixels, and every pixel reads 0.
enum class Pixels { kKept, kNone };

class GraphicsSurface {
 public:
  explicit GraphicsSurface(Pixels pixels = Pixels::kKept);

  // Switching to the mode in force does nothing; any other mode clears the
  // screen and restores the mode's defaults. Raises Illegal function call for
  // a mode the display cannot show.
  void SetScreenMode(std::int16_t mode);
  // Raises Illegal function call in text mode or for a foreground above the
  // top colour.
  void SetColors(std::int16_t foreground, std::int16_t background);
  // The graphics half of clearing the screen: colour 0 everywhere, turtle
  // reset, current point at the centre. Colours stay.
  void Clear();

  // Lines, boxes, circles and paints leave the current point where they
  // say (the far end, the centre, the start) with the pen fractions at one
  // half, and leave their resolved colour as the drawing colour.
  void DrawLine(Point from, Point to, Colour colour = {}, std::uint16_t style = kSolid);
  void DrawBox(Point from, Point to, Colour colour = {}, std::uint16_t style = kSolid);
  void FillBox(Point from, Point to, Colour colour = {});
  // Illegal function call for a radius that rounds below 0 or a negative
  // aspect, Overflow for a radius that rounds above 32767.
  void DrawCircle(Point centre, double radius, Colour colour = {},
                  std::optional<double> aspect = {});
  // A default border is the paint colour itself.
  void PaintRegion(Point start, Colour paint = {}, Colour border = {});
  // Commands U D L R E F G H, M, B, N, C and TA; any other letter is an
  // Illegal function call.
  void RunTurtle(std::string_view commands);
  // The same for a string read beforehand (TurtleReader).
  void RunTurtle(std::span<const TurtleCommand> commands);

  bool keeps_pixels() const { return keeps_pixels_; }

  // Moves the pixels up by `rows` pixel rows, filling the bottom with 0, as
  // the console scrolls its text.
  void ScrollUp(int rows);

  // Text was written into the cell at text row and column (from 1): what was
  // drawn there before lies beneath it now.
  void CoverCell(int row, int column);
  // The pixels of text column `column` (from 1) on pixel row y that were
  // drawn after the text of their cell, one bit each, the leftmost in bit 7
  // as in a glyph row.
  // None on a surface without pixels.
  std::uint8_t DrawnOverText(int column, int y) const {
    if (!keeps_pixels_) return 0;
    return drawn_over_text_[static_cast<std::size_t>(y * kTextColumns + column - 1)];
  }

  const ScreenMode& mode() const { return *mode_; }
  bool is_text_mode() const { return mode_->number == 0; }
  int width() const { return mode_->width; }
  int height() const { return mode_->height; }
  std::uint8_t foreground() const { return foreground_; }
  std::uint8_t background() const { return background_; }
  std::uint8_t drawing_colour() const { return drawing_colour_; }
  Point current_point() const { return current_; }
  // The turtle pen's sub-pixel part, in 1/256 pixel; 128 is one half.
  std::uint8_t pen_fraction_x() const { return turtle_.frac_x; }
  std::uint8_t pen_fraction_y() const { return turtle_.frac_y; }
  std::uint8_t pixel(int x, int y) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Moves whenever a drawing reaches the screen (whether or not it changed
  // a colour there), so front ends can skip work while it stands still.
  std::uint64_t revision() const { return revision_; }

 private:
  // The scale of the wider command set (S) is not offered, so a move is
  // only ever turned, never stretched.
  struct Turtle {
    bool rotating = false;
    float angle = 0;            // degrees, 0 to 360
    float cos_term = 256;       // cos, times 256 as all three
    float sin_aspect_term = 0;  // sin x aspect
    float sin_over_aspect = 0;  // sin / aspect
    std::uint8_t frac_x = 128;  // pen fraction, 1/256 pixel
    std::uint8_t frac_y = 128;
  };

  void RequireGraphics() const;
  // Points are signed 16-bit; beyond that is an Overflow. Inline, as every
  // turtle move checks its point.
  static Point CheckedPoint(long long x, long long y) {
    constexpr long long kLow = std::numeric_limits<std::int16_t>::min();
    constexpr long long kHigh = std::numeric_limits<std::int16_t>::max();
    if (x < kLow || x > kHigh || y < kLow || y > kHigh) RaiseOverflow();
    return Point{static_cast<int>(x), static_cast<int>(y)};
  }
  [[noreturn]] static void RaiseOverflow();
  static void RequireCoordinates(Point p) { CheckedPoint(p.x, p.y); }
  // The colour a value is drawn in: 0 or 1 in the two-colour mode, at most
  // 15 in the others.
  std::uint8_t Limit(int colour) const;
  // Limits a colour (the foreground when none is given) and makes it the
  // drawing colour.
  std::uint8_t Resolve(Colour colour);
  // A negative coordinate wraps to beyond any size, so one unsigned compare
  // per axis covers both of its edges.
  bool Inside(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(mode_->width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(mode_->height);
  }
  void Plot(int x, int y, std::uint8_t colour) {
    if (!keeps_pixels_ || !Inside(x, y)) return;
    pixels_[static_cast<std::size_t>(y * width() + x)] = colour;
    if (text_shown_) MarkDrawnOverText(x, y);
    ++revision_;
  }
  // Records that pixel (x, y) was drawn after its cell's text.
  void MarkDrawnOverText(int x, int y) {
    drawn_over_text_[static_cast<std::size_t>(y * kTextColumns + x / kCellWidth)] |=
        static_cast<std::uint8_t>(0x80 >> (x % kCellWidth));
  }
  // Pixels left to right of one row, already inside the screen.
  void FillSpan(int y, int left, int right, std::uint8_t colour);
  // Forgets what was drawn over text, for a screen without text.
  void ClearDrawnOverText();
  void ResetPen(Point p);
  void Centre();

  // What a line or box does first: checks the mode and both corners, puts
  // the pen at `to` and returns the resolved colour.
  std::uint8_t BeginCorners(Point from, Point to, Colour colour);
  // The pixels of one line, not touching the current point; `style` is
  // rotated once per pixel, so a box can run it on from side to side.
  void TraceLine(Point from, Point to, std::uint8_t colour, std::uint16_t& style);
  // A solid line, as the turtle draws: one that can take the short way
  // takes it inline (solid_line.h), the rest the tracer above.
  void TraceSolidLine(Point from, Point to, std::uint8_t colour);
  // The short way for a solid line: both ends on the screen and no text
  // shown, so nothing to clip and nothing to record over text.
  bool TakesShortWay(Point from, Point to) const {
    return !text_shown_ && Inside(from.x, from.y) && Inside(to.x, to.y);
  }
  void TraceSolidInside(Point from, Point to, std::uint8_t colour);

  // The turtle's moves: a relative step (turned when a rotation is active)
  // and an absolute placement. `draw` false is the B prefix, `stay` the N.
  void TurtleStep(int x, int y, bool draw, bool stay);
  void TurtlePlace(Point to, bool draw, bool stay);
  void TurnTurtle(int degrees);
  void RunTurtleCommand(const TurtleCommand& command);

  const ScreenMode* mode_;
  std::uint8_t foreground_;
  std::uint8_t background_ = 0;
  std::uint8_t drawing_colour_;
  Point current_;
  Turtle turtle_;
  bool keeps_pixels_;
  std::vector<std::uint8_t> pixels_;  // empty unless keeps_pixels_
  // One byte for each text column of each pixel row, a bit per pixel. Kept
  // only while some cell holds text written since the last clear
  // (`text_shown_`): over a screen without text it would mean nothing.
  std::vector<std::uint8_t> drawn_over_text_;
  bool text_shown_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace vk
