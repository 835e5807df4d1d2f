#!/usr/bin/env python3
"""vornekal-snap.js run as the README gives it, with plain `node` (no flag):
its output, status and screen text against the native vornekal-snap's for
the same keys; and, without its .wasm, a line that says so and a status
other than 0, not the generated script's source.

Usage: node_snap_test.py NATIVE_SNAP WEB_SNAP_JS
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "readme"))
import check_readme  # noqa: E402


def readme_example():
    """The arguments of the README's `node build-web/vornekal-snap.js ...`
    example (the wavelength for 3.5 MHz), and the file its --text names."""
    with open(os.path.join(check_readme.ROOT, "README.md"), encoding="utf-8") as fh:
        readme = fh.read()
    for _, lines in check_readme.fenced_blocks(readme):
        for line in check_readme.joined(lines):
            words = check_readme.words_of(line)
            if words[:2] == ["node", "build-web/vornekal-snap.js"]:
                return words[2:], words[words.index("--text") + 1]
    sys.exit("node_snap_test.py: the README has no node build-web/vornekal-snap.js example")


ARGUMENTS, TEXT_FILE = readme_example()


def run(command, folder):
    """Status, standard output, standard error and the screen's text of
    `command` with the README example's arguments, run in `folder`."""
    done = subprocess.run(command + ARGUMENTS, cwd=folder,
                          capture_output=True, text=True, timeout=120)
    text = None
    if os.path.exists(os.path.join(folder, TEXT_FILE)):
        with open(os.path.join(folder, TEXT_FILE), encoding="utf-8") as fh:
            text = fh.read()
    return done.returncode, done.stdout, done.stderr, text


def main():
    native, web = (os.path.abspath(p) for p in sys.argv[1:3])
    node = shutil.which("node") or sys.exit("node_snap_test.py: no node on PATH")
    problems = []
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        want = run([native], a)
        got = run([node, web], b)
        if got != want:
            names = ("status", "output", "errors", "text")
            problems += ["%s: %.200r, native %.200r" % (n, g, w)
                         for n, g, w in zip(names, got, want) if g != w]
        if want[3] is None or "85.71429" not in want[3]:
            problems.append("the native screen shows no wavelength")
    # Alone in a folder: the .wasm is missing.
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(web, folder)
        status, out, err, _ = run([node, os.path.join(folder, os.path.basename(web))], folder)
        lines = err.strip().split("\n")
        if status == 0 or len(lines) != 1 or len(lines[0]) > 200 or ".wasm" not in lines[0]:
            problems.append("without its .wasm: status %d, %d lines: %r" %
                            (status, len(lines), err[:200]))
    for problem in problems:
        print("node_snap_test.py: " + problem)
    print("vornekal-snap.js under plain node: %s" % ("FAILED" if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
