// Where a data file's bytes come from: read in pieces from its start, so
// that a look-up holds no more of the file than one piece.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace vk {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills the front of `into` with the next bytes and says how many: 0 at
  // the end of the file, nothing when the device failed.
  virtual std::optional<std::size_t> Read(std::span<char> into) = 0;
};

// The bytes of a file held in memory.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string contents) : contents_(std::move(contents)) {}
  std::optional<std::size_t> Read(std::span<char> into) override;

 private:
  std::string contents_;
  std::size_t pos_ = 0;
};

}  // namespace vk
