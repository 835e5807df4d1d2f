// Runs the whole program headless on scripted keys, for screen tests: keys
// in, screen rows out.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/session.h"
#include "frontends/headless/headless_host.h"
#include "shell/program_end.h"

namespace vk::testing {

// The settings file most tests start from: mode 9, white on black.
inline constexpr std::string_view kMode9Settings = "9,15,0,1,2,4\r\n";

using Files = std::map<std::string, std::string>;

struct RunOptions {
  Files files = {{"tscrset.chr", std::string(kMode9Settings)}};
  std::optional<int> stop_at_wait;
  LocalTime clock = {2026, 12, 23, 9, 5, 7};
};

class ScreenRun {
 public:
  // Runs until the program ends or waits for a key that the script lacks.
  explicit ScreenRun(std::string_view keys, RunOptions options = {});

  // Row `row` as 80 code-page-437 characters, blanks for unused cells.
  std::string Row(int row) const;
  // The text from `column` on, right blanks trimmed.
  std::string At(int row, int column) const;
  bool ended() const { return end_.has_value(); }
  std::optional<int> status() const {
    return end_ ? std::optional<int>(end_->exit_status) : std::nullopt;
  }
  // How the program ended; empty while it waits.
  const std::optional<ProgramEnd>& end() const { return end_; }
  const HeadlessHost& host() const { return *host_; }
  Session& session() { return *session_; }
  const Display& display() const { return session_->console.display(); }

 private:
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Session> session_;
  std::optional<ProgramEnd> end_;
};

}  // namespace vk::testing
