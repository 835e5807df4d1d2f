// SDL's video for the run, set up for a window that waits on the keyboard
// and shows a picture drawn by the program itself.
#pragma once

namespace vk {

class SdlSession {
 public:
  // Throws std::runtime_error when there is no display to show a window on.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace vk
