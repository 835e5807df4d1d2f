#include "options.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vk::coil_cli {

namespace {

constexpr size_t kWidth = 79;       // --help's lines, so that 80 columns hold them
constexpr size_t kTextColumn = 30;  // where a flag's text starts

// The words a shape's flag takes; ReadSetup refuses every other.
constexpr const char* kGrounds[] = {"earth", "metal"};
constexpr const char* kPrimaries[] = {"spiral", "helix", "cone"};

const Option kOptions[] = {
    {"Secondary", "--turns", &Flags::turns, Kind::kCount, "N",
     "Turns of the winding, 20 to 10000 (a plain number)", true},
    {"Secondary", "--diameter", &Flags::diameter, Kind::kLength, "LENGTH",
     "The coil form's outer diameter (the winding's mean diameter adds one wire diameter)", true},
    {"Secondary", "--length", &Flags::length, Kind::kLength, "LENGTH", "The winding's length",
     true},
    {"Secondary", "--wire", &Flags::wire, Kind::kWire, "WIRE",
     "The wire: a gauge (awg12) or its diameter (2.05mm)", true},
    {"Secondary", "--insulated-wire", &Flags::insulated, Kind::kLength, "LENGTH",
     "The wire's diameter over its insulation, where it matters: the winding's mean diameter "
     "adds this in place of --wire"},
    {"Secondary", "--base-height", &Flags::base_height, Kind::kLength, "LENGTH",
     "Height of the winding's bottom above the ground plane", true},
    {"Secondary", "--form-permittivity", &Flags::form_permittivity, Kind::kCount, "X",
     "The form's relative permittivity, 1 to 100 (PVC about 3.2), a dielectric tube in the "
     "solution; with --form-wall"},
    {"Secondary", "--form-wall", &Flags::form_wall, Kind::kLength, "LENGTH",
     "The form's wall thickness"},
    {"Top load", "--toroid", &Flags::toroid, Kind::kTwoLengths, "OUTERxTUBE",
     "A toroid: OUTERxTUBE diameters (90cmx30cm)"},
    {"Top load", "--toroid-height", &Flags::toroid_height, Kind::kLength, "LENGTH",
     "Height of the toroid's centre plane"},
    {"Top load", "--toroid-gap", &Flags::toroid_gap, Kind::kLength, "LENGTH",
     "Or the height of its lowest point above the winding's top"},
    {"Top load", "--sphere", &Flags::sphere, Kind::kLength, "LENGTH", "A sphere: its diameter"},
    {"Top load", "--sphere-height", &Flags::sphere_height, Kind::kLength, "LENGTH",
     "Height of the sphere's centre"},
    {"Top load", "--sphere-gap", &Flags::sphere_gap, Kind::kLength, "LENGTH",
     "Or the height of its bottom above the winding's top"},
    {"Room", "--ceiling", &Flags::ceiling, Kind::kLength, "LENGTH",
     "Height of a grounded ceiling above the ground plane (without: open space)"},
    {"Room", "--ground", &Flags::ground, Kind::kShape, "KIND",
     "The ground plane: earth (the default: a conductor to the field alone) or metal (a "
     "sheet, whose image currents lower the inductances too)",
     false, kGrounds},
    {"Room", "--wall-diameter", &Flags::wall_diameter, Kind::kLength, "LENGTH",
     "A grounded cylindrical wall about the coil, from the ground up to the ceiling"},
    {"Room", "--wall-height", &Flags::wall_height, Kind::kLength, "LENGTH",
     "Or up to this height, where there is no ceiling"},
    {"Room", "--strike-rail", &Flags::strike_rail, Kind::kTwoLengths, "DIAMETERxTUBE",
     "A grounded ring about the coil: its diameter to the tube's centre, and the tube's "
     "(90cmx2cm)"},
    {"Room", "--strike-rail-height", &Flags::strike_rail_height, Kind::kLength, "LENGTH",
     "Height of the strike rail's centre plane"},
    {"Primary", "--primary", &Flags::primary, Kind::kShape, "SHAPE",
     "Its shape: spiral, helix or cone", false, kPrimaries},
    {"Primary", "--primary-turns", &Flags::primary_turns, Kind::kCount, "N",
     "Its turns (a plain number)"},
    {"Primary", "--primary-inner-diameter", &Flags::primary_inner, Kind::kLength, "LENGTH",
     "Diameter, to the conductor's centre, where the winding starts"},
    {"Primary", "--primary-spacing", &Flags::primary_spacing, Kind::kLength, "LENGTH",
     "Centre to centre between turns, along the winding"},
    {"Primary", "--primary-conductor", &Flags::primary_conductor, Kind::kWire, "WIRE",
     "Conductor: awgN or a diameter"},
    {"Primary", "--primary-height", &Flags::primary_height, Kind::kLength, "LENGTH",
     "Height of its first turn"},
    {"Primary", "--primary-angle", &Flags::primary_angle, Kind::kAngle, "ANGLE",
     "A cone's angle above horizontal (30deg)"},
    {"Primary", "--tank-capacitance", &Flags::tank, Kind::kCapacitance, "CAPACITANCE",
     "The tank capacitor: gives the tap that tunes"},
    {"Primary", "--tap", &Flags::tap, Kind::kCount, "TURNS",
     "A tap in turns: gives the tank capacitance it needs"},
    {"Supply", "--nst-voltage", &Flags::nst_voltage, Kind::kVoltage, "VOLTAGE",
     "Neon-sign transformer's rms output voltage"},
    {"Supply", "--nst-current", &Flags::nst_current, Kind::kCurrent, "CURRENT",
     "Its rms short-circuit current"},
    {"Supply", "--line-frequency", &Flags::line_frequency, Kind::kFrequency, "FREQUENCY",
     "The mains frequency (50Hz, 60Hz)"},
    {"Supply", "--bank-unit", &Flags::bank_unit, Kind::kCapacitance, "CAPACITANCE",
     "A capacitor bank's unit capacitance"},
    {"Supply", "--bank-unit-voltage", &Flags::bank_unit_voltage, Kind::kVoltage, "VOLTAGE",
     "The unit's voltage rating"},
    {"Supply", "--working-voltage", &Flags::working_voltage, Kind::kVoltage, "VOLTAGE",
     "The bank's peak working voltage (without it, the transformer's peak)"},
    {"Supply", "--safety-factor", &Flags::safety, Kind::kCount, "X",
     "On the working voltage (default 2)"},
    {"Solver", "--tolerance", &Flags::tolerance, Kind::kPercent, "PERCENT",
     "How far any reported figure may be from its converged value, in per cent, "
     "above 0 and at most 10 (default 0.2)"},
};

// The flags that say where the inputs come from and what is printed.
const struct {
  const char* flag;
  const char* help;
} kControls[] = {
    {"--from FILE",
     "Read the inputs from a design file: the JSON of --json, or one of just its \"inputs\"; "
     "flags given beside it override the file's"},
    {"--json",
     "Print JSON with SI values in place of the table, the inputs under \"inputs\" (a design "
     "file for --from)"},
    {"--help, -h", "Show this help"},
    {"--version", "Show the version"},
};

const char* kExamples = R"(
Examples:
  A bare secondary, 725 turns of AWG 12 on a 58 cm form, 1.6 m long, its base
  15 cm up:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 \
      --base-height 15cm
  The same with a 90 x 30 cm toroid whose centre plane is 1.95 m above the
  floor, as JSON, kept as a design file; then that design with 800 turns:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 \
      --base-height 15cm --toroid 90cmx30cm --toroid-height 195cm \
      --json > coil.json
    vornekal-coil --from coil.json --turns 800
  A flat-spiral primary of 12 turns of 1/4 in tube from 70 cm across, 2 cm
  apart, 10 cm up, the tap that tunes it with 30 nF, and the tank for a 15 kV
  60 mA transformer on 60 Hz:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 \
      --base-height 15cm --toroid 90x30cm --toroid-height 195cm \
      --primary spiral --primary-turns 12 --primary-inner-diameter 70cm \
      --primary-spacing 2cm --primary-conductor 0.25in --primary-height 10cm \
      --tank-capacitance 30nF \
      --nst-voltage 15kV --nst-current 60mA --line-frequency 60Hz \
      --bank-unit 0.15uF --bank-unit-voltage 2kV --safety-factor 2

Every quantity takes its unit: m, cm, mm, in, ft; F, pF, nF, uF; Hz, kHz, MHz;
V, kV; mA, A; deg, rad. A number without one is refused. Heights are from the
ground plane: to the winding's bottom turn, the toroid's centre plane, the
sphere's centre; a gap is from the winding's top to the top load's lowest
point. Exit status 2: a bad flag or value; 1: no result (a solution
that is not finite or is no coil's).
)";

// text's words in lines of at most kWidth, the first line after `first`
// (straight after it where it ends at the indent), the others after
// `indent` spaces.
std::string Wrap(const std::string& first, size_t indent, const std::string& text) {
  std::istringstream words(text);
  std::string out = first, word;
  size_t column = first.size();
  while (words >> word) {
    if (column > indent && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
    }
    if (column > indent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// A flag and its text: the text beside the flag where it fits, else under it.
std::string Entry(const std::string& flag, const std::string& help) {
  const std::string head = "  " + flag;
  if (head.size() < kTextColumn) {
    return Wrap(head + std::string(kTextColumn - head.size(), ' '), kTextColumn, help);
  }
  return head + "\n" + Wrap(std::string(kTextColumn, ' '), kTextColumn, help);
}

}  // namespace

std::span<const Option> Options() { return kOptions; }

const Option* FindOption(std::string_view flag) {
  for (const Option& o : kOptions) {
    if (flag == o.flag) return &o;
  }
  return nullptr;
}

namespace {

// A kind's name in OptionsJson.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kCount:
      return "count";
    case Kind::kShape:
      return "shape";
    case Kind::kLength:
      return "length";
    case Kind::kWire:
      return "wire";
    case Kind::kTwoLengths:
      return "two-lengths";
    case Kind::kCapacitance:
      return "capacitance";
    case Kind::kFrequency:
      return "frequency";
    case Kind::kVoltage:
      return "voltage";
    case Kind::kCurrent:
      return "current";
    case Kind::kAngle:
      return "angle";
    case Kind::kPercent:
      return "percent";
  }
  return "";
}

}  // namespace

const char* SiUnit(Kind kind) {
  switch (kind) {
    case Kind::kCount:
    case Kind::kShape:
    case Kind::kPercent:
      return "";
    case Kind::kLength:
    case Kind::kWire:
    case Kind::kTwoLengths:
      return "m";
    case Kind::kCapacitance:
      return "F";
    case Kind::kFrequency:
      return "Hz";
    case Kind::kVoltage:
      return "V";
    case Kind::kCurrent:
      return "A";
    case Kind::kAngle:
      return "rad";
  }
  return "";
}

std::string InputKey(const Option& option) {
  std::string key = std::string(option.flag).substr(2);
  std::replace(key.begin(), key.end(), '-', '_');
  // A percentage is no SI unit, but its key says what its number is.
  const std::string unit = option.kind == Kind::kPercent ? "percent" : SiUnit(option.kind);
  if (!unit.empty()) key += "_" + unit;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

std::string HelpText() {
  std::string out =
      "vornekal-coil: a Tesla coil's in-situ resonance from its geometry (a field\n"
      "solution over a ground plane), its primary's tuning and its tank capacitor.\n\n";
  std::string needed;
  for (const Option& o : kOptions) {
    if (o.required) needed += std::string(needed.empty() ? "" : " ") + o.flag + " " + o.value;
  }
  out += Wrap("Usage: vornekal-coil", 9, needed + " [FLAGS]");
  out += "       vornekal-coil --from FILE [FLAGS]\n";
  std::string group;
  for (const Option& o : kOptions) {
    if (o.group != group) {
      group = o.group;
      out += "\n" + group + ":\n";
    }
    out += Entry(std::string(o.flag) + " " + o.value, o.help);
  }
  out += "\nInput and output:\n";
  for (const auto& c : kControls) out += Entry(c.flag, c.help);
  return out + kExamples;
}

std::string OptionsJson() {
  nlohmann::ordered_json table = nlohmann::ordered_json::array();
  for (const Option& o : kOptions) {
    nlohmann::ordered_json entry = {{"name", o.flag},           {"group", o.group},
                                    {"kind", KindName(o.kind)}, {"metavar", o.value},
                                    {"help", o.help},           {"key", InputKey(o)},
                                    {"unit", SiUnit(o.kind)},   {"required", o.required}};
    if (!o.choices.empty()) {
      nlohmann::ordered_json& choices = entry["choices"] = nlohmann::ordered_json::array();
      for (const char* choice : o.choices) choices.push_back(choice);
    }
    table.push_back(std::move(entry));
  }
  return table.dump();
}

}  // namespace vk::coil_cli
