// Terminal input through the key decoder, cut into reads as the first byte
// says (its low 6 bits plus 1: the size of each read; bit 6: a pause after
// every read, so that an unfinished key times out). Whatever the bytes, the
// decoding work stays in proportion to them, a pause leaves nothing
// unfinished, and no key comes from nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "frontends/terminal/key_decoder.h"
#include "harness/expect.h"
#include "harness/harnesses.h"

namespace vk::fuzz {

void RunKeyDecoder(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto shape = static_cast<std::uint8_t>(bytes[0]);
  const std::size_t read_size = (shape & 0x3F) + 1u;
  const bool pauses = (shape & 0x40) != 0;
  std::string_view input = bytes.substr(1);

  KeyDecoder decoder;
  std::size_t fed = 0;
  std::size_t keys = 0;
  std::size_t asked = 0;
  while (!input.empty()) {
    const std::string_view read = input.substr(0, read_size);
    input.remove_prefix(read.size());
    decoder.Feed(read);
    fed += read.size();
    for (;;) {
      ++asked;
      if (!decoder.Next()) break;
      ++keys;
    }
    if (pauses && decoder.Unfinished()) {
      if (decoder.TimedOut()) ++keys;
      Expect(!decoder.Unfinished(), "a pause leaves no key unfinished", bytes);
      ++asked;
      Expect(!decoder.Next(), "after a pause no key is left", bytes);
    }
  }
  Expect(keys <= fed, "every key takes at least one byte", bytes);
  Expect(decoder.bytes_examined() <= KeyDecoder::kMaxSequence * (fed + asked),
         "each byte is looked at a bounded number of times", bytes);
}

}  // namespace vk::fuzz
