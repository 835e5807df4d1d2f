// The six numbers of the settings file, held as read for the whole run.
#pragma once

#include "base/real.h"
#include "screen/screen_modes.h"

namespace vk {

struct ScreenSettings {
  Real screen_mode = 0;  // its class: ClassOf in screen_modes.h
  Real foreground = 0;
  Real background = 0;
  Real title_fill = 0;
  Real left_heading_fill = 0;
  Real right_heading_fill = 0;
};

// What the screen mode decides: frames, title, table rules, colours, exit.
inline const ScreenModeClass& ModeClass(const ScreenSettings& s) { return ClassOf(s.screen_mode); }

}  // namespace vk
