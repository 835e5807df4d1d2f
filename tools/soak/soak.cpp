// vornekal-soak: types a million random keys or so through the whole menu
// tree of the real program on the headless host, restarting it on a fresh
// session whenever it ends, and fails on a crash, a screen whose texts are
// not in place, a choice that leads astray, a screen never reached, or a
// stack or memory that grows. Exits 0 on success, 1 on a fault, 2 on bad
// options.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "frontends/headless/key_script_text.h"
#include "system/file_locator.h"
#include "tour.h"

namespace {

using vk::soak::Screens;

constexpr const char* kUsage =
    "usage: vornekal-soak [--seed N] [--keys N] [--seconds S] [--print-keys]\n"
    "  --seed N      the generator's seed (default: a random one, printed)\n"
    "  --keys N      stop after N keys (default 1000000)\n"
    "  --seconds S   stop after S seconds, whichever comes first (default 240)\n"
    "  --print-keys  print only the keys typed, as a key script, and no summary\n";

[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "vornekal-soak: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

vk::soak::TourLimits ParseOptions(int argc, char** argv) {
  vk::soak::TourLimits limits;
  limits.seed = std::random_device{}() & 0xffffffffu;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (arg == "--print-keys") {
      limits.keep_keys = true;
      continue;
    }
    if (i + 1 >= argc) Usage("missing value for " + std::string(arg));
    const char* value = argv[++i];
    char* end = nullptr;
    if (arg == "--seed") {
      limits.seed = std::strtoull(value, &end, 10);
    } else if (arg == "--keys") {
      limits.keys = std::strtol(value, &end, 10);
      if (limits.keys < 1) Usage("--keys takes a whole number from 1");
    } else if (arg == "--seconds") {
      limits.seconds = std::strtod(value, &end);
      if (!(limits.seconds > 0)) Usage("--seconds takes a number above 0");
    } else {
      Usage("unknown option " + std::string(arg));
    }
    if (end == value || *end != '\0') Usage("bad value for " + std::string(arg));
  }
  return limits;
}

// The data folder's files, each read once: a look-up opens its file anew on
// every pass, and the soak has no wish to time the disk.
vk::soak::FileSource CachedDataFiles() {
  auto locator = std::make_shared<vk::FileLocator>(std::vector{vk::DataFolder()});
  auto cache = std::make_shared<std::map<std::string, vk::FileResult>>();
  return [locator, cache](std::string_view name) {
    auto it = cache->find(std::string(name));
    if (it == cache->end()) it = cache->emplace(std::string(name), locator->Read(name)).first;
    return it->second;
  };
}

std::string Megabytes(std::size_t bytes) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return buffer;
}

void PrintSummary(const vk::soak::Tour& tour) {
  const vk::soak::Watcher& watcher = tour.watcher();
  std::printf("keys     %ld in %.1f s (%.0f keys/s)%s\n", tour.keys(), tour.seconds(),
              static_cast<double>(tour.keys()) / tour.seconds(),
              tour.stopped_by_time() ? ", stopped by the time limit" : "");
  std::printf("runs     %ld:", tour.runs());
  for (const auto& [mode, runs] : tour.runs_by_mode()) std::printf(" mode %d %ld,", mode, runs);
  std::printf(" ended at the exit screen %ld, in the error trap %ld, cut short %ld\n", tour.exits(),
              tour.traps(), tour.runs() - tour.exits() - tour.traps());
  std::printf("traps   ");
  for (const auto& [message, n] : watcher.traps_by_message())
    std::printf(" %s %ld,", message.c_str(), n);
  std::printf("\ntrapped after");
  for (const auto& [screen, n] : watcher.traps_by_screen())
    std::printf(" %s %ld,", screen.c_str(), n);
  std::printf(
      "\nstack    deepest %zu bytes at a key wait (limit %zu); the main menu always at %zu\n",
      tour.deepest_stack_bytes(), vk::soak::kStackDepthLimit, tour.main_menu_stack_bytes());
  if (!tour.memory().empty()) {
    // The first sample, after the warm-up, the highest and the last.
    const std::vector<vk::soak::MemorySample>& samples = tour.memory();
    const auto highest = std::max_element(
        samples.begin(), samples.end(),
        [](const auto& a, const auto& b) { return a.resident_bytes < b.resident_bytes; });
    std::printf("memory  ");
    for (const vk::soak::MemorySample* m : {&samples.front(), &*highest, &samples.back()}) {
      std::printf(" %s at key %ld", Megabytes(m->resident_bytes).c_str(), m->keys);
      if (m->sanitizer_heap_bytes) {
        std::printf(" (heap %s)", Megabytes(*m->sanitizer_heap_bytes).c_str());
      }
      std::printf(",");
    }
    std::printf(" growth limit %s\n", Megabytes(vk::soak::kMemoryGrowthLimit).c_str());
  }
  std::printf("scrolled %ld waits on screens scrolled by refused or long entries\n",
              watcher.scrolled_waits());
  std::printf("screens  visits, results (repeat prompts reached), name:\n");
  for (std::size_t i = 0; i < Screens().size(); ++i) {
    const vk::soak::KnownScreen& known = Screens()[i];
    std::printf("  %8ld %8ld  %s", watcher.visits()[i], watcher.results()[i],
                std::string(known.name).c_str());
    if (known.main_entry > 0) {
      std::printf("%*s(main-menu entry %d)", static_cast<int>(27 - known.name.size()), "",
                  known.main_entry);
    }
    std::printf("\n");
  }
  std::printf("  %8ld           mutual inductance: the coefficient's range message\n",
              watcher.coefficient_warnings());
}

// Every screen must have been reached, and every screen that ends in the
// repeat prompt must have got there.
int CheckCoverage(const vk::soak::Watcher& watcher) {
  int unreached = 0;
  for (std::size_t i = 0; i < Screens().size(); ++i) {
    const std::string name(Screens()[i].name);
    if (watcher.visits()[i] == 0) {
      std::printf("FAIL: the %s was never reached\n", name.c_str());
      ++unreached;
    } else if (EndsInRepeatPrompt(Screens()[i].kind) && watcher.results()[i] == 0) {
      std::printf("FAIL: the %s never got to its repeat prompt\n", name.c_str());
      ++unreached;
    }
  }
  if (watcher.coefficient_warnings() == 0) {
    std::printf("FAIL: the mutual-inductance range message never came\n");
    ++unreached;
  }
  return unreached;
}

}  // namespace

int main(int argc, char** argv) {
  const vk::soak::TourLimits limits = ParseOptions(argc, argv);
  if (!limits.keep_keys) {
    std::printf("vornekal-soak: seed %llu, up to %ld keys or %g seconds\n",
                static_cast<unsigned long long>(limits.seed), limits.keys, limits.seconds);
    std::fflush(stdout);
  }
  for (const vk::soak::KnownScreen& known : Screens()) {
    std::vector<std::string_view> targets = known.entries;
    if (!known.after_repeat.empty()) targets.push_back(known.after_repeat);
    for (std::string_view target : targets) {
      if (vk::soak::ScreenIndex(target) < 0) {
        std::fprintf(stderr, "vornekal-soak: the %s leads to an unknown screen\n",
                     std::string(known.name).c_str());
        return 1;
      }
    }
  }
  const vk::soak::FileSource files = CachedDataFiles();
  std::unique_ptr<vk::soak::Tour> tour;
  try {
    tour = std::make_unique<vk::soak::Tour>(limits, files, vk::soak::ReadLookupWords(files));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornekal-soak: %s\n", e.what());
    return 1;
  }
  try {
    tour->Run();
  } catch (const vk::soak::SoakFailure& failure) {
    std::fflush(stdout);
    std::fprintf(stderr, "vornekal-soak: FAIL: %s", failure.message.c_str());
    return 1;
  }
  if (limits.keep_keys) {
    // What a seed names, to compare between builds (the summary's times,
    // memory and stack differ from one machine to the next): a line of the
    // script for each Enter, so that a difference shows where it starts.
    const std::vector<vk::Key>& keys = tour->typed_keys();
    std::size_t start = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != vk::keys::kEnter && i + 1 < keys.size()) continue;
      const std::span<const vk::Key> line(keys.data() + start, i + 1 - start);
      std::printf("%s\n", vk::KeyScriptText(line).c_str());
      start = i + 1;
    }
    return 0;
  }
  PrintSummary(*tour);
  if (CheckCoverage(tour->watcher()) > 0) {
    std::printf("vornekal-soak: FAIL (seed %llu)\n", static_cast<unsigned long long>(limits.seed));
    return 1;
  }
  std::printf("vornekal-soak: PASS (seed %llu)\n", static_cast<unsigned long long>(limits.seed));
  return 0;
}
