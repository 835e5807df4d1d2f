// vornekal: picks the front end and runs the calculator on it.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "console/session.h"
#include "frontends/pipe/pipe_host.h"
#include "frontends/terminal/terminal_host.h"
#include "shell/program.h"
#include "system/standard_streams.h"

namespace {

constexpr const char* kHelp =
    "Usage: vornekal [--window | --last]\n"
    "An interactive calculator for Tesla coil builders.\n"
    "\n"
    "  --window    show the screen in a window instead of the terminal\n"
    "  --last      without a terminal: write only the last screen\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "With standard input and output both a terminal, the program runs in it.\n"
    "Otherwise (either one not a terminal) it reads keys from standard input\n"
    "(a line end is Enter) and writes the text screen to standard output each\n"
    "time it waits and the screen changed, with a line of one form feed between\n"
    "two screens; with --last, only the screen as it stands when the input ends.\n"
    "The settings file tscrset.chr and the data files are looked up in the\n"
    "current directory, then in the program's data folder.\n";

// Called once the front end has let go of the screen, so that the line stays
// in view: what the error trap showed, for the user and for scripts.
int Finish(const vk::ProgramEnd& end) {
  vk::ReportTrap(vk::TrapSummary(end));
  return end.exit_status;
}

// SIGPIPE is left as the program found it. At its default, a reader that
// stops early (head) ends the program as it ends any filter, quietly; a
// parent that ignores it gets the failed write reported, and status 1.
int RunPiped(vk::PipeOutput output) {
  vk::PipeHost host(STDIN_FILENO, STDOUT_FILENO, output);
  // The session outlives the run, so that its last screen can be written.
  vk::Session session(host);
  vk::ProgramEnd end;
  try {
    try {
      end = vk::RunProgram(session);
    } catch (const vk::InputClosed&) {
    }
    host.Flush();
  } catch (const std::system_error& e) {
    // Nothing the user asked for reached its place: not a success.
    std::fprintf(stderr, "vornekal: %s\n", e.what());
    return 1;
  }
  return Finish(end);
}

int RunInTerminal() {
  if (const std::string refusal = vk::TerminalRefusal(); !refusal.empty()) {
    std::fprintf(stderr, "vornekal: %s\n", refusal.c_str());
    return 1;
  }
  vk::ProgramEnd end;
  try {
    vk::TerminalHost host;
    end = vk::RunProgram(host);
  } catch (const vk::InputClosed&) {
    // A terminal's keys never end while it is there: it hung up, and the
    // run did not end as asked.
    std::fputs("vornekal: the terminal hung up\n", stderr);
    return 1;
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "vornekal: %s\n", e.what());
    return 1;
  }
  return Finish(end);
}

// The window is a program of its own, vornekal-window, installed beside this
// one and found through this executable's own path (never through PATH):
// only it loads SDL. It replaces this process, keeping its id, its
// environment and its standard streams.
int RunWindowProgram() {
#ifdef VORNEKAL_HAVE_WINDOW
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof self)) {
    std::fprintf(stderr, "vornekal: no window: cannot find this program's own path\n");
    return 1;
  }
  std::string path(self, static_cast<std::size_t>(length));
  path.erase(path.rfind('/') + 1);
  path += "vornekal-window";
  char name[] = "vornekal-window";
  char* const args[] = {name, nullptr};
  execv(path.c_str(), args);
  std::fprintf(stderr, "vornekal: no window: cannot run %s: %s\n", path.c_str(),
               std::strerror(errno));
  return 1;
#else
  std::fputs("vornekal: this build has no window front end (SDL2 was not found)\n", stderr);
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  bool last = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return vk::CloseStandardOutput("vornekal", 0);
    }
    if (arg == "--version") {
      std::printf("vornekal %s\n", VORNEKAL_VERSION);
      return vk::CloseStandardOutput("vornekal", 0);
    }
    if (arg == "--window") {
      window = true;
      continue;
    }
    if (arg == "--last") {
      last = true;
      continue;
    }
    std::fprintf(stderr, "vornekal: unknown option '%s' (try --help)\n", argv[i]);
    return 2;
  }
  if (last && (window || vk::IsInteractiveTerminal())) {
    std::fputs("vornekal: --last is for keys given on standard input, not a terminal or a window\n",
               stderr);
    return 2;
  }
  if (window) return RunWindowProgram();
  if (!vk::IsInteractiveTerminal()) {
    return RunPiped(last ? vk::PipeOutput::kLastScreen : vk::PipeOutput::kEveryScreen);
  }
  return RunInTerminal();
}
