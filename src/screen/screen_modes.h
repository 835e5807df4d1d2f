// The display modes the calculator uses, as one table: everything that
// differs between modes is a column here, not a branch elsewhere.
#pragma once

#include <cstdint>
#include <span>

#include "base/real.h"

namespace vk {

struct ScreenMode {
  std::int16_t number;          // 0 is the text screen before any graphics mode
  int width;                    // pixels
  int height;                   // pixels
  std::uint8_t top_colour;      // highest colour number: 1 or 15
  std::uint8_t default_colour;  // foreground after switching to the mode
  int text_rows;                // the grid is always 80 columns wide
  int cell_height;              // pixels per text row; cells are 8 pixels wide
  int default_aspect;           // vertical / horizontal pixel size, in 1/256
};

constexpr int kTextColumns = 80;
constexpr int kCellWidth = 8;

// Null for a mode the display cannot show.
const ScreenMode* FindScreenMode(std::int16_t number);
// Every mode the display can show.
std::span<const ScreenMode> ScreenModes();

const ScreenMode& TextMode();

// What the screen mode of the settings decides besides the display mode it
// names. The setting is compared exactly, so 9.4 shows display mode 9 but is
// none of the three modes the system tells apart.
enum class Layout { kLines200, kLines350, kNone };

struct ScreenModeClass {
  Layout frames;      // of the main menu and the exit screen
  bool colour_title;  // the colour title, else the monochrome one
  bool table_rules;   // the two rules under the ionization and LC headings
  bool own_colours;   // the mode keeps its own colours; the file's are not set
  bool exit_screen;   // main-menu entry 11 reaches the exit screen
};

const ScreenModeClass& ClassOf(Real screen_mode);

}  // namespace vk
