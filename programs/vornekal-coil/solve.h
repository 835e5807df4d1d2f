// What vornekal-coil works out from a checked setup.
#pragma once

#include "results.h"
#include "setup.h"

namespace vk::coil_cli {

// Throws BadValue where a setup cannot be met (a tank capacitance too small
// for every tap).
Results Solve(const Setup& setup);

}  // namespace vk::coil_cli
