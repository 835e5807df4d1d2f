// The screens of the shell itself.
#pragma once

#include <cstdint>
#include <string>

#include "console/session.h"
#include "shell/program_end.h"

namespace vk {

Route StartUp(Session& s);
Route ShowMainMenu(Session& s);
Route ShowTitlePicture(Session& s);
Route ShowExitScreen(Session& s);
// Main-menu entry 11: the exit screen, in the three modes that have one.
Route EndProgram(Session& s);

// A device error: its code and the name of the device. This platform raises
// none; the trap shows one only when handed it (as its test does).
struct DeviceError {
  std::int16_t code = 0;
  std::string name;
};

// Clears the screen, names the error and ends the program.
ProgramEnd RunErrorTrap(Session& s, std::int16_t code, const DeviceError& device = {});

// Reads tscrset.chr into the session's settings.
void LoadScreenSettings(Session& s);
// The display mode and colours of the menus and calculation screens.
void ApplyWorkingMode(Session& s);

}  // namespace vk
