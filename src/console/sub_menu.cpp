#include "console/sub_menu.h"

namespace vk {
namespace {

int ReadTypedSelection(Console& con, const TextAt& prompt) {
  return ToSelection(con.AskEntry(prompt.row, prompt.column, prompt.text));
}

}  // namespace

Route RunSubMenu(Session& s, const SubMenu& menu) {
  Console& con = s.console;
  con.ClearScreen();
  for (const TextAt& line : menu.lines) con.PrintAt(line);
  const int choice =
      menu.entry_prompt ? ReadTypedSelection(con, *menu.entry_prompt) : con.ReadSelection();
  if (choice < 1 || choice > static_cast<int>(menu.entries.size())) {
    if (!menu.silent_redraw) con.ShowNotAnOption();
    return Route::Again();
  }
  const Screen next = menu.entries[static_cast<std::size_t>(choice - 1)];
  return next == nullptr ? Route::MainMenu() : Route::Go(next);
}

}  // namespace vk
