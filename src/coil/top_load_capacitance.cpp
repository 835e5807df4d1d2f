#include "coil/top_load_capacitance.h"

#include <cmath>

#include "coil/capacitance.h"
#include "coil/ring_charge.h"

namespace vk::coil {

namespace {

double AtLevel(const TopLoad& top_load, bool ground, double ceiling, int level) {
  const PanelSet set = TopLoadPanels(top_load, level);
  const ChargeSolver solver(PotentialMatrix(set.panels, ground, ceiling));
  return solver.Capacitance(Eigen::MatrixXd::Ones(static_cast<int>(set.panels.size()), 1))(0, 0);
}

}  // namespace

double TopLoadCapacitance(const TopLoad& top_load, bool ground, double tolerance, double ceiling) {
  if (top_load.kind == TopLoad::Kind::kNone) return 0.0;
  double previous = AtLevel(top_load, ground, ceiling, 1);
  for (int level = 2; level <= 16; level *= 2) {
    const double next = AtLevel(top_load, ground, ceiling, level);
    if (std::abs(next / previous - 1.0) < tolerance) return next;
    previous = next;
  }
  return previous;
}

}  // namespace vk::coil
