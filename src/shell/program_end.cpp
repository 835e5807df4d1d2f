#include "shell/program_end.h"

namespace vk {

std::string TrapSummary(const ProgramEnd& end) {
  if (end.kind != ProgramEnd::Kind::kErrorTrap) return {};
  const std::string code = "error " + std::to_string(end.error_code);
  return end.message.empty() ? code : end.message + " (" + code + ")";
}

}  // namespace vk
