// Runs the calculator from start-up to its end on one host.
#pragma once

#include "host/host.h"
#include "shell/program_end.h"

namespace vk {

// Runs until the exit screen or the error trap ends the program, and says
// which. InputClosed from the host passes through to the caller.
ProgramEnd RunProgram(Host& host);

struct Session;
// The same on a session the caller keeps, so that it can read the screen
// afterwards.
ProgramEnd RunProgram(Session& s);

}  // namespace vk
