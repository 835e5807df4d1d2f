#include "coil/capacitance.h"

namespace vk::coil {

Eigen::MatrixXd ChargeSolver::Charges(const Eigen::MatrixXd& basis) const {
  if (basis.rows() == lu_.rows()) return lu_.solve(basis);
  Eigen::MatrixXd padded = Eigen::MatrixXd::Zero(lu_.rows(), basis.cols());
  padded.topRows(basis.rows()) = basis;
  return lu_.solve(padded);
}

Eigen::MatrixXd ChargeSolver::Capacitance(const Eigen::MatrixXd& basis) const {
  const Eigen::MatrixXd c = basis.transpose() * Charges(basis).topRows(basis.rows());
  return 0.5 * (c + c.transpose());
}

}  // namespace vk::coil
