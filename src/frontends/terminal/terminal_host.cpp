#include "frontends/terminal/terminal_host.h"

#include <langinfo.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>

namespace vk {
namespace {

// The name of the locale that decides the character set: LC_ALL, then
// LC_CTYPE, then LANG, the first that is set.
std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// "UTF-8" for a name such as en_US.UTF-8 or C.utf8, else the character set
// as the name spells it (empty when it names none).
std::string CharsetInName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == name.npos) return {};
  std::string charset;
  for (char c : name.substr(dot + 1, name.find('@') - dot - 1)) {
    if (c != '-') charset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return charset == "utf8" ? "UTF-8" : std::string(name.substr(dot + 1));
}

}  // namespace

bool IsInteractiveTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

std::string TerminalRefusal() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::string_view(term) == "dumb") {
    return std::string("this terminal (TERM=") + (term != nullptr ? term : "") +
           ") cannot move the cursor; give the keys on standard input instead, as in: "
           "vornekal < keys.txt";
  }
  // The character set the user's locale names. The program itself keeps
  // the C locale, so the query puts it back.
  std::string charset;
  if (setlocale(LC_CTYPE, "") != nullptr) {
    charset = nl_langinfo(CODESET);
    setlocale(LC_CTYPE, "C");
  } else {
    // A locale this system lacks: its name still says what the terminal
    // was set up for.
    charset = CharsetInName(LocaleName());
  }
  if (charset != "UTF-8") {
    return "the locale's character set is " + (charset.empty() ? "not known" : charset) +
           ", not UTF-8; start the program in a UTF-8 locale, as in: LANG=C.UTF-8 vornekal";
  }
  return {};
}

TerminalHost::TerminalHost() : session_(STDIN_FILENO, STDOUT_FILENO) {}

void TerminalHost::Draw() {
  drawn_ = true;
  if (shown_ == nullptr) return;
  session_.Write(renderer_.Render(*shown_, session_.Size()));
}

void TerminalHost::DrawShown() {
  if (!drawn_) Draw();
}

void TerminalHost::HandleEvents() {
  const TtySession::Events events = session_.TakeEvents();
  if (events.continued) renderer_.Invalidate();
  if (events.resized) Draw();
}

void TerminalHost::Show(const Display& display) {
  shown_ = &display;
  drawn_ = false;
  HandleEvents();
}

Key TerminalHost::NextKey() {
  for (;;) {
    if (const std::optional<Key> key = keys_.Next([this] { DrawShown(); })) return *key;
    HandleEvents();
  }
}

MonotonicTime TerminalHost::Now() {
  // The clock SleepUntil sleeps on, so that deadlines agree with it.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::chrono::duration_cast<MonotonicTime>(std::chrono::seconds(now.tv_sec) +
                                                   std::chrono::nanoseconds(now.tv_nsec));
}

void TerminalHost::SleepUntil(MonotonicTime deadline) {
  DrawShown();
  // Keys typed meanwhile wait in the terminal's queue for the next NextKey.
  // A hang-up ends the pause and the run: nothing typed ahead (a paste,
  // thousands of keys with a pause each) can reach anyone any more.
  for (MonotonicTime now = Now(); now < deadline; now = Now()) {
    switch (session_.Wait(false, deadline - now)) {
      case TtySession::Woken::kHungUp:
        throw InputClosed{};
      case TtySession::Woken::kEvent:
        // A resize, a return from a stop: draw, then sleep on to the same
        // deadline.
        HandleEvents();
        break;
      case TtySession::Woken::kKeys:
      case TtySession::Woken::kTimedOut:
        break;
    }
  }
}

void TerminalHost::Bell() {
  // Heard after the screen shown before it, as when typed key by key.
  DrawShown();
  session_.Write("\a");
}

}  // namespace vk
