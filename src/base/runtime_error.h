// A run-time error abandons the running screen and is caught once, by the
// error trap at the top of the dispatch loop.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace vk {

enum class ErrorCode : std::int16_t {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kInputPastEndOfFile = 62,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code);
  std::int16_t code() const { return code_; }

 private:
  std::int16_t code_;
};

[[noreturn]] void Raise(ErrorCode code);

// The number the error trap looks the message up by.
constexpr std::int16_t CodeNumber(ErrorCode code) { return static_cast<std::int16_t>(code); }

}  // namespace vk
