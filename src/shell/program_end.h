// How a run of the program ended, for the front end that ran it. The
// operating system sees status 0 at both ends; a front end that wants to
// tell the user more (a line on standard error, a note under the page)
// reads the trap's code and message from here.
#pragma once

#include <cstdint>
#include <string>

namespace vk {

struct ProgramEnd {
  enum class Kind { kExitScreen, kErrorTrap };
  Kind kind = Kind::kExitScreen;
  int exit_status = 0;
  // The error that entered the trap, and its message as the trap showed it
  // (empty for a code without one); only for kErrorTrap.
  std::int16_t error_code = 0;
  std::string message;
};

// What the trap showed, in one line of plain text: "Overflow (error 6)", or
// "error 13" for a code without a message. Empty at the exit screen.
std::string TrapSummary(const ProgramEnd& end);

}  // namespace vk
