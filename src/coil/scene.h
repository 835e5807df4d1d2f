// What stands on the ground plane: the secondary's winding and its top load;
// what the plane is.
#pragma once

#include <string>

#include "coil/panel.h"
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

struct Scene {
  Winding winding;
  TopLoad top_load;
  double ceiling = 0;              // m, a grounded plane this high over the ground; 0: none
  Ground ground = Ground::kEarth;  // what the ground plane is to the currents
  Form form;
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
// the top load's highest point), the message giving the height it must
// exceed. A form's wall must be thinner than its radius. Every refusal of
// a geometry is made here.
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
  };
  Part part = Part::kNone;
  std::string message;
  explicit operator bool() const { return part != Part::kNone; }
};
GeometryProblem FindGeometryProblem(const Scene& scene);

// The panels: the winding's band (tag 0) and the top load's (tag 1), with
// `level` times the coarsest counts on each; coil_panels on the band.
PanelSet ScenePanels(const Scene& scene, int level, int coil_panels);
PanelSet TopLoadPanels(const TopLoad& top_load, int level);

}  // namespace vk::coil
