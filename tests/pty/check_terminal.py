#!/usr/bin/env python3
"""The terminal comes back after every signal that ends the program, and
the program leaves alone a terminal it cannot show its screen on.

Runs vornekal on pseudo-terminals, sends each ending signal, and checks that
the process is gone, that it died of that signal, and that the terminal's
modes are as they were before it started. One run does it with the output
never read, after a few hundred resizes have filled the output buffer, as a
stalled connection would leave it. A signal ignored at the start stays
ignored. Ctrl-Z gives the terminal back and fg takes it again, and the error
trap's end gives it back too. Under TERM=dumb, without TERM, and in a locale whose character set
is not UTF-8 the program refuses to start, in one line; a screen that cannot
be written ends it with a line and status 1, and so does a hang-up that no
signal announces, at once even with thousands of keys typed ahead.

    check_terminal.py VORNEKAL
"""
import fcntl
import os
import resource
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import target_launcher  # noqa: E402

GONE_WITHIN_S = 5.0  # generous: the program needs well under a second
TAKE_OVER = b"\x1b[?1049h"
GIVE_BACK = b"\x1b[?1049l"

ENDING = [signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGILL, signal.SIGTRAP,
          signal.SIGABRT, signal.SIGBUS, signal.SIGFPE, signal.SIGUSR1, signal.SIGSEGV,
          signal.SIGUSR2, signal.SIGPIPE, signal.SIGALRM, signal.SIGTERM, signal.SIGSTKFLT,
          signal.SIGXCPU, signal.SIGXFSZ, signal.SIGVTALRM, signal.SIGPROF, signal.SIGIO,
          signal.SIGPWR, signal.SIGSYS, signal.SIGRTMIN, signal.SIGRTMIN + 5, signal.SIGRTMAX]

CRASHES = {signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGILL}


def without_sanitizer_crash_handlers(env):
    """A sanitizer build leaves the crash signals to the program and the
    system: AddressSanitizer's own report of a SIGSEGV or SIGBUS sent from
    outside locks its allocator, and deadlocks when the signal landed inside
    an allocation (seen at start-up, once in a few dozen runs). What is
    checked here is the program's own handler, which gives the terminal back
    and then lets the signal end the process."""
    if "ASAN_OPTIONS" not in env:
        return env
    crash = "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0"
    return dict(env, ASAN_OPTIONS=f"{env['ASAN_OPTIONS']}:{crash}")


def set_size(fd, rows, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


class Run:
    """vornekal on a fresh pseudo-terminal, as its session leader."""

    def __init__(self, program, folder, ignored=(), env=None, job_control=False,
                 controlling=True, screen_apart=False):
        # The keys are typed into `keyboard`, the screen is read from
        # `master`: one terminal, or with `screen_apart` standard output on a
        # terminal of its own, which can go away while the keyboard's stays.
        self.keyboard, slave = os.openpty()
        set_size(self.keyboard, 30, 80)
        self.modes_before = termios.tcgetattr(slave)
        self.master, screen = os.openpty() if screen_apart else (self.keyboard, slave)
        set_size(self.master, 30, 80)
        self.apart = [self.keyboard, screen] if screen_apart else []

        def child_setup():
            os.setsid()
            if controlling:
                fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # the crash signals dump no core
            for s in ignored:
                signal.signal(s, signal.SIG_IGN)

        if env is None:
            env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env = without_sanitizer_crash_handlers(env)
        # With job control the program runs as a shell runs a job: in a
        # process group of its own, in the foreground, under a session
        # leader, so that Ctrl-Z can stop it.
        command = target_launcher.command(program)
        if job_control:
            command = [sys.executable, "-c", JOB_LAUNCHER] + command
        self.process = subprocess.Popen(command, stdin=slave, stdout=screen,
                                        stderr=subprocess.PIPE,
                                        cwd=folder, env=env, preexec_fn=child_setup,
                                        close_fds=True)
        self.slave = slave
        self.output = b""
        self.errors = None

    def read_until(self, wanted, limit_s=GONE_WITHIN_S):
        end = time.monotonic() + limit_s
        while wanted not in self.output and time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:
                    break
        return wanted in self.output

    def wait_gone(self):
        try:
            return self.process.wait(GONE_WITHIN_S)
        except subprocess.TimeoutExpired:
            return None

    def error(self):
        """What the ended program wrote to standard error."""
        if self.errors is None:
            self.errors = self.process.stderr.read()
        return self.errors

    def modes_now(self):
        return termios.tcgetattr(self.slave)

    def given_back(self):
        """An error text, or None when the ended program restored the modes
        and left the alternate screen."""
        if self.modes_now() != self.modes_before:
            return "terminal modes not restored"
        self.read_until(GIVE_BACK, 1.0)
        if GIVE_BACK not in self.output:
            return "the shell's screen was not given back"
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.master >= 0:
            os.close(self.master)
        os.close(self.slave)
        for fd in self.apart:
            os.close(fd)


JOB_LAUNCHER = """
import os, signal, sys
job = os.fork()
if job == 0:
    os.setpgid(0, 0)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, os.getpid())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
    os.execvp(sys.argv[1], sys.argv[1:])
while True:
    _, status = os.waitpid(job, 0)
    if os.WIFSIGNALED(status):
        sys.exit(128 + os.WTERMSIG(status))
    if os.WIFEXITED(status):
        sys.exit(os.WEXITSTATUS(status))
"""


# Under load, qemu-user now and then dies of a SIGSEGV of its own when a
# crash signal comes from outside: before the program's handler has run,
# with no report of the signal. That run says nothing of the program.
EMULATOR_CRASH_TRIES = 5


def emulator_crashed(sig, status, run):
    return (target_launcher.emulated() and sig in CRASHES and status == -signal.SIGSEGV
            and b"uncaught target signal" not in run.error())


def check(program, folder, sig, stall=False):
    """An error text, or None when the terminal came back."""
    for _ in range(EMULATOR_CRASH_TRIES):
        error = check_once(program, folder, sig, stall)
        if error != EMULATOR_CRASH:
            return error
    return f"{EMULATOR_CRASH}, {EMULATOR_CRASH_TRIES} times running"


EMULATOR_CRASH = "the emulator itself died of a SIGSEGV"


def check_once(program, folder, sig, stall):
    run = Run(program, folder)
    try:
        if not run.read_until(TAKE_OVER):
            return "never took the terminal over"
        if stall:
            # Redraws nobody reads, until the output buffer is full.
            for i in range(400):
                set_size(run.master, 30 + i % 2 * 10, 80 + i % 2 * 40)
                time.sleep(0.002)
            run.output = b""
        run.process.send_signal(sig)
        status = run.wait_gone()
        if status is None:
            return f"still running {GONE_WITHIN_S} s after the signal"
        if emulator_crashed(sig, status, run):
            return EMULATOR_CRASH
        # A crash signal goes on to the handler that was there before ours: a
        # sanitizer's, in a sanitizer build, reports it and ends the process
        # its own way.
        crash_handled = sig in CRASHES and status != 0
        if status != -sig and not crash_handled:
            return f"ended with status {status}, not by the signal"
        if stall:
            # The give-back bytes may find the output buffer still full: the modes are what count.
            return None if run.modes_now() == run.modes_before else "terminal modes not restored"
        return run.given_back()
    finally:
        run.close()


def check_ignored(program, folder):
    run = Run(program, folder, ignored=[signal.SIGUSR1])
    try:
        if not run.read_until(TAKE_OVER):
            return "never took the terminal over"
        run.process.send_signal(signal.SIGUSR1)
        time.sleep(0.3)
        if run.process.poll() is not None:
            return "a signal ignored at the start ended the program"
        run.process.send_signal(signal.SIGTERM)
        if run.wait_gone() != -signal.SIGTERM:
            return "SIGTERM after an ignored SIGUSR1 did not end it"
        return None
    finally:
        run.close()


def check_refused(program, folder, env, wanted):
    """A terminal the screen cannot be shown on: one line on standard error,
    status 1, and not a byte to the terminal."""
    base = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    base.pop("TERM", None)
    run = Run(program, folder, env=dict(base, **env))
    try:
        status = run.wait_gone()
        if status is None:
            return "started all the same"
        message = run.process.stderr.read().decode(errors="replace")
        run.read_until(b"\x1b", 0.2)
        if status != 1:
            return f"ended with status {status}, not 1"
        if message.count("\n") != 1 or wanted not in message:
            return f"said {message!r}"
        if run.output:
            return f"wrote {run.output[:40]!r} to the terminal"
        if run.modes_now() != run.modes_before:
            return "changed the terminal's modes"
        return None
    finally:
        run.close()


def check_started(program, folder, env):
    base = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    run = Run(program, folder, env=dict(base, **env))
    try:
        if not run.read_until(TAKE_OVER):
            return "never took the terminal over: " + run.process.stderr.read1().decode()
        return None
    finally:
        run.close()


def check_stop(program, folder):
    """Ctrl-Z gives the terminal back for the stop; fg takes it again."""
    run = Run(program, folder, job_control=True)
    try:
        if not run.read_until(TAKE_OVER):
            return "never took the terminal over"
        job = os.tcgetpgrp(run.master)
        run.output = b""
        os.killpg(job, signal.SIGTSTP)
        if not run.read_until(GIVE_BACK):
            return "the shell's screen was not given back for the stop"
        end = time.monotonic() + GONE_WITHIN_S
        while run.modes_now() != run.modes_before and time.monotonic() < end:
            time.sleep(0.02)
        if run.modes_now() != run.modes_before:
            return "terminal modes not restored for the stop"
        run.output = b""
        os.killpg(job, signal.SIGCONT)
        if not run.read_until(TAKE_OVER):
            return "did not take the terminal again on SIGCONT"
        if run.modes_now() == run.modes_before:
            return "terminal modes not taken again on SIGCONT"
        os.killpg(job, signal.SIGTERM)
        if run.wait_gone() != 128 + signal.SIGTERM:
            return "SIGTERM after the stop did not end it"
        if run.modes_now() != run.modes_before:
            return "terminal modes not restored at the end"
        return None
    finally:
        run.close()


def check_trap_end(program, folder):
    """The error trap's end (here: the settings file a FIFO) gives the
    terminal back and names the error on standard error."""
    with tempfile.TemporaryDirectory() as own:
        os.mkfifo(os.path.join(own, "tscrset.chr"))
        run = Run(program, own)
        try:
            try:
                status = run.process.wait(GONE_WITHIN_S + 5)  # after the 3 s pause
            except subprocess.TimeoutExpired:
                return "still running after the trap"
            message = run.process.stderr.read().decode(errors="replace")
            if status != 0 or "Device I/O error" not in message:
                return f"ended with status {status} saying {message!r}"
            return run.given_back()
        finally:
            run.close()


def ended_with_line(run, wanted):
    """An error text, or None when the program ended after its terminal hung
    up with status 1 and one line on standard error saying `wanted`."""
    status = run.wait_gone()
    if status is None:
        return "still running after the terminal hung up"
    message = run.process.stderr.read().decode(errors="replace")
    if status != 1 or message.count("\n") != 1 or wanted not in message:
        return f"ended with status {status} saying {message!r}"
    return None


def check_write_failure(program, folder):
    """The screen's terminal goes away under the program while the
    keyboard's stays: the next screen cannot be written, which ends the run
    with one line on standard error and status 1, the keyboard's terminal
    given back. (On one terminal a wait sees the hang-up first.)"""
    run = Run(program, folder, screen_apart=True)
    try:
        if not run.read_until(TAKE_OVER):
            return "never took the terminal over"
        os.close(run.master)
        run.master = -1
        # A resize draws the screen again.
        run.process.send_signal(signal.SIGWINCH)
        error = ended_with_line(run, "cannot write")
        if error is None and run.modes_now() != run.modes_before:
            return "terminal modes not restored"
        return error
    finally:
        run.close()


def check_hang_up(program, folder, paste=0, **layout):
    """The terminal hangs up while the program waits for a key at the menu,
    and no signal says so: under nohup in a job of a shell (only the session
    leader hears of a hang-up), or on a terminal that is not the controlling
    one. The keyboard's end is the hang-up: one line, status 1. With `paste`
    Enters typed ahead, each of which would show "That is not an option at
    this time" for three seconds, the hang-up comes in the first one's
    pause, and ends the run there: the rest cannot reach anyone."""
    run = Run(program, folder, ignored=[signal.SIGHUP], **layout)
    try:
        if not run.read_until(b"Calculation?", GONE_WITHIN_S + 5):  # after the title's pause
            return "never showed the menu"
        if paste:
            run.output = b""
            os.write(run.keyboard, b"\r" * paste)
            if not run.read_until(b"That is not an option"):
                return "did not take the pasted Enter"
        os.close(run.master)
        run.master = -1
        return ended_with_line(run, "hung up")
    finally:
        run.close()


REFUSALS = [
    ({"TERM": "dumb", "LANG": "C.UTF-8"}, "vornekal < keys.txt"),
    ({"LANG": "C.UTF-8"}, "vornekal < keys.txt"),  # TERM unset
    ({"TERM": "xterm", "LANG": "C"}, "LANG=C.UTF-8"),
    ({"TERM": "xterm"}, "LANG=C.UTF-8"),  # no locale at all
    ({"TERM": "xterm", "LANG": "C.UTF-8", "LC_ALL": "POSIX"}, "LANG=C.UTF-8"),
    ({"TERM": "xterm", "LANG": "de_DE.ISO-8859-1"}, "LANG=C.UTF-8"),
]
# What an emulator in front of the program (VORNEKAL_LAUNCHER) does not do as
# the kernel does; these cases still run on a native build.
EMULATOR_UNFAITHFUL = {
    signal.strsignal(signal.SIGRTMIN): "under the emulator this real-time signal kills even a "
                                       "program that handles it",
    "Ctrl-Z and fg": "under the emulator a job stopped and continued does not always end on "
                     "the SIGTERM that follows",
}

STARTS = [
    {"TERM": "xterm", "LANG": "C.UTF-8"},
    {"TERM": "xterm", "LC_CTYPE": "C.utf8", "LANG": "C"},
    {"TERM": "xterm", "LANG": "xx_XX.UTF-8"},  # not installed, yet UTF-8 by its name
]


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        cases = [(signal.strsignal(s) or str(s), lambda s=s: check(program, folder, s))
                 for s in ENDING]
        cases += [("SIGTERM with the output stalled",
                   lambda: check(program, folder, signal.SIGTERM, stall=True)),
                  ("SIGHUP with the output stalled",
                   lambda: check(program, folder, signal.SIGHUP, stall=True)),
                  ("SIGUSR1 ignored at the start", lambda: check_ignored(program, folder))]
        cases += [(f"refused under {env}", lambda env=env, wanted=wanted:
                   check_refused(program, folder, env, wanted)) for env, wanted in REFUSALS]
        cases += [("Ctrl-Z and fg", lambda: check_stop(program, folder)),
                  ("the error trap's end", lambda: check_trap_end(program, folder))]
        cases += [("a write to a hung-up terminal", lambda: check_write_failure(program, folder)),
                  ("a hang-up at a key wait under nohup in a job",
                   lambda: check_hang_up(program, folder, job_control=True)),
                  ("a hang-up at a key wait, no controlling terminal",
                   lambda: check_hang_up(program, folder, controlling=False)),
                  ("a hang-up after a paste of 3,000 Enters, no controlling terminal",
                   lambda: check_hang_up(program, folder, paste=3000, controlling=False))]
        cases += [(f"started under {env}", lambda env=env: check_started(program, folder, env))
                  for env in STARTS]
        skipped = [name for name, _ in cases if name in EMULATOR_UNFAITHFUL]
        if target_launcher.emulated():
            cases = [case for case in cases if case[0] not in EMULATOR_UNFAITHFUL]
            for name in skipped:
                print(f"SKIP {name}: {EMULATOR_UNFAITHFUL[name]}")
        with ThreadPoolExecutor(8) as pool:
            results = list(pool.map(lambda case: (case[0], case[1]()), cases))
    failures = [(name, error) for name, error in results if error]
    for name, error in failures:
        print(f"FAIL {name}: {error}")
    print(f"{len(results) - len(failures)} of {len(results)} cases give the terminal back or leave it alone")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
