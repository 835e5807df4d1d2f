#include "coil/scene.h"

#include <algorithm>
#include <cmath>

namespace vk::coil {

namespace {

// The distance in the (r, z) half-plane from p to the band r = a, z0..z1.
double DistanceToBand(RzPoint p, double a, double z0, double z1) {
  const double dz = p.z < z0 ? z0 - p.z : (p.z > z1 ? p.z - z1 : 0.0);
  return std::hypot(p.r - a, dz);
}

}  // namespace

GeometryProblem FindGeometryProblem(const Scene& scene) {
  using Part = GeometryProblem::Part;
  const Winding& w = scene.winding;
  if (w.bottom < 0) return {Part::kBase, "the winding's bottom is below the ground plane"};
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
  const TopLoad& t = scene.top_load;
  switch (t.kind) {
    case TopLoad::Kind::kNone:
      return {};
    case TopLoad::Kind::kSphere: {
      const double radius = 0.5 * t.outer_diameter;
      if (t.height - radius <= 0)
        return {Part::kTopLoad, "the sphere touches or cuts the ground plane"};
      if (DistanceToBand({0.0, t.height}, w.radius, w.bottom, w.Top()) <= radius) {
        return {Part::kTopLoad, "the sphere intersects the winding"};
      }
      return {};
    }
    case TopLoad::Kind::kToroid: {
      if (t.tube_diameter >= t.outer_diameter) {
        return {Part::kTopLoad, "the toroid's tube is not smaller than its outer diameter"};
      }
      const double tube = 0.5 * t.tube_diameter;
      const double major = 0.5 * (t.outer_diameter - t.tube_diameter);
      if (t.height - tube <= 0)
        return {Part::kTopLoad, "the toroid touches or cuts the ground plane"};
      if (DistanceToBand({major, t.height}, w.radius, w.bottom, w.Top()) <= tube) {
        return {Part::kTopLoad, "the toroid intersects the winding"};
      }
      return {};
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
