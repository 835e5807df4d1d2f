#include "host/window/sdl_session.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/window/window_destroyed.h"

namespace vk {

SdlSession::SdlSession() {
  // Ctrl-C and kill from outside end the process at once, as they would
  // without a window; the screen saver may run while the program waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The picture is drawn by the processor already; handing it to the
  // window straight costs less than going through a texture (which a
  // machine without graphics hardware would draw in software, again).
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  // With no display to be found SDL falls back on drawing into memory,
  // where nobody would see the window; only a driver asked for by name
  // (SDL_VIDEODRIVER, as tests do) may be one of those.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: no display to open it on");
  }
}

SdlSession::~SdlSession() {
  // A window destroyed from outside leaves errors on SDL's connections to X
  // that SDL_Quit would hand, as it closes them, to X's own handler, which
  // ends the process with a message. The run is over either way and the
  // system takes the connections back.
  if (!WindowDestroyed()) SDL_Quit();
}

}  // namespace vk
