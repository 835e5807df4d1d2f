// Watches one program run at every wait: the screen shown must be a known
// one with its texts in place, it must wait the way that screen waits, and
// a choice must lead where the menu says. Counts what it saw for the soak's
// summary. A fault is thrown as SoakFailure.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "key_generator.h"
#include "screen/text_screen.h"
#include "screen_match.h"
#include "screen_table.h"
#include "shell/program_end.h"

namespace vk::soak {

struct SoakFailure {
  std::string message;
};

enum class RunEnd { kAtExitScreen, kInErrorTrap };

class Watcher {
 public:
  Watcher();

  // A fresh program with this screen mode, its menu showing this clock.
  void StartRun(int screen_mode, LocalTime clock);
  // The program waits for a key on this screen: checks it and says what
  // kind of wait it is.
  WaitContext OnKeyWait(const TextScreen& screen);
  // The key the typist gave at that wait: where it must lead.
  void OnKeyChosen(const WaitContext& wait, const GeneratedKey& key);
  void OnPause(const TextScreen& screen);
  // The program ended as `end` says, having rung the bell `bells` times.
  RunEnd OnProgramEnd(const ProgramEnd& end, const TextScreen& screen, int bells);

  const std::vector<long>& visits() const { return visits_; }
  // How often each screen got as far as its repeat prompt.
  const std::vector<long>& results() const { return results_; }
  const std::map<std::string, long>& traps_by_message() const { return traps_by_message_; }
  const std::map<std::string, long>& traps_by_screen() const { return traps_by_screen_; }
  long coefficient_warnings() const { return coefficient_warnings_; }
  long scrolled_waits() const { return scrolled_waits_; }
  // The screen the program last waited on, as an index into Screens() (-1
  // before the first) and by name.
  int last_screen() const { return last_screen_; }
  std::string last_screen_name() const;

 private:
  void Expect(std::string_view name);
  void CheckExpected(const std::optional<Match>& match);
  void CheckMainMenuClock(const TextScreen& screen, int shift) const;
  void CheckErrorTrap(const TextScreen& screen);
  void CountVisit(int screen);
  [[noreturn]] void Fail(const std::string& message) const;

  std::vector<long> visits_;
  std::vector<long> results_;
  std::map<std::string, long> traps_by_message_;
  std::map<std::string, long> traps_by_screen_;
  long coefficient_warnings_ = 0;
  long scrolled_waits_ = 0;

  // The run.
  int screen_mode_ = 9;
  LocalTime clock_;
  std::deque<int> expected_;  // the screens the next waits must show
  bool end_expected_ = false;
  bool trapped_ = false;
  // The trap's message line as read off the screen, and the name it is
  // counted under.
  std::string trap_shown_;
  std::string trap_message_;
  int last_screen_ = -1;  // last screen identified
  int last_shift_ = 0;
  bool scrolled_off_ = false;  // the last wait's heading had scrolled away
  int last_visit_ = -1;
};

}  // namespace vk::soak
