#include "frontends/web/web_host.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "frontends/headless/key_script_text.h"
#include "frontends/headless/snapshot.h"
#include "host/cp437.h"
#include "raster/render_display.h"
#include "system/local_clock.h"

namespace vk {
namespace {

// The page's side (web/calculator/page.js): keys typed but not yet read, the canvas,
// the blinking cursor and the state that tests read.

// A key as the page queues it: a Unicode character, or a PC key with its
// code and scan code from kPcKey up; -1 when none is queued.
constexpr int kPcKey = 0x110000;
EM_JS(int, vk_page_take_key, (), { return vkPage.takeKey(); });
// Resolves at the next keydown (or character typed on a touch keyboard).
EM_ASYNC_JS(void, vk_page_key_arrival, (), { await vkPage.keyArrival(); });
EM_ASYNC_JS(void, vk_page_sleep, (double ms), { await vkPage.sleep(ms); });
// Lets the browser run what waits (input, a frame) and comes back at once.
EM_ASYNC_JS(void, vk_page_yield, (), { await vkPage.yieldThread(); });

// The longest the program keeps the thread between two waits: a phone's
// slower processor makes it several times longer, and a task of 50 ms
// there already delays what the user does.
constexpr MonotonicTime kLongestTurn = std::chrono::milliseconds(8);

// 0 for a key wait, 1 for a pause; `text` is the text screen's lines.
EM_JS(void, vk_page_wait_begins, (int pause, const char* text),
      { vkPage.waitBegins(pause, UTF8ToString(text)); });
// A key the program read, in the key-script notation of ?keys=.
EM_JS(void, vk_page_key_read, (const char* script), { vkPage.keyRead(UTF8ToString(script)); });
EM_JS(void, vk_page_bell, (), { vkPage.bell(); });
// Puts `rgba` at (x, y) on a canvas of width by height (nothing when w is
// 0), and blinks the cursor's rectangle by laying `cursor_off`, the same
// cells without the cursor, over it every other half period (no blinking
// when cursor_width is 0).
// clang-format off
EM_JS(void, vk_page_paint,
      (int width, int height, int x, int y, int w, int h, const std::uint8_t* rgba,
       int cursor_x, int cursor_y, int cursor_width, int cursor_height,
       const std::uint8_t* cursor_off), {
  vkPage.paint(width, height, x, y, w, h, rgba, cursor_x, cursor_y, cursor_width, cursor_height,
               cursor_off);
});
// clang-format on

// Part of a picture as the canvas takes it: four bytes a pixel, opaque.
// Written by index into a buffer of its full size: a picture is a quarter
// of a million pixels, and an append a pixel costs a copy call each.
std::vector<std::uint8_t> Rgba(const RgbImage& picture, const PixelRect& part) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(part.width) *
                                static_cast<std::size_t>(part.height) * 4);
  if (out.empty()) return out;
  std::uint8_t* to = out.data();
  for (int y = part.y; y < part.y + part.height; ++y) {
    const std::uint8_t* from = &picture.bytes[picture.Offset(part.x, y)];
    for (int x = 0; x < part.width; ++x, from += 3, to += 4) {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = 255;
    }
  }
  return out;
}

}  // namespace

WebHost::WebHost(WebOptions options, FileLocator files, ConsoleFonts& fonts)
    : options_(std::move(options)), files_(std::move(files)), fonts_(fonts), resumed_(Now()) {}

void WebHost::YieldIfLong() {
  if (Now() - resumed_ < kLongestTurn) return;
  vk_page_yield();
  Resumed();
}

void WebHost::Show(const Display& display) {
  // Drawing a picture and putting it on the canvas are the longest steps
  // of a new screen: each may start a turn of its own.
  YieldIfLong();
  const CellFont* font = fonts_.ForHeight(display.surface.mode().cell_height);
  if (font == nullptr) throw std::runtime_error("no console font for this display mode");
  RgbImage picture = RenderDisplay(display, *font, true);

  // The cursor's rectangle is where the pictures with and without it
  // differ; the page blinks it on its own, so that a wait wakes nothing here.
  std::optional<PixelRect> cursor;
  std::vector<std::uint8_t> cursor_off;
  if (!options_.steady && display.text.cursor_visible()) {
    const RgbImage without = RenderDisplay(display, *font, false);
    cursor = ChangedArea(picture, without);
    if (cursor) cursor_off = Rgba(without, *cursor);
  }

  // The canvas holds what was shown last, cursor drawn: only what changed
  // is painted. The page is told even when nothing did, since the blink
  // starts again at every picture.
  std::optional<PixelRect> part;
  if (picture.width != shown_.width || picture.height != shown_.height) {
    part = PixelRect{0, 0, picture.width, picture.height};
  } else {
    part = ChangedArea(shown_, picture);
  }
  const PixelRect paint = part.value_or(PixelRect{});
  const std::vector<std::uint8_t> rgba = Rgba(picture, paint);
  const PixelRect blink = cursor.value_or(PixelRect{});
  YieldIfLong();
  vk_page_paint(picture.width, picture.height, paint.x, paint.y, paint.width, paint.height,
                rgba.data(), blink.x, blink.y, blink.width, blink.height, cursor_off.data());
  if (part) shown_ = std::move(picture);
  if (display.text.revision() != text_revision_) {
    text_ = TextSnapshot(display.text);
    text_revision_ = display.text.revision();
  }
}

Key WebHost::NextKey() {
  vk_page_wait_begins(0, text_.c_str());
  for (;;) {
    const int k = vk_page_take_key();
    std::optional<Key> key;
    if (k < 0) {
      vk_page_key_arrival();
      Resumed();
    } else if (k >= kPcKey) {
      key = Key{static_cast<std::uint8_t>((k - kPcKey) >> 8),
                static_cast<std::uint8_t>((k - kPcKey) & 0xFF)};
    } else if (const std::optional<std::uint8_t> code = UnicodeToCp437(static_cast<char32_t>(k))) {
      key = keys::Char(*code);
    }
    // A character code page 437 cannot show is not a key of the PC.
    if (key) {
      vk_page_key_read(KeyScriptText(std::span<const Key>(&*key, 1)).c_str());
      return *key;
    }
  }
}

MonotonicTime WebHost::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

void WebHost::SleepUntil(MonotonicTime deadline) {
  vk_page_wait_begins(1, "");
  for (MonotonicTime now = Now(); now < deadline; now = Now()) {
    // Rounded up, so that the timer never fires just before its time.
    vk_page_sleep(std::ceil(std::chrono::duration<double, std::milli>(deadline - now).count()));
    Resumed();
  }
}

LocalTime WebHost::Clock() { return options_.clock ? *options_.clock : CurrentLocalTime(); }

void WebHost::Bell() { vk_page_bell(); }

}  // namespace vk
