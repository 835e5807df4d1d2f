#include "screen/screen_modes.h"

#include <array>

namespace vk {
namespace {

// Mode 0 is how the console starts: 80 x 25 text in light grey, no pixels
// that graphics operations may touch. Its 640 x 400 size only gives the
// front ends something to show under the text.
constexpr std::array kModes = {
    ScreenMode{0, 640, 400, 15, 7, 25, 16, 256},   ScreenMode{2, 640, 200, 1, 1, 25, 8, 107},
    ScreenMode{8, 640, 200, 15, 15, 25, 8, 107},   ScreenMode{9, 640, 350, 15, 15, 25, 14, 187},
    ScreenMode{12, 640, 480, 15, 15, 30, 16, 256},
};

// The settings' screen modes the system tells apart, and every other value.
struct ClassRow {
  Real screen_mode;
  ScreenModeClass decides;
};
constexpr std::array kClasses = {
    ClassRow{2,
             {.frames = Layout::kLines200,
              .colour_title = false,
              .table_rules = false,
              .own_colours = true,
              .exit_screen = true}},
    ClassRow{9,
             {.frames = Layout::kLines350,
              .colour_title = true,
              .table_rules = true,
              .own_colours = false,
              .exit_screen = true}},
    ClassRow{12,
             {.frames = Layout::kNone,
              .colour_title = false,
              .table_rules = false,
              .own_colours = true,
              .exit_screen = true}},
};
constexpr ScreenModeClass kOtherModes = {.frames = Layout::kLines200,
                                         .colour_title = false,
                                         .table_rules = false,
                                         .own_colours = false,
                                         .exit_screen = false};

}  // namespace

const ScreenMode* FindScreenMode(std::int16_t number) {
  for (const auto& m : kModes) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

std::span<const ScreenMode> ScreenModes() { return kModes; }

const ScreenMode& TextMode() { return kModes[0]; }

const ScreenModeClass& ClassOf(Real screen_mode) {
  for (const ClassRow& row : kClasses) {
    if (row.screen_mode == screen_mode) return row.decides;
  }
  return kOtherModes;
}

}  // namespace vk
