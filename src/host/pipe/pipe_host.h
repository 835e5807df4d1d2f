// Plain-pipe mode: keys from standard input, each byte a key and a line end
// Enter; the text screen written to standard output, 80 columns a line,
// whenever the program waits and the screen has changed. Pauses pass at
// once, since nobody is watching the screen. The end of input ends the run.
#pragma once

#include <cstdio>
#include <string>

#include "host/system_host.h"

namespace vk {

class PipeHost : public SystemHost {
 public:
  PipeHost(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

  void Show(const Display& display) override { shown_ = &display; }
  Key NextKey() override;
  MonotonicTime Now() override { return now_; }
  void SleepUntil(MonotonicTime deadline) override;
  void Bell() override {}

  // Writes the screen once more if it changed since it was last written.
  void Flush();

 private:
  std::FILE* in_;
  std::FILE* out_;
  const Display* shown_ = nullptr;
  std::string written_;
  MonotonicTime now_{};
  bool after_cr_ = false;
};

}  // namespace vk
