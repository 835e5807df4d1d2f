#include "host/pipe/pipe_host.h"

#include "host/headless/snapshot.h"

namespace vk {

void PipeHost::Flush() {
  if (shown_ == nullptr) return;
  std::string screen = TextSnapshot(shown_->text);
  if (screen == written_) return;
  std::fwrite(screen.data(), 1, screen.size(), out_);
  std::fflush(out_);
  written_ = std::move(screen);
}

Key PipeHost::NextKey() {
  Flush();
  for (;;) {
    const int c = std::fgetc(in_);
    if (c == EOF) throw InputClosed{};
    // CR LF is one line end.
    const bool lf_after_cr = c == '\n' && after_cr_;
    after_cr_ = c == '\r';
    if (lf_after_cr) continue;
    if (c == '\n' || c == '\r') return keys::kEnter;
    return keys::Char(static_cast<std::uint8_t>(c));
  }
}

void PipeHost::SleepUntil(MonotonicTime deadline) {
  Flush();
  if (deadline > now_) now_ = deadline;
}

}  // namespace vk
