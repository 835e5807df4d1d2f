// The images of a charge between two grounded planes, the floor z = 0 and
// a ceiling z = H above everything: +q at 2kH + z' and -q at 2kH - z' for
// every whole k (k = 0: the charge itself and the floor's image). Each
// plane mirrors the other's images, so they repeat with period 2H. The
// near ones are taken as the panel's own rings, seen from a moved point,
// as many as the pair of panels needs; the far ones as point charges by
// their multipoles. The potential's matrix and the field's rows take both
// from here.
#pragma once

#include <array>
#include <span>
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

// The floor's image, then each k's from 1 to rings: +2kH (its +q, then its
// -q) and -2kH.
std::vector<PlaneImage> RingImages(double ceiling, int rings);

// A panel's two Gauss points, weighted as its charge per unit density:
// smooth enough for its far images.
struct ImageNode {
  RzPoint p;
  double weight;
};
std::array<ImageNode, 2> FarImageNodes(const Panel& panel);

// The multipoles' order at most.
inline constexpr int kFarImageOrder = 64;

// The images of one sign beyond k = rings of a point charge at (a, z'),
// point-like to a point off the axis by r at height z when taken at
// sqrt(r^2 + a^2) = sqrt(rho2) off it, c = z - z' for the charge's own
// images, c = z + z' for the floor's image's (whose sign is the other).
// Both are in units of 1 / (4 pi eps0) per coulomb.
class FarImages {
 public:
  FarImages(double ceiling, int rings);
  // Sum over k > rings of f(c - 2kH) + f(c + 2kH) - 2 / (2kH), f(u) =
  // 1 / sqrt(u^2 + rho2): the 1 / (2kH) of each sign cancels against the
  // other's, and so drops out.
  double Potential(double c, double rho2) const;
  // Minus the potential's gradient in (r, z), c moving with z: the radial
  // and the axial field.
  RzPoint Field(double c, double r, double rho2) const;

 private:
  int Order(double r2) const;
  double nearest2_;  // the first point image's distance, squared
  // (2H)^-(l + 1) sum over k > rings of k^-(l + 1), for even l.
  double of_order_[kFarImageOrder + 1] = {};
};

// The images every pair of panels takes: over the ground plane alone its
// mirror, in free space none; under a ceiling (> 0) the floor's and those
// out to the pair's ring count as rings, the rest as points.
class RoomImages {
 public:
  RoomImages(const std::vector<Panel>& panels, bool ground, double ceiling);

  struct Pair {
    std::span<const PlaneImage> near;
    const FarImages* far = nullptr;        // null without a ceiling
    std::span<const ImageNode> far_nodes;  // the source panel's
  };
  // The images of panel j's charge seen from panel i.
  Pair For(int i, int j) const;
  // The |k| out to which the pair takes rings.
  int RingsFor(int i, int j) const;

 private:
  int Rings(double reach) const;
  double ceiling_;
  std::vector<double> reach_;  // each panel's from the axis
  std::vector<PlaneImage> near_;
  std::vector<FarImages> far_;  // by the pair's ring count
  std::vector<std::array<ImageNode, 2>> far_nodes_;
};

}  // namespace vk::coil
