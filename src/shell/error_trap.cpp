#include "base/error_messages.h"
#include "shell/screens.h"

namespace vk {

ProgramEnd RunErrorTrap(Session& s, std::int16_t code, const DeviceError& device) {
  Console& con = s.console;
  con.ClearScreen();
  con.Bell();
  con.Locate(11, 29);
  const std::string_view message = ErrorMessage(code);
  if (!message.empty()) con.PrintText(message);
  if (auto text = DeviceErrorMessage(device.code); !text.empty()) con.PrintText(text);
  con.PrintAt(15, 20, "Device name with problem (if device error)-");
  con.PrintAt(17, 37, device.name);
  con.PrintAt(19, 30, "Please Restart Program");
  con.PauseThreeSeconds();
  con.CloseDataFiles();
  return ProgramEnd{.kind = ProgramEnd::Kind::kErrorTrap,
                    .exit_status = 0,
                    .error_code = code,
                    .message = std::string(message)};
}

}  // namespace vk
