#include "coil/dielectric.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"
#include "coil/ring_charge.h"
#include "coil/ring_field.h"

namespace vk::coil {

// With n pointing from medium 1 into medium 2, a panel's charge sigma
// leaves the field E_n + sigma / (2 eps0) on side 2 and E_n - sigma /
// (2 eps0) on side 1 (E_n the principal value at its middle). The normal
// displacement is continuous: eps2 (E_n + sigma / (2 eps0)) = eps1 (E_n -
// sigma / (2 eps0)), that is (eps1 + eps2) / (2 eps0) sigma + (eps2 - eps1)
// E_n = 0. Here medium 1 is the dielectric, 2 free space; divided by
// (eps + 1) / 2 it is sigma / (2 eps0) + (1 - eps) / (1 + eps) E_n = 0.
// The planes' images enter the field as they enter the potential: the same
// images, the same rings and points.
Eigen::MatrixXd DielectricMatrix(const std::vector<Panel>& conductors, const Dielectric& dielectric,
                                 bool ground, double ceiling) {
  const int nc = static_cast<int>(conductors.size());
  const int nd = static_cast<int>(dielectric.surface.size());
  std::vector<Panel> all = conductors;
  all.insert(all.end(), dielectric.surface.begin(), dielectric.surface.end());
  Eigen::MatrixXd m(nc + nd, nc + nd);
  m.topRows(nc) = PotentialRows(all, nc, ground, ceiling);
  const RoomImages images(all, ground, ceiling);
  const double contrast = (1.0 - dielectric.permittivity) / (1.0 + dielectric.permittivity);
  for (int i = 0; i < nd; ++i) {
    const Panel& panel = dielectric.surface[i];
    const RzPoint at = panel.Middle();
    const RzPoint normal = panel.Normal(0.5);
    const int row = nc + i;
    for (int j = 0; j < nc + nd; ++j) {
      const double field = PanelNormalField(all[j], at, normal, j == row, images.For(row, j));
      m(row, j) = panel.Length() * contrast * field / all[j].Area();
    }
    m(row, row) += panel.Length() / (2.0 * kEpsilon0 * panel.Area());
  }
  return m;
}

Eigen::MatrixXd MaxwellCapacitance(const PanelSet& set, int bodies, const Dielectric& dielectric,
                                   bool ground, double ceiling) {
  const int n = static_cast<int>(set.panels.size());
  Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(n, bodies);
  for (int i = 0; i < n; ++i) basis(i, set.body[i]) = 1.0;
  return ChargeSolver(DielectricMatrix(set.panels, dielectric, ground, ceiling)).Capacitance(basis);
}

namespace {

// count lines from a to b, cosine spaced: finer toward both ends.
void AddCosineLine(RzPoint a, RzPoint b, int count, std::vector<Panel>& panels) {
  auto at = [&](int i) {
    const double s = 0.5 * (1.0 - std::cos(kPi * i / count));
    return RzPoint{a.r + s * (b.r - a.r), a.z + s * (b.z - a.z)};
  };
  for (int i = 0; i < count; ++i) panels.push_back(Panel::Line(at(i), at(i + 1)));
}

int EndPanels(const Winding& winding, const Form& form, int band_panels) {
  return std::max(2, static_cast<int>(std::ceil(band_panels * form.wall / winding.length)));
}

}  // namespace

// The faces lie a wire's radius and a wall from the band, far nearer than
// the band's panels are long: a face's panel whose middle lay against the
// band's cut between two of its panels would see the jump of their charges
// at close range, and a face's charge, even over a panel facing two of the
// band's, could not follow their two densities. Cut where the band is cut,
// each of a face's panels faces one of the band's, as in a stack of plates,
// and both faces follow the band's refinement.
Dielectric FormTube(const Winding& winding, const Form& form, const std::vector<Panel>& band) {
  const double outer = form.outer_radius;
  const double inner = outer - form.wall;
  const int ends = EndPanels(winding, form, static_cast<int>(band.size()));
  Dielectric tube;
  tube.permittivity = form.permittivity;
  // Counterclockwise about the wall's section: up the outside, in along the
  // top, down the inside, out along the bottom.
  for (const Panel& p : band)
    tube.surface.push_back(Panel::Line({outer, p.At(0).z}, {outer, p.At(1).z}));
  AddCosineLine({outer, winding.Top()}, {inner, winding.Top()}, ends, tube.surface);
  for (auto p = band.rbegin(); p != band.rend(); ++p) {
    tube.surface.push_back(Panel::Line({inner, p->At(1).z}, {inner, p->At(0).z}));
  }
  AddCosineLine({inner, winding.bottom}, {outer, winding.bottom}, ends, tube.surface);
  return tube;
}

int FormPanelCount(const Scene& scene, int band_panels) {
  if (!scene.form.Present()) return 0;
  return 2 * (band_panels + EndPanels(scene.winding, scene.form, band_panels));
}

ChargeSolver SceneChargeSolver(const Scene& scene, const PanelSet& set) {
  if (!scene.form.Present())
    return ChargeSolver(PotentialMatrix(set.panels, true, scene.room.ceiling));
  std::vector<Panel> band;
  for (size_t i = 0; i < set.panels.size(); ++i) {
    if (set.body[i] == 0) band.push_back(set.panels[i]);
  }
  return ChargeSolver(DielectricMatrix(set.panels, FormTube(scene.winding, scene.form, band), true,
                                       scene.room.ceiling));
}

}  // namespace vk::coil
