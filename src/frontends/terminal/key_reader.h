// The keyboard read a block at a time and decoded from the buffer: a paste
// of thousands of keys costs one read per block, and a key already in the
// buffer costs no system call at all.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "frontends/terminal/key_decoder.h"
#include "host/host.h"

namespace vk {

// Where the keyboard's bytes come from.
class KeyboardSource {
 public:
  enum class Ready { kBytes, kEvent, kTimedOut };
  virtual ~KeyboardSource() = default;
  // Waits until bytes can be read or an event came in (a resize, a return
  // from a stop), for at most `timeout_ms` (-1: as long as it takes).
  virtual Ready Wait(int timeout_ms) = 0;
  // The bytes there are, up to `size`; 0 when none were there after all.
  // Throws InputClosed when the keyboard is gone.
  virtual std::size_t Read(char* into, std::size_t size) = 0;
};

class KeyReader {
 public:
  // How long the rest of a key may take once its start has come (after an
  // ESC, within a sequence). Terminals send a key's bytes in one go; a
  // person does not press two keys this fast.
  static constexpr int kRestOfKeyWaitMs = 40;
  static constexpr std::size_t kBlock = 16384;

  explicit KeyReader(KeyboardSource& source) : source_(source) {}

  // The next key, or nothing when an event came in first (the caller deals
  // with it and asks again). `before_wait` runs each time the buffer holds
  // no whole key and the reader is about to wait.
  std::optional<Key> Next(const std::function<void()>& before_wait);

 private:
  KeyboardSource& source_;
  KeyDecoder decoder_;
  std::array<char, kBlock> block_{};
};

}  // namespace vk
