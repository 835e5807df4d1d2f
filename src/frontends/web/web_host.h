// The browser front end: the picture goes to the page's canvas, keys come
// from the page's key events, and every wait gives the browser its thread
// back (the program is suspended at a key wait or a pause and resumed by a
// keydown or a timer), so that a wait costs nothing. At every key wait the
// page gets the text screen, for its text layer, and each key read, for its
// link to the screen. Work between two waits that runs long (the start, a
// whole new screen) hands the thread back now and then too, so that the
// page never stops answering for long.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/host.h"
#include "raster/changed_area.h"
#include "raster/rgb_image.h"
#include "raster_io/console_fonts.h"
#include "system/file_locator.h"

namespace vk {

struct WebOptions {
  // The clock stands still here, as vornekal-snap --clock makes it.
  std::optional<LocalTime> clock;
  // No blinking: the cursor stays drawn, as vornekal-snap --png draws it.
  bool steady = false;
};

class WebHost : public Host {
 public:
  WebHost(WebOptions options, FileLocator files, ConsoleFonts& fonts);

  void Show(const Display& display) override;
  Key NextKey() override;
  MonotonicTime Now() override;
  void SleepUntil(MonotonicTime deadline) override;
  LocalTime Clock() override;
  OpenedFile OpenFile(std::string_view name) override { return files_.Open(name); }
  void Bell() override;

 private:
  // Gives the browser its thread for a moment when the program has held
  // it for kLongestTurn since it last had it back.
  void YieldIfLong();
  void Resumed() { resumed_ = Now(); }

  WebOptions options_;
  FileLocator files_;
  ConsoleFonts& fonts_;
  // What the canvas holds: the picture last shown, with the cursor drawn.
  RgbImage shown_;
  // The text screen last shown, as vornekal-snap --text writes it, which
  // the page lays over the canvas at every key wait; remade only when the
  // text changed.
  std::string text_;
  std::uint64_t text_revision_ = ~std::uint64_t{0};
  // When the program last came back from the browser.
  MonotonicTime resumed_;
};

}  // namespace vk
