// vornekal-snap: runs the calculator headless with scripted keys on a
// virtual clock, and writes what the screen shows at the wait asked for.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/key_script.h"
#include "frontends/headless/snapshot.h"
#include "shell/program.h"
#include "system/clock_text.h"
#include "system/file_locator.h"
#include "system/local_clock.h"
#include "system/standard_streams.h"

namespace {

constexpr const char* kUsage =
    "usage: vornekal-snap [--dir DIR] [--keys KEYS] [--wait N] "
    "[--clock \"YYYY-MM-DD HH:MM:SS\"] [--text FILE] [--ppm FILE] [--png FILE]\n";

// After the usage: what each option and the key notation mean.
constexpr const char* kHelp =
    "Runs the vornekal calculator headless: types KEYS on a virtual clock that\n"
    "stands still, stops, writes the screen to the files asked for and prints\n"
    "'waiting key', 'waiting pause' or 'ended STATUS'.\n"
    "\n"
    "  --dir DIR     look for the settings and data files in DIR first\n"
    "                (default: the current directory), then in the data folder\n"
    "  --keys KEYS   the keys to type, in order (see below)\n"
    "  --wait N      stop at the N-th wait (for a key or a pause), from 1;\n"
    "                without it, at the first key wait once the keys are used up,\n"
    "                or when the program ends\n"
    "  --clock T     the local time the menu shows, \"YYYY-MM-DD HH:MM:SS\"\n"
    "                (default: the time at start)\n"
    "  --text FILE   write the text screen: 80 characters a row, in UTF-8\n"
    "  --ppm FILE    write the graphics surface as a binary PPM image\n"
    "  --png FILE    write the whole picture, text and graphics, as a PNG image\n"
    "                (needs the console fonts; Debian: console-setup-linux)\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Keys: plain characters stand for themselves (UTF-8 ones for their\n"
    "code-page-437 keys); \\r or \\n is Enter, \\e Escape, \\b Backspace, \\t Tab,\n"
    "\\\\ a backslash, \\xHH the key of code-page-437 code HH, and \\{left},\n"
    "\\{right}, \\{up}, \\{down}, \\{home}, \\{end}, \\{del}, \\{f1} to \\{f12} the\n"
    "keys of those names. In a shell, quote KEYS with single quotes.\n"
    "\n"
    "When the error trap ends the run, the line 'vornekal: MESSAGE (error N)'\n"
    "goes to standard error, as in every front end; the status stays 0.\n";

struct Options {
  std::string dir = ".";
  std::string keys;
  std::optional<int> wait;
  std::optional<vk::LocalTime> clock;
  std::string text_file, ppm_file, png_file;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "vornekal-snap: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      std::exit(vk::CloseStandardOutput("vornekal-snap", 0));
    }
    if (arg == "--version") {
      std::printf("vornekal-snap %s\n", VORNEKAL_VERSION);
      std::exit(vk::CloseStandardOutput("vornekal-snap", 0));
    }
    constexpr std::string_view kWithValue[] = {"--dir",  "--keys", "--wait", "--clock",
                                               "--text", "--ppm",  "--png"};
    if (std::find(std::begin(kWithValue), std::end(kWithValue), arg) == std::end(kWithValue)) {
      Usage("unknown option " + std::string(arg));
    }
    if (i + 1 >= argc) Usage("missing value for " + std::string(arg));
    const std::string value = argv[++i];
    if (arg == "--dir") {
      o.dir = value;
    } else if (arg == "--keys") {
      o.keys = value;
    } else if (arg == "--wait") {
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (end == value.c_str() || *end != '\0' || n < 1 || n > 100000000) {
        Usage("--wait takes a whole number from 1");
      }
      o.wait = static_cast<int>(n);
    } else if (arg == "--clock") {
      o.clock = vk::ParseClock(value, ' ');
      if (!o.clock) Usage("--clock takes \"YYYY-MM-DD HH:MM:SS\"");
    } else if (arg == "--text") {
      o.text_file = value;
    } else if (arg == "--ppm") {
      o.ppm_file = value;
    } else if (arg == "--png") {
      o.png_file = value;
    } else {
      Usage("unknown option " + std::string(arg));
    }
  }
  return o;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
      std::fclose(f) != 0) {
    std::fprintf(stderr, "vornekal-snap: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ParseOptions(argc, argv);
  std::vector<vk::Key> keys;
  try {
    keys = vk::ParseKeyScript(o.keys);
  } catch (const std::invalid_argument& e) {
    Usage(std::string("--keys: ") + e.what());
  }
  const vk::FileLocator files(o.dir);
  vk::HeadlessHost host(
      std::move(keys), [&files](std::string_view name) { return files.Open(name); },
      o.clock ? *o.clock : vk::CurrentLocalTime());
  if (o.wait) host.StopAtWait(*o.wait);

  vk::Session session(host);
  std::string outcome;
  try {
    const vk::ProgramEnd end = vk::RunProgram(session);
    // The trap's line as the other front ends write it; the status stays
    // the program's own, as there.
    vk::ReportTrap(vk::TrapSummary(end));
    outcome = "ended " + std::to_string(end.exit_status);
  } catch (const vk::HeadlessStop& stop) {
    outcome = stop.wait == vk::HeadlessStop::Wait::kKey ? "waiting key" : "waiting pause";
  }
  const vk::Display& display = session.console.display();
  if (!o.text_file.empty()) WriteFile(o.text_file, vk::TextSnapshot(display.text));
  if (!o.ppm_file.empty()) WriteFile(o.ppm_file, vk::PpmSnapshot(display.surface));
  if (!o.png_file.empty()) {
    const std::optional<std::string> png = vk::PngSnapshot(display);
    if (!png) {
      std::fprintf(stderr,
                   "vornekal-snap: --png needs the console fonts (Debian: console-setup-linux)\n");
      return 1;
    }
    WriteFile(o.png_file, *png);
  }
  std::printf("%s\n", outcome.c_str());
  return vk::CloseStandardOutput("vornekal-snap", 0);
}
