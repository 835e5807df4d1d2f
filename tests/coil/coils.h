// The coils and top loads the coil tests share.
#pragma once

#include "coil/scene.h"

namespace vk::coil::test {

// The example: 725 turns of 2 mm wire on a 58 cm form over 1.6 m, 15 cm up
// (the winding's radius 0.291 m, its top 1.75 m up).
inline Scene BigCoil(TopLoad top = {}) {
  Scene s;
  s.winding = Winding{725, 1.6, 0.291, 0.001, 0.15};
  s.top_load = top;
  return s;
}
inline TopLoad Toroid(double outer, double tube, double height) {
  return {TopLoad::Kind::kToroid, outer, tube, height};
}
inline TopLoad Sphere(double diameter, double height) {
  return {TopLoad::Kind::kSphere, diameter, 0, height};
}
// A room of a ceiling alone.
inline Room Ceiling(double height) {
  Room room;
  room.ceiling = height;
  return room;
}

}  // namespace vk::coil::test
