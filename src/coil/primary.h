// The primary: a flat spiral, a helix or a cone of round conductor, as one
// coaxial ring a turn; its inductance, its coupling with the secondary, and
// the tap that tunes it.
#pragma once

#include <string>
#include <vector>

#include "coil/winding.h"

namespace vk::coil {

struct Primary {
  enum class Kind { kSpiral, kHelix, kCone };
  Kind kind = Kind::kSpiral;
  double turns = 0;
  double inner_radius = 0;  // m, to the conductor's centre where the winding starts
  double spacing = 0;       // m, centre to centre between turns, along the winding
  double conductor_diameter = 0;
  double height = 0;  // m, of the first turn above the ground plane
  double angle = 0;   // radians above the horizontal, for the cone
};

// The least tap: a hundredth of a turn (2 cm on a 70 cm spiral), below
// which a clip on the conductor is no tap.
inline constexpr double kLeastTap = 0.01;

struct Ring {
  double radius;
  double z;
  double turns;  // 1 for a whole turn, less for the last of a tap
};

// The rings of the first `tap` turns (0 < tap <= turns): whole turns at their
// middles, and a last part turn as a ring of that fraction at its own middle,
// so that the inductance grows smoothly along the last turn.
// std::out_of_range for a tap beyond kMostTurns (winding.h).
std::vector<Ring> PrimaryRings(const Primary& primary, double tap);

// The inductance at a tap (H), with the conductor's current on its skin;
// over a metal ground with the images of its rings.
double PrimaryInductance(const Primary& primary, double tap, Ground ground = Ground::kEarth);
// The mutual inductance between a tap and the secondary's winding (H),
// over a metal ground with the images of either's rings.
double PrimaryMutual(const Primary& primary, double tap, const Winding& secondary,
                     Ground ground = Ground::kEarth);

// What is wrong with the primary beside this secondary, or "" (its turns
// are within kMostTurns).
std::string PrimaryProblem(const Primary& primary, const Winding& secondary);

// The tap (turns) at which the primary with tank capacitance c (F) resonates
// at frequency (Hz); a negative value when even all its turns are too few.
double TuningTap(const Primary& primary, double c, double frequency,
                 Ground ground = Ground::kEarth);
// The tank capacitance that tunes a tap to the frequency.
double TuningCapacitance(const Primary& primary, double tap, double frequency,
                         Ground ground = Ground::kEarth);

}  // namespace vk::coil
