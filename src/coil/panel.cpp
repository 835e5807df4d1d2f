#include "coil/panel.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"

namespace vk::coil {

Panel Panel::Line(RzPoint from, RzPoint to) {
  Panel p;
  p.a_ = from;
  p.b_ = to;
  p.length_ = std::hypot(to.r - from.r, to.z - from.z);
  return p;
}

Panel Panel::Arc(RzPoint centre, double radius, double a0, double a1) {
  Panel p;
  p.arc_ = true;
  p.a_ = centre;
  p.radius_ = radius;
  p.a0_ = a0;
  p.a1_ = a1;
  p.length_ = radius * std::abs(a1 - a0);
  return p;
}

RzPoint Panel::At(double t) const {
  if (!arc_) return {a_.r + t * (b_.r - a_.r), a_.z + t * (b_.z - a_.z)};
  const double angle = a0_ + t * (a1_ - a0_);
  return {a_.r + radius_ * std::cos(angle), a_.z + radius_ * std::sin(angle)};
}

RzPoint Panel::Normal(double t) const {
  if (!arc_) return {(b_.z - a_.z) / length_, -(b_.r - a_.r) / length_};
  const double angle = a0_ + t * (a1_ - a0_);
  const double turning = a1_ > a0_ ? 1.0 : -1.0;  // counterclockwise about the centre
  return {turning * std::cos(angle), turning * std::sin(angle)};
}

// 2 pi times the integral of r along the panel: the mean radius times the
// length for a line; R (rc (a1 - a0) + R (sin a1 - sin a0)) for an arc.
double Panel::Area() const {
  if (!arc_) return kPi * (a_.r + b_.r) * length_;
  return 2.0 * kPi *
         std::abs(radius_ * (a_.r * (a1_ - a0_) + radius_ * (std::sin(a1_) - std::sin(a0_))));
}

void PanelSet::Add(const std::vector<Panel>& more, int tag) {
  panels.insert(panels.end(), more.begin(), more.end());
  body.insert(body.end(), more.size(), tag);
}

// The density of an open band's charge grows as the inverse square root of
// the distance to its edge. Cosine spacing follows it; the even middle's
// coefficients depend on the panels' distance in panels alone
// (ring_charge.cpp takes them so), and at each edge one panel's length is
// cut into halves, quarters and so on: kEdgePanels of them, the last two
// equal.
std::vector<Panel> BandPanels(double r, double z0, double z1, int count, BandSpacing spacing) {
  std::vector<Panel> panels;
  auto add = [&](double a, double b) { panels.push_back(Panel::Line({r, a}, {r, b})); };
  if (spacing == BandSpacing::kCosine) {
    auto z = [&](int i) { return z0 + (z1 - z0) * 0.5 * (1.0 - std::cos(kPi * i / count)); };
    for (int i = 0; i < count; ++i) add(z(i), z(i + 1));
    return panels;
  }
  const int edge = std::min(kEdgePanels, count / 4);
  const int even = count - 2 * edge;
  const double h = (z1 - z0) / (even + (edge > 0 ? 2 : 0));
  std::vector<double> cuts;  // the edge's panels from the edge, in units of h
  for (int k = edge - 1; k >= 1; --k) cuts.push_back(std::ldexp(1.0, -k));
  if (edge > 0) {
    double at = z0;
    for (double c : cuts) {
      add(at, z0 + c * h);
      at = z0 + c * h;
    }
    add(at, z0 + h);
  }
  const double start = edge > 0 ? z0 + h : z0;
  for (int i = 0; i < even; ++i) add(start + i * h, start + (i + 1) * h);
  if (edge > 0) {
    const double top = start + even * h;
    double at = top;
    for (auto c = cuts.rbegin(); c != cuts.rend(); ++c) {
      add(at, z1 - *c * h);
      at = z1 - *c * h;
    }
    add(at, z1);
  }
  return panels;
}

std::vector<Panel> SpherePanels(double radius, double z, int count) {
  std::vector<Panel> panels;
  for (int i = 0; i < count; ++i) {
    const double a0 = -0.5 * kPi + kPi * i / count;
    const double a1 = -0.5 * kPi + kPi * (i + 1) / count;
    panels.push_back(Panel::Arc({0.0, z}, radius, a0, a1));
  }
  return panels;
}

std::vector<Panel> TorusPanels(double major, double tube, double z, int count) {
  std::vector<Panel> panels;
  for (int i = 0; i < count; ++i) {
    panels.push_back(
        Panel::Arc({major, z}, tube, 2.0 * kPi * i / count, 2.0 * kPi * (i + 1) / count));
  }
  return panels;
}

}  // namespace vk::coil
