// The coil library's boundary-element Maxwell capacitances of a scene of
// fem_scene.py's JSON, through its public calls alone, for the finite-element
// solution to check: the same geometry, solved by panels rather than a mesh.
//
//   bem_probe SCENE.json
// prints {"capacitance_pF": [[..]], "charge_pC": [..], "change_pF": ..,
// "panels": ..}. The floor and the ceiling are the potential matrix's own
// images; the walls, an enclosing sphere and the conductors marked grounded
// are panels held at 0 V; every other conductor has its column of the
// Maxwell matrix, whatever its volts; a dielectric tube just inside a band,
// from its bottom to its top, is the coil form's. Every
// panel count doubles until no entry moves by more than 0.05 % of the
// largest diagonal. Exit status 3: the scene holds what the library does
// not model (a dielectric of another shape); 2: a scene it cannot read.
#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "coil/capacitance.h"
#include "coil/dielectric.h"
#include "coil/panel.h"
#include "coil/ring_charge.h"

namespace {

using nlohmann::json;
using vk::coil::BandPanels;
using vk::coil::BandSpacing;
using vk::coil::PanelSet;

constexpr int kGrounded = -1;  // the tag of the wall's and enclosure's panels
constexpr double kTolerance = 5e-4;
constexpr int kMaxDoublings = 6;

// What the library's panels do not model.
struct Unsupported : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The scene's panels at `scale` times the coarsest counts.
PanelSet Panels(const json& scene, int scale) {
  PanelSet set;
  int column = 0;
  for (const json& c : scene.at("conductors")) {
    const std::string kind = c.at("kind");
    const int tag = c.value("grounded", false) ? kGrounded : column++;
    if (kind == "toroid" || kind == "ring") {
      set.Add(
          vk::coil::TorusPanels(c.at("major_radius"), c.at("tube_radius"), c.at("z"), 32 * scale),
          tag);
    } else if (kind == "sphere") {
      set.Add(vk::coil::SpherePanels(c.at("radius"), c.at("z"), 32 * scale), tag);
    } else if (kind == "band") {
      // A sheet: the library's winding has no thickness.
      set.Add(BandPanels(c.at("r"), c.at("z0"), c.at("z1"), 48 * scale, BandSpacing::kCosine), tag);
    } else {
      throw std::runtime_error("unknown conductor kind " + kind);
    }
  }
  const json& room = scene.at("room");
  if (room.contains("sphere")) {
    set.Add(vk::coil::SpherePanels(room.at("sphere"), 0.0, 64 * scale), kGrounded);
  } else {
    // A wall short of the ceiling has its open edge, and a second wall out
    // beyond it closes the room as the finite elements' domain is closed.
    const double ceiling = room.at("ceiling");
    const double height = room.value("wall_height", ceiling);
    set.Add(BandPanels(room.at("wall_radius"), 0.0, height, 48 * scale, BandSpacing::kCosine),
            kGrounded);
    if (height < ceiling) {
      set.Add(
          BandPanels(room.at("far_wall_radius"), 0.0, ceiling, 48 * scale, BandSpacing::kCosine),
          kGrounded);
    }
  }
  return set;
}

// The scene's dielectric, the coil form the library models: a tube from a
// band's bottom to its top just inside it, its faces cut where the band's
// panels are cut (FormTube). Null where the scene has none; a dielectric of
// another shape is refused (exit status 3).
std::optional<vk::coil::Dielectric> Form(const json& scene, const PanelSet& set) {
  const json dielectrics = scene.value("dielectrics", json::array());
  if (dielectrics.empty()) return std::nullopt;
  const json& d = dielectrics.at(0);
  int column = 0;
  for (const json& c : scene.at("conductors")) {
    const bool grounded = c.value("grounded", false);
    if (dielectrics.size() == 1 && c.at("kind") == "band" && c.at("z0") == d.at("z0") &&
        c.at("z1") == d.at("z1") && d.at("r_out") < c.at("r")) {
      std::vector<vk::coil::Panel> band;
      for (size_t i = 0; i < set.panels.size(); ++i) {
        if (set.body[i] == (grounded ? kGrounded : column) && set.panels[i].IsLine() &&
            set.panels[i].At(0).r == c.at("r")) {
          band.push_back(set.panels[i]);
        }
      }
      const double z0 = d.at("z0"), z1 = d.at("z1"), outer = d.at("r_out"), inner = d.at("r_in");
      const vk::coil::Winding winding{1, z1 - z0, c.at("r"), 0, z0};
      return vk::coil::FormTube(winding, {d.at("eps_r"), outer - inner, outer}, band);
    }
    if (!grounded) ++column;
  }
  throw Unsupported(
      "a dielectric that is not a tube just inside a band, from its bottom to its top");
}

Eigen::MatrixXd Maxwell(const json& scene, const PanelSet& set) {
  const json& room = scene.at("room");
  const bool enclosed = room.contains("sphere");
  const double ceiling = enclosed ? 0.0 : static_cast<double>(room.at("ceiling"));
  const std::optional<vk::coil::Dielectric> form = Form(scene, set);
  const Eigen::MatrixXd p = form ? vk::coil::DielectricMatrix(set.panels, *form, !enclosed, ceiling)
                                 : vk::coil::PotentialMatrix(set.panels, !enclosed, ceiling);
  const int n = set.body.empty() ? 0 : *std::max_element(set.body.begin(), set.body.end()) + 1;
  Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(set.panels.size()), n);
  for (size_t i = 0; i < set.body.size(); ++i) {
    if (set.body[i] != kGrounded) basis(static_cast<Eigen::Index>(i), set.body[i]) = 1.0;
  }
  return vk::coil::ChargeSolver(p).Capacitance(basis);
}

int Run(const json& scene) {
  Eigen::MatrixXd before = Maxwell(scene, Panels(scene, 1));
  double change = 0;
  size_t panels = 0;
  for (int scale = 2; scale <= (1 << kMaxDoublings); scale *= 2) {
    const PanelSet set = Panels(scene, scale);
    const Eigen::MatrixXd c = Maxwell(scene, set);
    change = (c - before).cwiseAbs().maxCoeff();
    panels = set.panels.size();
    before = c;
    if (change < kTolerance * c.diagonal().maxCoeff()) break;
  }
  json out;
  std::vector<double> given;
  for (const json& c : scene.at("conductors")) {
    if (!c.value("grounded", false)) given.push_back(c.value("volts", 0.0));
  }
  const Eigen::VectorXd volts =
      Eigen::Map<const Eigen::VectorXd>(given.data(), static_cast<Eigen::Index>(given.size()));
  const Eigen::VectorXd charge = before * volts;
  for (Eigen::Index j = 0; j < before.rows(); ++j) {
    json row = json::array();
    for (Eigen::Index k = 0; k < before.cols(); ++k) row.push_back(before(j, k) * 1e12);
    out["capacitance_pF"].push_back(row);
    out["charge_pC"].push_back(charge(j) * 1e12);
  }
  out["change_pF"] = change * 1e12;
  out["panels"] = panels;
  std::cout << out.dump(1) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bem_probe SCENE.json\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "bem_probe: cannot open " << argv[1] << "\n";
    return 2;
  }
  try {
    return Run(json::parse(file));
  } catch (const Unsupported& e) {
    std::cerr << "bem_probe: " << e.what() << "\n";
    return 3;
  } catch (const std::exception& e) {
    std::cerr << "bem_probe: " << argv[1] << ": " << e.what() << "\n";
    return 2;
  }
}
