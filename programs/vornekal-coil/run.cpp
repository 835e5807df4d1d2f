/*
 * Carries one command line through to printed results: flags become a checked setup, the setup is
 * solved, and the figures go out as a table or JSON. Help and version return before a design file
 * is read. Refusals thrown on the way end in the two handlers, which turn them into a message and
 * an exit status.
 */
#include "run.h"

#include "command_line.h"
#include "design.h"
#include "options.h"
#include "quantity.h"
#include "results.h"
#include "setup.h"
#include "solve.h"

namespace vk::coil_cli {

int RunCoil(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    // The command line's reader takes it as main is given it.
    std::vector<const char*> argv{"vornekal-coil"};
    // The pointers reach into the strings of args, which outlives argv, so no text is copied.
    for (const std::string& a : args) argv.push_back(a.c_str());
    const CommandLine line = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    if (line.help) {
      out << HelpText();
      return 0;
    }
    if (line.version) {
      out << "vornekal-coil " VORNEKAL_VERSION "\n";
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
      err << "vornekal-coil: the solution is not finite for this geometry\n";
      return 1;
    }
    // A run that stopped short still prints its figures and returns 0; the warning on err is what
    // sets it apart.
    if (!r.secondary.converged) {
      const auto [figure, error] = LargestError(r.secondary.convergence);
      err << "vornekal-coil: warning: not converged to "
          << Plain(100 * r.secondary.convergence.tolerance, "%g") << " %: " << figure
          << " may still be " << Plain(100 * error, "%.3f")
          << " % off when the refinement stopped at its limits (" << r.secondary.segments
          << " segments, " << r.secondary.panels << " panels): its figures are less sure\n";
    }
    out << (f.json ? Json(r, InputsJson(f)) : Table(r));
  } catch (const BadValue& e) {
    err << "vornekal-coil: " << e.what() << "\n";
    return 2;
  } catch (const NoResult& e) {
    err << "vornekal-coil: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vk::coil_cli
