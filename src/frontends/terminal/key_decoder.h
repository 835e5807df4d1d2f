// Turns the bytes a terminal sends for key presses into PC keys: printable
// ASCII and UTF-8 become code-page-437 characters, the editing keys their
// PC codes, and the cursor, editing and function keys' escape sequences
// (xterm, VT220, rxvt and Linux console forms, with or without modifiers)
// extended keys. A sequence the table does not know is dropped whole, so its
// bytes never arrive as typed characters; so is a mouse report.
//
// Decoding is linear: no key is longer than kMaxSequence bytes, so a start
// that goes on beyond it is dropped there, and each byte is looked at a
// bounded number of times however the input is cut into reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"

namespace vk {

class KeyDecoder {
 public:
  static constexpr std::size_t kMaxSequence = 32;

  void Feed(std::string_view bytes);

  // The next whole key from the bytes fed so far, or nothing while they hold
  // no key or only the start of one.
  std::optional<Key> Next();

  // True when the bytes fed end in the start of a key (an ESC, a sequence,
  // a character's first UTF-8 bytes). A terminal sends a key's bytes in one
  // go, so only time tells the Escape key from the start of a sequence, and
  // the start of a sequence from Alt+[ (ESC [) followed by typed keys.
  bool Unfinished() const { return unfinished_; }
  // Nothing followed in time: a lone ESC is the Escape key; any other start
  // is dropped, so that the keys typed next are read as themselves.
  std::optional<Key> TimedOut();

  // Bytes looked at so far, with repeats: the measure of the decoding work.
  std::uint64_t bytes_examined() const { return bytes_examined_; }

 private:
  std::string pending_;
  std::size_t start_ = 0;  // bytes of pending_ already decoded
  bool unfinished_ = false;
  std::uint64_t bytes_examined_ = 0;
};

}  // namespace vk
