#include "frontends/headless/headless_host.h"

#include <utility>

namespace vk {

HeadlessHost::HeadlessHost(std::vector<Key> keys, FileReader files, LocalTime clock)
    : keys_(keys.begin(), keys.end()), files_(std::move(files)), clock_(clock) {}

HeadlessHost::HeadlessHost(KeySupplier supplier, FileReader files, LocalTime clock)
    : supplier_(std::move(supplier)), files_(std::move(files)), clock_(clock) {}

void HeadlessHost::CountWait(HeadlessStop::Wait wait) {
  ++waits_;
  if (stop_at_ && waits_ >= *stop_at_) throw HeadlessStop{wait};
}

Key HeadlessHost::NextKey() {
  CountWait(HeadlessStop::Wait::kKey);
  if (keys_.empty() && supplier_) {
    if (const std::optional<Key> key = supplier_()) return *key;
  }
  if (keys_.empty()) throw HeadlessStop{HeadlessStop::Wait::kKey};
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void HeadlessHost::SleepUntil(MonotonicTime deadline) {
  CountWait(HeadlessStop::Wait::kPause);
  ++pauses_;
  // The virtual clock jumps; the wall clock the menu shows stays where it
  // was set, so a run's screens do not depend on how many pauses it saw.
  if (deadline > now_) now_ = deadline;
}

}  // namespace vk
