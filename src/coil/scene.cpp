#include "coil/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace vk::coil {

namespace {

// The distance in the (r, z) half-plane from p to the band r = a, z0..z1.
double DistanceToBand(RzPoint p, double a, double z0, double z1) {
  const double dz = p.z < z0 ? z0 - p.z : (p.z > z1 ? p.z - z1 : 0.0);
  return std::hypot(p.r - a, dz);
}

// How far a top load may reach below the winding's top, for the rounding
// of heights: a sphere that rests on the top edge is on top of it.
constexpr double kTouching = 1e-9;  // m

// A height in metres, as a message shows it.
std::string Metres(double z) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g m", z);
  return buffer;
}

using Part = GeometryProblem::Part;

GeometryProblem WindingProblem(const Winding& w) {
  if (w.bottom < 0) return {Part::kBase, "the winding's bottom is below the ground plane"};
  if (!(w.turns >= 1 && w.turns <= kMostTurns)) {
    return {Part::kTurns,
            "the winding has fewer than 1 or more than " + std::to_string(kMostTurns) + " turns"};
  }
  // A few per cent over the pitch are the rounding of published figures
  // (a gauge's nominal diameter, a length measured between the end turns).
  if (2.0 * w.wire_radius > w.length / w.turns * 1.05) {
    return {Part::kPitch,
            "the wire is thicker than the winding's pitch: the turns do not fit in its length"};
  }
  if (w.wire_radius >= w.radius)
    return {Part::kWire, "the wire is thicker than the winding's radius"};
  const double shape = w.length / (2.0 * w.radius);
  if (shape > 100.0 || shape < 0.01) {
    return {Part::kShape,
            "the winding's length is more than 100 times its diameter or less than "
            "a hundredth of it"};
  }
  return {};
}

// A top load is a body of revolution: its generating circle's centre and
// radius (the sphere's about the axis, the toroid's tube).
GeometryProblem TopLoadProblem(const TopLoad& t, const Winding& w) {
  if (t.kind == TopLoad::Kind::kNone) return {};
  const bool sphere = t.kind == TopLoad::Kind::kSphere;
  const std::string name = sphere ? "the sphere" : "the toroid";
  if (!sphere && t.tube_diameter >= t.outer_diameter) {
    return {Part::kTopLoad, "the toroid's tube is not smaller than its outer diameter"};
  }
  const double radius = 0.5 * (sphere ? t.outer_diameter : t.tube_diameter);
  const RzPoint centre{sphere ? 0.0 : 0.5 * t.outer_diameter - radius, t.height};
  if (t.height - radius <= 0) return {Part::kTopLoad, name + " touches or cuts the ground plane"};
  // Its lowest point at the winding's top or above it: nothing of it
  // inside the winding's radius below the top, nor about the winding.
  const double lowest = t.height - radius;
  const bool through = DistanceToBand(centre, w.radius, w.bottom, w.Top()) <= radius;
  if (lowest < w.Top() - kTouching) {
    return {Part::kTopLoad, name + "'s lowest point is " + Metres(lowest) + " up, " +
                                Metres(w.Top() - lowest) + " below the winding's top at " +
                                Metres(w.Top()) +
                                (through ? ", and it intersects the winding" : "") +
                                ": a top load must stand above the winding's top"};
  }
  // Resting on the band's top edge is touching it.
  if (through) return {Part::kTopLoad, name + " intersects the winding"};
  return {};
}

}  // namespace

GeometryProblem FindGeometryProblem(const Scene& scene) {
  if (GeometryProblem problem = WindingProblem(scene.winding)) return problem;
  if (GeometryProblem problem = TopLoadProblem(scene.top_load, scene.winding)) return problem;
  if (scene.ceiling > 0) {
    const TopLoad& t = scene.top_load;
    const double radius =
        0.5 * (t.kind == TopLoad::Kind::kToroid ? t.tube_diameter : t.outer_diameter);
    const double highest = t.kind == TopLoad::Kind::kNone
                               ? scene.winding.Top()
                               : std::max(scene.winding.Top(), t.height + radius);
    if (scene.ceiling <= highest) {
      return {Part::kCeiling,
              "the ceiling at " + Metres(scene.ceiling) + " must be above " + Metres(highest) +
                  ", the " +
                  (t.kind == TopLoad::Kind::kNone ? "winding's top" : "top load's highest point")};
    }
  }
  if (const Form& form = scene.form; form.Present()) {
    if (form.wall >= form.outer_radius) {
      return {Part::kFormWall, "the form's wall of " + Metres(form.wall) +
                                   " is not thinner than its radius of " +
                                   Metres(form.outer_radius)};
    }
  }
  return {};
}

PanelSet TopLoadPanels(const TopLoad& t, int level) {
  PanelSet set;
  if (t.kind == TopLoad::Kind::kSphere) {
    set.Add(SpherePanels(0.5 * t.outer_diameter, t.height, 16 * level), 1);
  } else if (t.kind == TopLoad::Kind::kToroid) {
    const double tube = 0.5 * t.tube_diameter;
    set.Add(TorusPanels(0.5 * t.outer_diameter - tube, tube, t.height, 24 * level), 1);
  }
  return set;
}

PanelSet ScenePanels(const Scene& scene, int level, int coil_panels) {
  PanelSet set;
  const Winding& w = scene.winding;
  // The coarsest level, where the segments are doubled, keeps the cosine
  // spacing, accurate with few panels; the finer levels take the even
  // middle, whose many panels cost little more than few.
  const BandSpacing spacing = level > 1 ? BandSpacing::kEvenMiddle : BandSpacing::kCosine;
  set.Add(BandPanels(w.radius, w.bottom, w.Top(), coil_panels, spacing), 0);
  const PanelSet top = TopLoadPanels(scene.top_load, level);
  set.Add(top.panels, 1);
  return set;
}

}  // namespace vk::coil
