#include "base/runtime_error.h"

#include <string>

namespace vk {

RuntimeError::RuntimeError(ErrorCode code)
    : std::runtime_error("run-time error " + std::to_string(CodeNumber(code))),
      code_(CodeNumber(code)) {}

void Raise(ErrorCode code) { throw RuntimeError(code); }

}  // namespace vk
