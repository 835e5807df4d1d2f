// vornekal-coil as a WebAssembly module (the target vornekal-coil-worker,
// built by Emscripten only): the same RunCoil as the program's main, for a
// page's worker and for Node. web_module.js wraps these calls as the
// module's run(args) and options().
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "options.h"
#include "run.h"

namespace {

// The last run's output, held until the next run for the caller to copy.
std::string last_out, last_err;

}  // namespace

extern "C" {

// Runs the command line given as a JSON array of strings; returns the exit
// status, with the output in vk_coil_stdout() and vk_coil_stderr().
EMSCRIPTEN_KEEPALIVE int vk_coil_run(const char* args_json) {
  std::ostringstream out, err;
  int status = 0;
  try {
    const std::vector<std::string> args =
        nlohmann::ordered_json::parse(args_json).get<std::vector<std::string>>();
    status = vk::coil_cli::RunCoil(args, out, err);
  } catch (const std::exception& e) {
    // What the native program would end on, uncaught: the module stays
    // usable for the next design instead.
    err << "vornekal-coil: " << e.what() << "\n";
    status = 1;
  }
  last_out = out.str();
  last_err = err.str();
  return status;
}

EMSCRIPTEN_KEEPALIVE const char* vk_coil_stdout() { return last_out.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* vk_coil_stderr() { return last_err.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* vk_coil_options() {
  static const std::string kTable = vk::coil_cli::OptionsJson();
  return kTable.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
