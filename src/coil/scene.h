// What stands on the ground plane: the secondary's winding, its form and its
// top load, in a room of grounded conductors; what the plane is.
#pragma once

#include <optional>
#include <string>

#include "coil/panel.h"
#include "coil/primary.h"
#include "coil/winding.h"

namespace vk::coil {

struct TopLoad {
  enum class Kind { kNone, kSphere, kToroid };
  Kind kind = Kind::kNone;
  double outer_diameter = 0;  // the sphere's diameter, or the toroid's outer one
  double tube_diameter = 0;   // the toroid's tube
  double height = 0;          // of the centre (plane) above the ground
};

// The coil form as a dielectric: a tube inside the winding, which sits on
// it, from the winding's bottom to its top (dielectric.h).
struct Form {
  double permittivity = 1;  // relative
  double wall = 0;          // m, its thickness; 0: no form in the solution
  double outer_radius = 0;  // m: the winding's radius less the wire's (or its insulation's)
  bool Present() const { return wall > 0; }
};

// A grounded ring about the axis: a torus of the tube's diameter.
struct StrikeRail {
  double diameter = 0;       // m, to the tube's centre; 0: none
  double tube_diameter = 0;  // m
  double height = 0;         // m, of its centre plane above the ground
};

// The grounded, perfectly conducting surroundings, each about the coil's
// axis, in the same solution as the winding and its top load.
struct Room {
  double ceiling = 0;  // m, a grounded plane this high over the ground; 0: none
  // m, a cylinder from the ground up to the ceiling, or to wall_height where
  // there is none; 0: none.
  double wall_diameter = 0;
  double wall_height = 0;
  StrikeRail strike_rail;
  // Its turns as grounded rings: the primary's conductor, which the
  // secondary's field charges whatever its own potential does at RF (its
  // tank holds it near the ground's).
  std::optional<Primary> primary;
  // The wall's top: the ceiling, or its own height.
  double WallTop() const { return ceiling > 0 ? ceiling : wall_height; }
};

struct Scene {
  Winding winding;
  TopLoad top_load;
  Ground ground = Ground::kEarth;  // what the ground plane is to the currents
  Form form;
  Room room;
};

// What is wrong with the geometry for the solver, in a sentence, and which
// part of it is at fault: a winding below the ground, with fewer than one
// or more than kMostTurns turns, whose turns do not fit, or more than a
// hundred times longer than wide or wider than long (beyond what its panels
// are made for); a toroid without a hole; a top load that cuts the ground
// or the winding, or that is not on top of the winding: one whose lowest
// point lies below the winding's top (the message gives both heights).
// Such a top load, inside the winding's radius or about it below its top,
// joined to the top beside turns far below it in potential, makes no
// coil's resonance. A ceiling must be above everything (the winding's top,
// the top load's and the primary's highest points), the message giving the
// height it must exceed. A wall must reach above the same, and clear the
// winding, the top load and the primary (between two of its turns is
// through it), and the strike rail; the strike rail must clear
// the ground, the ceiling, the wall, the winding, the top load and the
// primary. A form's wall must be thinner than its radius.
// Every refusal of a geometry is made here.
struct GeometryProblem {
  enum class Part {
    kNone,
    kBase,
    kTurns,
    kPitch,
    kWire,
    kShape,
    kTopLoad,
    kCeiling,
    kFormWall,
    kWall,
    kWallHeight,
    kStrikeRail
  };
  Part part = Part::kNone;
  std::string message;
  explicit operator bool() const { return part != Part::kNone; }
};
GeometryProblem FindGeometryProblem(const Scene& scene);

// The tags of the panels' bodies: every grounded one shares kGroundedBody.
inline constexpr int kBandBody = 0;
inline constexpr int kTopLoadBody = 1;
inline constexpr int kGroundedBody = 2;

// The panels: the winding's band (kBandBody), the top load's (kTopLoadBody)
// and the room's grounded bodies (kGroundedBody: the wall, the primary's
// turns, the strike rail), with `level` times the coarsest counts on each;
// coil_panels on the band.
PanelSet ScenePanels(const Scene& scene, int level, int coil_panels);
PanelSet TopLoadPanels(const TopLoad& top_load, int level);
// The scene's room's grounded bodies alone; with_rings false leaves out
// the primary's turns and the strike rail (the top load alone in its room:
// ground, ceiling and wall). A wall more than 6 ceiling heights beyond the
// other bodies is left out: it would move nothing by 10^-9.
PanelSet RoomPanels(const Scene& scene, int level, bool with_rings = true);

}  // namespace vk::coil
