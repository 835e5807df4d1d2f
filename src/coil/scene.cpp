#include "coil/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "coil/constants.h"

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

// A body's generating circle in the (r, z) half-plane: a sphere's about the
// axis, a torus's tube.
struct Circle {
  RzPoint centre;
  double radius;
};

std::optional<Circle> TopLoadCircle(const TopLoad& t) {
  if (t.kind == TopLoad::Kind::kSphere) return Circle{{0.0, t.height}, 0.5 * t.outer_diameter};
  if (t.kind == TopLoad::Kind::kToroid) {
    const double tube = 0.5 * t.tube_diameter;
    return Circle{{0.5 * t.outer_diameter - tube, t.height}, tube};
  }
  return std::nullopt;
}

Circle RailCircle(const StrikeRail& rail) {
  return {{0.5 * rail.diameter, rail.height}, 0.5 * rail.tube_diameter};
}

// The primary's turns as the rings the solution holds: each ring of
// PrimaryRings a whole one, a last part turn too (an axisymmetric conductor
// cannot hold part of a ring).
std::vector<Circle> PrimaryCircles(const Room& room) {
  std::vector<Circle> out;
  if (!room.primary) return out;
  for (const Ring& ring : PrimaryRings(*room.primary, room.primary->turns)) {
    out.push_back({{ring.radius, ring.z}, 0.5 * room.primary->conductor_diameter});
  }
  return out;
}

// The distance in the (r, z) half-plane from p to the segment a..b.
double DistanceToSegment(RzPoint p, RzPoint a, RzPoint b) {
  const double dr = b.r - a.r, dz = b.z - a.z;
  const double length2 = dr * dr + dz * dz;
  const double t =
      length2 > 0 ? std::clamp(((p.r - a.r) * dr + (p.z - a.z) * dz) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.r - (a.r + t * dr), p.z - (a.z + t * dz));
}

bool Overlap(const Circle& a, const Circle& b) {
  return std::hypot(a.centre.r - b.centre.r, a.centre.z - b.centre.z) <= a.radius + b.radius;
}

// The highest point of the winding, its top load and the primary (a cone's
// outer turns may stand high), and what it is.
struct Highest {
  double z;
  const char* what;
};
Highest HighestPoint(const Scene& scene) {
  const std::optional<Circle> top = TopLoadCircle(scene.top_load);
  Highest highest{scene.winding.Top(), "winding's top"};
  if (top) {
    highest = {std::max(highest.z, top->centre.z + top->radius), "top load's highest point"};
  }
  for (const Circle& ring : PrimaryCircles(scene.room)) {
    if (ring.centre.z + ring.radius > highest.z) {
      highest = {ring.centre.z + ring.radius, "primary's highest point"};
    }
  }
  return highest;
}

GeometryProblem WallProblem(const Scene& scene) {
  const Room& room = scene.room;
  if (room.wall_diameter <= 0) return {};
  const Highest highest = HighestPoint(scene);
  if (room.ceiling <= 0 && room.wall_height <= highest.z) {
    return {Part::kWallHeight, "the wall's top at " + Metres(room.wall_height) + " must be above " +
                                   Metres(highest.z) + ", the " + highest.what};
  }
  const double r = 0.5 * room.wall_diameter;
  const std::string wall = "the wall, " + Metres(r) + " from the axis,";
  const Winding& w = scene.winding;
  if (r <= w.radius + w.wire_radius) return {Part::kWall, wall + " cuts or touches the winding"};
  auto cuts = [&](const Circle& c) {
    return DistanceToBand(c.centre, r, 0.0, room.WallTop()) <= c.radius;
  };
  if (const std::optional<Circle> top = TopLoadCircle(scene.top_load); top && cuts(*top)) {
    return {Part::kWall, wall + " cuts or touches the top load"};
  }
  // The primary is one conductor from its first turn to its last: a wall
  // that passes between two turns cuts it too.
  double inner = INFINITY, outer = 0;
  bool through = false;
  for (const Circle& ring : PrimaryCircles(room)) {
    inner = std::min(inner, ring.centre.r - ring.radius);
    outer = std::max(outer, ring.centre.r + ring.radius);
    through = through || cuts(ring);
  }
  if (through || (inner <= r && r <= outer)) {
    return {Part::kWall, wall + " cuts or touches the primary"};
  }
  return {};
}

GeometryProblem StrikeRailProblem(const Scene& scene) {
  const Room& room = scene.room;
  const StrikeRail& rail = room.strike_rail;
  if (rail.diameter <= 0) return {};
  if (rail.tube_diameter >= rail.diameter) {
    return {Part::kStrikeRail, "the strike rail's tube is not smaller than its diameter"};
  }
  const Circle c = RailCircle(rail);
  auto problem = [](const std::string& what) {
    return GeometryProblem{Part::kStrikeRail, "the strike rail cuts or touches " + what};
  };
  if (c.centre.z - c.radius <= 0) return problem("the ground plane");
  if (room.ceiling > 0 && c.centre.z + c.radius >= room.ceiling) return problem("the ceiling");
  if (room.wall_diameter > 0 &&
      DistanceToBand(c.centre, 0.5 * room.wall_diameter, 0.0, room.WallTop()) <= c.radius) {
    return problem("the wall");
  }
  const Winding& w = scene.winding;
  if (DistanceToBand(c.centre, w.radius, w.bottom, w.Top()) <= c.radius + w.wire_radius) {
    return problem("the winding");
  }
  if (const std::optional<Circle> top = TopLoadCircle(scene.top_load); top && Overlap(c, *top)) {
    return problem("the top load");
  }
  // Between two turns is through the primary, as for the wall: the rail
  // must clear the line of their centres by the conductor's radius.
  if (const std::vector<Circle> rings = PrimaryCircles(room); !rings.empty()) {
    if (DistanceToSegment(c.centre, rings.front().centre, rings.back().centre) <=
        c.radius + rings.front().radius) {
      return problem("the primary");
    }
  }
  return {};
}

}  // namespace

GeometryProblem FindGeometryProblem(const Scene& scene) {
  if (GeometryProblem problem = WindingProblem(scene.winding)) return problem;
  if (GeometryProblem problem = TopLoadProblem(scene.top_load, scene.winding)) return problem;
  if (const double ceiling = scene.room.ceiling; ceiling > 0) {
    const Highest highest = HighestPoint(scene);
    if (ceiling <= highest.z) {
      return {Part::kCeiling, "the ceiling at " + Metres(ceiling) + " must be above " +
                                  Metres(highest.z) + ", the " + highest.what};
    }
  }
  if (const Form& form = scene.form; form.Present()) {
    if (form.wall >= form.outer_radius) {
      return {Part::kFormWall, "the form's wall of " + Metres(form.wall) +
                                   " is not thinner than its radius of " +
                                   Metres(form.outer_radius)};
    }
  }
  if (GeometryProblem problem = WallProblem(scene)) return problem;
  if (GeometryProblem problem = StrikeRailProblem(scene)) return problem;
  return {};
}

PanelSet TopLoadPanels(const TopLoad& t, int level) {
  PanelSet set;
  if (t.kind == TopLoad::Kind::kSphere) {
    set.Add(SpherePanels(0.5 * t.outer_diameter, t.height, 16 * level), kTopLoadBody);
  } else if (t.kind == TopLoad::Kind::kToroid) {
    const double tube = 0.5 * t.tube_diameter;
    set.Add(TorusPanels(0.5 * t.outer_diameter - tube, tube, t.height, 24 * level), kTopLoadBody);
  }
  return set;
}

namespace {

// A primary of more turns than this is taken as the sheet its turns make:
// as rings, their panels would pass kMostPanels (resonance.h) by 500
// turns, and would cost a plain path's solve seconds under a ceiling.
constexpr int kMostPrimaryRings = 48;

// The sheet along the turns' centres, from the first's inner edge to the
// last's outer one, its panels finer toward both edges by the cosine, where
// its charge crowds.
std::vector<Panel> PrimarySheet(const std::vector<Circle>& rings, int count) {
  const RzPoint a = rings.front().centre, b = rings.back().centre;
  const double length = std::hypot(b.r - a.r, b.z - a.z);
  const double reach = rings.front().radius / length;  // the conductor's radius, in lengths
  auto at = [&](double t) { return RzPoint{a.r + t * (b.r - a.r), a.z + t * (b.z - a.z)}; };
  auto cut = [&](int i) {
    return -reach + (1 + 2 * reach) * 0.5 * (1.0 - std::cos(kPi * i / count));
  };
  std::vector<Panel> panels;
  for (int i = 0; i < count; ++i) panels.push_back(Panel::Line(at(cut(i)), at(cut(i + 1))));
  return panels;
}

// Under a ceiling, the field between the two planes falls as
// exp(-pi d / H) with the distance d from its source: a wall of the
// example's coil under a 2.2 m ceiling lowers the fundamental 0.64 % at
// half a height from the toroid and 23 times less at each height more.
// Beyond this many heights from everything else it would move nothing by
// 10^-9, while its image rings, out to 13 of the scene's extents
// (ring_charge.cpp), would cost the solve seconds.
constexpr double kWallCeilings = 6.0;

// How far from the axis the bodies other than the wall reach, the rings
// among them or not.
double Reach(const Scene& scene, bool with_rings) {
  double reach = scene.winding.radius + scene.winding.wire_radius;
  if (const std::optional<Circle> top = TopLoadCircle(scene.top_load)) {
    reach = std::max(reach, top->centre.r + top->radius);
  }
  if (!with_rings) return reach;
  for (const Circle& ring : PrimaryCircles(scene.room)) {
    reach = std::max(reach, ring.centre.r + ring.radius);
  }
  if (scene.room.strike_rail.diameter > 0) {
    const Circle c = RailCircle(scene.room.strike_rail);
    reach = std::max(reach, c.centre.r + c.radius);
  }
  return reach;
}

bool WallCounts(const Scene& scene, bool with_rings) {
  const Room& room = scene.room;
  return room.ceiling <= 0 ||
         0.5 * room.wall_diameter - Reach(scene, with_rings) <= kWallCeilings * room.ceiling;
}

}  // namespace

// The wall's panels finer toward both its ends by the cosine: toward an
// open top, where its charge crowds as toward any open edge; along the
// ceiling's corner, where it falls to nothing, they cost a few panels.
// The primary's turns are thin beside their distance from anything but
// each other: their charge is nearly even round the tube, and two arcs
// a turn hold it at the coarsest level.
PanelSet RoomPanels(const Scene& scene, int level, bool with_rings) {
  const Room& room = scene.room;
  PanelSet set;
  if (room.wall_diameter > 0 && WallCounts(scene, with_rings)) {
    set.Add(
        BandPanels(0.5 * room.wall_diameter, 0.0, room.WallTop(), 12 * level, BandSpacing::kCosine),
        kGroundedBody);
  }
  if (!with_rings) return set;
  const std::vector<Circle> rings = PrimaryCircles(room);
  if (static_cast<int>(rings.size()) <= kMostPrimaryRings) {
    for (const Circle& ring : rings) {
      set.Add(TorusPanels(ring.centre.r, ring.radius, ring.centre.z, 2 * level), kGroundedBody);
    }
  } else {
    set.Add(PrimarySheet(rings, 16 * level), kGroundedBody);
  }
  if (room.strike_rail.diameter > 0) {
    const Circle c = RailCircle(room.strike_rail);
    set.Add(TorusPanels(c.centre.r, c.radius, c.centre.z, 8 * level), kGroundedBody);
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
  set.Add(BandPanels(w.radius, w.bottom, w.Top(), coil_panels, spacing), kBandBody);
  set.Add(TopLoadPanels(scene.top_load, level).panels, kTopLoadBody);
  set.Add(RoomPanels(scene, level).panels, kGroundedBody);
  return set;
}

}  // namespace vk::coil
