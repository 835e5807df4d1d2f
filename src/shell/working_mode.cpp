#include "shell/screens.h"

namespace vk {

void ApplyWorkingMode(Session& s) {
  const ScreenSettings& k = s.settings;
  s.console.SetScreenMode(ToInteger16(k.screen_mode));
  if (!ModeClass(k).own_colours) {
    s.console.surface().SetColors(ToInteger16(k.foreground), ToInteger16(k.background));
  }
}

}  // namespace vk
