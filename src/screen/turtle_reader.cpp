#include "screen/turtle_reader.h"

#include "base/runtime_error.h"

namespace vk {

void TurtleReader::Refuse() { Raise(ErrorCode::kIllegalFunctionCall); }

}  // namespace vk
