#include "coil/resonance.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "coil/capacitance.h"
#include "coil/constants.h"
#include "coil/dielectric.h"
#include "coil/ring_charge.h"

namespace vk::coil {

namespace {

// The band's panels: three under each segment at the coarsest, so that
// its hat is resolved, and each level more in proportion, so that doubling
// the level doubles every panel of the scene.
int CoilPanels(const Discretisation& d) { return std::max(32, 3 * d.segments) * d.level; }

// Where panel i's middle lies along the winding, in segments from its base,
// and the segment it falls in (clamped in double precision first: a
// middle a rounding outside the band stays in its end segment).
struct Along {
  double x;
  int segment;
};
Along AlongBand(const Winding& w, const Panel& panel, int segments) {
  const double x = (panel.Middle().z - w.bottom) / w.length * segments;
  return {x, static_cast<int>(std::clamp(std::floor(x), 0.0, segments - 1.0))};
}

// The potential along the band when node k (1..N) is at 1 V: the hat
// between nodes k-1 and k+1; the top node holds the top load too. The
// room's grounded bodies stay at 0 V in every column, in this basis and
// the others.
Eigen::MatrixXd NodeBasis(const Scene& scene, const PanelSet& set, int segments) {
  Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(static_cast<int>(set.panels.size()), segments);
  for (int i = 0; i < basis.rows(); ++i) {
    if (set.body[i] == kGroundedBody) continue;
    if (set.body[i] == kTopLoadBody) {
      basis(i, segments - 1) = 1.0;
      continue;
    }
    const Along at = AlongBand(scene.winding, set.panels[i], segments);
    const double frac = at.x - at.segment;
    if (at.segment >= 1) basis(i, at.segment - 1) = 1.0 - frac;
    basis(i, at.segment) = frac;
  }
  return basis;
}

// Segment s's band at 1 V, the others and the top load at 0 (and the top
// load at 1 V in a column of its own).
Eigen::MatrixXd SegmentBasis(const Scene& scene, const PanelSet& set, int segments) {
  const bool top = scene.top_load.kind != TopLoad::Kind::kNone;
  Eigen::MatrixXd basis =
      Eigen::MatrixXd::Zero(static_cast<int>(set.panels.size()), segments + (top ? 1 : 0));
  for (int i = 0; i < basis.rows(); ++i) {
    if (set.body[i] == kGroundedBody) continue;
    if (set.body[i] == kTopLoadBody) {
      basis(i, segments) = 1.0;
      continue;
    }
    basis(i, AlongBand(scene.winding, set.panels[i], segments).segment) = 1.0;
  }
  return basis;
}

}  // namespace

Eigen::MatrixXd SegmentCapacitances(const Scene& scene, const Discretisation& d) {
  const PanelSet set = ScenePanels(scene, d.level, CoilPanels(d));
  return SceneChargeSolver(scene, set).Capacitance(SegmentBasis(scene, set, d.segments));
}

int PanelCount(const Scene& scene, const Discretisation& d) {
  return static_cast<int>(ScenePanels(scene, d.level, CoilPanels(d)).panels.size()) +
         FormPanelCount(scene, CoilPanels(d));
}

namespace {

// Node voltages v (1..N, the base grounded), segment currents I (1..N,
// upward). Segment k: v_{k-1} - v_k = jw (L I)_k, that is A v = jw L I with
// (A v)_k = v_{k-1} - v_k; node n: jw (C v)_n = I_n - I_{n+1} = -(A^T I)_n.
// Hence A^T L^-1 A v = w^2 C v, a symmetric definite pencil. l is the
// segments' inductance matrix, the same at every panel level.
Resonance SolveWith(const Scene& scene, const Discretisation& d, int count,
                    const Eigen::MatrixXd& l) {
  const int n = d.segments;
  const PanelSet set = ScenePanels(scene, d.level, CoilPanels(d));
  const ChargeSolver solver = SceneChargeSolver(scene, set);
  const bool top = scene.top_load.kind != TopLoad::Kind::kNone;
  // The nodes' hats; the top load alone at 1 V in a column of its own, its
  // row its share of a mode's charge, its diagonal the grounded-winding
  // capacitance; and the hat of the grounded base node, in a last column,
  // its row the charge node 0 holds.
  const int base_column = n + (top ? 1 : 0);
  Eigen::MatrixXd basis =
      Eigen::MatrixXd::Zero(static_cast<int>(set.panels.size()), base_column + 1);
  basis.leftCols(n) = NodeBasis(scene, set, n);
  for (int i = 0; i < basis.rows(); ++i) {
    if (set.body[i] == kGroundedBody) continue;
    if (set.body[i] == kTopLoadBody) {
      if (top) basis(i, n) = 1.0;
      continue;
    }
    const Along at = AlongBand(scene.winding, set.panels[i], n);
    if (at.segment == 0) basis(i, base_column) = 1.0 - at.x;
  }
  const Eigen::MatrixXd all = solver.Capacitance(basis);
  const Eigen::MatrixXd c = all.topLeftCorner(n, n);

  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
  for (int k = 0; k < n; ++k) {
    a(k, k) = -1.0;
    if (k > 0) a(k, k - 1) = 1.0;
  }
  const Eigen::LLT<Eigen::MatrixXd> l_factor(l);
  const Eigen::MatrixXd l_inv_a = l_factor.solve(a);
  Eigen::MatrixXd stiffness = a.transpose() * l_inv_a;
  stiffness = 0.5 * (stiffness + stiffness.transpose());
  const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> eigen(stiffness, c);

  Resonance result;
  for (int m = 0; m < std::min(count, n); ++m) {
    const double omega2 = eigen.eigenvalues()(m);
    const Eigen::VectorXd v = eigen.eigenvectors().col(m);
    Eigen::VectorXd current = l_inv_a * v;  // times 1 / (jw)
    // The wire's current at the base: the bottom segment's and what
    // charges the half-segment below its middle, which node 0, grounded,
    // holds. Referred to the bottom segment's current alone, Les and Ces
    // would converge as the square root of the segments' length, for the
    // charge crowds toward the band's edge (1.4, 0.9, 0.6 % a doubling of
    // the segments from 32 to 256 on the example's coil; 0.09, 0.02, 0.006 %
    // referred to the base's).
    // (Node k's balance, row k of the pencil: J_k - J_k+1 = -w^2 (C v)_k
    // with J = L^-1 A v; node 0's likewise.)
    const double base = current(0) - omega2 * all.row(base_column).head(n).dot(v);
    current /= base;
    Mode mode;
    mode.frequency = std::sqrt(omega2) / (2.0 * kPi);
    mode.les = current.dot(l * current);
    mode.ces = 1.0 / (omega2 * mode.les);
    mode.voltage = Eigen::VectorXd::Zero(n + 1);
    mode.voltage.tail(n) = v / v(n - 1);
    mode.current = current;
    // The top segment's current charges the top node, the band's share of
    // it and the top load: what passes on into the top load is the top
    // load's share.
    if (top) mode.top_current = current(n - 1) * all.row(n).head(n).dot(v) / c.row(n - 1).dot(v);
    result.modes.push_back(mode);
  }
  if (top) result.top_load_grounded_winding = all(n, n);
  return result;
}

Eigen::MatrixXd Inductances(const Scene& scene, int segments) {
  return SegmentInductances(scene.winding, segments, RingConductor::kRoundWireRf, scene.ground);
}

}  // namespace

Resonance SolveResonance(const Scene& scene, const Discretisation& d, int count) {
  return SolveWith(scene, d, count, Inductances(scene, d.segments));
}

namespace {

// The solves of one refinement, which keep the segments' inductance matrix
// while only the panels change.
class Solves {
 public:
  Solves(const Scene& scene, int count) : scene_(scene), count_(count) {}
  Resonance operator()(const Discretisation& d) {
    if (d.segments != segments_) {
      l_ = Inductances(scene_, d.segments);
      segments_ = d.segments;
    }
    return SolveWith(scene_, d, count_, l_);
  }

 private:
  const Scene& scene_;
  int count_;
  int segments_ = 0;
  Eigen::MatrixXd l_;
};

// A segment holds one turn at least, or its inductance matrix would be
// singular.
int MostSegments(const Scene& scene) { return std::min(kMostSegments, RingCount(scene.winding)); }

Discretisation Coarsest(const Scene& scene) {
  Discretisation d{1, 8};
  while (d.segments > 1 && d.segments > MostSegments(scene)) d.segments /= 2;
  return d;
}

// Refines one count of the discretisation (its segments or its panel
// level) until the fundamental moves less than tolerance, or no finer step
// is left; d and last follow, and the last relative change comes back (1
// when no step was possible: nothing shows convergence). `finer` gives the
// next count, or the same one where there is none; a step whose panels
// would pass kMostPanels is not taken.
template <typename Finer>
double Refine(const Scene& scene, Solves& solve, int Discretisation::*what, Finer finer,
              double tolerance, Discretisation& d, Resonance& last) {
  double change = 1.0;
  for (;;) {
    Discretisation next = d;
    next.*what = finer(d.*what);
    if (next.*what == d.*what || PanelCount(scene, next) > kMostPanels) break;
    Resonance result = solve(next);
    change = std::abs(result.modes[0].frequency / last.modes[0].frequency - 1.0);
    d = next;
    last = std::move(result);
    if (change < tolerance) break;
  }
  return change;
}

}  // namespace

Converged SolveConverged(const Scene& scene, int count, double panel_tolerance,
                         double segment_tolerance) {
  Converged out;
  Solves solve(scene, count);
  Discretisation d = Coarsest(scene);
  Resonance last = solve(d);
  const int most = MostSegments(scene);
  out.segment_change = Refine(
      scene, solve, &Discretisation::segments, [most](int n) { return std::min(2 * n, most); },
      segment_tolerance, d, last);
  // The panel levels are bounded by kMostPanels alone.
  out.panel_change = Refine(
      scene, solve, &Discretisation::level, [](int level) { return 2 * level; }, panel_tolerance, d,
      last);
  out.converged = out.segment_change < segment_tolerance && out.panel_change < panel_tolerance;
  out.resonance = std::move(last);
  out.discretisation = d;
  return out;
}

double EffectiveTopLoadCapacitance(double l, double bare_frequency, double loaded_frequency) {
  const auto c = [l](double f) { return 1.0 / (std::pow(2 * kPi * f, 2) * l); };
  return c(loaded_frequency) - c(bare_frequency);
}

double CoarseFundamental(const Scene& scene) {
  return SolveResonance(scene, Coarsest(scene), 1).modes[0].frequency;
}

namespace {

// The bounds of ImplausibleSolution (resonance.h).
constexpr double kMostChange = 0.05;
constexpr double kMostCurrent = 3.0;  // times the base's
constexpr double kMostLes = 3.0;      // times the DC inductance

std::string Figure(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3g", x);
  return buffer;
}

}  // namespace

std::string ImplausibleSolution(const Scene& scene, const Converged& converged) {
  const double change = std::max(converged.panel_change, converged.segment_change);
  if (!(change <= kMostChange)) {
    return "the fundamental still moved " + Figure(100 * change) +
           " % at the last refinement of the solver's discretisation";
  }
  // Referred to the bottom segment's current, on which the bounds were set:
  // a top load inside the winding makes that tiny against the current
  // higher up, while the base's own current, with the charge the grounded
  // node holds, is not (3.2 times and an Les 4.9 times the DC inductance,
  // where a coil a hundred times wider than long comes to 2.9 and 5.6).
  const Mode& m = converged.resonance.modes[0];
  const double bottom = m.current(0);
  const double current = m.current.maxCoeff() / bottom;
  if (!(current <= kMostCurrent)) {
    return "the fundamental's current rises to " + Figure(current) + " times the base's";
  }
  const double dc = SolenoidInductance(scene.winding, RingCount(scene.winding),
                                       RingConductor::kRoundWireDc, scene.ground);
  const double les = m.les / (bottom * bottom);
  if (!(les <= kMostLes * dc)) {
    return "the fundamental's Les is " + Figure(les / dc) + " times the winding's DC inductance";
  }
  return "";
}

}  // namespace vk::coil
