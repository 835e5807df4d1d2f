#include "shell/main_menu.h"

#include <cstdio>

#include "screen/frames.h"

namespace vk {
namespace {

Route NotAnOption(Session& s) {
  s.console.ShowNotAnOption();
  return Route::MainMenu();
}

std::string TwoDigits(int v) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", v % 100);
  return buffer;
}

void PrintDateAndTime(Session& s) {
  const LocalTime t = s.console.host().Clock();
  char year[8];
  std::snprintf(year, sizeof year, "%04d", t.year % 10000);
  s.console.PrintAt(5, 3, "Date: " + TwoDigits(t.month) + "-" + TwoDigits(t.day) + "-" + year);
  s.console.PrintAt(
      5, 65, "TIME: " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second));
}

}  // namespace

Route EndProgram(Session& s) {
  if (ModeClass(s.settings).exit_screen) return Route::Go(ShowExitScreen);
  return Route::MainMenu();
}

Route ShowMainMenu(Session& s) {
  Console& con = s.console;
  con.ClearScreen();
  if (ModeClass(s.settings).frames != Layout::kNone) {
    DrawMenuFrame(con.surface(), s.settings);
    PrintDateAndTime(s);
  }
  for (const TextAt& heading : kMainMenuHeadings) con.PrintAt(heading);
  for (const MainMenuEntry& entry : kMainMenu) con.PrintAt(entry.text);
  const std::string entry =
      con.AskEntry(kMainMenuPrompt.row, kMainMenuPrompt.column, kMainMenuPrompt.text);
  con.PrintAt(23, 56, std::string(15, ' '));
  const std::int16_t choice = ToSelection(entry);
  if (choice < 1 || choice > static_cast<int>(kMainMenu.size())) return Route::Go(NotAnOption);
  return Route::Go(kMainMenu[static_cast<std::size_t>(choice - 1)].screen);
}

}  // namespace vk
