// The images of a charge between two grounded planes, the floor z = 0 and
// a ceiling z = H above everything: +q at 2kH + z' and -q at 2kH - z' for
// every whole k (k = 0: the charge itself and the floor's image). Each
// plane mirrors the other's images, so they repeat with period 2H. The
// near ones are taken as the panel's own rings, seen from a moved point;
// the far ones as point charges, summed in closed form. The potential's
// matrix and the field's rows take both from here.
#pragma once

#include <array>
#include <vector>

#include "coil/panel.h"

namespace vk::coil {

// One image of a panel's charge: +q at shift + z', or (mirrored) -q at
// shift - z'.
struct PlaneImage {
  double shift;
  bool mirrored;
  // The point at which the panel's own charge has the potential its image
  // has at `at`: at moved down by the shift, or at's mirror in the plane
  // z = shift / 2. There the mirrored image's field is the charge's own
  // with its axial part turned over.
  RzPoint SeenFrom(RzPoint at) const {
    return mirrored ? RzPoint{at.r, shift - at.z} : RzPoint{at.r, at.z - shift};
  }
};

// The images taken as rings: with a ceiling (> 0) the floor's and those of
// every |k| up to rings; over the ground plane alone its mirror; in free
// space none. The order is the floor's, then each k's +2kH (its +q, then
// its -q) and -2kH.
struct RoomImages {
  std::vector<PlaneImage> near;
  double ceiling = 0;
  int rings = 0;  // the last |k| among the near ones; beyond, points
};

// The images the panels need: rings out to 13 times their extent (their
// farthest reach from the axis and the floor).
RoomImages ImagesOf(const std::vector<Panel>& panels, bool ground, double ceiling);

// A panel's two Gauss points, weighted as its charge per unit density:
// smooth enough for its far images.
struct ImageNode {
  RzPoint p;
  double weight;
};
std::array<ImageNode, 2> FarImageNodes(const Panel& panel);

// The far images beyond k = first of a point charge of 1 C at (a, z'),
// point-like to a point off the axis by r at height z when taken at
// sqrt(r^2 + a^2) off it: their sum of 1 / distance (4 pi eps0 times their
// potential), and their field (V/m) as radial and axial components.
// rho2 = r^2 + a^2, c1 = z - z', c2 = z + z'.
double FarImagePotential(double c1, double c2, double rho2, double ceiling, int first);
RzPoint FarImageField(double c1, double c2, double r, double rho2, double ceiling, int first);

}  // namespace vk::coil
