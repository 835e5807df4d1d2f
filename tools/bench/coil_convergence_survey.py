#!/usr/bin/env python3
"""Coils drawn at random over the command line's range, each solved at the
default tolerance and at a quarter of it: how many converge, at what
discretisation and in what time, and whether tightening the tolerance moves
each figure by less than the convergence first reported for it.

    tools/bench/coil_convergence_survey.py build/vornekal-coil [COUNT] [SEED]
"""
import json
import math
import random
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor


def draw(rng):
    """One coil's flags: 20 to 2000 turns, 2 cm to 2 m across, a tenth to
    ten times as long as wide, the wire filling half to 95 % of the pitch;
    a third bare, a third with a sphere and a third with a toroid above the
    top."""
    turns = round(math.exp(rng.uniform(math.log(20), math.log(2000))))
    diameter = math.exp(rng.uniform(math.log(0.02), math.log(2)))
    length = diameter * math.exp(rng.uniform(math.log(0.1), math.log(10)))
    wire = min(length / turns * rng.uniform(0.5, 0.95), 0.05)
    base = rng.uniform(0, 1) * diameter
    args = ["--turns", str(turns), "--diameter", f"{diameter:.6g}m", "--length",
            f"{length:.6g}m", "--wire", f"{wire:.6g}m", "--base-height", f"{base:.6g}m"]
    kind = rng.randrange(3)
    gap = rng.uniform(0.02, 1) * diameter
    if kind == 1:
        args += ["--sphere", f"{diameter * rng.uniform(0.3, 1.5):.6g}m", "--sphere-gap",
                 f"{gap:.6g}m"]
    elif kind == 2:
        outer = diameter * rng.uniform(1, 3)
        args += ["--toroid", f"{outer:.6g}mx{outer * rng.uniform(0.15, 0.4):.6g}m",
                 "--toroid-gap", f"{gap:.6g}m"]
    return args


def figures(j):
    """Each figure with its estimated error: (name, value, error)."""
    s, c = j["secondary"], j["secondary"]["convergence"]
    out = [("frequency_hz", s["frequency_hz"], c["frequency_hz"]),
           ("les_h", s["les_h"], c["les_h"]), ("ces_f", s["ces_f"], c["ces_f"]),
           ("self_capacitance_f", s["self_capacitance_f"], c["self_capacitance_f"])]
    out += [(f"overtone {k + 1}", f, e)
            for k, (f, e) in enumerate(zip(s["overtones_hz"], c["overtones_hz"]))]
    if "top_load" in j:
        t = j["top_load"]
        out += [("effective", t["effective_capacitance_f"], c["top_load_effective_capacitance_f"]),
                ("grounded winding", t["grounded_winding_capacitance_f"],
                 c["top_load_grounded_winding_capacitance_f"])]
    return out


def solve(binary, args):
    start = time.monotonic()
    p = subprocess.run([binary] + args + ["--json"], capture_output=True, text=True)
    elapsed = time.monotonic() - start
    return p, elapsed


def survey(binary, args):
    p, elapsed = solve(binary, args)
    if p.returncode != 0:
        return {"args": args, "status": p.returncode, "stderr": p.stderr.strip()}
    j = json.loads(p.stdout)
    tight, _ = solve(binary, args + ["--tolerance", "0.05"])
    moved_beyond = []
    moved_most = 0
    if tight.returncode == 0:
        t = json.loads(tight.stdout)
        for (name, a, e), (_, b, _) in zip(figures(j), figures(t)):
            moved = abs(a / b - 1)
            moved_most = max(moved_most, moved)
            if moved > e:
                moved_beyond.append(f"{name} moved {moved:.2e} > {e:.2e}")
    s = j["secondary"]
    return {"args": args, "status": 0, "converged": s["converged"], "segments": s["segments"],
            "panels": s["panels"], "time": elapsed, "stderr": p.stderr.strip(),
            "largest": max(e for _, _, e in figures(j)), "moved_beyond": moved_beyond,
            "moved_most": moved_most, "figures": len(figures(j))}


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 600
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    coils = [draw(rng) for _ in range(count)]
    with ThreadPoolExecutor(4) as pool:
        results = list(pool.map(lambda a: survey(binary, a), coils))
    solved = [r for r in results if r["status"] == 0]
    refused = [r for r in results if r["status"] != 0]
    unconverged = [r for r in solved if not r["converged"]]
    beyond = [r for r in solved if r["moved_beyond"]]
    times = sorted(r["time"] for r in solved)
    print(f"{len(results)} coils: {len(refused)} refused, {len(solved)} solved, "
          f"{len(solved) - len(unconverged)} converged, {len(unconverged)} not")
    if solved:
        print(f"segments {min(r['segments'] for r in solved)} to "
              f"{max(r['segments'] for r in solved)}, panels "
              f"{min(r['panels'] for r in solved)} to {max(r['panels'] for r in solved)}; "
              f"time median {1e3 * times[len(times) // 2]:.1f} ms, "
              f"most {1e3 * times[-1]:.0f} ms")
    print(f"at a quarter of the tolerance, {sum(len(r['moved_beyond']) for r in solved)} of "
          f"{sum(r['figures'] for r in solved)} figures ({len(beyond)} coils) moved by more "
          f"than their convergence, the most by "
          f"{max((r['moved_most'] for r in beyond), default=0):.2e}; every figure of every coil "
          f"by {max(r['moved_most'] for r in solved):.2e} at most")
    for r in unconverged + beyond:
        print(" ".join(r["args"]), "|", r["stderr"], "|", "; ".join(r["moved_beyond"]))
    for r in refused[:10]:
        print("refused:", " ".join(r["args"]), "|", r["stderr"])


if __name__ == "__main__":
    main()
