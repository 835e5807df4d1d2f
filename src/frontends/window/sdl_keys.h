// The keys of the window as the PC keyboard gives them, the same as the
// terminal front end gives them: typed characters arrive as text and become
// code-page-437 codes; the editing, cursor and function keys arrive as key
// presses and become their PC codes.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "host/host.h"

namespace vk {

// A key press that is not a typed character: Enter, Backspace, Tab,
// Escape, the cursor keys (also on the keypad without Num Lock), Home, End,
// Delete, F1 to F12, and Ctrl with a letter as its control code. Nothing
// for the rest, which come as text or mean nothing to the program.
std::optional<Key> KeyFromPress(const SDL_KeyboardEvent& press);

// Ctrl-C, which ends the program as it does in a terminal.
bool IsInterrupt(const SDL_KeyboardEvent& press);

// Typed text (UTF-8) as keys; characters that code page 437 cannot show are
// dropped.
std::vector<Key> KeysFromText(const char* utf8);

}  // namespace vk
