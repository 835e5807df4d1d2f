// The tank capacitor for a current-limited neon-sign transformer, and a bank
// of equal capacitors that makes it.
#pragma once

#include <optional>

namespace vk::coil {

struct NeonTransformer {
  double volts = 0;    // rms, open circuit
  double amps = 0;     // rms, short circuit
  double line_hz = 0;  // the mains frequency
};

struct TankCapacitor {
  double resonant = 0;     // F: resonates with the transformer's leakage at line frequency
  double recommended = 0;  // F: larger than resonant
  double ratio = 0;        // recommended / resonant
  double peak_volts = 0;   // the crest of the open-circuit voltage
};

// The ratio of the larger-than-resonant capacitor that builders use with a
// static gap: the transformer is kept off line resonance, whose voltage
// rise would be limited only by the gap.
inline constexpr double kLargerThanResonant = 1.5;

// C = I / (2 pi f V): the capacitor whose reactance equals the transformer's
// V / I at line frequency.
TankCapacitor NeonTank(const NeonTransformer& nst);

// The counts of a bank of equal units, in double precision: as many in
// series as hold safety * working_volts (the fewest whose rating, the
// series times unit_volts, is not below it), and as many strings in
// parallel as come nearest to the wanted capacitance (one at least). They
// may be far beyond any int for a unit of a microvolt or of 1e-42 F.
struct BankCounts {
  double series = 0;
  double parallel = 0;
};
BankCounts CapacitorBankCounts(double unit_c, double unit_volts, double wanted_c,
                               double working_volts, double safety);

// The most units a bank is made of: beyond them it is no design.
inline constexpr double kMostBankUnits = 1e6;

struct Bank {
  int series = 0;
  int parallel = 0;
  double capacitance = 0;  // F, of the whole bank: parallel * unit_c / series
  double rating = 0;       // V, of the whole bank: series * unit_volts
};

// The bank of CapacitorBankCounts, or nothing where it needs more than
// kMostBankUnits units (or its counts are not finite).
std::optional<Bank> CapacitorBank(double unit_c, double unit_volts, double wanted_c,
                                  double working_volts, double safety);

}  // namespace vk::coil
