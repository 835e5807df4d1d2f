/*
 * Maps the session's wake-ups and read(2)'s results onto what KeyReader expects, turning a hang-up
 * seen by either call into InputClosed.
 */
#include "frontends/terminal/tty_keyboard.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>

namespace vk {

KeyboardSource::Ready TtyKeyboard::Wait(int timeout_ms) {
  // No timeout becomes poll's -1 in the session; a negative duration would be clamped to 0 and
  // return at once.
  const std::optional<std::chrono::nanoseconds> timeout =
      timeout_ms < 0 ? std::nullopt : std::optional(std::chrono::milliseconds(timeout_ms));
  switch (session_.Wait(true, timeout)) {
    case TtySession::Woken::kKeys:
      return Ready::kBytes;
    case TtySession::Woken::kEvent:
      return Ready::kEvent;
    case TtySession::Woken::kTimedOut:
      return Ready::kTimedOut;
    case TtySession::Woken::kHungUp:
      break;
  }
  throw InputClosed{};
}

std::size_t TtyKeyboard::Read(char* into, std::size_t size) {
  const ssize_t n = read(session_.in_fd(), into, size);
  if (n > 0) return static_cast<std::size_t>(n);
  // The session sets VMIN to 1, so 0 means end of input; errno is not set then, hence n first.
  if (n == 0 || errno == EIO) throw InputClosed{};
  if (errno == EINTR || errno == EAGAIN) return 0;
  throw std::system_error(errno, std::generic_category(), "cannot read the keys");
}

}  // namespace vk
