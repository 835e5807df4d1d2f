// The secondary as a ladder of N segments: the segments' inductance matrix
// from the turns' rings, the nodes' capacitance matrix from the panels, and
// the modes of the two.
#pragma once

#include <Eigen/Dense>
#include <string>
#include <vector>

#include "coil/scene.h"

namespace vk::coil {

struct Discretisation {
  int level = 1;      // panel counts, times the coarsest
  int segments = 16;  // of the winding
};

struct Mode {
  double frequency = 0;     // Hz
  double les = 0;           // H: magnetic energy referred to the base current
  double ces = 0;           // F: 1 / (w^2 Les)
  Eigen::VectorXd voltage;  // at nodes 0 (base) to N (top), the top at 1
  // In segments 1 to N, relative to the wire's current at the base (the
  // bottom segment's and the charge of the half-segment that node 0 holds).
  Eigen::VectorXd current;
  // The wire's current at the top, into the top load (0 without one),
  // relative to the base's.
  double top_current = 0;
};

struct Resonance {
  std::vector<Mode> modes;  // the lowest first
  // F: the top load's Maxwell diagonal with the winding and the ground at
  // 0 V, which is not what it adds to the coil (EffectiveTopLoadCapacitance).
  double top_load_grounded_winding = 0;
};

// The Maxwell capacitance matrix (F) of the winding's segments, each taken
// as a conductor of its own (a band of equal length, the base's first), and
// of the top load last where there is one, over the ground plane.
Eigen::MatrixXd SegmentCapacitances(const Scene& scene, const Discretisation& d);

// The number of panels the discretisation puts on the scene.
int PanelCount(const Scene& scene, const Discretisation& d);

// The lowest `count` modes at the given discretisation.
Resonance SolveResonance(const Scene& scene, const Discretisation& d, int count);

// The bound on the work of any input: the most segments the winding is cut
// into, and the most panels of a scene, where the potential matrix takes
// 20 MB and a solve a second (docs/coil-solver.md, Speed). The refinement
// stops there, converged or not.
inline constexpr int kMostSegments = 256;
inline constexpr int kMostPanels = 1600;

struct Limits {
  int segments = kMostSegments;
  int panels = kMostPanels;
};

// The estimated relative error of each figure a refinement reports: the
// sum of its segments' part and its panels' part.
struct Convergence {
  std::vector<double> frequencies;  // the modes', the fundamental first
  double les = 0;
  double ces = 0;
  double top_load_grounded_winding = 0;  // 0 without a top load
  // The fundamental's profile: the root-mean-square change of its voltage
  // (the top's 1) and its wire current (the base's 1) at the nodes.
  double profile = 0;
  double Largest() const;
};

struct Converged {
  // The modes' frequencies, the fundamental's Les and Ces and the top
  // load's grounded-winding capacitance extrapolated in the segments and
  // taken to the finest panels; the profiles, the overtones' Les and Ces
  // those of the finest discretisation.
  Resonance resonance;
  Discretisation discretisation;  // the finest
  Convergence convergence;
  double panel_change = 0;    // the fundamental's parts of its convergence:
  double segment_change = 0;  // of the panels, and of the segments
  // Every figure's convergence below the tolerance. Otherwise the
  // refinement stopped at its limits (Limits) first.
  bool converged = false;
};

// Doubles the segments from 8 until every figure's extrapolation (in the
// square of the segments' length, from the last two counts) moves less
// than half the tolerance and the profile too, or up to one turn a segment,
// where the ladder is the winding itself; then the panels until every
// figure moves less than half of it. Where a doubling would pass a limit,
// the segments take one last step to their limit. A fundamental_tolerance
// above 0 holds the fundamental's frequency to that, where it is less than
// the tolerance.
enum class Refined {
  kEveryFigure,
  // The modes' frequencies alone held to the tolerance (the others'
  // estimates still given), for a solve that needs no more.
  kFrequencies,
};
Converged SolveConverged(const Scene& scene, int count, double tolerance = 2e-3,
                         const Limits& limits = {}, Refined refined = Refined::kEveryFigure,
                         double fundamental_tolerance = 0);

// The wire's current at each node, relative to the base's, where the
// segments beside it end: at the base 1, between two segments their mean
// (the node's charge shared evenly between them), and at the top the
// current into the top load (0 without one).
Eigen::VectorXd NodeCurrents(const Mode& m);

// The fundamental (Hz) at the coarsest discretisation, where the
// refinement starts: a few milliseconds. The refinement has moved it by
// 0.33 % at most, on every coil tried (docs/coil-solver.md, Convergence).
double CoarseFundamental(const Scene& scene);

// What the top load adds to the coil, read off the shift of the
// fundamental (F): with the winding's DC inductance l, the capacitance that,
// added to the bare coil's self-capacitance 1/((2 pi f_bare)^2 l), gives
// the loaded fundamental: 1/((2 pi f_loaded)^2 l) - 1/((2 pi f_bare)^2 l),
// f_bare that of the same winding on the same base without its top load.
// It is the builders' lumped model of a loaded coil, and tends to within a
// few per cent of the top load's capacitance alone as it is raised far
// above the winding. The grounded-winding figure is far larger near the
// winding: it counts the top load's capacitance to the winding's high
// turns, which in the coil are near its own potential and draw little
// charge from it. (Les in place of l would not tend to the top load's own:
// a top load evens the current along the winding, so that the loaded
// coil's Les is the larger, and the figure grows toward twice it.)
double EffectiveTopLoadCapacitance(double l, double bare_frequency, double loaded_frequency);

// Its relative error, from the fundamentals' relative errors: each moves
// its 1/((2 pi f)^2 l) by twice as much, and the two add, however small
// their difference.
double EffectiveTopLoadCapacitanceError(double bare_frequency, double bare_error,
                                        double loaded_frequency, double loaded_error);

// Why a solution is no coil's resonance, in a sentence, or "": a
// fundamental that still moved more than 5 % at the last refinement, whose
// current rises anywhere to more than 3 times the base's, or whose Les is
// more than 3 times the winding's DC inductance (both over its ground, with
// a metal one's images). No coil the solver accepts comes near (at most 1.8
// and 2.1 times, on a coil a hundred times wider than long, high above the
// ground); a top load in or against the winding, joined to its top beside
// turns far below it in potential, does.
std::string ImplausibleSolution(const Scene& scene, const Converged& converged);

}  // namespace vk::coil
