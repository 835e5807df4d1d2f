// Takes fixed-size pieces from the front of a fuzz input. Past its end the
// pieces are zero, so every input, however short, is a whole case.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/bit_cast.h"

namespace vk::fuzz {

class ByteSource {
 public:
  explicit ByteSource(std::string_view bytes) : bytes_(bytes) {}

  // The next sizeof(T) bytes as the bits of a T, in the machine's order.
  template <typename T>
  T Take() {
    std::array<unsigned char, sizeof(T)> raw{};
    const std::size_t n = std::min(raw.size(), bytes_.size());
    std::memcpy(raw.data(), bytes_.data(), n);
    bytes_.remove_prefix(n);
    return BitCast<T>(raw);
  }
  std::uint8_t Byte() { return Take<std::uint8_t>(); }
  bool empty() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

}  // namespace vk::fuzz
