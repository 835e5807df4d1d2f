#include "coil/top_load_capacitance.h"

#include <cmath>

#include "coil/capacitance.h"
#include "coil/ring_charge.h"

namespace vk::coil {

namespace {

double AtLevel(const TopLoad& top_load, bool ground, const Room& room, int level) {
  PanelSet set = TopLoadPanels(top_load, level);
  const int own = static_cast<int>(set.panels.size());
  Scene alone;
  alone.top_load = top_load;
  alone.room = room;
  set.Add(RoomPanels(alone, level, false).panels, kGroundedBody);
  const ChargeSolver solver(PotentialMatrix(set.panels, ground, room.ceiling));
  Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(static_cast<int>(set.panels.size()), 1);
  basis.topRows(own).setOnes();
  return solver.Capacitance(basis)(0, 0);
}

}  // namespace

double TopLoadCapacitance(const TopLoad& top_load, bool ground, double tolerance,
                          const Room& room) {
  if (top_load.kind == TopLoad::Kind::kNone) return 0.0;
  double previous = AtLevel(top_load, ground, room, 1);
  for (int level = 2; level <= 16; level *= 2) {
    const double next = AtLevel(top_load, ground, room, level);
    if (std::abs(next / previous - 1.0) < tolerance) return next;
    previous = next;
  }
  return previous;
}

}  // namespace vk::coil
