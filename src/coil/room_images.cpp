#include "coil/room_images.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"
#include "coil/gauss_legendre.h"

namespace vk::coil {

namespace {

// Below this many ceiling heights of the scene's extent the images are taken
// as rings; beyond, a ring of radius a seen from radius r differs from a
// point at sqrt(r^2 + a^2) off the axis by (r a)^2 / D^5, and the images of
// one distance, two of each sign, take most of that out again: from 13
// extents on what is left stays below 1e-12 of a panel's own potential.
constexpr double kRingImageExtents = 13.0;
// The point images summed one by one before the rest is taken as an
// integral (Euler-Maclaurin to the first derivative): what that leaves,
// 7/5760 of the third derivative, falls as the sixth power of the count.
constexpr int kPointImages = 64;

// Sum over k > first of f(c1 - 2kH) + f(c1 + 2kH) - f(c2 - 2kH) - f(c2 + 2kH):
// the far images of a point charge at z' seen from z, c1 = z - z', c2 = z +
// z'. Each image's leading term cancels against the other sign's, so the
// sum converges fast. df is f's derivative, and tail(x) the integral over k
// from the last one summed plus 1/2 on, x = 2 (last + 1/2) H.
template <typename T, typename F, typename DF, typename Tail>
T FarImageSeries(const F& f, const DF& df, const Tail& tail, double c1, double c2, double h,
                 int first) {
  T sum{};
  const int last = first + kPointImages;
  for (int k = first + 1; k <= last; ++k) {
    const double s = 2.0 * k * h;
    sum += (f(c1 - s) - f(c2 - s)) + (f(c1 + s) - f(c2 + s));
  }
  const double x = 2.0 * (last + 0.5) * h;
  const T slope = 2.0 * h * ((df(x + c1) - df(x + c2)) - (df(c1 - x) - df(c2 - x)));
  return sum + tail(x) + slope / 24.0;
}

// A field's two components, summed as one.
struct Components {
  double radial = 0, axial = 0;
  Components& operator+=(Components o) {
    radial += o.radial;
    axial += o.axial;
    return *this;
  }
  friend Components operator+(Components a, Components b) { return a += b; }
  friend Components operator-(Components a, Components b) {
    return {a.radial - b.radial, a.axial - b.axial};
  }
  friend Components operator*(double s, Components a) { return {s * a.radial, s * a.axial}; }
  friend Components operator/(Components a, double s) { return {a.radial / s, a.axial / s}; }
};

}  // namespace

RoomImages ImagesOf(const std::vector<Panel>& panels, bool ground, double ceiling) {
  RoomImages images;
  if (ceiling <= 0) {
    if (ground) images.near.push_back({0.0, true});
    return images;
  }
  double extent = 0;
  for (const Panel& panel : panels) {
    for (const RzPoint p : {panel.At(0), panel.At(1), panel.Middle()}) {
      extent = std::max({extent, p.r + panel.Length(), p.z + panel.Length()});
    }
  }
  images.ceiling = ceiling;
  images.rings = static_cast<int>(std::ceil(kRingImageExtents * extent / ceiling));
  images.near.push_back({0.0, true});
  for (int k = 1; k <= images.rings; ++k) {
    for (const double shift : {2.0 * k * ceiling, -2.0 * k * ceiling}) {
      images.near.push_back({shift, false});
      images.near.push_back({shift, true});
    }
  }
  return images;
}

std::array<ImageNode, 2> FarImageNodes(const Panel& panel) {
  const QuadratureRule& two = GaussLegendre(2);
  std::array<ImageNode, 2> nodes;
  for (int k = 0; k < 2; ++k) {
    const RzPoint p = panel.At(two.nodes[k]);
    nodes[k] = {p, two.weights[k] * 2.0 * kPi * p.r * panel.Speed(two.nodes[k])};
  }
  return nodes;
}

// f(u) = 1 / sqrt(u^2 + rho2), whose integral is asinh(u / rho), taken in
// differences of asinh that keep their digits: asinh A - asinh B =
// asinh((A^2 - B^2) / (A sqrt(1 + B^2) + B sqrt(1 + A^2))), both positive
// here.
double FarImagePotential(double c1, double c2, double rho2, double ceiling, int first) {
  auto f = [rho2](double u) { return 1.0 / std::sqrt(u * u + rho2); };
  auto df = [rho2](double u) { return -u / std::pow(u * u + rho2, 1.5); };
  const double rho = std::sqrt(rho2);
  auto difference = [rho](double a, double b) {
    const double ar = a / rho, br = b / rho;
    return std::asinh((ar - br) * (ar + br) /
                      (ar * std::sqrt(1 + br * br) + br * std::sqrt(1 + ar * ar)));
  };
  auto tail = [&](double x) {
    return -(difference(x - c1, x - c2) + difference(x + c1, x + c2)) / (2.0 * ceiling);
  };
  return FarImageSeries<double>(f, df, tail, c1, c2, ceiling, first);
}

// The point's field is -grad of 1 / sqrt(dz^2 + r^2 + a^2): r g(dz) and
// dz g(dz), g(u) = (u^2 + rho2)^(-3/2). Over k from the last summed + 1/2
// on, an image at c - 2kH has u running from c - x down, one at c + 2kH
// from c + x up, and since g is even and u g odd their integrals are those
// from |u| = x -+ c to infinity: 1 / (R (R + v)) of g and 1 / R of u g,
// R = sqrt(v^2 + rho2), each falling as the distance, not the difference
// of two constants.
RzPoint FarImageField(double c1, double c2, double r, double rho2, double ceiling, int first) {
  auto f = [rho2](double u) {
    const double q = u * u + rho2;
    const double g = 1.0 / (q * std::sqrt(q));
    return Components{g, u * g};
  };
  auto df = [rho2](double u) {
    const double q = u * u + rho2;
    const double g5 = 1.0 / (q * q * std::sqrt(q));
    return Components{-3.0 * u * g5, (rho2 - 2.0 * u * u) * g5};
  };
  auto beyond = [rho2](double v) {
    const double big_r = std::sqrt(v * v + rho2);
    return Components{1.0 / (big_r * (big_r + v)), 1.0 / big_r};
  };
  auto tail = [&](double x) {
    const Components down1 = beyond(x - c1), down2 = beyond(x - c2);
    const Components up1 = beyond(x + c1), up2 = beyond(x + c2);
    // The images below run toward -infinity: u g's integral there is -1 / R.
    const Components sum{(down1.radial - down2.radial) + (up1.radial - up2.radial),
                         (down2.axial - down1.axial) + (up1.axial - up2.axial)};
    return sum / (2.0 * ceiling);
  };
  const Components e = FarImageSeries<Components>(f, df, tail, c1, c2, ceiling, first);
  constexpr double kScale = 1.0 / (4.0 * kPi * kEpsilon0);
  return {kScale * r * e.radial, kScale * e.axial};
}

}  // namespace vk::coil
