#include "watcher.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vk::soak {
namespace {

// What the error trap may say in a soak: the entries can overflow, divide
// by zero, take a root of a negative number or mismatch a type suffix
// (error 13, which has no message). A missing or short data file would be
// a fault.
constexpr std::array<std::string_view, 4> kTrapMessages = {"Overflow", "Division by Zero attempted",
                                                           "Illegal function call", ""};

// Row `row` from `column` on, trailing blanks dropped.
std::string TextFrom(const TextScreen& screen, int row, int column) {
  std::string text = screen.RowText(row).substr(static_cast<std::size_t>(column - 1));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TwoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
  return buffer;
}

std::string Quoted(const FixedText& text) {
  return "\"" + std::string(text.text) + "\" at row " + std::to_string(text.row) + ", column " +
         std::to_string(text.column);
}

}  // namespace

Watcher::Watcher() : visits_(Screens().size(), 0), results_(Screens().size(), 0) {}

void Watcher::StartRun(int screen_mode, LocalTime clock) {
  screen_mode_ = screen_mode;
  clock_ = clock;
  expected_.clear();
  // Start-up shows the title picture, then the main menu.
  Expect(kTitle);
  Expect(kMainMenu);
  end_expected_ = false;
  trapped_ = false;
  trap_shown_.clear();
  trap_message_.clear();
  last_screen_ = -1;
  last_shift_ = 0;
  scrolled_off_ = false;
  last_visit_ = -1;
}

void Watcher::Fail(const std::string& message) const { throw SoakFailure{message}; }

std::string Watcher::last_screen_name() const {
  return last_screen_ < 0 ? "none yet" : std::string(Screens()[last_screen_].name);
}

void Watcher::Expect(std::string_view name) { expected_.push_back(ScreenIndex(name)); }

void Watcher::CheckExpected(const std::optional<Match>& match) {
  if (expected_.empty()) return;
  const int want = expected_.front();
  expected_.pop_front();
  if (match && match->screen == want) return;
  const std::vector<KnownScreen>& screens = Screens();
  Fail("expected the " + std::string(screens[want].name) + ", found " +
       (match ? "the " + std::string(screens[match->screen].name) : "no known screen"));
}

void Watcher::CountVisit(int screen) {
  if (screen != last_visit_) ++visits_[static_cast<std::size_t>(screen)];
  last_visit_ = screen;
}

void Watcher::CheckMainMenuClock(const TextScreen& screen, int shift) const {
  const int row = 5 - shift;
  if (row < 1) return;
  if (screen_mode_ == 12) {
    if (!TextFrom(screen, row, 1).empty()) Fail("the main menu shows a date line in mode 12");
    return;
  }
  char year[8];
  std::snprintf(year, sizeof year, "%04d", clock_.year);
  const std::string date =
      "Date: " + TwoDigits(clock_.month) + "-" + TwoDigits(clock_.day) + "-" + year;
  const std::string time = "TIME: " + TwoDigits(clock_.hour) + ":" + TwoDigits(clock_.minute) +
                           ":" + TwoDigits(clock_.second);
  if (!TextInPlace(screen, {5, 3, date}, shift) || !TextInPlace(screen, {5, 65, time}, shift)) {
    Fail("the main menu's date and time line is not \"" + date + "\" and \"" + time + "\"");
  }
}

WaitContext Watcher::OnKeyWait(const TextScreen& screen) {
  if (end_expected_) Fail("the program went on after the exit screen's key");
  if (trapped_) Fail("the program went on after the error trap");
  const std::vector<KnownScreen>& screens = Screens();
  const std::optional<Match> match = IdentifyScreen(screen);
  const bool line = screen.cursor_visible();
  const bool repeat = !line && TextInPlace(screen, kRepeatPrompt);
  CheckExpected(match);
  if (match) {
    const KnownScreen& known = screens[static_cast<std::size_t>(match->screen)];
    if (known.kind == Kind::kPause) {
      Fail("the " + std::string(known.name) + " waits for a key");
    }
    const std::vector<FixedText> misplaced = MisplacedTexts(screen, known, match->shift);
    if (!misplaced.empty()) {
      Fail("the " + std::string(known.name) + " lacks " + Quoted(misplaced.front()) + " (" +
           std::to_string(misplaced.size()) + " texts not in place)");
    }
    if (known.kind == Kind::kMainMenu) CheckMainMenuClock(screen, match->shift);
    if (line && !TakesLines(known.kind)) {
      Fail("the " + std::string(known.name) + " reads a typed line");
    }
    if (!line && !EndsInRepeatPrompt(known.kind) && TakesLines(known.kind)) {
      Fail("the " + std::string(known.name) + " waits for one key");
    }
    if (!line && EndsInRepeatPrompt(known.kind) && !repeat) {
      Fail("the " + std::string(known.name) + " waits for one key without the repeat prompt");
    }
    if (match->shift > 0) ++scrolled_waits_;
    CountVisit(match->screen);
    last_screen_ = match->screen;
    last_shift_ = match->shift;
    scrolled_off_ = false;
  } else {
    // The heading may have scrolled off the top while lines were refused or
    // typed past the last row; the screen goes on as it was.
    const bool could_scroll =
        last_screen_ >= 0 && TakesLines(screens[static_cast<std::size_t>(last_screen_)].kind) &&
        (last_shift_ > 0 || scrolled_off_ || ShowsAnywhere(screen, kRedoFromStart));
    if (!could_scroll || !(line || repeat)) Fail("no known screen waits for a key");
    ++scrolled_waits_;
    scrolled_off_ = true;
  }
  if (repeat) ++results_[static_cast<std::size_t>(last_screen_)];
  const KnownScreen& known = screens[static_cast<std::size_t>(last_screen_)];
  return WaitContext{known.kind, line, repeat, static_cast<int>(known.entries.size())};
}

void Watcher::OnKeyChosen(const WaitContext& wait, const GeneratedKey& key) {
  const KnownScreen& known = Screens()[static_cast<std::size_t>(last_screen_)];
  auto chose = [&](int n) {
    if (n >= 1 && n <= static_cast<int>(known.entries.size())) {
      const std::string_view target = known.entries[static_cast<std::size_t>(n - 1)];
      Expect(target);
      if (target == kTitle) Expect(kMainMenu);
      return;
    }
    if (!known.redraws_on_bad_choice) Expect(kNotAnOption);
    Expect(known.name);
  };
  if (wait.line_entry) {
    const bool menu = wait.kind == Kind::kMainMenu || wait.kind == Kind::kLineMenu;
    if (menu && key.key == keys::kEnter && key.selects) chose(*key.selects);
  } else if (wait.repeat_prompt) {
    const bool again = key.key == keys::Char('y') || key.key == keys::Char('Y');
    if (!again) {
      Expect(kMainMenu);
    } else {
      Expect(known.after_repeat.empty() ? known.name : known.after_repeat);
    }
  } else if (wait.kind == Kind::kKeyMenu) {
    const bool digit = !key.key.extended() && key.key.code >= '1' && key.key.code <= '9';
    chose(digit ? key.key.code - '0' : 0);
  } else if (wait.kind == Kind::kExit) {
    end_expected_ = true;
  }
}

void Watcher::CheckErrorTrap(const TextScreen& screen) {
  const std::string message = TextFrom(screen, 11, 29);
  if (std::find(kTrapMessages.begin(), kTrapMessages.end(), message) == kTrapMessages.end()) {
    Fail("the error trap says \"" + message + "\" after the " + last_screen_name());
  }
  if (!TextFrom(screen, 12, 1).empty() || !TextFrom(screen, 17, 1).empty()) {
    Fail("the error trap names a device error, and there was none");
  }
  trapped_ = true;
  trap_shown_ = message;
  trap_message_ = message.empty() ? "(no message: error 13)" : message;
  ++traps_by_screen_[last_screen_name()];
}

void Watcher::OnPause(const TextScreen& screen) {
  if (trapped_) Fail("the program went on after the error trap");
  const std::vector<KnownScreen>& screens = Screens();
  const std::optional<Match> match = IdentifyScreen(screen);
  CheckExpected(match);
  if (!match) Fail("no known screen during a pause");
  const KnownScreen& known = screens[static_cast<std::size_t>(match->screen)];
  if (known.kind == Kind::kPause) {
    const std::vector<FixedText> misplaced = MisplacedTexts(screen, known, 0);
    if (!misplaced.empty())
      Fail("the " + std::string(known.name) + " lacks " + Quoted(misplaced.front()));
    if (known.name == kErrorTrap) CheckErrorTrap(screen);
  } else {
    // A screen that pauses on its own shows its note at a fixed place.
    const bool noted = !known.pause_texts.empty() &&
                       std::all_of(known.pause_texts.begin(), known.pause_texts.end(),
                                   [&](const FixedText& t) { return TextInPlace(screen, t); });
    if (!noted) Fail("the " + std::string(known.name) + " pauses");
    ++coefficient_warnings_;
  }
  CountVisit(match->screen);
}

RunEnd Watcher::OnProgramEnd(const ProgramEnd& end, const TextScreen& screen, int bells) {
  if (end.exit_status != 0) {
    Fail("the program ended with status " + std::to_string(end.exit_status));
  }
  if (trapped_ != (end.kind == ProgramEnd::Kind::kErrorTrap)) {
    Fail(trapped_ ? "the error trap showed, and the program says it ended at the exit screen"
                  : "the program says it ended in the error trap (" + TrapSummary(end) +
                        "), and the trap did not show");
  }
  if (trapped_ && end.message != trap_shown_) {
    Fail("the error trap showed \"" + trap_shown_ + "\" and the program reports " +
         TrapSummary(end));
  }
  if (!expected_.empty()) {
    Fail("the program ended where the " + std::string(Screens()[expected_.front()].name) +
         " was to come");
  }
  if (trapped_) {
    if (bells != 1) Fail("the error trap rang the bell " + std::to_string(bells) + " times");
    ++traps_by_message_[trap_message_];
    return RunEnd::kInErrorTrap;
  }
  if (!end_expected_) Fail("the program ended without the exit screen or the error trap");
  if (bells != 0) Fail("a run that ended at the exit screen rang the bell");
  if (!IsBlank(screen)) Fail("the exit screen left text on the screen");
  return RunEnd::kAtExitScreen;
}

}  // namespace vk::soak
