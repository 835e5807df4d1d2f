// The images of the floor and the ceiling: the field's far series against
// the potential's and against plain summation, and a panel's field in the
// room against its room potential's gradient.
#include "coil/room_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "coil/constants.h"
#include "coil/ring_charge.h"
#include "coil/ring_field.h"

namespace vk::coil {
namespace {

// A point charge of 1 C at (a, z') seen from (r, z) under a ceiling H, its
// images beyond k = first.
struct Far {
  double r, z, a, zz, h;
  int first;
};
const Far kFar[] = {{0.3, 1.0, 0.3, 0.5, 3.0, 8},
                    {0.05, 2.9, 0.45, 0.1, 3.0, 8},
                    {1.0, 0.2, 0.6, 1.8, 2.0, 13},
                    {0.3, 1.0, 0.3, 0.5, 3.0, 0},
                    {0.29, 1.75, 0.29, 0.15, 2.5, 10}};

// Both signs' far images: the charge's own and the floor's image's.
double Potential(const Far& c, double r, double z) {
  const FarImages far(c.h, c.first);
  const double rho2 = r * r + c.a * c.a;
  return (far.Potential(z - c.zz, rho2) - far.Potential(z + c.zz, rho2)) / (4.0 * kPi * kEpsilon0);
}

RzPoint Field(const Far& c) {
  const FarImages far(c.h, c.first);
  const double rho2 = c.r * c.r + c.a * c.a;
  const RzPoint own = far.Field(c.z - c.zz, c.r, rho2);
  const RzPoint mirrored = far.Field(c.z + c.zz, c.r, rho2);
  constexpr double kScale = 1.0 / (4.0 * kPi * kEpsilon0);
  return {kScale * (own.r - mirrored.r), kScale * (own.z - mirrored.z)};
}

// Fourth-order differences, so that the step's error lies far below the
// tolerance while the rounding of the potential's sum stays small.
TEST(RoomImagesTest, FarFieldIsMinusThePotentialsGradient) {
  for (const Far& c : kFar) {
    const double d = 1e-3 * c.h;
    auto slope = [&](auto phi) {
      return (-phi(2 * d) + 8 * phi(d) - 8 * phi(-d) + phi(-2 * d)) / (12 * d);
    };
    const double er = -slope([&](double s) { return Potential(c, c.r + s, c.z); });
    const double ez = -slope([&](double s) { return Potential(c, c.r, c.z + s); });
    const RzPoint e = Field(c);
    const double scale = std::hypot(er, ez);
    EXPECT_NEAR(e.r, er, 1e-7 * scale) << c.z << " " << c.first;
    EXPECT_NEAR(e.z, ez, 1e-7 * scale) << c.z << " " << c.first;
  }
}

// Summed image by image, smallest first, far beyond where the terms of one
// k (their axial field falling as k^-3) leave anything: to K and to 2K,
// extrapolated in the k^-2 of what is left (to k^-3). The closed form's
// tail stays below 1e-12 of the field of a charge a ceiling height away,
// itself below any panel's own field.
TEST(RoomImagesTest, FarFieldMatchesPlainSummation) {
  constexpr int kHalf = 100000;
  for (const Far& c : kFar) {
    const double rho2 = c.r * c.r + c.a * c.a;
    // The images of k from k0 + 1 to k1, smallest first.
    auto plain = [&](int k0, int k1) {
      long double er = 0, ez = 0;
      for (int k = k1; k > k0; --k) {
        for (const double s : {2.0 * k * c.h, -2.0 * k * c.h}) {
          for (const auto& [u, q] : {std::pair{c.z - c.zz - s, 1.0}, {c.z + c.zz - s, -1.0}}) {
            const long double d2 = static_cast<long double>(u) * u + rho2;
            const long double g = q / (d2 * std::sqrt(d2));
            er += c.r * g;
            ez += u * g;
          }
        }
      }
      return std::pair{er, ez};
    };
    const auto [near_r, near_z] = plain(c.first, kHalf);
    const auto [more_r, more_z] = plain(kHalf, 2 * kHalf);
    const double scale = 1.0 / (4.0 * kPi * kEpsilon0);
    const double er = static_cast<double>(scale * (near_r + more_r * 4 / 3));
    const double ez = static_cast<double>(scale * (near_z + more_z * 4 / 3));
    const RzPoint e = Field(c);
    const double bound = 1e-12 * scale / (c.h * c.h);
    EXPECT_NEAR(e.r, er, bound) << c.z << " " << c.first;
    EXPECT_NEAR(e.z, ez, bound) << c.z << " " << c.first;
  }
}

// The images' part of a panel's field at a point, against minus the
// gradient of the images' part of its potential there (taken on a short
// probe panel): the mirrored images' turned normals, the shifts' signs and
// the far points' series all enter both. Radial and axial normals, from a
// band's panel and a torus's arc, near the floor and near the ceiling.
TEST(RoomImagesTest, PanelFieldIsMinusTheRoomPotentialsGradient) {
  const double ceiling = 2.5;
  const Panel sources[] = {Panel::Line({0.29, 0.6}, {0.29, 0.65}),
                           Panel::Arc({0.3, 2.1}, 0.15, 0.2, 0.4)};
  const struct {
    RzPoint at, normal;
  } points[] = {{{0.287, 0.62}, {1, 0}},
                {{0.2, 0.3}, {0, 1}},
                {{0.5, 2.3}, {0.6, 0.8}},
                {{0.1, 1.9}, {0, -1}}};
  for (const Panel& source : sources) {
    for (const auto& point : points) {
      const RzPoint at = point.at, normal = point.normal;
      // The images' potential of 1 C on the panel at p.
      auto images = [&](RzPoint p) {
        const double l = 1e-6;
        const std::vector<Panel> pair{source, Panel::Line({p.r, p.z - l}, {p.r, p.z + l})};
        return PotentialMatrix(pair, true, ceiling)(1, 0) - PotentialMatrix(pair, false)(1, 0);
      };
      const double d = 1e-3;
      auto slope = [&](RzPoint dir) {
        auto phi = [&](double s) { return images({at.r + s * dir.r, at.z + s * dir.z}); };
        return (-phi(2 * d) + 8 * phi(d) - 8 * phi(-d) + phi(-2 * d)) / (12 * d);
      };
      const double expected = -slope(normal);
      const std::vector<Panel> all{source, Panel::Line({at.r, at.z - 1e-6}, {at.r, at.z + 1e-6})};
      const RoomImages room(all, true, ceiling);
      const double got = (PanelNormalField(source, at, normal, false, room.For(1, 0)) -
                          PanelNormalField(source, at, normal, false)) /
                         source.Area();
      EXPECT_NEAR(got, expected, 1e-5 * std::abs(expected)) << at.r << " " << at.z;
    }
  }
}

// Beyond the pair's rings the images are points: taken as rings four times
// as far, a panel's field in the room moves by less than 3e-10 of its own
// (the count is set for the potential's 1e-12; a torus's arc near the
// ceiling, 3 rings, leaves 2e-10 at the most). A line and an
// arc, near the floor and near the ceiling, seen from across the winding
// and from above; a wall's panel far out takes more rings.
TEST(RoomImagesTest, FarImagesAsPointsAreAsGoodAsRings) {
  const double ceiling = 3.0;
  const Panel sources[] = {
      Panel::Line({0.29, 0.15}, {0.29, 0.17}), Panel::Line({0.29, 1.7}, {0.29, 1.75}),
      Panel::Arc({0.3, 1.95}, 0.15, 0.2, 0.4), Panel::Line({1.5, 1.0}, {1.5, 1.1})};
  const struct {
    RzPoint at, normal;
  } points[] = {{{0.287, 0.16}, {1, 0}},
                {{0.287, 1.74}, {1, 0}},
                {{0.285, 1.75}, {0, 1}},
                {{0.45, 2.1}, {0.6, 0.8}}};
  for (const Panel& source : sources) {
    const double own = 1.0 / (2.0 * kEpsilon0 * source.Area());
    for (const auto& point : points) {
      const RzPoint at = point.at, normal = point.normal;
      const std::vector<Panel> scene{source, Panel::Line({at.r, at.z - 1e-6}, {at.r, at.z + 1e-6})};
      const RoomImages images(scene, true, ceiling);
      const RoomImages::Pair pair = images.For(1, 0);
      const int rings = 4 * images.RingsFor(1, 0);
      const std::vector<PlaneImage> near = RingImages(ceiling, rings);
      const FarImages far(ceiling, rings);
      const double points_far = PanelNormalField(source, at, normal, false, pair);
      const double rings_far =
          PanelNormalField(source, at, normal, false, {near, &far, pair.far_nodes});
      EXPECT_NEAR(points_far / source.Area(), rings_far / source.Area(), 3e-10 * own)
          << at.r << " " << at.z;
    }
  }
}

}  // namespace
}  // namespace vk::coil
