// The calculator in a browser page: web/page.js starts a run with the
// page's options and starts another when the user asks for it.
#include <emscripten.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/clock_text.h"
#include "host/web/web_host.h"
#include "shell/program.h"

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

}  // namespace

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
