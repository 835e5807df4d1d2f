// vornekal-coil's flags: each one's name, what it takes, its key in a design
// file, and the --help that lists them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "setup.h"

namespace vk::coil_cli {

// What a flag's value is, which says its SI unit in JSON.
enum class Kind {
  kCount,        // a plain number
  kShape,        // a word
  kLength,       // m
  kWire,         // a gauge or a diameter: m
  kTwoLengths,   // OUTERxTUBE: [m, m]
  kCapacitance,  // F
  kFrequency,    // Hz
  kVoltage,      // V
  kCurrent,      // A
  kAngle,        // rad
  kPercent,      // a plain number, or one with %: per cent
};

struct Option {
  const char* group;  // its heading in --help
  const char* flag;
  std::string Flags::*field;
  Kind kind;
  const char* value;  // its value's name in --help
  const char* help;
  bool required = false;
  std::span<const char* const> choices = {};  // a word's values, in --help's order
};

// A flag's value as it was given, on the command line or by a design file.
struct Input {
  const Option* option;
  std::string text;
};

// The flags that describe a coil, in the order of --help and of the JSON.
std::span<const Option> Options();

// The option of "--turns", or null.
const Option* FindOption(std::string_view flag);

// The option's key in JSON: the flag's name without its dashes, words
// joined by '_', then its SI unit ("--base-height" is "base_height_m").
std::string InputKey(const Option& option);

// The SI unit a value of this kind is written in for the quantity parser:
// "m", "F", ... ("" for a count or a word).
const char* SiUnit(Kind kind);

// The whole of --help, every line within 80 columns.
std::string HelpText();

// Options() as a JSON array, for a form built from it: each flag's "name",
// "group", "kind" ("count", "length", "two-lengths", ...), "metavar",
// "help", "key" (its InputKey), "unit" (its SiUnit), "required", and a
// word's "choices".
std::string OptionsJson();

}  // namespace vk::coil_cli
