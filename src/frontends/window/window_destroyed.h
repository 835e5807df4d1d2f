// A window destroyed from outside (by the window manager, or any other
// program of the desktop) ends the run the way its close button does. X
// would otherwise end the process at the first request that still names
// the window, with an error of its own.
#pragma once

#include <SDL.h>

namespace vk {

// From now on, X errors about `window` once it no longer exists are taken
// as its end, not as the process's. Does nothing where the window is not an
// X window.
void WatchForDestruction(SDL_Window* window);
// True once the window was found destroyed from outside; SDL is then not
// to be shut down.
bool WindowDestroyed();
// After SDL_DestroyWindow: lets the errors of its requests come in while
// they are still taken as the window's end (at SDL_Quit they would not be).
void SettleDestruction();

}  // namespace vk
