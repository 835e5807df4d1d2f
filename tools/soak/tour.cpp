#include "tour.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/key_script_text.h"
#include "frontends/headless/snapshot.h"
#include "resources.h"
#include "shell/program.h"

namespace vk::soak {
namespace {

// The screen mode of each run in turn, with its settings file: the colour
// mode of the data folder's own settings file half of the time, then the
// monochrome and the 30-row modes.
struct RunSettings {
  int mode;
  std::string_view file;
};
constexpr std::array<RunSettings, 4> kRunSettings = {{
    {9, "9,15,0,1,2,4\r\n"},
    {2, "2,1,0,1,1,1\r\n"},
    {9, "9,14,1,3,5,2\r\n"},
    {12, "12,15,0,1,2,4\r\n"},
}};

// A different date and time on each run's main menu.
LocalTime RunClock(long run) {
  auto part = [run](long base, long span, long step) {
    return static_cast<int>(base + (run * step) % span);
  };
  return LocalTime{part(1980, 60, 1), part(1, 12, 1), part(1, 28, 1),
                   part(0, 24, 1),    part(0, 60, 7), part(0, 60, 13)};
}

bool IsSettingsFile(std::string_view name) {
  constexpr std::string_view kName = "tscrset.chr";
  if (name.size() != kName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c =
        name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != kName[i]) return false;
  }
  return true;
}

// How much of a failing run's keys a report shows.
constexpr std::size_t kReportedKeys = 4000;

}  // namespace

// The headless host with the tour as its keyboard, and as the eye that
// looks at each pause.
class Tour::WatchedHost : public HeadlessHost {
 public:
  WatchedHost(Tour& tour, FileReader files, LocalTime clock)
      : HeadlessHost([this] { return tour_.NextKey(*shown()); }, std::move(files), clock),
        tour_(tour) {}

  void SleepUntil(MonotonicTime deadline) override {
    tour_.OnPause(*shown());
    HeadlessHost::SleepUntil(deadline);
  }

 private:
  Tour& tour_;
};

Tour::Tour(TourLimits limits, FileSource files, LookupWords words)
    : limits_(limits),
      files_(std::move(files)),
      generator_(limits.seed, std::move(words)),
      memory_interval_(std::clamp(limits.keys / 10, 10'000L, 100'000L)) {}

void Tour::Run() {
  start_ = std::chrono::steady_clock::now();
  stack_base_ = FrameAddress();
  while (keys_ < limits_.keys && !stopped_by_time_) RunOnce();
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Tour::RunOnce() {
  const RunSettings& settings = kRunSettings[static_cast<std::size_t>(runs_) % kRunSettings.size()];
  ++runs_;
  ++runs_by_mode_[settings.mode];
  run_keys_.clear();
  const LocalTime clock = RunClock(runs_);
  WatchedHost host(
      *this,
      [this, &settings](std::string_view name) {
        if (IsSettingsFile(name))
          return FileResult{FileResult::Status::kOk, std::string(settings.file)};
        return files_(name);
      },
      clock);
  Session session(host);
  watcher_.StartRun(settings.mode, clock);

  auto context = [&] {
    const std::size_t shown = std::min(run_keys_.size(), kReportedKeys);
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", clock.year, clock.month,
                  clock.day, clock.hour, clock.minute, clock.second);
    return "\nrun " + std::to_string(runs_) + " (settings \"" +
           std::string(settings.file.substr(0, settings.file.find('\r'))) + "\", clock \"" + when +
           "\"), key " + std::to_string(run_keys_.size()) + " of the run, " +
           std::to_string(keys_) +
           " of the soak; last screen known: " + watcher_.last_screen_name() +
           "\nreplay: vornekal-soak --seed " + std::to_string(limits_.seed) + " --keys " +
           std::to_string(keys_) + "\nthe screen:\n" +
           TextSnapshot(session.console.display().text) +
           (shown < run_keys_.size() ? "the run's last " : "the run's ") + std::to_string(shown) +
           " keys, as a key script:\n" +
           KeyScriptText(std::span<const Key>(run_keys_).last(shown)) + "\n";
  };
  try {
    const ProgramEnd program_end = RunProgram(session);
    const RunEnd end =
        watcher_.OnProgramEnd(program_end, session.console.display().text, host.bells());
    ++(end == RunEnd::kAtExitScreen ? exits_ : traps_);
  } catch (const HeadlessStop&) {
    // The budget ran out in the middle of this run.
  } catch (SoakFailure& failure) {
    failure.message += context();
    throw;
  } catch (const std::exception& e) {
    throw SoakFailure{std::string("the program threw: ") + e.what() + context()};
  }
}

std::optional<Key> Tour::NextKey(const Display& shown) {
  if (keys_ >= limits_.keys) return std::nullopt;
  if (std::chrono::steady_clock::now() - start_ >= std::chrono::duration<double>(limits_.seconds)) {
    stopped_by_time_ = true;
    return std::nullopt;
  }
  const std::size_t depth = stack_base_ - FrameAddress();
  deepest_stack_ = std::max(deepest_stack_, depth);
  if (depth > kStackDepthLimit) {
    throw SoakFailure{"the stack stands " + std::to_string(depth) + " bytes deep at a key wait"};
  }
  const WaitContext wait = watcher_.OnKeyWait(shown.text);
  CheckWaitDepth(wait, depth);
  const GeneratedKey key = generator_.Next(wait);
  watcher_.OnKeyChosen(wait, key);
  ++keys_;
  run_keys_.push_back(key.key);
  if (limits_.keep_keys) typed_keys_.push_back(key.key);
  if (keys_ % memory_interval_ == 0) SampleMemory();
  return key.key;
}

void Tour::CheckWaitDepth(const WaitContext& wait, std::size_t depth) {
  // The dispatch loop runs every screen from the same frame, so the main
  // menu always waits at the same depth, and any other screen at one depth
  // for each of its kinds of wait, give or take a helper.
  if (wait.kind == Kind::kMainMenu) {
    if (main_menu_stack_ == 0) main_menu_stack_ = depth;
    if (depth != main_menu_stack_) {
      throw SoakFailure{"the main menu waits " + std::to_string(depth) + " bytes deep, at first " +
                        std::to_string(main_menu_stack_) + ": something recurses"};
    }
    return;
  }
  const int how = wait.line_entry ? 0 : wait.repeat_prompt ? 1 : 2;
  std::vector<std::size_t>& depths = wait_depths_[{watcher_.last_screen(), how}];
  if (std::find(depths.begin(), depths.end(), depth) != depths.end()) return;
  depths.push_back(depth);
  if (depths.size() > kDepthsPerWait) {
    std::string seen;
    for (std::size_t d : depths) seen += " " + std::to_string(d);
    throw SoakFailure{"the " + watcher_.last_screen_name() + " waits at ever new depths (" + seen +
                      " bytes): something recurses"};
  }
}

void Tour::OnPause(const Display& shown) { watcher_.OnPause(shown.text); }

void Tour::SampleMemory() {
  memory_.push_back(MemorySample{keys_, ResidentBytes(), SanitizerHeapBytes()});
  const MemorySample& first = memory_.front();
  const MemorySample& now = memory_.back();
  // Under the sanitizers resident memory holds freed blocks in quarantine;
  // their allocator's own count is what the program keeps.
  const bool by_heap = now.sanitizer_heap_bytes.has_value();
  const std::size_t before = by_heap ? *first.sanitizer_heap_bytes : first.resident_bytes;
  const std::size_t after = by_heap ? *now.sanitizer_heap_bytes : now.resident_bytes;
  if (after > before + kMemoryGrowthLimit) {
    throw SoakFailure{std::string(by_heap ? "the heap" : "resident memory") + " grew from " +
                      std::to_string(before) + " to " + std::to_string(after) +
                      " bytes between key " + std::to_string(first.keys) + " and key " +
                      std::to_string(now.keys)};
  }
}

}  // namespace vk::soak
