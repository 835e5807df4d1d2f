// A design file: a coil's inputs as JSON, in SI units, under "inputs", as
// --json writes them and --from reads them back.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "options.h"
#include "setup.h"

namespace vk::coil_cli {

// The flags given in f, each under its InputKey, in the order of Options():
// a number in SI units, [outer, tube] for a toroid, a word for a shape. Only
// for flags that ReadSetup has taken.
nlohmann::ordered_json InputsJson(const Flags& f);

// The inputs of the design file at path, as if given as flags (a number
// written in its SI unit), to be checked as the flags are. Every other key
// beside "inputs" (the results of --json) is passed over. Throws BadValue
// naming the file, and the key at fault.
std::vector<Input> ReadDesign(const std::string& path);

}  // namespace vk::coil_cli
