#include "support/screen_run.h"

#include "frontends/headless/key_script.h"
#include "shell/program.h"

namespace vk::testing {

ScreenRun::ScreenRun(std::string_view keys, RunOptions options) {
  Files files = std::move(options.files);
  host_ = std::make_unique<HeadlessHost>(
      ParseKeyScript(keys),
      [files](std::string_view name) {
        auto it = files.find(std::string(name));
        if (it == files.end()) return FileResult{FileResult::Status::kNotFound, {}};
        return FileResult{FileResult::Status::kOk, it->second};
      },
      options.clock);
  if (options.stop_at_wait) host_->StopAtWait(*options.stop_at_wait);
  session_ = std::make_unique<Session>(*host_);
  try {
    end_ = RunProgram(*session_);
  } catch (const HeadlessStop&) {
    // The run waits where the test asked it to stop.
  }
}

std::string ScreenRun::Row(int row) const { return display().text.RowText(row); }

std::string ScreenRun::At(int row, int column) const {
  std::string text = Row(row).substr(static_cast<std::size_t>(column - 1));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace vk::testing
