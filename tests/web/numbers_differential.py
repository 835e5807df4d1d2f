#!/usr/bin/env python3
"""The web build's numbers against the native program's: random entries of
every calculation screen, drawn as tools/check_screens.py draws them, typed
into the native vornekal-snap and into the Node build vornekal-snap.js, and
the two texts at the repeat prompt compared character for character.

Usage: numbers_differential.py NATIVE_SNAP WEB_SNAP_JS [--cases N] [--seed S]
                               [--jobs J] [--screen NAME]
Exit status 0 when every case prints the same screen on both.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_screens  # noqa: E402

DATA = os.path.join(TOOLS, "..", "data")

# Entries where an arithmetic narrower or less accurate than a 64-bit
# significand with accurate powers prints another last digit.
HARD_CASES = [
    ("RL time constant", [".892", "0.014761", "4.507e+06", ".00000015416"]),
]


def node_command():
    return [shutil.which("node") or sys.exit("numbers_differential.py: no node on PATH")]


def screen_text(command, keys):
    fd, path = tempfile.mkstemp(suffix=".txt")
    os.close(fd)
    try:
        run = subprocess.run(command + ["--dir", DATA, "--keys", keys, "--text", path],
                             capture_output=True, text=True, timeout=60)
        with open(path, encoding="utf-8") as fh:
            return run.stdout.strip(), fh.read()
    finally:
        os.unlink(path)


def run_case(work):
    native, web, screen_index, texts = work
    keys = check_screens.SCREENS[screen_index].key_script(texts)
    a = screen_text(native, keys)
    b = screen_text(web, keys)
    return screen_index, texts, a, b


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("native")
    ap.add_argument("web")
    check_screens.add_case_options(ap, 100)
    ap.add_argument("--screen", help="only screens whose name contains this text")
    a = ap.parse_args()

    native = [os.path.abspath(a.native)]
    web = node_command() + [os.path.abspath(a.web)]
    work = []
    for si, screen in enumerate(check_screens.SCREENS):
        if a.screen and a.screen not in screen.name:
            continue
        hard = [t for n, t in HARD_CASES if n == screen.name]
        work += [(native, web, si, texts)
                 for texts in check_screens.screen_cases(screen, a.cases, a.seed, extra=hard)]

    differ, counts = [], {}
    with ProcessPoolExecutor(max_workers=a.jobs) as pool:
        for si, texts, (out_a, text_a), (out_b, text_b) in pool.map(run_case, work, chunksize=4):
            counts[si] = counts.get(si, 0) + 1
            if (out_a, text_a) != (out_b, text_b):
                differ.append((si, texts, out_a, text_a, out_b, text_b))

    for si, texts, out_a, text_a, out_b, text_b in differ[:20]:
        print("\n[DIFFERS] %s, entries %s" % (check_screens.SCREENS[si].name, texts))
        if out_a != out_b:
            print("  native: %s, web: %s" % (out_a, out_b))
        check_screens.print_differing_rows(text_a, text_b, ("native", "web"))
    print("%d screens, %d cases, %d differ" % (len(counts), sum(counts.values()), len(differ)))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
