#include "frontends/terminal/tty_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace vk {

KeyboardSource::Ready TtyKeyboard::Wait(int timeout_ms) {
  std::array<pollfd, 2> fds = {{{session_.in_fd(), POLLIN, 0}, {session_.wake_fd(), POLLIN, 0}}};
  const int ready = poll(fds.data(), fds.size(), timeout_ms);
  if (ready < 0) {
    // A signal came in: whatever it was is among the events.
    if (errno == EINTR) return Ready::kEvent;
    throw std::system_error(errno, std::generic_category(), "cannot wait for the keys");
  }
  if (ready == 0) return Ready::kTimedOut;
  if (fds[1].revents != 0) {
    session_.DrainWake();
    return Ready::kEvent;
  }
  if ((fds[0].revents & POLLNVAL) != 0) throw InputClosed{};
  // A hang-up or an error: the read says which.
  return Ready::kBytes;
}

std::size_t TtyKeyboard::Read(char* into, std::size_t size) {
  const ssize_t n = read(session_.in_fd(), into, size);
  if (n > 0) return static_cast<std::size_t>(n);
  if (n == 0 || errno == EIO) throw InputClosed{};
  if (errno == EINTR || errno == EAGAIN) return 0;
  throw std::system_error(errno, std::generic_category(), "cannot read the keys");
}

}  // namespace vk
