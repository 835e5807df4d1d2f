/*
 * Alternates between decoding and waiting until a key is complete or the source reports an event,
 * which returns nothing.
 */
#include "frontends/terminal/key_reader.h"

#include <string_view>

namespace vk {

std::optional<Key> KeyReader::Next(const std::function<void()>& before_wait) {
  for (;;) {
    // Decoding comes first: it uses up keys already fed before any wait, and sets the Unfinished
    // state that picks the timeout below.
    if (const std::optional<Key> key = decoder_.Next()) return key;
    before_wait();
    switch (source_.Wait(decoder_.Unfinished() ? kRestOfKeyWaitMs : -1)) {
      case KeyboardSource::Ready::kEvent:
        return std::nullopt;
      case KeyboardSource::Ready::kTimedOut:
        if (const std::optional<Key> key = decoder_.TimedOut()) return key;
        break;
      case KeyboardSource::Ready::kBytes:
        decoder_.Feed(std::string_view(block_.data(), source_.Read(block_.data(), block_.size())));
        break;
    }
  }
}

}  // namespace vk
