/*
 * Installs an Xlib error handler, one for the whole process, that notes errors naming the watched
 * window and passes the rest to the handler before it.
 */
#include "frontends/window/window_destroyed.h"

#include <SDL_syswm.h>

namespace vk {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VORNEKAL_HAVE_X11)
namespace {

XErrorHandler g_previous = nullptr;
::Display* g_display = nullptr;
XID g_window = 0;
bool g_destroyed = false;

int OnXError(::Display* display, XErrorEvent* error) {
  const bool no_window = error->error_code == BadWindow || error->error_code == BadDrawable;
  // Every request that still names the window fails this way.
  if (no_window && error->resourceid == g_window) {
    g_destroyed = true;
    return 0;
  }
  return g_previous != nullptr ? g_previous(display, error) : 0;
}

}  // namespace

void WatchForDestruction(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  g_display = info.info.x11.display;
  g_window = info.info.x11.window;
  g_destroyed = false;
  const XErrorHandler previous = XSetErrorHandler(OnXError);
  // On a second call Xlib returns OnXError itself; kept as the previous handler, it would call
  // itself without end.
  if (previous != OnXError) g_previous = previous;
}

bool WindowDestroyed() { return g_destroyed; }

void SettleDestruction() {
  // X errors arrive some time after the request that caused them; XSync waits until those of all
  // requests sent so far were handled.
  if (g_display != nullptr && g_destroyed) XSync(g_display, False);
}
#else
void WatchForDestruction(SDL_Window*) {}
bool WindowDestroyed() { return false; }
void SettleDestruction() {}
#endif

}  // namespace vk
