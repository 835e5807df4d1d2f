// The command line's quantities: a number and its unit, read into SI units,
// each refused with a sentence that names its flag.
#pragma once

#include <stdexcept>
#include <string>

namespace vk::coil_cli {

// A value the user gave that cannot be taken; what() names the flag.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Dimension { kLength, kCapacitance, kFrequency, kVoltage, kCurrent, kAngle };

struct Range {
  double min;  // exclusive when min_open
  double max;
  bool min_open = true;
};

// "58cm", "2.5 in", "10nF": the number in SI units (radians for an angle),
// within range. `flag` is the option's name, for the message.
double ParseQuantity(const std::string& flag, const std::string& text, Dimension dimension,
                     Range range);

// A plain number without a unit (turns, a safety factor), within range.
double ParseCount(const std::string& flag, const std::string& text, Range range);

// A percentage: a plain number, or one with "%" after it ("0.2", "0.2%"),
// within range (in per cent).
double ParsePercent(const std::string& flag, const std::string& text, Range range);

// "OUTERxTUBE", each a length ("90cmx30cm"), or both in the one unit at the
// end ("90x30cm").
struct TwoLengths {
  double first;
  double second;
};
TwoLengths ParseTwoLengths(const std::string& flag, const std::string& text, Range range);

// A wire: "awg12" (gauges 0000 to 56) or a diameter with its unit (m).
double ParseWire(const std::string& flag, const std::string& text);

}  // namespace vk::coil_cli
