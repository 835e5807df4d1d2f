// vornekal-coil: a Tesla coil's resonance from its geometry, with its
// primary's tuning and its tank capacitor, on the command line.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <string>

#include "quantity.h"
#include "results.h"
#include "setup.h"
#include "solve.h"

namespace {

using namespace vk::coil_cli;

const char* kExamples = R"(
Examples:
  A bare secondary, 725 turns of AWG 12 on a 58 cm form, 1.6 m long, its base 15 cm up:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 --base-height 15cm
  The same with a 90 x 30 cm toroid whose centre plane is 1.95 m above the floor, as JSON:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 --base-height 15cm \
      --toroid 90cmx30cm --toroid-height 195cm --json
  A flat-spiral primary of 12 turns of 1/4 in tube from 70 cm across, 2 cm apart, 10 cm up,
  the tap that tunes it with 30 nF, and the tank for a 15 kV 60 mA transformer on 60 Hz:
    vornekal-coil --turns 725 --diameter 58cm --length 160cm --wire awg12 --base-height 15cm \
      --toroid 90x30cm --toroid-height 195cm --primary spiral --primary-turns 12 \
      --primary-inner-diameter 70cm --primary-spacing 2cm --primary-conductor 0.25in \
      --primary-height 10cm --tank-capacitance 30nF \
      --nst-voltage 15kV --nst-current 60mA --line-frequency 60Hz \
      --bank-unit 0.15uF --bank-unit-voltage 2kV --safety-factor 2

Every quantity takes its unit: m, cm, mm, in, ft; pF, nF, uF; Hz, kHz, MHz; V, kV; mA, A;
deg. A number without one is refused. Heights are from the ground plane: to the winding's
bottom turn, the toroid's centre plane, the sphere's centre. Exit status 2: a bad value;
1: no result (a solution that is not finite or is no coil's).
)";

// Every flag: its group in --help, where its text goes, the kind of value
// it takes, what it is for, and whether it must be given.
struct Option {
  const char* group;
  const char* flag;
  std::string Flags::*field;
  const char* value;
  const char* help;
  bool required = false;
};

const Option kOptions[] = {
    {"Secondary", "--turns", &Flags::turns, "N",
     "Turns of the winding, 20 to 10000 (a plain number)", true},
    {"Secondary", "--diameter", &Flags::diameter, "LENGTH",
     "The coil form's outer diameter (the winding's mean diameter adds one wire diameter)", true},
    {"Secondary", "--length", &Flags::length, "LENGTH", "The winding's length", true},
    {"Secondary", "--wire", &Flags::wire, "WIRE",
     "The wire: a gauge (awg12) or its diameter (2.05mm)", true},
    {"Secondary", "--insulated-wire", &Flags::insulated, "LENGTH",
     "The wire's diameter over its insulation, where it matters: the winding's mean diameter "
     "adds this in place of --wire"},
    {"Secondary", "--base-height", &Flags::base_height, "LENGTH",
     "Height of the winding's bottom above the ground plane", true},
    {"Top load", "--toroid", &Flags::toroid, "OUTERxTUBE",
     "A toroid: OUTERxTUBE diameters (90cmx30cm)"},
    {"Top load", "--toroid-height", &Flags::toroid_height, "LENGTH",
     "Height of the toroid's centre plane"},
    {"Top load", "--sphere", &Flags::sphere, "LENGTH", "A sphere: its diameter"},
    {"Top load", "--sphere-height", &Flags::sphere_height, "LENGTH",
     "Height of the sphere's centre"},
    {"Primary", "--primary", &Flags::primary, "SHAPE", "Its shape: spiral, helix or cone"},
    {"Primary", "--primary-turns", &Flags::primary_turns, "N", "Its turns (a plain number)"},
    {"Primary", "--primary-inner-diameter", &Flags::primary_inner, "LENGTH",
     "Diameter, to the conductor's centre, where the winding starts"},
    {"Primary", "--primary-spacing", &Flags::primary_spacing, "LENGTH",
     "Centre to centre between turns, along the winding"},
    {"Primary", "--primary-conductor", &Flags::primary_conductor, "WIRE",
     "Conductor: awgN or a diameter"},
    {"Primary", "--primary-height", &Flags::primary_height, "LENGTH", "Height of its first turn"},
    {"Primary", "--primary-angle", &Flags::primary_angle, "ANGLE",
     "A cone's angle above horizontal (30deg)"},
    {"Primary", "--tank-capacitance", &Flags::tank, "CAPACITANCE",
     "The tank capacitor: gives the tap that tunes"},
    {"Primary", "--tap", &Flags::tap, "TURNS",
     "A tap in turns: gives the tank capacitance it needs"},
    {"Supply", "--nst-voltage", &Flags::nst_voltage, "VOLTAGE",
     "Neon-sign transformer's rms output voltage"},
    {"Supply", "--nst-current", &Flags::nst_current, "CURRENT", "Its rms short-circuit current"},
    {"Supply", "--line-frequency", &Flags::line_frequency, "FREQUENCY",
     "The mains frequency (50Hz, 60Hz)"},
    {"Supply", "--bank-unit", &Flags::bank_unit, "CAPACITANCE",
     "A capacitor bank's unit capacitance"},
    {"Supply", "--bank-unit-voltage", &Flags::bank_unit_voltage, "VOLTAGE",
     "The unit's voltage rating"},
    {"Supply", "--working-voltage", &Flags::working_voltage, "VOLTAGE",
     "The bank's peak working voltage (without it, the transformer's peak)"},
    {"Supply", "--safety-factor", &Flags::safety, "X", "On the working voltage (default 2)"},
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "vornekal-coil: a Tesla coil's in-situ resonance from its geometry (field solution "
      "over a ground plane), its primary's tuning and its tank capacitor."};
  app.footer(kExamples);
  app.set_version_flag("--version", std::string("vornekal-coil ") + VORNEKAL_VERSION);
  Flags f;
  std::map<std::string, CLI::Option_group*> groups;
  for (const Option& o : kOptions) {
    CLI::Option_group*& group = groups[o.group];
    if (group == nullptr) group = app.add_option_group(o.group);
    CLI::Option* option = group->add_option(o.flag, f.*o.field, o.help)->type_name(o.value);
    if (o.required) option->required();
  }
  app.add_flag("--json", f.json, "Print JSON with SI values in place of the table");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "vornekal-coil: " << e.what() << "\n(vornekal-coil --help shows the flags)\n";
    return 2;
  }
  try {
    const Results r = Solve(ReadSetup(f));
    if (!AllFinite(r)) {
      std::cerr << "vornekal-coil: the solution is not finite for this geometry\n";
      return 1;
    }
    if (!r.secondary.converged) {
      std::cerr << "vornekal-coil: warning: not converged: the fundamental still moved "
                << Plain(100 * r.secondary.convergence, "%.3f")
                << " % when the refinement stopped at its limits (" << r.secondary.segments
                << " segments, " << r.secondary.panels << " panels): its figures are less sure\n";
    }
    std::cout << (f.json ? Json(r) : Table(r));
  } catch (const BadValue& e) {
    std::cerr << "vornekal-coil: " << e.what() << "\n";
    return 2;
  } catch (const NoResult& e) {
    std::cerr << "vornekal-coil: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
