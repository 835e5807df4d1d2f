// vornekal-coil's command line read into the flags' values, and refused in
// its own words: a misspelt flag with the nearest one, a repeated one, a
// missing value, a needed flag not given.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "setup.h"

namespace vk::coil_cli {

struct CommandLine {
  std::vector<Input> inputs;        // in the order given
  std::optional<std::string> from;  // --from's design file
  bool json = false;
  bool help = false;  // --help or -h anywhere: nothing else is read
  bool version = false;
};

// Throws BadValue (quantity.h), naming the flag, for the first argument
// that cannot be taken.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// Each input's text into its field, later ones over earlier ones.
void Apply(std::span<const Input> inputs, Flags& f);

// Throws BadValue for the first needed flag that f lacks; `from` is named
// as the design file that lacks it too.
void CheckNeeded(const Flags& f, const std::optional<std::string>& from);

// "; did you mean X?" (or "X or Y", the nearest by spelling, or the one
// that `name` begins), "" where none is near. Case does not count, nor
// leading dashes.
std::string DidYouMean(std::string_view name, std::span<const std::string> candidates);

}  // namespace vk::coil_cli
