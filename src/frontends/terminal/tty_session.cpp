#include "frontends/terminal/tty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace vk {
namespace {

// Alternate screen (the shell's screen comes back untouched at the end),
// autowrap off (writing the last column never scrolls), and no mouse
// reports, which a program before us may have left on (X10, normal,
// button-event, any-event; UTF-8, SGR and urxvt encodings).
constexpr char kTakeOver[] =
    "\x1b[?1049h\x1b[?7l\x1b[?9l\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1005l\x1b[?1006l"
    "\x1b[?1015l";
// CAN first: it ends any sequence a signal cut in two, so the rest is read
// as meant. Then colours, cursor, autowrap and the shell's screen back.
constexpr char kGiveBack[] = "\x18\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

// How long the take-over and give-back bytes may wait for room in the
// terminal's output: a stalled line (an SSH connection gone quiet) must not
// hold the end up, nor a handler with signals held back. The modes are set
// apart from the bytes, whatever happens to them.
constexpr int kBriefWaitMs = 250;

// Every signal whose default action ends the process (the real-time
// signals too, added at run time); the terminal is given back first.
constexpr std::array kFixedEndingSignals = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Signals the session handles while the program goes on.
constexpr std::array kEventSignals = {SIGTSTP, SIGCONT, SIGWINCH};

template <typename F>
void ForEachEndingSignal(F f) {
  for (int s : kFixedEndingSignals) f(s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
}

// What the handlers need, set up before they are installed and only read
// by them.
struct Shared {
  int in_fd = -1;
  int out_fd = -1;
  termios found{};
  termios raw{};
  int wake_read = -1;
  int wake_write = -1;
  int out_flags = 0;  // the output's file flags while the give-back changes them
  struct sigaction previous[NSIG];
};
Shared g_shared;
bool g_open = false;

static_assert(std::atomic<bool>::is_always_lock_free, "flags must be safe in signal handlers");
std::atomic<bool> g_taken{false};  // the terminal is in the session's modes
std::atomic<bool> g_resized{false};
std::atomic<bool> g_continued{false};
std::atomic<bool> g_ending{false};  // an ending signal is being handled
std::atomic<bool> g_out_flags_changed{false};

// write(2) until done; -1 waits as long as it takes (a screen), otherwise
// for at most `wait_ms` in all. For handlers too: nothing here but system
// calls.
bool WriteAll(int fd, const char* bytes, std::size_t size, int wait_ms) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      // No room now (the descriptor does not block): wait for some.
      pollfd p{fd, POLLOUT, 0};
      const int step = wait_ms < 0 ? -1 : std::min(wait_ms, 50);
      const int ready = poll(&p, 1, step);
      if (ready < 0 && errno != EINTR) return false;
      if (wait_ms >= 0 && ready == 0 && (wait_ms -= step) <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Bytes that may wait kBriefWaitMs at most: the descriptor is made
// non-blocking for the write and then put back as it was (it is shared
// with the shell).
template <std::size_t n>
void WriteBriefly(const char (&bytes)[n]) {
  if (g_out_flags_changed) {
    // A handler that came during another brief write: the descriptor does
    // not block already, and its flags are kept.
    WriteAll(g_shared.out_fd, bytes, n - 1, kBriefWaitMs);
    return;
  }
  const int flags = fcntl(g_shared.out_fd, F_GETFL);
  if (flags < 0) return;
  g_shared.out_flags = flags;
  g_out_flags_changed = true;
  fcntl(g_shared.out_fd, F_SETFL, flags | O_NONBLOCK);
  WriteAll(g_shared.out_fd, bytes, n - 1, kBriefWaitMs);
  fcntl(g_shared.out_fd, F_SETFL, flags);
  g_out_flags_changed = false;
}

void TakeOver() {
  // Marked first: a signal that comes in the middle gives back all the same.
  g_taken = true;
  tcsetattr(g_shared.in_fd, TCSANOW, &g_shared.raw);
  WriteBriefly(kTakeOver);
}

void GiveBack() {
  if (!g_taken.exchange(false)) return;
  // The modes first: they cannot be held up by output that does not drain.
  tcsetattr(g_shared.in_fd, TCSANOW, &g_shared.found);
  WriteBriefly(kGiveBack);
}

// Handlers run between any two instructions: they leave errno as they
// found it.
struct KeepErrno {
  int saved = errno;
  ~KeepErrno() { errno = saved; }
};

void Wake() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = write(g_shared.wake_write, &byte, 1);
}

bool IsFault(int signal) {
  return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
}

// The output's flags as found, should a brief write have been cut short.
void RestoreOutputFlags() {
  if (g_out_flags_changed) fcntl(g_shared.out_fd, F_SETFL, g_shared.out_flags);
}

// Ends the process by `signal` at once, as if no handler had been there.
[[noreturn]] void EndBy(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // a signal whose default is no end: end anyway
}

void OnEndingSignal(int signal, siginfo_t* info, void*) {
  const KeepErrno keep;
  if (g_ending.exchange(true)) {
    // A second ending signal while the first is still giving the terminal
    // back (its bytes waiting for room): the modes again, the output's
    // flags as found, and the end now.
    tcsetattr(g_shared.in_fd, TCSANOW, &g_shared.found);
    RestoreOutputFlags();
    EndBy(signal);
  }
  GiveBack();
  RestoreOutputFlags();
  sigaction(signal, &g_shared.previous[signal], nullptr);
  // A fault comes back as soon as the faulting instruction runs again, now
  // to the previous handler (by default: the core dump) with its own
  // details. Any other signal is sent again, and since this handler does
  // not hold its own signal back, it takes its course at once.
  if (IsFault(signal) && info != nullptr && info->si_code > 0) {
    g_ending = false;
    return;
  }
  raise(signal);
  // Still here: the previous handler let the signal pass (a program that
  // embeds us). It has the last word.
  g_ending = false;
}

void OnStop(int) {
  const KeepErrno keep;
  GiveBack();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &stop, &mine);
  raise(SIGTSTP);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigset_t mask;
  sigprocmask(SIG_UNBLOCK, &tstp, &mask);  // the process stops here
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGTSTP, &mine, nullptr);
  // SIGCONT has taken the terminal again, unless the stop was refused (an
  // orphaned process group is not stopped by the keyboard).
  if (!g_taken) {
    TakeOver();
    g_continued = true;
    Wake();
  }
}

void OnContinue(int) {
  const KeepErrno keep;
  // Whoever had the terminal meanwhile may have changed its modes and screen.
  TakeOver();
  g_continued = true;
  Wake();
}

void OnResize(int) {
  const KeepErrno keep;
  g_resized = true;
  Wake();
}

// A program that calls exit() past the session's guard still gets its
// terminal back.
void GiveBackAtExit() { GiveBack(); }

sigset_t SessionSignals() {
  sigset_t set;
  sigemptyset(&set);
  ForEachEndingSignal([&set](int s) { sigaddset(&set, s); });
  for (int s : kEventSignals) sigaddset(&set, s);
  return set;
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction previous {};
  sigaction(signal, nullptr, &previous);
  // Started without job control (Ctrl-Z ignored): so be it.
  if (signal == SIGTSTP && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGWINCH);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &g_shared.previous[signal]);
}

void InstallEnding(int signal) {
  struct sigaction previous {};
  sigaction(signal, nullptr, &previous);
  // A signal the program was started to ignore (nohup) stays ignored.
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_sigaction = OnEndingSignal;
  // The events wait (a return from a stop must not take the terminal again
  // half-way); every ending signal, this one too, comes through, so that a
  // second one can end a give-back that waits for a stalled terminal.
  sigemptyset(&action.sa_mask);
  for (int s : kEventSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigaction(signal, &action, &g_shared.previous[signal]);
}

void Uninstall(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  // Still ours: put the one we found back. (An ending signal may already
  // have done it.)
  const bool ours = (current.sa_flags & SA_SIGINFO) != 0
                        ? current.sa_sigaction == OnEndingSignal
                        : current.sa_handler == OnStop || current.sa_handler == OnContinue ||
                              current.sa_handler == OnResize;
  if (ours) sigaction(signal, &g_shared.previous[signal], nullptr);
}

}  // namespace

TtySession::TtySession(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {
  if (g_open) throw std::logic_error("the terminal is already taken");
  termios found{};
  if (tcgetattr(in_fd, &found) != 0) {
    throw std::system_error(errno, std::generic_category(), "keyboard is not a terminal");
  }
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }

  termios raw = found;
  // Keys as they come, no echo, no line editing, no flow control, no
  // carriage-return translation. ISIG stays: Ctrl-C, Ctrl-Z and Ctrl-\ keep
  // their signals.
  raw.c_iflag &= ~tcflag_t{IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON};
  raw.c_oflag &= ~tcflag_t{OPOST};
  raw.c_lflag &= ~tcflag_t{ECHO | ECHONL | ICANON | IEXTEN};
  raw.c_cflag &= ~tcflag_t{CSIZE | PARENB};
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;

  const sigset_t signals = SessionSignals();
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &signals, &mask);
  g_shared.in_fd = in_fd;
  g_shared.out_fd = out_fd;
  g_shared.found = found;
  g_shared.raw = raw;
  g_shared.wake_read = wake[0];
  g_shared.wake_write = wake[1];
  g_resized = g_continued = false;
  g_ending = false;
  ForEachEndingSignal(InstallEnding);
  Install(SIGTSTP, OnStop);
  Install(SIGCONT, OnContinue);
  Install(SIGWINCH, OnResize);
  static const bool at_exit = std::atexit(GiveBackAtExit) == 0;
  (void)at_exit;
  TakeOver();
  g_open = true;
  // Asked once the resize handler is in place: any later change is an event.
  size_ = AskSize();
  sigprocmask(SIG_SETMASK, &mask, nullptr);
}

TtySession::~TtySession() {
  const sigset_t signals = SessionSignals();
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &signals, &mask);
  GiveBack();
  ForEachEndingSignal(Uninstall);
  for (int s : kEventSignals) Uninstall(s);
  close(g_shared.wake_read);
  close(g_shared.wake_write);
  g_shared.wake_read = g_shared.wake_write = -1;
  g_open = false;
  sigprocmask(SIG_SETMASK, &mask, nullptr);
}

TtySession::Events TtySession::TakeEvents() {
  Events events;
  events.continued = g_continued.exchange(false);
  events.resized = g_resized.exchange(false) || events.continued;
  if (events.resized) size_ = AskSize();
  return events;
}

void TtySession::DrainWake() {
  char drain[64];
  while (read(g_shared.wake_read, drain, sizeof drain) > 0) {
  }
}

TtySession::Woken TtySession::Wait(bool for_keys, std::optional<std::chrono::nanoseconds> timeout) {
  // A hang-up is reported whatever is asked for: without POLLIN, keys typed
  // meanwhile do not end the wait, and still the end of the terminal does.
  std::array<pollfd, 2> fds = {
      {{in_fd_, static_cast<short>(for_keys ? POLLIN : 0), 0}, {g_shared.wake_read, POLLIN, 0}}};
  // In poll's milliseconds, rounded up, so that a pause never wakes before
  // its deadline (ppoll's nanoseconds are not in every C library: the web
  // build's has none).
  int timeout_ms = -1;
  if (timeout) {
    const std::chrono::nanoseconds left = std::max(*timeout, std::chrono::nanoseconds::zero());
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    timeout_ms = static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max()));
  }
  const int ready = poll(fds.data(), fds.size(), timeout_ms);
  if (ready < 0) {
    // A signal came in: whatever it was is among the events.
    if (errno == EINTR) return Woken::kEvent;
    throw std::system_error(errno, std::generic_category(), "cannot wait on the terminal");
  }
  if (ready == 0) return Woken::kTimedOut;
  if (fds[1].revents != 0) {
    DrainWake();
    return Woken::kEvent;
  }
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return Woken::kHungUp;
  return Woken::kKeys;
}

TerminalSize TtySession::AskSize() const {
  winsize ws{};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) != 0 && ioctl(in_fd_, TIOCGWINSZ, &ws) != 0) return {};
  if (ws.ws_col == 0 || ws.ws_row == 0) return {};
  return TerminalSize{ws.ws_col, ws.ws_row};
}

void TtySession::Write(std::string_view bytes) const {
  if (bytes.empty()) return;
  sigset_t events;
  sigemptyset(&events);
  for (int s : kEventSignals) sigaddset(&events, s);
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &events, &mask);
  const bool written = WriteAll(out_fd_, bytes.data(), bytes.size(), -1);
  const int error = errno;
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  if (!written)
    throw std::system_error(error, std::generic_category(), "cannot write to the terminal");
}

}  // namespace vk
