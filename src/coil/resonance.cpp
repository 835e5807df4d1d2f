#include "coil/resonance.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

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
int MostSegments(const Scene& scene, const Limits& limits) {
  return std::min(limits.segments, RingCount(scene.winding));
}

Discretisation Coarsest(int most) {
  Discretisation d{1, 8};
  while (d.segments > 1 && d.segments > most) d.segments /= 2;
  return d;
}

// The figures a refinement settles, as one list: the modes' frequencies,
// the fundamental's Les, and the top load's grounded-winding capacitance
// where there is one. Ces follows from the fundamental and Les.
std::vector<double> Figures(const Resonance& r, bool top) {
  std::vector<double> out;
  for (const Mode& m : r.modes) out.push_back(m.frequency);
  out.push_back(r.modes[0].les);
  if (top) out.push_back(r.top_load_grounded_winding);
  return out;
}

// A solve and its figures.
struct Level {
  Discretisation d;
  Resonance resonance;
  std::vector<double> figures;
};

// The profile of a mode at the nodes: the voltages, then the wire's
// currents.
double ProfileAt(const Mode& m, const Eigen::VectorXd& currents, int node, bool current) {
  return current ? currents(node) : m.voltage(node);
}

// The root-mean-square change of the fundamental's profile, its voltage
// and its current, from `coarse` to `fine`, the finer taken at the
// coarser's nodes (between its own nodes, where the counts are not
// multiples, linearly). Not the largest change: the current beside either
// end of the band, where the charge has its edge's square-root
// singularity, converges only as the square root of a segment's length
// (1.32, 0.95, 0.66, 0.47 % a doubling from 32 to 256 segments on the
// example's bare coil, at the node below the top), while the root mean
// square falls as the length itself (0.39, 0.18, 0.089, 0.044 %).
double ProfileChange(const Mode& fine, const Mode& coarse) {
  const int n = static_cast<int>(fine.voltage.size()) - 1;
  const int m = static_cast<int>(coarse.voltage.size()) - 1;
  const Eigen::VectorXd fine_i = NodeCurrents(fine);
  const Eigen::VectorXd coarse_i = NodeCurrents(coarse);
  double sum = 0;
  for (int j = 0; j <= m; ++j) {
    const double x = static_cast<double>(j) * n / m;
    const int i = std::min(static_cast<int>(x), n - 1);
    const double frac = x - i;
    for (const bool current : {false, true}) {
      const double at = (1 - frac) * ProfileAt(fine, fine_i, i, current) +
                        frac * ProfileAt(fine, fine_i, i + 1, current);
      sum += std::pow(at - ProfileAt(coarse, coarse_i, j, current), 2);
    }
  }
  return std::sqrt(sum / (2 * (m + 1)));
}

double Largest(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// What a refinement holds each figure to, a fraction.
struct Held {
  double tolerance;
  double fundamental;  // the fundamental's frequency, at most the tolerance
  bool every;          // Les, Ces, the grounded-winding capacitance too
};

// Whether each figure's error (of Figures, `modes` frequencies first) is
// below `share` of what it is held to.
bool Within(const std::vector<double>& error, size_t modes, const Held& held, double share) {
  for (size_t i = 0; i < error.size(); ++i) {
    const double bound = i == 0                    ? held.fundamental
                         : i < modes || held.every ? held.tolerance
                                                   : std::numeric_limits<double>::infinity();
    if (!(error[i] < share * bound)) return false;
  }
  // Ces = 1 / (w^2 Les): its error that of Les and twice the fundamental's.
  return !held.every || error.size() <= modes ||
         error[modes] + 2 * error[0] < share * held.tolerance;
}

// Richardson's extrapolation of each figure from `coarse` to `fine`
// segments: the ladder's error falls as the square of a segment's length
// (on the example's coil, each doubling from 32 to 256 segments shrinks
// the change of every mode's frequency 3.8 to 4.2 times, of Les 3.6 to
// 3.8 times).
std::vector<double> Extrapolated(const Level& fine, const Level& coarse) {
  const double ratio = static_cast<double>(fine.d.segments) / coarse.d.segments;
  std::vector<double> out = fine.figures;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] += (fine.figures[i] - coarse.figures[i]) / (ratio * ratio - 1);
  }
  return out;
}

// Each figure's relative change from `before` to `after`; 1 for all where
// they do not hold the same figures (fewer segments than modes asked for
// give fewer modes): nothing shows that they settled.
std::vector<double> Changes(const std::vector<double>& before, const std::vector<double>& after) {
  std::vector<double> out(after.size(), 1.0);
  if (before.size() != after.size()) return out;
  for (size_t i = 0; i < after.size(); ++i) out[i] = std::abs(after[i] / before[i] - 1.0);
  return out;
}

// The segments' stage: the figures extrapolated to the winding's own
// turns, their estimated errors, and the profile's change.
struct SegmentStage {
  std::vector<Level> levels;  // at the coarsest panel level, each a doubling
  std::vector<double> figures;
  std::vector<double> error;
  double profile = 1.0;
};

// Doubles the segments until each figure's extrapolation moved less than
// half what it is held to from the one before (at the second count, where
// there is none before, the figure itself: its change is larger than the
// extrapolation's error wherever the error falls as the square law has it)
// and the profile less than `profile_target`, or until no finer count is
// left.
SegmentStage RefineSegments(const Scene& scene, Solves& solve, const Held& held,
                            double profile_target, const Limits& limits) {
  const bool top = scene.top_load.kind != TopLoad::Kind::kNone;
  const int most = MostSegments(scene, limits);
  SegmentStage stage;
  const auto add = [&](const Discretisation& d) {
    Resonance r = solve(d);
    std::vector<double> figures = Figures(r, top);
    stage.levels.push_back({d, std::move(r), std::move(figures)});
  };
  add(Coarsest(most));
  std::vector<double> previous;  // the extrapolation from the counts before
  stage.figures = stage.levels.back().figures;
  stage.error.assign(stage.figures.size(), 1.0);
  for (;;) {
    const Level& last = stage.levels.back();
    if (last.d.segments == RingCount(scene.winding)) {
      // One turn a segment: the ladder is the winding, each turn its own
      // segment, and no finer cut exists. The segments' refinement is
      // complete there, with nothing to extrapolate.
      stage.figures = last.figures;
      stage.error.assign(last.figures.size(), 0.0);
      stage.profile = 0.0;
      break;
    }
    if (stage.levels.size() >= 2) {
      const Level& before = stage.levels[stage.levels.size() - 2];
      stage.profile = ProfileChange(last.resonance.modes[0], before.resonance.modes[0]);
      if (before.figures.size() == last.figures.size()) {
        stage.figures = Extrapolated(last, before);
        stage.error = previous.empty() ? Changes(before.figures, last.figures)
                                       : Changes(previous, stage.figures);
        previous = stage.figures;
      }
      if (Within(stage.error, last.resonance.modes.size(), held, 0.5) &&
          stage.profile < profile_target) {
        break;
      }
    }
    Discretisation next = last.d;
    next.segments = std::min(2 * last.d.segments, most);
    if (next.segments == last.d.segments || PanelCount(scene, next) > limits.panels) break;
    add(next);
  }
  return stage;
}

}  // namespace

double Convergence::Largest() const {
  return std::max({coil::Largest(frequencies), les, ces, top_load_grounded_winding, profile});
}

Eigen::VectorXd NodeCurrents(const Mode& m) {
  const int n = static_cast<int>(m.current.size());
  Eigen::VectorXd out(n + 1);
  out(0) = 1.0;
  out(n) = m.top_current;
  for (int i = 1; i < n; ++i) out(i) = 0.5 * (m.current(i - 1) + m.current(i));
  return out;
}

Converged SolveConverged(const Scene& scene, int count, double tolerance, const Limits& limits,
                         Refined refined, double fundamental_tolerance) {
  const bool top = scene.top_load.kind != TopLoad::Kind::kNone;
  Solves solve(scene, count);
  // Half of what a figure is held to for each of the two parts of its
  // error. The profile is not extrapolated: its change at the last doubling
  // of the segments, which converges as a segment's length, is its finest's
  // own error, and it takes the whole tolerance there.
  const bool every = refined == Refined::kEveryFigure;
  const Held held{
      tolerance, fundamental_tolerance > 0 ? std::min(fundamental_tolerance, tolerance) : tolerance,
      every};
  const SegmentStage segments = RefineSegments(
      scene, solve, held, every ? tolerance : std::numeric_limits<double>::infinity(), limits);

  // The panels at the segments found, doubled until every figure and the
  // profile move less than the target. The panels' error is taken to be
  // the same at every count of the segments: what the doublings move adds
  // to the extrapolation.
  const Level& start = segments.levels.back();
  Level last = start;
  std::vector<double> panel_error(start.figures.size(), 1.0);
  double panel_profile = 1.0;
  for (;;) {
    Discretisation next = last.d;
    next.level *= 2;
    if (PanelCount(scene, next) > limits.panels) break;
    Resonance r = solve(next);
    std::vector<double> figures = Figures(r, top);
    panel_error = Changes(last.figures, figures);
    panel_profile = ProfileChange(r.modes[0], last.resonance.modes[0]);
    last = {next, std::move(r), std::move(figures)};
    if (Within(panel_error, last.resonance.modes.size(), held, 0.5) &&
        (!every || panel_profile < tolerance / 2)) {
      break;
    }
  }

  Converged out;
  out.resonance = last.resonance;
  out.discretisation = last.d;
  std::vector<double> error(last.figures.size(), 1.0);
  if (segments.figures.size() == last.figures.size()) {
    for (size_t i = 0; i < error.size(); ++i) error[i] = segments.error[i] + panel_error[i];
    const std::vector<double> value = [&] {
      std::vector<double> v = segments.figures;
      for (size_t i = 0; i < v.size(); ++i) v[i] += last.figures[i] - start.figures[i];
      return v;
    }();
    std::vector<Mode>& modes = out.resonance.modes;
    for (size_t k = 0; k < modes.size(); ++k) modes[k].frequency = value[k];
    Mode& fundamental = modes[0];
    fundamental.les = value[modes.size()];
    fundamental.ces = 1.0 / (std::pow(2 * kPi * fundamental.frequency, 2) * fundamental.les);
    if (top) out.resonance.top_load_grounded_winding = value[modes.size() + 1];
  }
  const size_t modes = out.resonance.modes.size();
  Convergence& c = out.convergence;
  c.frequencies.assign(error.begin(), error.begin() + static_cast<std::ptrdiff_t>(modes));
  c.les = error[modes];
  // Ces = 1 / (w^2 Les): its error that of Les and twice the fundamental's.
  c.ces = c.les + 2 * c.frequencies[0];
  if (top) c.top_load_grounded_winding = error[modes + 1];
  c.profile = std::max(segments.profile, panel_profile);
  out.segment_change = segments.error[0];
  out.panel_change = panel_error[0];
  out.converged = Within(error, modes, held, 1.0) && (!every || c.profile < tolerance);
  return out;
}

double EffectiveTopLoadCapacitance(double l, double bare_frequency, double loaded_frequency) {
  const auto c = [l](double f) { return 1.0 / (std::pow(2 * kPi * f, 2) * l); };
  return c(loaded_frequency) - c(bare_frequency);
}

double EffectiveTopLoadCapacitanceError(double bare_frequency, double bare_error,
                                        double loaded_frequency, double loaded_error) {
  // 1/((2 pi f)^2 l) in units of the loaded coil's, l cancelling.
  const double bare = std::pow(loaded_frequency / bare_frequency, 2);
  return 2 * (loaded_error + bare * bare_error) / std::abs(1 - bare);
}

double CoarseFundamental(const Scene& scene) {
  return SolveResonance(scene, Coarsest(MostSegments(scene, {})), 1).modes[0].frequency;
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
