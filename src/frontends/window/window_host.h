// The window front end: the program in a window of its own, its screen
// drawn pixel for pixel as the PC shows it (text in the system's console
// fonts, see raster/), its keys those of the terminal front end.
#pragma once

#include <functional>

#include "host/host.h"

namespace vk {

// Runs `program` on a window host and returns its status when it ends.
//
// Throws std::runtime_error, before the program starts, when no window can
// be opened (no display) or the system lacks the console fonts.
//
// Closing the window, or Ctrl-C in it, ends the process as Ctrl-C ends it
// in a terminal: the window is closed, then SIGINT is raised with its
// default action, so the shell sees the status of an interrupt. Signals
// sent to the process take their own course; a window needs nothing
// restored.
int RunInWindow(const std::function<int(Host&)>& program);

}  // namespace vk
