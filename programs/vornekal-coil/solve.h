// What vornekal-coil works out from a checked setup.
#pragma once

#include <stdexcept>

#include "results.h"
#include "setup.h"

namespace vk::coil_cli {

// A setup whose solution is no coil's resonance (coil::ImplausibleSolution):
// what() says why and what is the likely cause.
class NoResult : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws BadValue where a setup cannot be met (a tank capacitance too small
// for every tap: before the solve where the coarsest estimate of the
// fundamental shows it), NoResult where its solution is implausible.
Results Solve(const Setup& setup);

}  // namespace vk::coil_cli
