#!/usr/bin/env python3
"""Whole-process figures of two programs measured side by side.

  paired_runs.py cpu [--runs N] A_CMD A_INPUT B_CMD B_INPUT
      Runs A and B in turn (A B A B ...), each with standard input read from
      its INPUT file (/dev/null for none) and standard output thrown away,
      and prints the median CPU time (user + system, from the kernel's
      accounting of the finished process) of each and the median of the
      ratios A/B pair by pair, so that a drift of the machine's speed
      cancels out.

  paired_runs.py hwm [--runs N] A_CMD A_UNTIL B_CMD B_UNTIL
      Starts each with standard input an open pipe, reads its output until
      the UNTIL text shows (the program is then waiting for input), reads
      its peak resident memory (VmHWM of /proc/PID/status) and ends it by
      closing its input. Prints the median of each and of the ratios A/B.

A command is one string, split as a shell splits words; no shell runs it.
Output: one line, "A=<median> B=<median> ratio=<median>", with CPU in
milliseconds and memory in KiB.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def cpu_run(argv, input_path):
    with open(input_path, "rb") as stdin, open(os.devnull, "wb") as devnull:
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, stdin.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, devnull.fileno(), 1)])
        _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"paired_runs: {argv[0]} ended with status {status}")
    return (usage.ru_utime + usage.ru_stime) * 1000


def hwm_run(argv, until):
    process = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    seen = b""
    deadline = time.monotonic() + 10
    while until.encode() not in seen:
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk or time.monotonic() > deadline:
            process.kill()
            sys.exit(f"paired_runs: {argv[0]} never showed {until!r}")
        seen += chunk
    with open(f"/proc/{process.pid}/status") as status:
        kib = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    process.stdin.close()
    process.stdout.read()
    process.wait()
    return kib


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("figure", choices=["cpu", "hwm"])
    parser.add_argument("--runs", type=int, default=101)
    parser.add_argument("a_command")
    parser.add_argument("a_extra")
    parser.add_argument("b_command")
    parser.add_argument("b_extra")
    args = parser.parse_args()
    run = cpu_run if args.figure == "cpu" else hwm_run
    a_argv, b_argv = shlex.split(args.a_command), shlex.split(args.b_command)
    # One warm-up each, not counted: the page cache holds both afterwards.
    run(a_argv, args.a_extra)
    run(b_argv, args.b_extra)
    a, b, ratios = [], [], []
    for _ in range(args.runs):
        a.append(run(a_argv, args.a_extra))
        b.append(run(b_argv, args.b_extra))
        ratios.append(a[-1] / b[-1] if b[-1] > 0 else float("inf"))
    digits = 3 if args.figure == "cpu" else 0
    print(f"A={statistics.median(a):.{digits}f} B={statistics.median(b):.{digits}f} "
          f"ratio={statistics.median(ratios):.3f}")


if __name__ == "__main__":
    main()
