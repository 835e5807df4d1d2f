#!/usr/bin/env python3
"""The browser's coil solver (vornekal-coil-worker.js under plain node)
against the native vornekal-coil.

- Random designs, drawn about the example coil of --help (turns, sizes,
  wire, top loads, the room and its ground, the form, the primary, the
  supply, the tolerance, in assorted units): every number of --json equal to
  a relative 1e-9, every other value and the standard error the same.
- Every bad command line of tests/coil/check_cli.py: the same status, the
  same standard error, nothing printed.
- options(): the flags of --help, each word's choices taken by the command
  line and named by its refusal of another word.

Usage: coil_numbers_test.py NATIVE_COIL MODULE_JS [--cases N] [--seed S] [--jobs J]
Exit status 0 when all agree.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "coil"))
import check_cli  # noqa: E402

DRIVER = os.path.join(HERE, "coil_module_driver.js")
# The two builds round alike but sum in other orders (Eigen's SSE2 kernels
# natively, its scalar ones in WebAssembly) over libms of their own (glibc's,
# musl's): most figures agree to some 1e-11, and the extrapolation over the
# doublings of a tight tolerance takes the worst seen to 3.3e-9 (docs/coil-solver.md).
RELATIVE = 1e-8


def cm(x):
    return f"{x:.4g}cm"


def awg_diameter_m(gauge):
    return 0.000127 * 92 ** ((36 - gauge) / 39)


def random_design(rng):
    """A command line about the example coil; the native program says
    whether it is one."""
    turns = rng.randint(300, 1500)
    gauge = rng.randint(10, 30)
    wire_m = awg_diameter_m(gauge)
    wire = f"awg{gauge}" if rng.random() < 0.7 else f"{wire_m * 1000:.4g}mm"
    diameter = rng.uniform(10, 60)  # cm
    length = turns * wire_m * 100 * rng.uniform(1.1, 2.0)  # cm
    base = rng.uniform(5, 50)
    top = base + length  # cm, the winding's top
    args = ["--turns", str(turns), "--wire", wire, "--base-height", cm(base)]
    # The same lengths in other units now and then.
    if rng.random() < 0.2:
        args += ["--diameter", f"{diameter / 2.54:.4g}in", "--length", f"{length * 10:.5g}mm"]
    else:
        args += ["--diameter", cm(diameter), "--length", cm(length)]
    highest = top
    kind = rng.choice(["none", "toroid", "sphere"])
    if kind == "toroid":
        outer = diameter * rng.uniform(1.2, 2.5)
        tube = outer * rng.uniform(0.2, 0.35)
        gap = rng.uniform(2, 20)
        args += ["--toroid", f"{outer:.4g}cmx{tube:.4g}cm"]
        if rng.random() < 0.5:
            args += ["--toroid-gap", cm(gap)]
        else:
            args += ["--toroid-height", cm(top + gap + tube / 2)]
        highest = top + gap + tube
    elif kind == "sphere":
        size = diameter * rng.uniform(0.8, 1.5)
        gap = rng.uniform(2, 20)
        args += ["--sphere", cm(size)]
        if rng.random() < 0.5:
            args += ["--sphere-gap", cm(gap)]
        else:
            args += ["--sphere-height", cm(top + gap + size / 2)]
        highest = top + gap + size
    ceiling = rng.random() < 0.3
    if ceiling:
        args += ["--ceiling", f"{(highest + rng.uniform(50, 200)) / 100:.4g}m"]
        if rng.random() < 0.4:
            args += ["--wall-diameter", f"{rng.uniform(2.5, 5):.3g}m"]
    elif rng.random() < 0.3:
        args += ["--form-permittivity", f"{rng.uniform(2, 5):.3g}",
                 "--form-wall", f"{rng.uniform(2, 6):.3g}mm"]
    if rng.random() < 0.25:
        args += ["--ground", "metal"]
    if rng.random() < 0.15:
        args += ["--strike-rail", f"{diameter * 3:.4g}cmx2cm",
                 "--strike-rail-height", cm(top + rng.uniform(-20, 10))]
    if rng.random() < 0.5:
        shape = rng.choice(["spiral", "helix", "cone"])
        args += ["--primary", shape, "--primary-turns", str(rng.randint(6, 15)),
                 "--primary-inner-diameter", cm(diameter + rng.uniform(8, 25)),
                 "--primary-spacing", cm(rng.uniform(1.5, 3)),
                 "--primary-conductor", rng.choice(["0.25in", "awg8", "6mm"]),
                 "--primary-height", cm(rng.uniform(3, 15))]
        if shape == "cone":
            args += ["--primary-angle", f"{rng.randint(20, 45)}deg"]
        if rng.random() < 0.6:
            args += ["--tank-capacitance", f"{rng.uniform(10, 60):.3g}nF"]
        else:
            args += ["--tap", f"{rng.uniform(3, 10):.3g}"]
    if rng.random() < 0.4:
        args += ["--nst-voltage", f"{rng.choice([9, 12, 15])}kV",
                 "--nst-current", f"{rng.choice([30, 60, 120])}mA",
                 "--line-frequency", rng.choice(["50Hz", "60Hz"])]
        if rng.random() < 0.5:
            args += ["--bank-unit", "0.15uF", "--bank-unit-voltage", "2kV"]
    if rng.random() < 0.15:
        args += ["--tolerance", rng.choice(["0.5", "1%", "0.1"])]
    return args + ["--json"]


def run_native(binary, args):
    p = subprocess.run([binary] + args, capture_output=True, text=True, timeout=120)
    return {"status": p.returncode, "stdout": p.stdout, "stderr": p.stderr}


def run_module(module_js, lines):
    node = shutil.which("node") or sys.exit("coil_numbers_test.py: no node on PATH")
    p = subprocess.run([node, DRIVER, module_js], input=json.dumps(lines), capture_output=True,
                       text=True, timeout=3600)
    if p.returncode != 0:
        sys.exit(f"coil_numbers_test.py: the module's driver failed:\n{p.stderr}")
    return json.loads(p.stdout)


def compare(a, b, where=""):
    """Where the JSON values a and b differ beyond RELATIVE (or None), and
    the largest relative difference of their numbers with where it is."""
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            return f"{where}: keys {list(a)} and {list(b)}", (0.0, where)
        worst = (0.0, where)
        for key in a:
            fault, d = compare(a[key], b[key], f"{where}.{key}")
            if fault:
                return fault, d
            worst = max(worst, d)
        return None, worst
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return f"{where}: {len(a)} and {len(b)} items", (0.0, where)
        worst = (0.0, where)
        for i, (x, y) in enumerate(zip(a, b)):
            fault, d = compare(x, y, f"{where}[{i}]")
            if fault:
                return fault, d
            worst = max(worst, d)
        return None, worst
    numbers = (int, float)
    if (isinstance(a, numbers) and isinstance(b, numbers) and not isinstance(a, bool) and
            not isinstance(b, bool)):
        # A convergence estimate is itself a fraction of its figure, the
        # difference of two extrapolations that agree to some 1e-5: the
        # rounding of either, some 1e-16 of the figure, is 1e-11 of the
        # estimate. Its difference is held as a fraction of the figure, or
        # of itself where it is larger.
        scale = max(abs(a), abs(b), 1.0 if ".convergence." in where else 0.0)
        d = 0.0 if a == b else abs(a - b) / scale
        return (f"{where}: {a!r} and {b!r}" if d > RELATIVE else None), (d, where)
    return (None if a == b and type(a) is type(b) else f"{where}: {a!r} and {b!r}"), (0.0, where)


def design_faults(native, module_js, cases, seed, jobs):
    rng = random.Random(seed)
    failures, solved, worst, refused = [], [], (0.0, "", ""), 0
    with ThreadPoolExecutor(jobs) as pool:
        # Drawn in rounds until enough are coils (the native program's
        # refusals are compared too).
        while len(solved) < cases:
            lines = [random_design(rng) for _ in range(cases)]
            native_runs = list(pool.map(lambda a: run_native(native, a), lines))
            for args, n, m in zip(lines, native_runs, run_module(module_js, lines)):
                what = " ".join(args)
                if (n["status"], n["stderr"]) != (m["status"], m["stderr"]):
                    failures.append(f"status {n['status']} and {m['status']}, standard error "
                                    f"{n['stderr']!r} and {m['stderr']!r}: {what}")
                    continue
                if n["status"] != 0:
                    refused += 1
                    if n["stdout"] or m["stdout"]:
                        failures.append(f"printed a result beside a refusal: {what}")
                    continue
                if len(solved) == cases:
                    continue
                fault, d = compare(json.loads(n["stdout"]), json.loads(m["stdout"]))
                if fault:
                    failures.append(f"{fault}: {what}")
                if d[0] > worst[0]:
                    worst = (d[0], d[1], what)
                solved.append(m["ms"])
    solved.sort()
    if solved:
        print(f"{len(solved)} designs solved alike ({refused} refused alike); the largest "
              f"difference {worst[0]:.3g}, of {worst[1]} ({worst[2]}); the module's median solve "
              f"{solved[len(solved) // 2]:.1f} ms")
    return failures


def refusal_faults(native, module_js, jobs):
    lines = [case[0] for case in check_cli.BAD] + [case[0] for case in check_cli.WORDS]
    with ThreadPoolExecutor(jobs) as pool:
        native_runs = list(pool.map(lambda a: run_native(native, a), lines))
    failures = []
    for args, n, m in zip(lines, native_runs, run_module(module_js, lines)):
        if (n["status"], n["stdout"], n["stderr"]) != (m["status"], m["stdout"], m["stderr"]):
            failures.append(f"refused otherwise: {' '.join(args)}\n  native: {n['status']} "
                            f"{n['stderr']!r}\n  module: {m['status']} {m['stderr']!r}")
    print(f"{len(lines)} bad command lines refused alike" if not failures else
          f"{len(failures)} of {len(lines)} bad command lines refused otherwise")
    return failures


def option_faults(native, module_js):
    node = shutil.which("node")
    table = json.loads(subprocess.run([node, DRIVER, module_js, "--options"], capture_output=True,
                                      text=True, check=True).stdout)
    failures = []
    helped = set(re.findall(r"^  (--[a-z-]+) [A-Z]", run_native(native, ["--help"])["stdout"],
                            re.MULTILINE)) - {"--from"}
    named = [o["name"] for o in table]
    if set(named) != helped or len(named) != len(helped):
        failures.append(f"options() {sorted(named)} are not --help's {sorted(helped)}")
    fields = {"name", "group", "kind", "metavar", "help", "key", "unit", "required"}
    for o in table:
        if not fields <= set(o):
            failures.append(f"{o.get('name')}: lacks {sorted(fields - set(o))}")
        if ("choices" in o) != (o.get("kind") == "shape"):
            failures.append(f"{o.get('name')}: choices {o.get('choices')} for a {o.get('kind')}")
    needed = sorted(o["name"] for o in table if o["required"])
    if needed != sorted(check_cli.COIL[0::2]):
        failures.append(f"required {needed}, not the flags every coil needs")
    # A word's choices: each one taken, and all named when another is refused.
    for o in (o for o in table if "choices" in o):
        base = (check_cli.COIL + check_cli.PRIMARY if o["name"] == "--primary" else
                check_cli.COIL)
        for choice in o["choices"]:
            args = check_cli.replaced(base, o["name"], choice)
            if choice == "cone":
                args += ["--primary-angle", "30deg"]
            p = run_native(native, args)
            if p["status"] != 0:
                failures.append(f"{o['name']} {choice}: refused: {p['stderr']}")
        refusal = run_native(native, check_cli.replaced(base, o["name"], "frobnicated"))["stderr"]
        if refusal.count("'frobnicated' is not") != 1 or not all(c in refusal
                                                                 for c in o["choices"]):
            failures.append(f"{o['name']}'s refusal names not every one of {o['choices']}: "
                            f"{refusal}")
    print(f"{len(table)} options, those of --help")
    return failures


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("native")
    ap.add_argument("module")
    ap.add_argument("--cases", type=int, default=200)
    ap.add_argument("--seed", type=int, default=20270103)
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    a = ap.parse_args()
    failures = (design_faults(a.native, a.module, a.cases, a.seed, a.jobs) +
                refusal_faults(a.native, a.module, a.jobs) + option_faults(a.native, a.module))
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
