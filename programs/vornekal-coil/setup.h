// vornekal-coil's flags as typed, and what they ask for once read and
// checked: every refusal names its flag.
#pragma once

#include <optional>
#include <string>

#include "coil/primary.h"
#include "coil/scene.h"
#include "coil/supply.h"

namespace vk::coil_cli {

// Each flag's text, empty where it was not given.
struct Flags {
  std::string turns, diameter, length, wire, insulated, base_height;
  std::string form_permittivity, form_wall;
  std::string toroid, toroid_height, toroid_gap, sphere, sphere_height, sphere_gap;
  std::string ceiling, ground, wall_diameter, wall_height, strike_rail, strike_rail_height;
  std::string primary, primary_turns, primary_inner, primary_spacing, primary_conductor,
      primary_height, primary_angle, tank, tap;
  std::string nst_voltage, nst_current, line_frequency;
  std::string bank_unit, bank_unit_voltage, working_voltage, safety;
  std::string tolerance;
  bool json = false;
};

struct Setup {
  coil::Scene scene;          // the primary in its room
  bool top_load_gap = false;  // its place given by --toroid-gap or --sphere-gap
  std::optional<coil::Primary> primary;
  std::optional<double> tap;   // turns
  std::optional<double> tank;  // F
  std::optional<coil::NeonTransformer> transformer;
  std::optional<coil::Bank> bank;  // sized here: it needs no solve
  double safety = 2;               // the bank's, on its working voltage
  // How far any reported figure may be from its converged value, by the
  // refinement's estimate, as a fraction.
  double tolerance = 0.002;
};

// The flags that set the part of the geometry at fault ("--sphere,
// --sphere-height" for the top load, or "--sphere, --sphere-gap" where
// `gap` placed it).
const char* GeometryFlags(coil::GeometryProblem::Part part, const coil::TopLoad& top_load,
                          bool gap);

// Throws BadValue (quantity.h) for the first flag that cannot be taken, and
// for a capacitor bank of more than coil::kMostBankUnits units.
Setup ReadSetup(const Flags& f);

}  // namespace vk::coil_cli
