// The terminal front end: the program on the terminal it was started from,
// drawn with VT sequences straight over termios.
#pragma once

#include <string>
#include <string_view>

#include "frontends/terminal/key_reader.h"
#include "frontends/terminal/terminal_renderer.h"
#include "frontends/terminal/tty_keyboard.h"
#include "frontends/terminal/tty_session.h"
#include "system/system_host.h"

namespace vk {

// Whether standard input and output are both a terminal, so that the
// terminal front end can run.
bool IsInteractiveTerminal();

// Why the terminal front end must not run here, in one line naming the fix;
// empty when it may. The screen is drawn with cursor moves and UTF-8, so
// a terminal that cannot move the cursor (TERM dumb or unset) and a locale
// whose character set is not UTF-8 are refused: in an 8-bit character set
// UTF-8's bytes would act as control codes.
std::string TerminalRefusal();

class TerminalHost : public SystemHost {
 public:
  // Takes over the terminal on standard input and output until destroyed.
  // Throws std::system_error when they are not a terminal, and from any
  // call that draws when the terminal refuses what is written.
  TerminalHost();

  // The display shown last must stay alive while the host waits: a resize
  // or a return from Ctrl-Z draws it again. It is drawn when the host
  // waits: a key typed ahead (a paste) is taken first, and the screen is
  // drawn once the keys typed so far are used up.
  void Show(const Display& display) override;
  // Throws InputClosed when the terminal hung up (its input ended).
  Key NextKey() override;
  MonotonicTime Now() override;
  // Throws InputClosed as soon as the terminal hangs up, without waiting
  // for the deadline.
  void SleepUntil(MonotonicTime deadline) override;
  void Bell() override;

 private:
  // Resizes and returns from a stop, caught up on: the screen drawn again.
  void HandleEvents();
  void Draw();
  // Draws what was shown since the last draw.
  void DrawShown();

  TtySession session_;
  TtyKeyboard keyboard_{session_};
  KeyReader keys_{keyboard_};
  TerminalRenderer renderer_;
  const Display* shown_ = nullptr;
  bool drawn_ = true;  // the last display shown has been drawn
};

}  // namespace vk
