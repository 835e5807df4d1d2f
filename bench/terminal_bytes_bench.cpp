// What the terminal is sent: a whole menu after a clear, the change from the
// menu to a calculation screen, and one echoed keystroke at the menu's
// prompt, each with a "bytes" counter beside a "least" counter (a clear, the
// glyphs, their colour changes and the cursor moves between them; for a key,
// its glyph); and the braille composition of the whole menu, named for its
// surface so that it stands beside BM_MemsetSurface/640x350. The byte
// counts are the figures that matter for the terminal; their times are for
// comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "frontends/headless/key_script.h"
#include "frontends/terminal/cursor_moves.h"
#include "frontends/terminal/frame_composer.h"
#include "frontends/terminal/terminal_renderer.h"
#include "host/utf8.h"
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

// The bytes of a clear, then each run of non-blank cells reached by the
// shortest cursor move, its colour changes and its glyphs: what any screen
// change needs at least when the new screen has little in common with the
// old one.
std::size_t ClearAndGlyphBytes(const std::vector<vk::TerminalCell>& frame) {
  std::size_t bytes = std::string_view("\x1b[2J").size();
  int row = 0;
  int column = 0;
  int fg = -1;
  int bg = -1;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const vk::TerminalCell& cell = frame[i];
    if (vk::IsBlank(cell) && cell.bg == 0) continue;
    const int r = static_cast<int>(i) / vk::kTextColumns + 1;
    const int c = static_cast<int>(i) % vk::kTextColumns + 1;
    if (r != row || c != column) bytes += vk::CursorMove(row, column, r, c).size();
    if (cell.fg != fg && !vk::IsBlank(cell)) bytes += 5;  // ESC [ 9 7 m
    if (cell.bg != bg) bytes += 5;
    fg = vk::IsBlank(cell) ? fg : cell.fg;
    bg = cell.bg;
    std::string glyph;
    vk::AppendUtf8(glyph, cell.glyph);
    bytes += glyph.size();
    row = r;
    column = c + 1;
  }
  return bytes;
}

void BM_WholeMenu(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> host;
  auto menu = DisplayAt("", 2, host);
  std::size_t bytes = 0;
  for (auto _ : state) {
    vk::TerminalRenderer renderer;
    bytes = renderer.Render(menu->console.display(), kSize).size();
  }
  vk::FrameComposer composer;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["least"] =
      static_cast<double>(ClearAndGlyphBytes(composer.Compose(menu->console.display())));
}
BENCHMARK(BM_WholeMenu);

// One key typed at the menu's prompt, as the line editor leaves it: the
// glyph at the cursor and the cursor one column on.
void BM_KeystrokeAtPrompt(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> host;
  auto menu = DisplayAt("", 2, host);  // the menu, waiting at its prompt
  vk::Display& display = menu->console.display();
  vk::TextScreen& text = display.text;
  const int start = text.cursor_column();
  const int row = text.cursor_row();
  vk::TerminalRenderer renderer;
  renderer.Render(display, kSize);
  std::size_t bytes = 0;
  int column = start;
  for (auto _ : state) {
    text.Set(row, column, vk::Cell{'7', display.surface.foreground(), true});
    text.MoveCursor(row, column + 1);
    bytes = renderer.Render(display, kSize).size();
    if (++column == vk::kTextColumns - 1) {
      state.PauseTiming();
      for (int c = start; c < column; ++c) text.Erase(row, c);
      column = start;
      text.MoveCursor(row, column);
      renderer.Render(display, kSize);
      state.ResumeTiming();
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["least"] = 1;  // the glyph
}
BENCHMARK(BM_KeystrokeAtPrompt);

// From the main menu to the wavelength screen, waiting at its first entry.
void BM_MenuToCalculationScreen(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> menu_host;
  auto menu = DisplayAt("", 2, menu_host);
  std::unique_ptr<vk::HeadlessHost> screen_host;
  auto screen = DisplayAt("1\r", 4, screen_host);
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vk::TerminalRenderer renderer;
    renderer.Render(menu->console.display(), kSize);
    state.ResumeTiming();
    bytes = renderer.Render(screen->console.display(), kSize).size();
  }
  vk::FrameComposer composer;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["least"] =
      static_cast<double>(ClearAndGlyphBytes(composer.Compose(screen->console.display())));
}
BENCHMARK(BM_MenuToCalculationScreen);

// The braille and text cells of the whole menu (mode 9), composed afresh
// each time.
void BM_BrailleWholeMenu(benchmark::State& state) {
  std::unique_ptr<vk::HeadlessHost> host;
  auto menu = DisplayAt("", 2, host);
  vk::Display& display = menu->console.display();
  for (auto _ : state) {
    vk::FrameComposer composer;
    benchmark::DoNotOptimize(composer.Compose(display).data());
  }
}
BENCHMARK(BM_BrailleWholeMenu)->Name("BM_BrailleWholeMenu/640x350");

}  // namespace
