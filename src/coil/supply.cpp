#include "coil/supply.h"

#include <algorithm>
#include <cmath>

#include "coil/constants.h"

namespace vk::coil {

TankCapacitor NeonTank(const NeonTransformer& nst) {
  TankCapacitor tank;
  tank.resonant = nst.amps / (2.0 * kPi * nst.line_hz * nst.volts);
  tank.ratio = kLargerThanResonant;
  tank.recommended = tank.ratio * tank.resonant;
  tank.peak_volts = std::sqrt(2.0) * nst.volts;
  return tank;
}

BankCounts CapacitorBankCounts(double unit_c, double unit_volts, double wanted_c,
                               double working_volts, double safety) {
  const double needed = safety * working_volts;
  // The quotient's rounding may put ceil one above or below the fewest:
  // the products decide.
  double series = std::max(1.0, std::ceil(needed / unit_volts));
  if (std::isfinite(series) && series < 2 * kMostBankUnits) {
    if (series > 1 && (series - 1) * unit_volts >= needed) series -= 1;
    if (series * unit_volts < needed) series += 1;
  }
  return {series, std::max(1.0, std::round(wanted_c * series / unit_c))};
}

std::optional<Bank> CapacitorBank(double unit_c, double unit_volts, double wanted_c,
                                  double working_volts, double safety) {
  const BankCounts counts =
      CapacitorBankCounts(unit_c, unit_volts, wanted_c, working_volts, safety);
  if (!(counts.series * counts.parallel <= kMostBankUnits)) return std::nullopt;
  Bank bank;
  bank.series = static_cast<int>(counts.series);
  bank.parallel = static_cast<int>(counts.parallel);
  bank.capacitance = bank.parallel * unit_c / bank.series;
  bank.rating = bank.series * unit_volts;
  return bank;
}

}  // namespace vk::coil
