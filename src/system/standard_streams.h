// The last lines of a program run on this machine: the error trap's line on
// standard error, and whether standard output really reached its place.
#pragma once

#include <string>

namespace vk {

// "vornekal: Overflow (error 6)" on standard error for a run the error trap
// ended (`trap` as TrapSummary gives it); nothing for an empty one. Every
// front end writes the same line, so that a script tests for one.
void ReportTrap(const std::string& trap);

// Flushes standard output. If anything written there was lost (a full
// disk), says so in one line on standard error, under `program`'s name, and
// gives 1; otherwise `status`.
int CloseStandardOutput(const char* program, int status);

}  // namespace vk
