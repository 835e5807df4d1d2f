// The calculator in a browser page: web/calculator/page.js starts a run with the
// page's options and starts another when the user asks for it. The page's
// ?keys= and ?clock= are read here, as vornekal-snap reads its --keys and
// --clock.
#include <emscripten.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/web/web_host.h"
#include "shell/program.h"
#include "system/clock_text.h"

namespace {

// The bundle's folders: the page writes a settings file given in its
// address into the first, which is looked in before the shipped data.
constexpr const char* kSettingsDir = "/settings";
constexpr const char* kDataDir = "/data";
constexpr const char* kFontDir = "/fonts";

// How the run ended, for the line under the canvas: 0 the exit screen, 1
// the error trap (with its code and what it showed), 2 a failure of the page.
EM_JS(void, vk_page_ended, (int how, int code, const char* message),
      { vkPage.ended(how, code, UTF8ToString(message)); });
// A key for the next run, as a PC key's code and scan code.
EM_JS(void, vk_page_queue_key, (int code, int scan), { vkPage.push(vkPage.pcKey(code, scan)); });

// The most keys ?keys= replays: a long calculation's worth many times over,
// and no more than a page should type at its start.
constexpr std::size_t kMostScriptKeys = 2000;

}  // namespace

// Queues the keys of `script` (?keys=, in vornekal-snap's notation) for the
// next run; what refused it when it cannot be read or is too long, else an
// empty text. Nothing is queued from a script refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vk_queue_script(const char* script) {
  static std::string refusal;
  refusal.clear();
  try {
    const std::vector<vk::Key> keys = vk::ParseKeyScript(script);
    if (keys.size() > kMostScriptKeys) {
      refusal = std::to_string(keys.size()) + " keys, more than the " +
                std::to_string(kMostScriptKeys) + " a link may type";
    } else {
      for (const vk::Key key : keys) vk_page_queue_key(key.code, key.scan);
    }
  } catch (const std::invalid_argument& e) {
    refusal = e.what();
  }
  return refusal.c_str();
}

// 1 when `clock` is a clock vk_run takes (as vornekal-snap --clock does).
extern "C" EMSCRIPTEN_KEEPALIVE int vk_clock_valid(const char* clock) {
  return vk::ParseClock(clock, 'T') ? 1 : 0;
}

// `clock` is "YYYY-MM-DDTHH:MM:SS" or empty for the browser's local time.
extern "C" EMSCRIPTEN_KEEPALIVE void vk_run(const char* clock, int steady) {
  // Loaded once for every run of the page.
  static vk::ConsoleFonts fonts(std::vector<std::filesystem::path>{kFontDir});
  vk::WebOptions options;
  options.clock = vk::ParseClock(clock, 'T');
  options.steady = steady != 0;
  try {
    vk::WebHost host(options,
                     vk::FileLocator(std::vector<std::filesystem::path>{kSettingsDir, kDataDir}),
                     fonts);
    const vk::ProgramEnd end = vk::RunProgram(host);
    if (end.kind == vk::ProgramEnd::Kind::kErrorTrap) {
      vk_page_ended(1, end.error_code, vk::TrapSummary(end).c_str());
    } else {
      vk_page_ended(0, 0, "");
    }
  } catch (const std::exception& e) {
    vk_page_ended(2, 0, e.what());
  }
}
