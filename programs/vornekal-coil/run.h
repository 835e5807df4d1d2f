// The whole of vornekal-coil, from its arguments to its exit status: the
// native program's main and the browser's module both run this.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vk::coil_cli {

// Runs the command line `args` (without the program's name): the table,
// the JSON or --help on `out`, a refusal or a warning in one line on `err`.
// Returns the exit status: 0, 1 for no result, 2 for a bad flag or value.
int RunCoil(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vk::coil_cli
