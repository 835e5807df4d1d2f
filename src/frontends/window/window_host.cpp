#include "frontends/window/window_host.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "frontends/window/beeper.h"
#include "frontends/window/sdl_keys.h"
#include "frontends/window/sdl_session.h"
#include "frontends/window/window_destroyed.h"
#include "frontends/window/window_view.h"
#include "raster/render_display.h"
#include "raster_io/console_fonts.h"
#include "screen/screen_modes.h"
#include "system/system_host.h"

namespace vk {
namespace {

// The PC's cursor blinks every 16 frames of a 60 Hz screen.
constexpr MonotonicTime kBlinkHalfPeriod = std::chrono::milliseconds(267);
// The cell heights of every display mode the program may switch to.
std::set<int> CellHeights() {
  std::set<int> heights;
  for (const ScreenMode& m : ScreenModes()) heights.insert(m.cell_height);
  return heights;
}

// Fails at once, before the program runs, rather than at the first mode
// that lacks its font.
void RequireFonts(ConsoleFonts& fonts) {
  for (int height : CellHeights()) {
    if (fonts.ForHeight(height) != nullptr) continue;
    std::string names, dirs;
    for (const std::string& n : ConsoleFonts::FontNames(height)) names += " " + n;
    for (const auto& d : fonts.dirs()) dirs += " " + d.string();
    throw std::runtime_error("no console font of 8 x " + std::to_string(height) +
                             " pixels (looked for" + names + " in" + dirs +
                             "; on Debian they come with console-setup-linux)");
  }
}

class WindowHost : public SystemHost {
 public:
  WindowHost(WindowView& view, ConsoleFonts& fonts) : view_(view), fonts_(fonts) {
    SDL_StartTextInput();
  }

  // The display shown last stays alive while the host waits: the blinking
  // cursor draws it again.
  void Show(const Display& display) override {
    shown_ = &display;
    blink_start_ = Now();
    Draw(true);
  }

  Key NextKey() override {
    while (keys_.empty()) Pump(std::nullopt);
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
  }

  MonotonicTime Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }

  void SleepUntil(MonotonicTime deadline) override {
    while (Now() < deadline) Pump(deadline);
  }

  void Bell() override { beeper_.Beep(); }

 private:
  bool Blinking() const { return shown_ != nullptr && shown_->text.cursor_visible(); }
  bool CursorOn(MonotonicTime now) const {
    return (now - blink_start_) / kBlinkHalfPeriod % 2 == 0;
  }
  MonotonicTime NextToggle(MonotonicTime now) const {
    return blink_start_ + ((now - blink_start_) / kBlinkHalfPeriod + 1) * kBlinkHalfPeriod;
  }

  void Draw(bool cursor_on) {
    const CellFont* font = fonts_.ForHeight(shown_->surface.mode().cell_height);
    if (font == nullptr) throw std::runtime_error("no console font for this display mode");
    view_.Present(RenderDisplay(*shown_, *font, cursor_on));
    cursor_drawn_on_ = cursor_on;
  }

  // Sleeps until an event comes, `until` passes or the cursor is due to
  // blink, and handles what came. No event, no work: the wait costs nothing.
  void Pump(std::optional<MonotonicTime> until) {
    std::optional<MonotonicTime> wake = until;
    if (Blinking()) wake = std::min(wake.value_or(MonotonicTime::max()), NextToggle(Now()));
    SDL_Event event;
    if (WaitForEvent(event, wake)) {
      Handle(event);
      while (SDL_PollEvent(&event) != 0) Handle(event);
    }
    // Destroyed from outside: the window was unmapped first, so the wait
    // has come back, and the run ends as the close button ends it.
    if (WindowDestroyed()) throw InputClosed{};
    const bool on = CursorOn(Now());
    if (Blinking() && on != cursor_drawn_on_) Draw(on);
  }

  // False when `wake` came first.
  bool WaitForEvent(SDL_Event& event, std::optional<MonotonicTime> wake) {
    if (!wake) {
      // Only an error ends a wait for ever: the display is gone.
      if (SDL_WaitEvent(&event) == 0) throw InputClosed{};
      return true;
    }
    // Rounded up, so that the wait never wakes just before its time and
    // spins.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*wake - Now()).count();
    return SDL_WaitEventTimeout(&event,
                                static_cast<int>(std::clamp<decltype(ms)>(ms, 0, INT_MAX))) != 0;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw InputClosed{};
      case SDL_KEYDOWN:
        if (IsInterrupt(event.key)) throw InputClosed{};
        if (const std::optional<Key> k = KeyFromPress(event.key)) keys_.push_back(*k);
        break;
      case SDL_TEXTINPUT:
        for (Key k : KeysFromText(event.text.text)) keys_.push_back(k);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          view_.Refresh();
        }
        break;
      default:
        break;
    }
  }

  WindowView& view_;
  ConsoleFonts& fonts_;
  Beeper beeper_;
  std::deque<Key> keys_;
  const Display* shown_ = nullptr;
  MonotonicTime blink_start_{};
  bool cursor_drawn_on_ = true;
};

[[noreturn]] void EndAsInterrupted() {
  std::fflush(nullptr);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  std::_Exit(128 + SIGINT);  // not reached
}

}  // namespace

int RunInWindow(const std::function<int(Host&)>& program) {
  ConsoleFonts fonts;
  RequireFonts(fonts);
  bool closed = false;
  int status = 0;
  {
    SdlSession sdl;
    WindowView view;
    WindowHost host(view, fonts);
    try {
      status = program(host);
    } catch (const InputClosed&) {
      closed = true;
    }
  }
  if (closed) EndAsInterrupted();
  return status;
}

}  // namespace vk
