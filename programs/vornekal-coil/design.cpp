#include "design.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "command_line.h"
#include "quantity.h"

namespace vk::coil_cli {

namespace {

using Json = nlohmann::ordered_json;

// Every value echoed has passed ReadSetup's ranges already.
constexpr Range kAny{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                     false};

Dimension DimensionOf(Kind kind) {
  switch (kind) {
    case Kind::kCapacitance:
      return Dimension::kCapacitance;
    case Kind::kFrequency:
      return Dimension::kFrequency;
    case Kind::kVoltage:
      return Dimension::kVoltage;
    case Kind::kCurrent:
      return Dimension::kCurrent;
    case Kind::kAngle:
      return Dimension::kAngle;
    default:
      return Dimension::kLength;
  }
}

Json Value(const Option& o, const std::string& text) {
  switch (o.kind) {
    case Kind::kCount:
      return ParseCount(o.flag, text, kAny);
    case Kind::kPercent:
      return ParsePercent(o.flag, text, kAny);
    case Kind::kShape:
      return text;
    case Kind::kWire:
      return ParseWire(o.flag, text);
    case Kind::kTwoLengths: {
      const TwoLengths t = ParseTwoLengths(o.flag, text, kAny);
      return Json::array({t.first, t.second});
    }
    default:
      return ParseQuantity(o.flag, text, DimensionOf(o.kind), kAny);
  }
}

// A value as a message shows it: its JSON, cut short.
std::string Shown(const Json& v) {
  const std::string text = v.dump();
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// A number in the shortest digits that read back as the same double, in
// its SI unit, for the quantity parser.
std::string Number(const std::string& where, const Json& v, const char* unit) {
  if (!v.is_number()) throw BadValue(where + ": " + Shown(v) + " is not a number");
#if defined(__cpp_lib_to_chars)
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.get<double>()).ptr;
  return std::string(buffer, end) + unit;
#else
  // A library without a floating-point to_chars (the web toolchain's): the
  // fewest digits that read back as the same double, laid out as to_chars
  // lays them out, fixed or scientific, whichever is shorter, so that a
  // message quotes the value as the native program does.
  const double x = v.get<double>();
  char buffer[64];
  for (int precision = 0; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, x);
    if (std::strtod(buffer, nullptr) == x) break;
  }
  const std::string scientific = buffer;  // [-]d[.ddd]e±dd
  const size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits = scientific.substr(negative, e - negative);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
    fixed = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    fixed = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<size_t>(exponent) + 1);
  }
  if (negative) fixed = "-" + fixed;
  return (fixed.size() <= scientific.size() ? fixed : scientific) + unit;
#endif
}

// An input's JSON as the text of its flag.
std::string Text(const std::string& where, const Option& o, const Json& v) {
  const char* unit = SiUnit(o.kind);
  switch (o.kind) {
    case Kind::kShape:
      if (!v.is_string()) throw BadValue(where + ": " + Shown(v) + " is not a string");
      return v.get<std::string>();
    case Kind::kTwoLengths:
      if (!v.is_array() || v.size() != 2) {
        throw BadValue(where + ": " + Shown(v) + " is not [outer, tube], two numbers");
      }
      return Number(where, v[0], unit) + "x" + Number(where, v[1], unit);
    default:
      return Number(where, v, unit);
  }
}

}  // namespace

nlohmann::ordered_json InputsJson(const Flags& f) {
  Json inputs = Json::object();
  for (const Option& o : Options()) {
    const std::string& text = f.*o.field;
    if (!text.empty()) inputs[InputKey(o)] = Value(o, text);
  }
  return inputs;
}

std::vector<Input> ReadDesign(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw BadValue(path + ": cannot be read (" + std::strerror(errno) + ")");
  std::ostringstream text;
  text << file.rdbuf();
  Json design;
  try {
    design = Json::parse(text.str());
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ...",
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'"
    std::string what = e.what();
    if (const size_t end = what.find("] "); end != what.npos) what.erase(0, end + 2);
    if (what.starts_with("parse error ")) what.erase(0, 12);
    throw BadValue(path + ": not JSON: " + what);
  }
  const auto inputs = design.find("inputs");
  if (inputs == design.end()) {
    throw BadValue(path + ": no \"inputs\": a design file holds them as --json writes them");
  }
  if (!inputs->is_object())
    throw BadValue(path + ": inputs: " + Shown(*inputs) + " is not an object");

  std::vector<std::string> keys;
  for (const Option& o : Options()) keys.push_back("inputs." + InputKey(o));
  std::vector<Input> out;
  for (const auto& [key, value] : inputs->items()) {
    const std::string where = "inputs." + key;
    const auto known = std::find(keys.begin(), keys.end(), where);
    if (known == keys.end()) {
      const std::string near = DidYouMean(where, keys);
      throw BadValue(path + ": " + where + ": no such input" +
                     (near.empty() ? "; man vornekal-coil lists them" : near));
    }
    const Option& o = Options()[known - keys.begin()];
    out.push_back({&o, Text(path + ": " + where, o, value)});
  }
  return out;
}

}  // namespace vk::coil_cli
