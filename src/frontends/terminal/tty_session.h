// The terminal taken over for the run, and given back as it was found: raw
// keys without echo, the alternate screen, no autowrap. The session is the
// one guard that restores the terminal at a normal end; signal handlers
// restore it on every signal that ends the program (Ctrl-C, SIGTERM, SIGHUP,
// the crash signals, the real-time signals, ...; one ignored at the start
// stays ignored) and then let the signal take its course. They restore the
// modes first and give the give-back bytes a short while only, so a stalled
// terminal cannot hold the end up; a second ending signal ends at once. Ctrl-Z gives the terminal
// back before the stop and takes it again on SIGCONT. The handlers only restore, set a flag and
// write to a pipe; everything else happens when the program next asks for events.
//
// One session at a time, for the process.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "frontends/terminal/terminal_cell.h"

namespace vk {

class TtySession {
 public:
  // Takes over the terminal on `in_fd` (keys) and `out_fd` (screen). Throws
  // std::system_error when `in_fd` is not a terminal.
  TtySession(int in_fd, int out_fd);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  int in_fd() const { return in_fd_; }

  struct Events {
    bool resized = false;
    // Back from a stop: what the terminal shows is not known any more.
    bool continued = false;
  };
  // The events since the last call, clearing them; no system call unless
  // the terminal was resized (its size is asked for again then).
  Events TakeEvents();

  enum class Woken {
    kKeys,      // bytes can be read from in_fd
    kEvent,     // an event came in, or a signal cut the wait short
    kTimedOut,  // `timeout` passed first
    kHungUp,    // the keyboard's terminal is gone: nothing typed reaches us any more
  };
  // Waits until an event comes in (a resize, a return from a stop) or the
  // terminal hangs up, and, when `for_keys`, until bytes can be read; for at
  // most `timeout` (none: as long as it takes). The events come first, then
  // a hang-up, even with bytes still unread. Throws std::system_error when
  // it cannot wait.
  Woken Wait(bool for_keys, std::optional<std::chrono::nanoseconds> timeout);

  // As last asked for: when taken over, and at each resize. 0 x 0 when the
  // terminal does not say.
  TerminalSize Size() const { return size_; }

  // Writes all of `bytes` (nothing at all when empty), waiting for room as
  // long as it takes; a stop or
  // resize meanwhile waits until the write is done, so that no sequence is
  // cut in two. Throws std::system_error when the terminal refuses them.
  void Write(std::string_view bytes) const;

 private:
  TerminalSize AskSize() const;
  // Empties the pipe the handlers write to once it is readable.
  void DrainWake();

  int in_fd_;
  int out_fd_;
  TerminalSize size_;
};

}  // namespace vk
