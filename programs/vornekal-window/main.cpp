// vornekal-window: the calculator in a window. `vornekal --window` runs this
// program in its own place, so that only the window loads SDL and the many
// libraries behind it; the terminal and pipe front ends start without them.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "frontends/window/window_host.h"
#include "shell/program.h"
#include "system/standard_streams.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::string_view(argv[1]) == "--version") {
      std::printf("vornekal-window %s\n", VORNEKAL_VERSION);
      return vk::CloseStandardOutput("vornekal-window", 0);
    }
    std::fputs("Usage: vornekal --window (vornekal-window takes no options)\n", stderr);
    return 2;
  }
  vk::ProgramEnd end;
  try {
    vk::RunInWindow([&end](vk::Host& host) {
      end = vk::RunProgram(host);
      return end.exit_status;
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornekal: no window: %s\n", e.what());
    return 1;
  }
  // Once the window is closed, so that the line is seen in the terminal.
  vk::ReportTrap(vk::TrapSummary(end));
  return end.exit_status;
}
