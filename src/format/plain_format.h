// The plain number format: a sign position ("-" or a blank), then the
// shortest digits of the value in fixed or exponential form. The trailing
// blank that follows every printed plain number is not part of this text.
#pragma once

#include <string>

#include "base/real.h"

namespace vk {

std::string FormatPlain(Real value);  // 7 significant digits, "E"

}  // namespace vk
