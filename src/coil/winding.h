// A single-layer solenoid as coaxial ring filaments, one a turn, and the
// inductances that follow from them.
#pragma once

#include <Eigen/Dense>

#include "coil/ring_inductance.h"

namespace vk::coil {

// The winding's geometry in metres: the radius is the winding's mean radius
// (to the wire's centre); bottom is the height of the first turn's lower
// edge above the ground plane.
struct Winding {
  double turns = 0;
  double length = 0;
  double radius = 0;
  double wire_radius = 0;
  double bottom = 0;

  double Top() const { return bottom + length; }
};

// The most turns a winding may have: the rings' matrices grow with the
// square of the turns (FindGeometryProblem in scene.h refuses more).
inline constexpr int kMostTurns = 10000;

// The rings of a winding, one a turn; a turn count that is not whole keeps
// its rings at the winding's pitch, each carrying the turns' share.
// std::out_of_range beyond kMostTurns.
int RingCount(const Winding& winding);

// The American wire gauge's bare diameter (m): 0.005 in * 92^((36 - n) / 39).
// Gauges 0000 to 0 are -3 to 0.
double AwgDiameter(int gauge);

// The mutual inductances of evenly spaced coaxial rings of one radius,
// by their distance in steps: entry d is that of two rings d steps apart
// (entry 0 the ring's self-inductance, of the given conductor).
Eigen::VectorXd EvenRingMutuals(int count, double radius, double step, double size,
                                RingConductor conductor);

// The inductance of count rings evenly spaced over length, carrying
// turns / count turns each: count = turns gives the winding of round wire,
// a larger count of strips the current sheet. Over a metal ground, with
// the rings' images (each ring at the middle of its share of the length).
double SolenoidInductance(const Winding& winding, int count, RingConductor conductor,
                          Ground ground = Ground::kEarth);

// The inductance matrix of the winding cut into segments of equal length
// (the current of segment i flows through its turns, a turn shared by two
// segments split by length), with the given self-term of each turn, and
// over a metal ground the images' part.
Eigen::MatrixXd SegmentInductances(const Winding& winding, int segments, RingConductor conductor,
                                   Ground ground = Ground::kEarth);

}  // namespace vk::coil
