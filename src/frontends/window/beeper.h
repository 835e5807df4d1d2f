// The console bell as the PC speaker sounded it: a square wave of 800 Hz
// for a quarter of a second. Silent where there is no sound device; the
// sound plays on while the program goes on.
#pragma once

#include <SDL.h>

namespace vk {

class Beeper {
 public:
  Beeper() = default;
  ~Beeper();
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;

  void Beep();

 private:
  // The sound device is opened at the first beep; a failure is not tried
  // again.
  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_hz_ = 0;
};

}  // namespace vk
