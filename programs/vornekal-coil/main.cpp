// vornekal-coil: a Tesla coil's resonance from its geometry, with its
// primary's tuning and its tank capacitor, on the command line.
#include <iostream>

#include "command_line.h"
#include "design.h"
#include "options.h"
#include "quantity.h"
#include "results.h"
#include "setup.h"
#include "solve.h"

int main(int argc, char** argv) {
  using namespace vk::coil_cli;
  try {
    const CommandLine line = ReadCommandLine(argc, argv);
    if (line.help) {
      std::cout << HelpText();
      return 0;
    }
    if (line.version) {
      std::cout << "vornekal-coil " VORNEKAL_VERSION "\n";
      return 0;
    }
    // The design file's inputs first, for the flags beside it to override.
    Flags f;
    if (line.from) Apply(ReadDesign(*line.from), f);
    Apply(line.inputs, f);
    f.json = line.json;
    CheckNeeded(f, line.from);
    const Results r = Solve(ReadSetup(f));
    if (!AllFinite(r)) {
      std::cerr << "vornekal-coil: the solution is not finite for this geometry\n";
      return 1;
    }
    if (!r.secondary.converged) {
      const auto [figure, error] = LargestError(r.secondary.convergence);
      std::cerr << "vornekal-coil: warning: not converged to "
                << Plain(100 * r.secondary.convergence.tolerance, "%g") << " %: " << figure
                << " may still be " << Plain(100 * error, "%.3f")
                << " % off when the refinement stopped at its limits (" << r.secondary.segments
                << " segments, " << r.secondary.panels << " panels): its figures are less sure\n";
    }
    std::cout << (f.json ? Json(r, InputsJson(f)) : Table(r));
  } catch (const BadValue& e) {
    std::cerr << "vornekal-coil: " << e.what() << "\n";
    return 2;
  } catch (const NoResult& e) {
    std::cerr << "vornekal-coil: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
