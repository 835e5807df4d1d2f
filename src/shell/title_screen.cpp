#include "screen/title_picture.h"
#include "shell/screens.h"

namespace vk {

Route ShowTitlePicture(Session& s) {
  Console& con = s.console;
  const bool colour = ModeClass(s.settings).colour_title;
  con.ClearScreen();
  con.SetScreenMode(colour ? 8 : 2);
  DrawTitlePicture(con.surface(), colour);
  con.PauseThreeSeconds();
  ApplyWorkingMode(s);
  return Route::MainMenu();
}

}  // namespace vk
