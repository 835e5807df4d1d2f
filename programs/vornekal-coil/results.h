// What vornekal-coil works out, in SI units, and its two ways of printing it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vk::coil_cli {

struct FormResult {
  double permittivity = 1;  // relative
  double wall_m = 0;
};

// Each figure's estimated relative error at the end of the refinement
// (coil::Convergence), and the tolerance asked for. The DC inductance takes
// every turn's ring exactly and has nothing to settle.
struct Convergence {
  double tolerance = 0;
  double frequency = 0;
  std::vector<double> overtones;
  double les = 0;
  double ces = 0;
  double self_capacitance = 0;
  double profile = 0;
  // The top load's, where there is one.
  std::optional<double> effective_capacitance;
  std::optional<double> grounded_winding_capacitance;
};

// The figure whose error is the largest, and that error: {"Ces", 0.003}.
std::pair<std::string, double> LargestError(const Convergence& c);

struct SecondaryResult {
  double frequency_hz = 0;
  std::vector<double> overtones_hz;
  double dc_inductance_h = 0;
  double les_h = 0;
  double ces_f = 0;
  double self_capacitance_f = 0;  // 1 / (w^2 L_dc), as Medhurst defined it
  int segments = 0;
  int panels = 0;
  Convergence convergence;
  bool converged = false;        // false: the refinement stopped at its limits
  std::vector<double> height_m;  // of each node above the ground
  std::vector<double> voltage;   // relative to the top's
  // The wire's current relative to the base's, at each node: the base's,
  // the mean of the two segments beside it, and at the top the current into
  // the top load (0 for a bare coil).
  std::vector<double> current;
  std::optional<FormResult> form;  // the coil form as a dielectric, where it is one
};

struct TopLoadResult {
  std::string kind;                   // sphere or toroid
  double isolated_capacitance_f = 0;  // alone in free space
  // Alone in the room: over the ground plane, under the ceiling, inside the
  // wall (without the primary and the strike rail).
  double room_capacitance_f = 0;
  // What it adds to the coil, read off the shift of the fundamental
  // (coil::EffectiveTopLoadCapacitance): its in-situ capacitance.
  double effective_capacitance_f = 0;
  double grounded_winding_capacitance_f = 0;  // its own, the winding and the ground at 0 V
};

struct PrimaryResult {
  std::string kind;
  double turns = 0;
  double inductance_h = 0;  // all turns
  double mutual_h = 0;
  double coupling = 0;
  std::optional<double> tap_turns;  // the tap that tunes the tank capacitance
  std::optional<double> tap_inductance_h;
  std::optional<double> tank_capacitance_f;  // given, or needed by the given tap
};

struct SupplyResult {
  double resonant_capacitance_f = 0;
  double recommended_capacitance_f = 0;
  double ratio = 0;
  double peak_voltage_v = 0;
};

struct BankResult {
  int series = 0;
  int parallel = 0;
  double capacitance_f = 0;
  double rating_v = 0;
  double safety_factor = 0;
};

// The grounded conductors about the coil, in its solution; 0 or none where
// there is none.
struct RoomResult {
  double ceiling_m = 0;
  double wall_diameter_m = 0;
  double wall_height_m = 0;  // its top: the ceiling's height, or its own
  struct StrikeRail {
    double diameter_m, tube_m, height_m;
  };
  std::optional<StrikeRail> strike_rail;
  int primary_rings = 0;  // the primary's turns, each a grounded ring
  // What the ground plane is: "earth" or "metal" (a sheet, whose image
  // currents every inductance counts, the DC inductance among them).
  std::string ground = "earth";
};

struct Results {
  SecondaryResult secondary;
  std::optional<TopLoadResult> top_load;  // none for a bare coil
  std::optional<PrimaryResult> primary;
  std::optional<SupplyResult> supply;
  std::optional<BankResult> bank;
  RoomResult room;
};

// A figure as the table shows it: five significant digits and an SI prefix
// (94.456 mH), and a plain number in a printf format.
std::string Si(double v, const char* unit);
std::string Plain(double v, const char* format);

// False when a figure is not finite: nothing is printed then.
bool AllFinite(const Results& r);

std::string Table(const Results& r);
// inputs (design.h) come first, so that the JSON is a design file too.
std::string Json(const Results& r, const nlohmann::ordered_json& inputs);

}  // namespace vk::coil_cli
