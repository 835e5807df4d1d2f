// vornekal-snap: runs the calculator headless with scripted keys on a
// virtual clock, and writes what the screen shows at the wait asked for.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/session.h"
#include "host/clock_text.h"
#include "host/file_locator.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "host/headless/snapshot.h"
#include "host/local_clock.h"
#include "shell/program.h"

namespace {

constexpr const char* kUsage =
    "usage: vornekal-snap [--dir DIR] [--keys KEYS] [--wait N] "
    "[--clock \"YYYY-MM-DD HH:MM:SS\"] [--text FILE] [--ppm FILE] [--png FILE]\n";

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
      std::exit(0);
    }
    if (arg == "--version") {
      std::printf("vornekal-snap %s\n", VORNEKAL_VERSION);
      std::exit(0);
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
    outcome = "ended " + std::to_string(vk::RunProgram(session).exit_status);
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
  return 0;
}
