#include "shell/program.h"

#include <new>

#include "base/runtime_error.h"
#include "shell/screens.h"

namespace vk {

ProgramEnd RunProgram(Host& host) {
  Session s(host);
  return RunProgram(s);
}

ProgramEnd RunProgram(Session& s) {
  Screen current = StartUp;
  // The error trap is the one catch: a run-time error raised anywhere
  // abandons the screen that was running.
  try {
    for (;;) {
      const Route next = current(s);
      switch (next.kind) {
        case Route::Kind::kGo:
          current = next.screen;
          break;
        case Route::Kind::kAgain:
          break;
        case Route::Kind::kMainMenu:
          s.console.CloseDataFiles();
          current = ShowMainMenu;
          break;
        case Route::Kind::kEnd:
          s.console.CloseDataFiles();
          return ProgramEnd{.kind = ProgramEnd::Kind::kExitScreen,
                            .exit_status = next.exit_status,
                            .error_code = 0,
                            .message = {}};
      }
    }
  } catch (const RuntimeError& e) {
    return RunErrorTrap(s, e.code());
  } catch (const std::bad_alloc&) {
    return RunErrorTrap(s, CodeNumber(ErrorCode::kOutOfMemory));
  }
}

}  // namespace vk
