// Panels of an axisymmetric surface: pieces of its generating curve in the
// (r, z) half-plane, straight or arcs of a circle.
#pragma once

#include <cmath>
#include <vector>

namespace vk::coil {

struct RzPoint {
  double r;
  double z;
};

class Panel {
 public:
  static Panel Line(RzPoint from, RzPoint to);
  // The arc of the circle about centre from angle a0 to a1 (radians, from the
  // r axis toward z).
  static Panel Arc(RzPoint centre, double radius, double a0, double a1);

  bool IsLine() const { return !arc_; }
  // The angle an arc turns through (radians), 0 for a line.
  double Turn() const { return arc_ ? std::abs(a1_ - a0_) : 0.0; }
  // The point at t in [0, 1] and |dp/dt| there.
  RzPoint At(double t) const;
  double Speed(double /*t*/) const { return length_; }
  double Length() const { return length_; }
  RzPoint Middle() const { return At(0.5); }
  // The unit normal at t: the tangent turned a quarter clockwise, (dz, -dr)
  // along the way from t = 0 to 1, so that a curve running counterclockwise
  // about a region of the half-plane has it pointing out.
  RzPoint Normal(double t) const;
  // The area of the surface the panel sweeps about the axis.
  double Area() const;

 private:
  bool arc_ = false;
  RzPoint a_{};  // the line's start, or the arc's centre
  RzPoint b_{};  // the line's end
  double radius_ = 0, a0_ = 0, a1_ = 0;
  double length_ = 0;
};

// The tags of the conductors the panels belong to.
struct PanelSet {
  std::vector<Panel> panels;
  std::vector<int> body;  // one a panel
  void Add(const std::vector<Panel>& more, int tag);
};

// A cylinder band of radius r from z0 to z1, its panels finer toward the
// open edges, where the charge crowds: by the cosine of even steps, or even
// along the middle with kEdgePanels at each edge that halve toward it. The
// second's block of the potential matrix costs O(count) integrals rather
// than O(count^2); the first is as accurate with few panels.
enum class BandSpacing { kCosine, kEvenMiddle };
inline constexpr int kEdgePanels = 8;
std::vector<Panel> BandPanels(double r, double z0, double z1, int count, BandSpacing spacing);
// A sphere of the given radius about (0, z), pole to pole.
std::vector<Panel> SpherePanels(double radius, double z, int count);
// A torus: the tube of radius tube about the circle of radius major at z.
std::vector<Panel> TorusPanels(double major, double tube, double z, int count);

}  // namespace vk::coil
