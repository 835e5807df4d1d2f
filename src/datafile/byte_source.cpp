#include "datafile/byte_source.h"

#include <algorithm>

namespace vk {

std::optional<std::size_t> MemorySource::Read(std::span<char> into) {
  const std::size_t n = std::min(into.size(), contents_.size() - pos_);
  std::copy_n(contents_.data() + pos_, n, into.data());
  pos_ += n;
  return n;
}

}  // namespace vk
