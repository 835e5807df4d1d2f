// Capacitance matrices from the panels' potential coefficients.
#pragma once

#include <Eigen/Dense>

namespace vk::coil {

// The panels' potential matrix P, factored once for many bases.
class ChargeSolver {
 public:
  explicit ChargeSolver(const Eigen::MatrixXd& potential) : lu_(potential) {}

  // basis(i, k): the potential at panel i when unknown k is at 1 V and the
  // others at 0 (one column a conductor, each 0 or 1, or the hat of a node
  // along the coil). The charges are P^-1 basis, and their share of unknown
  // k is weighted as its potential was: C = basis^T P^-1 basis, symmetric
  // but for the rounding of the collocation, which the mean takes out.
  // A basis of fewer rows than the matrix leaves the last rows' right-hand
  // side 0: a dielectric's interface rows (dielectric.h), whose bound
  // charges weigh nothing in C.
  Eigen::MatrixXd Capacitance(const Eigen::MatrixXd& basis) const;

  // Every unknown's charge (C) for each column of the basis, padded so.
  Eigen::MatrixXd Charges(const Eigen::MatrixXd& basis) const;

 private:
  Eigen::PartialPivLU<Eigen::MatrixXd> lu_;
};

}  // namespace vk::coil
