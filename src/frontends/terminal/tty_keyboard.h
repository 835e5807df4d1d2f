// The terminal's keys as a KeyboardSource: the keyboard and the session's
// events waited for together, the keyboard read as it comes.
#pragma once

#include "frontends/terminal/key_reader.h"
#include "frontends/terminal/tty_session.h"

namespace vk {

class TtyKeyboard : public KeyboardSource {
 public:
  explicit TtyKeyboard(TtySession& session) : session_(session) {}

  // A hang-up, seen by the wait, throws InputClosed.
  Ready Wait(int timeout_ms) override;
  // End of input, or EIO, is a terminal that hung up: InputClosed. Any other
  // error throws std::system_error.
  std::size_t Read(char* into, std::size_t size) override;

 private:
  TtySession& session_;
};

}  // namespace vk
