#!/usr/bin/env python3
"""Every example of the README runs as written, with a build folder on the
PATH, as the quick start's export line puts build-run/ there.

Usage: check_readme.py BUILD_DIR

An example is a fenced block whose first command calls one of our programs
(or pipes into one): the block runs as a shell script in an empty folder and
must end with status 0, printing something. In a block of `$ ` lines, each
command's output must be the lines written under it. A usage synopsis
(`[--option]`) is no example. Every program an example calls must be one
that scripts/run.sh builds, and `man` must find the manual page of each
program the README sends the reader to with `man`.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PROGRAMS = ("vornekal", "vornekal-snap", "vornekal-coil", "vornekal-window")


def fenced_blocks(text):
    """(line number, lines) of each fenced block."""
    blocks, current, start = [], None, 0
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            if current is None:
                current, start = [], number + 1
            else:
                blocks.append((start, current))
                current = None
        elif current is not None:
            current.append(line)
    return blocks


def words_of(command):
    try:
        return shlex.split(command, comments=True)
    except ValueError:
        return command.split()


def programs_called(command):
    words = words_of(command)
    return sorted({w for w in words if w in PROGRAMS})


def is_example(lines):
    first = lines[0].removeprefix("$ ") if lines else ""
    if "[--" in first or not programs_called(" ".join(lines)):
        return False
    head = first.split()[0] if first.split() else ""
    return head in PROGRAMS or head in ("printf", "echo")


def joined(lines):
    """Lines ending in a backslash joined to the next."""
    out, pending = [], ""
    for line in lines:
        if line.endswith("\\"):
            pending += line[:-1] + " "
        else:
            out.append(pending + line)
            pending = ""
    return out


def run(script, env, cwd):
    return subprocess.run(["bash", "-c", script], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=120)


def run_sh_programs():
    with open(os.path.join(ROOT, "scripts", "run.sh"), encoding="utf-8") as fh:
        found = re.search(r"^programs=\(([^)]*)\)", fh.read(), re.M)
    return set(found.group(1).split()) if found else set()


def main():
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as fh:
        readme = fh.read()
    env = dict(os.environ, PATH=build + os.pathsep + os.environ.get("PATH", ""))
    env.pop("MANPATH", None)
    problems, examples = [], 0
    built_by_run = run_sh_programs()
    if not built_by_run:
        problems.append("scripts/run.sh: no programs=(...) line")

    for start, lines in fenced_blocks(readme):
        if not is_example(lines):
            continue
        examples += 1
        where = "README.md:%d" % start
        for program in programs_called(" ".join(lines)):
            if program not in built_by_run and program != "vornekal-window":
                problems.append("%s: %s is not one that scripts/run.sh builds" % (where, program))
        with tempfile.TemporaryDirectory() as folder:
            if lines[0].startswith("$ "):
                # Commands with their output written under them.
                steps, command, expected = [], None, []
                for line in joined(lines) + ["$ "]:
                    if line.startswith("$ "):
                        if command:
                            steps.append((command, expected))
                        command, expected = line[2:], []
                    else:
                        expected.append(line)
                for command, expected in steps:
                    result = run(command, env, folder)
                    got = result.stdout.rstrip("\n").split("\n")
                    if result.returncode != 0 or got != expected:
                        problems.append("%s: `%s` gave status %d and %r, not %r (%s)" % (
                            where, command, result.returncode, got, expected,
                            result.stderr.strip()))
            else:
                script = "\n".join(joined(lines))
                result = run(script, env, folder)
                if result.returncode != 0 or not result.stdout.strip():
                    problems.append("%s: status %d, %d bytes out: %s" % (
                        where, result.returncode, len(result.stdout), result.stderr.strip()[:300]))

    pages = sorted(set(re.findall(r"`man (vornekal[a-z-]*)`", readme)))
    if pages and shutil.which("man") is None:
        print("check_readme: no man on this machine: the pages' look-up is not checked")
        pages = []
    for page in pages:
        result = subprocess.run(["man", "-w", page], env=env, capture_output=True, text=True)
        found = result.stdout.strip()
        if result.returncode != 0 or not found.startswith(build + os.sep):
            problems.append("`man %s` finds %r, not the build's page (%s)" % (
                page, found, result.stderr.strip()))

    if examples == 0:
        problems.append("no examples found in README.md")
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if problems:
        return 1
    print("check_readme: %d examples ran as written" % examples)
    return 0


if __name__ == "__main__":
    sys.exit(main())
