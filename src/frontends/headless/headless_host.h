// A host without a screen or keyboard: keys come from a script or from a
// supplier, the clock is virtual (a pause passes at once) and the display is
// read by the caller. The run stops, by throwing HeadlessStop, at the wait
// the caller asked for or at the first key wait once the keys are used up.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace vk {

struct HeadlessStop {
  enum class Wait { kKey, kPause };
  Wait wait;
};

class HeadlessHost : public Host {
 public:
  // Opens a file by name; a function that returns FileResults (files held
  // in memory) serves as well.
  using FileReader = std::function<OpenedFile(std::string_view)>;
  // Asked for each key; no key ends the keys, as the end of a script does.
  // It may look at shown(), the display the program waits on.
  using KeySupplier = std::function<std::optional<Key>()>;

  HeadlessHost(std::vector<Key> keys, FileReader files, LocalTime clock = {});
  HeadlessHost(KeySupplier supplier, FileReader files, LocalTime clock = {});

  // Stop at the n-th wait (a key wait or a pause), counted from 1.
  void StopAtWait(int n) { stop_at_ = n; }

  void Show(const Display& display) override { shown_ = &display; }
  Key NextKey() override;
  MonotonicTime Now() override { return now_; }
  void SleepUntil(MonotonicTime deadline) override;
  LocalTime Clock() override { return clock_; }
  OpenedFile OpenFile(std::string_view name) override { return files_(name); }
  void Bell() override { ++bells_; }

  int waits() const { return waits_; }
  int pauses() const { return pauses_; }
  int bells() const { return bells_; }
  // The display as last shown, or null before the first wait.
  const Display* shown() const { return shown_; }

 private:
  void CountWait(HeadlessStop::Wait wait);

  std::deque<Key> keys_;
  KeySupplier supplier_;
  FileReader files_;
  LocalTime clock_;
  MonotonicTime now_{};
  std::optional<int> stop_at_;
  int waits_ = 0;
  int pauses_ = 0;
  int bells_ = 0;
  const Display* shown_ = nullptr;
};

}  // namespace vk
