#include "coil/ring_charge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "coil/constants.h"
#include "coil/elliptic.h"
#include "coil/gauss_legendre.h"
#include "coil/room_images.h"

namespace vk::coil {

// phi = q / (4 pi eps0) * (2 / pi) K(m) / sqrt((r + r')^2 + dz^2),
// m = 4 r r' / ((r + r')^2 + dz^2): the ring's potential averaged over its
// circle. K needs only 1 - m, which near rings keep without cancellation.
double RingPotential(RzPoint at, RzPoint ring) {
  const double dz = at.z - ring.z;
  const double far = (at.r + ring.r) * (at.r + ring.r) + dz * dz;
  const double near = (at.r - ring.r) * (at.r - ring.r) + dz * dz;
  return EllipticK(near / far) / (2.0 * kPi * kPi * kEpsilon0 * std::sqrt(far));
}

namespace {

// The potential at `at` of the panel's charge density between t and t + dt,
// per unit dt (the panel's own area divides it later). The ground plane's
// image of a panel has at `at` the potential the panel has at at's mirror,
// so the image is this integrand at (r, -z).
struct Integrand {
  RzPoint at;
  const Panel& panel;
  double operator()(double t) const {
    const RzPoint p = panel.At(t);
    return RingPotential(at, p) * 2.0 * kPi * p.r * panel.Speed(t);
  }
};

double Rule(const Integrand& f, double t0, double t1, int points) {
  const QuadratureRule& rule = GaussLegendre(points);
  double sum = 0;
  for (int k = 0; k < points; ++k) sum += rule.weights[k] * f(t0 + (t1 - t0) * rule.nodes[k]);
  return sum * (t1 - t0);
}

// The Gauss-Legendre points a piece needs whose middle lies sqrt(ratio2) of
// its lengths from the point, the piece turning through `turn` radians (0
// for a line). Squared, for it is asked at every pair of panels, where the
// square root and the division took a fifth of the matrix's time. The
// rule's relative error, measured on bands, radial lines and arcs of a
// torus from points all round them, stays below 2e-11 at the smallest ratio
// of each class (a line's 2 points at 150 and 3 at 15; an arc of 8 degrees
// or less, 3 at 40; any piece's 4 at 5: 6e-12; 6 at 3, 10 at 1.15 and 12 at
// 0.9: 1e-14), far below the 1e-3 the solver converges to. An arc's own
// curve needs more points however far (3 leave 2e-11 on an arc of 8
// degrees, 2 leave 1e-7), so a longer arc keeps 4. 0 below 0.9, where the
// logarithmic peak is too near for any rule and the piece is halved. The
// bounds lie off whole numbers: even panels lie whole numbers of lengths
// apart, and a bound there would leave the rule to the rounding of their
// places.
int PointsAtSquared(double ratio2, double turn) {
  constexpr double kSmallArc = 8.0 * kPi / 180.0;
  auto beyond = [ratio2](double ratio) { return ratio2 > ratio * ratio; };
  if (beyond(150.4) && turn == 0) return 2;
  if (beyond(15.4) && turn == 0) return 3;
  if (beyond(40.4) && turn <= kSmallArc) return 3;
  if (beyond(5.4)) return 4;
  if (beyond(2.9)) return 6;
  if (beyond(1.15)) return 10;
  if (beyond(0.9)) return 12;
  return 0;
}

double Adaptive(const Integrand& f, double t0, double t1, int depth) {
  const double length = f.panel.Length() * (t1 - t0);
  const RzPoint mid = f.panel.At(0.5 * (t0 + t1));
  const double dr = mid.r - f.at.r;
  const double dz = mid.z - f.at.z;
  const int points =
      PointsAtSquared((dr * dr + dz * dz) / (length * length), f.panel.Turn() * (t1 - t0));
  if (points > 0) return Rule(f, t0, t1, points);
  if (depth > 30) return Rule(f, t0, t1, 8);
  const double half = 0.5 * (t0 + t1);
  return Adaptive(f, t0, half, depth + 1) + Adaptive(f, half, t1, depth + 1);
}

// The panel's own middle: ln|t - 1/2| on each half, taken by t = 1/2 +- tau^3 / 2,
// which leaves tau^2 ln tau for the rule.
double SelfIntegral(const Integrand& f) {
  const QuadratureRule& rule = GaussLegendre(16);
  double sum = 0;
  for (int k = 0; k < 16; ++k) {
    const double tau = rule.nodes[k];
    const double jacobian = 1.5 * tau * tau;
    const double s = 0.5 * tau * tau * tau;
    sum += rule.weights[k] * jacobian * (f(0.5 - s) + f(0.5 + s));
  }
  return sum;
}

// A panel's points for the whole-panel rules, with the weights that make a
// rule's sum its integral: the same for every point far enough to take one,
// so computed once a panel (an arc's cosines and sines among them), at the
// first point that takes the rule.
class PanelRules {
 public:
  explicit PanelRules(const Panel& panel)
      : panel_(panel),
        middle_(panel.Middle()),
        inverse_length2_(1.0 / (panel.Length() * panel.Length())),
        turn_(panel.Turn()) {}

  struct Node {
    RzPoint p;
    double weight;
  };

  // The whole-panel rule the point takes, or null when it is too near.
  const std::vector<Node>* Rule(RzPoint at) const {
    const double dr = middle_.r - at.r;
    const double dz = middle_.z - at.z;
    const int points = PointsAtSquared((dr * dr + dz * dz) * inverse_length2_, turn_);
    if (points == 0) return nullptr;
    std::vector<Node>& nodes = nodes_[Index(points)];
    if (nodes.empty()) {
      const QuadratureRule& rule = GaussLegendre(points);
      for (int k = 0; k < points; ++k) {
        const double t = rule.nodes[k];
        const RzPoint p = panel_.At(t);
        nodes.push_back({p, rule.weights[k] * 2.0 * kPi * p.r * panel_.Speed(t)});
      }
    }
    return &nodes;
  }

  // The integral of the panel's charge (times its area) at the point: its
  // own middle's by the singular rule.
  double At(RzPoint at, bool own_middle) const {
    const Integrand f{at, panel_};
    if (own_middle) return SelfIntegral(f);
    const std::vector<Node>* nodes = Rule(at);
    if (nodes == nullptr) return Adaptive(f, 0.0, 1.0, 0);
    double sum = 0;
    for (const Node& node : *nodes) sum += node.weight * RingPotential(at, node.p);
    return sum;
  }

  static constexpr int kSizes[] = {2, 3, 4, 6, 10, 12};  // what PointsAtSquared gives
  static int Index(int n) {
    int i = 0;
    while (kSizes[i] != n) ++i;
    return i;
  }

 private:
  const Panel& panel_;
  // Asked for at every point: an arc's middle takes a cosine and a sine.
  RzPoint middle_;
  double inverse_length2_;
  double turn_;
  mutable std::vector<Node> nodes_[std::size(kSizes)];
};

RzPoint Mirror(RzPoint p) { return {p.r, -p.z}; }

// The far terms of one row of the matrix, gathered and then taken together:
// their elliptic integrals are independent, and EllipticKs runs their steps
// side by side rather than one chain of square roots after another.
class RowTerms {
 public:
  // A ring of the given weight (its rule's) for the row's column.
  void Add(RzPoint at, RzPoint ring, double weight, int column) {
    if (size_ == static_cast<int>(far_.size())) Grow();
    const double dz = at.z - ring.z;
    far_[size_] = (at.r + ring.r) * (at.r + ring.r) + dz * dz;
    near_[size_] = (at.r - ring.r) * (at.r - ring.r) + dz * dz;
    weight_[size_] = weight;
    column_[size_] = column;
    ++size_;
  }
  // Adds every term to its column of row, and forgets them.
  void AddTo(std::vector<double>& row) {
    const int n = size_;
    for (int t = 0; t < n; ++t) near_[t] /= far_[t];  // now 1 - m
    EllipticKs(near_.data(), k_.data(), n);
    constexpr double kScale = 1.0 / (2.0 * kPi * kPi * kEpsilon0);
    for (int t = 0; t < n; ++t) k_[t] *= kScale * weight_[t] / std::sqrt(far_[t]);
    for (int t = 0; t < n; ++t) row[column_[t]] += k_[t];
    size_ = 0;
  }

 private:
  void Grow() {
    const size_t more = std::max<size_t>(1024, 2 * far_.size());
    far_.resize(more);
    near_.resize(more);
    weight_.resize(more);
    k_.resize(more);
    column_.resize(more);
  }
  int size_ = 0;
  std::vector<double> far_, near_, weight_, k_;
  std::vector<int> column_;
};

// Panel's integral at the point into row[column]: at once when it is the
// panel's own middle or too near for a whole-panel rule, else as far terms.
void AddPanel(const PanelRules& rules, RzPoint point, int column, bool own_middle,
              std::vector<double>& row, RowTerms& terms) {
  const std::vector<PanelRules::Node>* nodes = rules.Rule(point);
  if (nodes == nullptr || own_middle) {
    row[column] += rules.At(point, own_middle);
    return;
  }
  for (const PanelRules::Node& node : *nodes) terms.Add(point, node.p, node.weight, column);
}

// Panels first..first+count-1 (none when count is 0).
struct PanelRun {
  int first = 0;
  int count = 0;
};

// Whether next carries on the run that began with first and has reached prev.
bool Continues(const Panel& first, const Panel& prev, const Panel& next) {
  if (!first.IsLine() || !prev.IsLine() || !next.IsLine()) return false;
  const RzPoint a = first.At(0), b = first.At(1), end = prev.At(1), p = next.At(0), q = next.At(1);
  const double tolerance = 1e-12 * first.Length();
  return a.r == b.r && p.r == a.r && q.r == a.r && b.z > a.z &&
         std::abs(p.z - end.z) <= tolerance &&
         std::abs(next.Length() - first.Length()) <= tolerance;
}

// The longest run of panels along one cylinder, end to end and of one length,
// as the middle of a band (at least 8: fewer are not worth the bookkeeping):
// between two of them the free-space coefficient depends on their distance
// in panels, the image's on the sum of their places (the Toeplitz and Hankel
// parts of the block).
PanelRun LongestEvenRun(const std::vector<Panel>& panels) {
  PanelRun best;
  const int n = static_cast<int>(panels.size());
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && Continues(panels[i], panels[j - 1], panels[j])) ++j;
    if (j - i > best.count) best = {i, j - i};
    i = j;
  }
  if (best.count < 8) best.count = 0;
  return best;
}

// Whether panel b is panel a mirrored in the plane z = c, run the other way.
bool Mirrors(const Panel& a, const Panel& b, double c) {
  if (a.IsLine() != b.IsLine()) return false;
  const double tolerance = 1e-12 * a.Length();
  for (const double t : {0.0, 0.5, 1.0}) {
    const RzPoint p = a.At(t), q = b.At(1.0 - t);
    if (std::abs(p.r - q.r) > tolerance || std::abs(2.0 * c - p.z - q.z) > tolerance) return false;
  }
  return true;
}

// Whether next starts where prev ends.
bool Joined(const Panel& prev, const Panel& next) {
  const RzPoint end = prev.At(1), start = next.At(0);
  const double tolerance = 1e-12 * next.Length();
  return std::abs(end.r - start.r) <= tolerance && std::abs(end.z - start.z) <= tolerance;
}

// The runs of panels end to end (a band evenly or cosine spaced, a torus, a
// sphere pole to pole) that read the same from either end mirrored in a
// plane z = c across them: in free space the coefficient of panel j at
// panel i's middle is that of their mirrors, so the second half's rows
// take the first half's. (The image's are not: the plane lies on one side.)
std::vector<PanelRun> MirroredRuns(const std::vector<Panel>& panels) {
  std::vector<PanelRun> runs;
  const int n = static_cast<int>(panels.size());
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && Joined(panels[j - 1], panels[j])) ++j;
    const int count = j - i;
    const double c = 0.5 * (panels[i].At(0).z + panels[j - 1].At(1).z);
    bool mirrored = count >= 8;  // fewer are not worth the bookkeeping
    for (int k = 0; mirrored && k < count / 2; ++k) {
      mirrored = Mirrors(panels[i + k], panels[j - 1 - k], c);
    }
    if (mirrored) runs.push_back({i, count});
    i = j;
  }
  return runs;
}

// Two grounded planes, the floor z = 0 and a ceiling z = H above every
// panel: a charge q at z' has the images +q at 2kH + z' and -q at 2kH - z'
// for every whole k (k = 0: itself and the floor's image), each taken as its
// panel's rings to the pair's count and beyond as points by their
// multipoles (RoomImages). The ceiling breaks the band's mirror symmetry,
// but not the even run's structure. Only the first `rows` rows are taken,
// and an even run among their panels.
Eigen::MatrixXd RoomMatrix(const std::vector<Panel>& panels, double ceiling, int rows) {
  const int n = static_cast<int>(panels.size());
  std::vector<PanelRules> rules;
  rules.reserve(n);
  for (const Panel& panel : panels) rules.emplace_back(panel);
  const RoomImages images(panels, true, ceiling);
  constexpr double kPointScale = 1.0 / (4.0 * kPi * kEpsilon0);
  // Along an even run every image of one sign depends on the distance of
  // the two panels in panels, of the other on the sum of their places: the
  // run's block from its first row's positive images and two negative
  // entries of each of its rows, as PotentialMatrix takes the plane's.
  const PanelRun run = LongestEvenRun(
      rows == n ? panels : std::vector<Panel>(panels.begin(), panels.begin() + rows));
  auto in_run = [&](int i) { return i >= run.first && i < run.first + run.count; };
  std::vector<double> toeplitz(run.count), hankel(std::max(0, 2 * run.count - 1));
  Eigen::MatrixXd p(rows, n);
  RowTerms terms;
  std::vector<double> row(2 * n);  // the positive images' integrals, then the negative's
  for (int i = 0; i < rows; ++i) {
    const RzPoint at = panels[i].Middle();
    const int bi = i - run.first;
    std::fill(row.begin(), row.end(), 0.0);
    auto add = [&](RzPoint point, int j, int column, bool own_middle) {
      AddPanel(rules[j], point, column, own_middle, row, terms);
    };
    for (int j = 0; j < n; ++j) {
      const bool both = in_run(i) && in_run(j);
      const bool positive = !both || bi == 0;
      const bool negative = !both || j - i == 0 || j - i == 1;
      const RoomImages::Pair pair = images.For(i, j);
      if (positive) add(at, j, j, i == j);
      for (const PlaneImage& image : pair.near) {
        if (image.mirrored ? negative : positive) {
          add(image.SeenFrom(at), j, image.mirrored ? n + j : j, false);
        }
      }
      for (const ImageNode& node : pair.far_nodes) {
        const double scale = node.weight * kPointScale;
        const double rho2 = at.r * at.r + node.p.r * node.p.r;
        if (positive) row[j] += scale * pair.far->Potential(at.z - node.p.z, rho2);
        if (negative) row[n + j] += scale * pair.far->Potential(at.z + node.p.z, rho2);
      }
    }
    terms.AddTo(row);
    if (in_run(i)) {
      if (bi == 0) std::copy_n(row.begin() + run.first, run.count, toeplitz.begin());
      hankel[2 * bi] = row[n + i];
      if (bi + 1 < run.count) hankel[2 * bi + 1] = row[n + i + 1];
    }
    for (int j = 0; j < n; ++j) {
      if (!(in_run(i) && in_run(j))) p(i, j) = (row[j] - row[n + j]) / panels[j].Area();
    }
  }
  for (int j = 0; j < run.count; ++j) {
    for (int i = 0; i < run.count; ++i) {
      p(run.first + i, run.first + j) =
          (toeplitz[std::abs(i - j)] - hankel[i + j]) / panels[run.first + j].Area();
    }
  }
  return p;
}

// The radius of the sphere about the point c on the axis that holds the
// panels first..last: a panel's points lie within half its length of its
// middle.
double HoldingRadius(const std::vector<Panel>& panels, int first, int last, double c) {
  double radius = 0;
  for (int j = first; j <= last; ++j) {
    const RzPoint m = panels[j].Middle();
    radius = std::max(radius, std::hypot(m.r, m.z - c) + 0.5 * panels[j].Length());
  }
  return radius;
}

// The lowest and highest of a panel's ends and middle.
void Heights(const Panel& panel, double& low, double& high) {
  for (const double t : {0.0, 0.5, 1.0}) {
    low = std::min(low, panel.At(t).z);
    high = std::max(high, panel.At(t).z);
  }
}

// A run of panels end to end (a torus, a sphere, a ring's tube) seen from
// outside a sphere about a point c on the axis that holds it: a ring of
// radius a at height z has there the axial multipoles Q_l = R^l P_l(cos t),
// R^2 = a^2 + (z - c)^2, and its potential (its circle's mean of 1 / |x - x'|)
// at a point at distance R' > R from c is sum over l of Q_l G_l, G_l =
// P_l(cos t') / R'^(l + 1). A panel's rule's moments, the sums over its
// nodes, then give its integral at the point as the rule would, in L
// products where the rule takes its nodes' elliptic integrals: L from the
// ratio of the two spheres, so that the series' tail, at most
// q^L (1 + q) / (1 - q) of the whole at q = R / R', stays below 1e-15; points
// that would need more than kMostOrder keep the rule. The moments and the
// G_l both by the three-term recurrence of the Legendre polynomials, which
// is stable upward.
class FarBody {
 public:
  static constexpr int kMostOrder = 40;

 private:
  // The recurrence's coefficients, (2l + 1) / (l + 1) and l / (l + 1): its
  // divisions were a tenth of the matrix's time.
  struct Step {
    double times_x, times_below;
  };
  static constexpr std::array<Step, kMostOrder> kSteps = [] {
    std::array<Step, kMostOrder> steps{};
    for (int l = 0; l < kMostOrder; ++l) steps[l] = {(2.0 * l + 1) / (l + 1), l / (l + 1.0)};
    return steps;
  }();

 public:
  FarBody(const std::vector<Panel>& panels, const std::vector<PanelRules>& rules, PanelRun run)
      : rules_(rules), run_(run) {
    const int last = run.first + run.count - 1;
    double low = panels[run.first].At(0).z, high = low;
    for (int j = run.first; j <= last; ++j) Heights(panels[j], low, high);
    centre_ = 0.5 * (low + high);
    radius2_ = std::pow(HoldingRadius(panels, run.first, last, centre_), 2);
  }

  // The G_l at the point, and how many: 0 where the point is too near, -1
  // before the row's first column asks.
  struct Outside {
    int order = 0;
    double g[kMostOrder];
  };
  Outside At(RzPoint at) const {
    Outside out;
    const double dz = at.z - centre_;
    const double d2 = at.r * at.r + dz * dz;
    if (d2 <= 4.0 * radius2_) return out;  // q of a half needs more than kMostOrder
    const double q = std::sqrt(radius2_ / d2);
    const int order =
        static_cast<int>(std::ceil(std::log(1e-15 * (1 - q) / (1 + q)) / std::log(q)));
    if (order > kMostOrder) return out;
    out.order = std::max(order, 2);
    const double inverse2 = 1.0 / d2;
    out.g[0] = std::sqrt(inverse2);
    out.g[1] = dz * out.g[0] * inverse2;
    for (int l = 1; l + 1 < out.order; ++l) {
      const Step& c = kSteps[l];
      out.g[l + 1] = (c.times_x * dz * out.g[l] - c.times_below * out.g[l - 1]) * inverse2;
    }
    return out;
  }

  // Panel j's integral at the point by its whole-panel rule's moments, or
  // false where the point takes no whole-panel rule.
  bool Integral(int j, RzPoint at, const Outside& out, double& sum) const {
    const std::vector<PanelRules::Node>* nodes = rules_[j].Rule(at);
    if (nodes == nullptr) return false;
    const double* m = Moments(j, *nodes);
    // Four sums side by side, not one chain of dependent additions.
    double s[4] = {0, 0, 0, 0};
    int l = 0;
    for (; l + 4 <= out.order; l += 4) {
      for (int k = 0; k < 4; ++k) s[k] += m[l + k] * out.g[l + k];
    }
    for (; l < out.order; ++l) s[0] += m[l] * out.g[l];
    constexpr double kScale = 1.0 / (4.0 * kPi * kEpsilon0);
    sum = kScale * ((s[0] + s[1]) + (s[2] + s[3]));
    return true;
  }

 private:
  // Panel j's moments for the rule of these nodes, computed at the first
  // point that asks. One block a rule for the body's panels, not one for
  // each: a block each of the 1584 panels at the most raised the solve's
  // peak memory by a third, the large matrices' heap held up behind them.
  const double* Moments(int j, const std::vector<PanelRules::Node>& nodes) const {
    const int size = PanelRules::Index(static_cast<int>(nodes.size()));
    std::vector<double>& block = moments_[size];
    if (block.empty()) {
      block.assign(static_cast<size_t>(kMostOrder) * run_.count, 0.0);
      done_[size].assign(run_.count, false);
    }
    double* m = &block[static_cast<size_t>(kMostOrder) * (j - run_.first)];
    if (!done_[size][j - run_.first]) {
      done_[size][j - run_.first] = true;
      for (const PanelRules::Node& node : nodes) {
        const double dz = node.p.z - centre_;
        const double r2 = node.p.r * node.p.r + dz * dz;
        double below = 1, at = dz;  // Q_(l-1), Q_l
        m[0] += node.weight;
        m[1] += node.weight * at;
        for (int l = 1; l + 1 < kMostOrder; ++l) {
          const double next = kSteps[l].times_x * dz * at - kSteps[l].times_below * r2 * below;
          below = at;
          at = next;
          m[l + 1] += node.weight * at;
        }
      }
    }
    return m;
  }

  const std::vector<PanelRules>& rules_;
  PanelRun run_;
  double centre_ = 0;
  double radius2_ = 0;
  static constexpr size_t kRuleSizes = std::size(PanelRules::kSizes);
  mutable std::array<std::vector<double>, kRuleSizes> moments_;
  mutable std::array<std::vector<bool>, kRuleSizes> done_;
};

// The compact bodies FarBody takes: the runs of panels joined end to end
// (a torus, a sphere, a ring's tube), a long one (a band) cut into pieces
// no taller than one and a half times their reach from the axis (a sphere
// about their middle then holds them at about a quarter more than the
// reach, and no sphere about the axis holds them in less than the reach).
std::vector<PanelRun> CompactRuns(const std::vector<Panel>& panels) {
  std::vector<PanelRun> runs;
  const int n = static_cast<int>(panels.size());
  auto add = [&](int first, int count) {
    if (count >= 4) runs.push_back({first, count});  // fewer are not worth it
  };
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && Joined(panels[j - 1], panels[j])) ++j;
    int first = i;
    double reach = 0, low = panels[i].At(0).z, high = low;
    for (int k = i; k < j; ++k) {
      double l = low, h = high;
      Heights(panels[k], l, h);
      const double r = std::max(reach, panels[k].Middle().r + 0.5 * panels[k].Length());
      if (k > first && h - l > 1.5 * r) {
        add(first, k - first);
        first = k;
        l = h = panels[k].At(0).z;
        Heights(panels[k], l, h);
        reach = panels[k].Middle().r + 0.5 * panels[k].Length();
      } else {
        reach = r;
      }
      low = l;
      high = h;
    }
    add(first, j - first);
    i = j;
  }
  return runs;
}

}  // namespace

Eigen::MatrixXd PotentialMatrix(const std::vector<Panel>& panels, bool ground, double ceiling) {
  if (ceiling > 0) return RoomMatrix(panels, ceiling, static_cast<int>(panels.size()));
  const int n = static_cast<int>(panels.size());
  std::vector<double> area(n);
  for (int j = 0; j < n; ++j) area[j] = panels[j].Area();
  std::vector<PanelRules> rules;
  rules.reserve(n);
  for (const Panel& panel : panels) rules.emplace_back(panel);
  // The run's block from its 3 count - 2 distinct integrals.
  const PanelRun run = LongestEvenRun(panels);
  auto in_run = [&](int i) { return i >= run.first && i < run.first + run.count; };
  Eigen::MatrixXd p(n, n);
  if (run.count > 0) {
    const int m = run.count;
    const PanelRules* band = &rules[run.first];
    const Panel* band_panels = &panels[run.first];
    std::vector<double> toeplitz(m), hankel(ground ? 2 * m - 1 : 0, 0.0);
    for (int k = 0; k < m; ++k) toeplitz[k] = band[k].At(band_panels[0].Middle(), k == 0);
    for (int s = 0; s < static_cast<int>(hankel.size()); ++s) {
      const int i = s / 2;
      hankel[s] = band[s - i].At(Mirror(band_panels[i].Middle()), false);
    }
    for (int j = 0; j < m; ++j) {
      for (int i = 0; i < m; ++i) {
        const double image = ground ? hankel[i + j] : 0.0;
        p(run.first + i, run.first + j) = (toeplitz[std::abs(i - j)] - image) / area[run.first + j];
      }
    }
  }
  // mirror[i]: the run of mirrored panels panel i is in, or -1; a run's
  // rows in its first half keep their free-space integrals with its own
  // panels, for the second half's.
  const std::vector<PanelRun> mirrored = MirroredRuns(panels);
  std::vector<int> mirror(n, -1);
  std::vector<Eigen::MatrixXd> first_half(mirrored.size());
  for (int r = 0; r < static_cast<int>(mirrored.size()); ++r) {
    const PanelRun& m = mirrored[r];
    std::fill(mirror.begin() + m.first, mirror.begin() + m.first + m.count, r);
    first_half[r].resize((m.count + 1) / 2, m.count);
  }
  // far[j]: the compact body panel j is in, or -1.
  std::vector<FarBody> bodies;
  std::vector<int> far(n, -1);
  for (const PanelRun& b : CompactRuns(panels)) {
    std::fill(far.begin() + b.first, far.begin() + b.first + b.count,
              static_cast<int>(bodies.size()));
    bodies.emplace_back(panels, rules, b);
  }
  // Each body's multipoles at the row's point and at its mirror, taken at
  // the first column that asks: an even band's rows ask nothing of its
  // pieces inside the run.
  std::vector<FarBody::Outside> outside(bodies.size()), outside_mirror(bodies.size());
  RowTerms terms;
  // row[j]: the free-space integral of panel j at the row's point; row[n + j]
  // its image's.
  std::vector<double> row(2 * n);
  for (int i = 0; i < n; ++i) {
    const RzPoint at = panels[i].Middle();
    std::fill(row.begin(), row.end(), 0.0);
    const int r = mirror[i];
    const int count = r < 0 ? 0 : mirrored[r].count;
    const int bi = r < 0 ? 0 : i - mirrored[r].first;
    const bool second_half = r >= 0 && bi >= (count + 1) / 2;
    for (size_t b = 0; b < bodies.size(); ++b) outside[b].order = outside_mirror[b].order = -1;
    auto add = [&](RzPoint point, int j, int column, bool own_middle,
                   std::vector<FarBody::Outside>& from) {
      const int b = far[j];
      if (b >= 0) {
        if (from[b].order < 0) from[b] = bodies[b].At(point);
        double value = 0;
        if (from[b].order > 0 && bodies[b].Integral(j, point, from[b], value)) {
          row[column] += value;
          return;
        }
      }
      AddPanel(rules[j], point, column, own_middle, row, terms);
    };
    for (int j = 0; j < n; ++j) {
      if (in_run(i) && in_run(j)) continue;
      if (!(second_half && mirror[j] == r)) add(at, j, j, i == j, outside);
      if (ground) add(Mirror(at), j, n + j, false, outside_mirror);
    }
    terms.AddTo(row);
    for (int j = 0; j < n; ++j) {
      if (in_run(i) && in_run(j)) continue;
      double free = row[j];
      if (r >= 0 && mirror[j] == r) {
        const int bj = j - mirrored[r].first;
        if (second_half) {
          free = first_half[r](count - 1 - bi, count - 1 - bj);
        } else {
          first_half[r](bi, bj) = free;
        }
      }
      p(i, j) = (free - row[n + j]) / area[j];
    }
  }
  return p;
}

Eigen::MatrixXd PotentialRows(const std::vector<Panel>& panels, int rows, bool ground,
                              double ceiling) {
  if (ceiling > 0) return RoomMatrix(panels, ceiling, rows);
  return PotentialMatrix(panels, ground).topRows(rows);
}

}  // namespace vk::coil
