#include "frontends/window/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frontends/window/window_destroyed.h"

namespace vk {
namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Whether `driver` may show a window here.
bool Shows(std::string_view driver) {
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") return false;
  // Wayland's socket is named in the runtime folder, or by a full path.
  if (driver == "wayland") {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return Set("XDG_RUNTIME_DIR") || Set("WAYLAND_SOCKET") ||
           (display != nullptr && display[0] == '/');
  }
  return true;
}

}  // namespace

SdlSession::SdlSession() {
  // Ctrl-C and kill from outside end the process at once, as they would
  // without a window; the screen saver may run while the program waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The picture is drawn by the processor already; handing it to the
  // window straight costs less than going through a texture (which a
  // machine without graphics hardware would draw in software, again).
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
    // A driver asked for by name (as tests do) is SDL's own choice to make.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    return;
  }
  // Otherwise each driver is tried in SDL's order, but for those that draw
  // into memory, where nobody would see the window, and Wayland's where it
  // cannot be reached: its library would print its own complaint of the
  // missing runtime folder on standard error before our line.
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (!Shows(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
  }
  throw std::runtime_error("cannot open a window: no display to open it on");
}

SdlSession::~SdlSession() {
  // A window destroyed from outside leaves errors on SDL's connections to X
  // that SDL_Quit would hand, as it closes them, to X's own handler, which
  // ends the process with a message. The run is over either way and the
  // system takes the connections back.
  if (!WindowDestroyed()) SDL_Quit();
}

}  // namespace vk
