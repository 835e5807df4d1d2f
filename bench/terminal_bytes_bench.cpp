// What the terminal is sent: a whole menu after a clear, and one echoed
// keystroke at the menu's prompt. The byte counts are the figures that
// matter; the times are for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "console/session.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "host/terminal/terminal_renderer.h"
#include "shell/program.h"

namespace {

// The display of a run stopped at its n-th wait.
std::unique_ptr<vk::Session> DisplayAt(std::string_view keys, int wait,
                                       std::unique_ptr<vk::HeadlessHost>& host) {
  host = std::make_unique<vk::HeadlessHost>(vk::ParseKeyScript(keys), [](std::string_view) {
    return vk::FileResult{vk::FileResult::Status::kOk, "9,15,0,1,2,4\r\n"};
  });
  host->StopAtWait(wait);
  auto session = std::make_unique<vk::Session>(*host);
  try {
    vk::RunProgram(*session);
  } catch (const vk::HeadlessStop&) {
  }
  return session;
}

constexpr vk::TerminalSize kSize{80, 25};

void BM_WholeMenu(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> host;
  auto menu = DisplayAt("", 2, host);
  std::size_t bytes = 0;
  for (auto _ : state) {
    vk::TerminalRenderer renderer;
    bytes = renderer.Render(menu->console.display(), kSize).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WholeMenu);

void BM_KeystrokeAtPrompt(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> host;
  auto menu = DisplayAt("", 2, host);  // the menu, waiting at its prompt
  vk::TextScreen& text = menu->console.display().text;
  vk::TerminalRenderer renderer;
  renderer.Render(menu->console.display(), kSize);
  std::size_t bytes = 0;
  std::uint8_t digit = '0';
  for (auto _ : state) {
    // One digit echoed at column 57 and the cursor one column on, as the
    // line editor leaves them.
    digit = static_cast<std::uint8_t>(digit == '9' ? '0' : digit + 1);
    text.Set(23, 57, vk::Cell{digit, 15, true});
    text.MoveCursor(23, 58);
    bytes = renderer.Render(menu->console.display(), kSize).size();
    text.MoveCursor(23, 57);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_KeystrokeAtPrompt);

}  // namespace
