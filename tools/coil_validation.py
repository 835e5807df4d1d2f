#!/usr/bin/env python3
"""The coil solver against the measured coils of tests/coil/measured_coils.csv.

Runs vornekal-coil --json on every row, as a user would, and prints a Markdown
table of the predicted and measured fundamentals with the error of each, then
the mean and worst error of the rows that publish a base height. A row without
one is run at two assumed heights (0.1 m and 0.5 m), shown, and not scored.

  python3 tools/coil_validation.py build/vornekal-coil [tests/coil/measured_coils.csv]
"""
import csv
import json
import subprocess
import sys

UNSCORED_HEIGHTS = (0.1, 0.5)


def rows(path):
    with open(path, newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.DictReader(lines))


def predict(binary, row, base_height):
    args = [binary, "--json", "--turns", row["turns"],
            "--length", row["winding_length_m"] + "m",
            "--diameter", row["form_diameter_m"] + "m",
            "--wire", row["wire_bare_m"] + "m",
            "--base-height", f"{base_height}m"]
    if row["ground"] == "metal":
        args += ["--ground", "metal"]
    if row["wire_insulated_m"]:
        args += ["--insulated-wire", row["wire_insulated_m"] + "m"]
    if row["topload"] == "toroid":
        args += ["--toroid", f"{row['topload_d1_m']}mx{row['topload_d2_m']}m",
                 "--toroid-height", row["topload_height_m"] + "m"]
    elif row["topload"] == "sphere":
        args += ["--sphere", row["topload_d1_m"] + "m",
                 "--sphere-height", row["topload_height_m"] + "m"]
    p = subprocess.run(args, capture_output=True, text=True, check=True)
    return json.loads(p.stdout)["secondary"]["frequency_hz"]


def main():
    binary = sys.argv[1]
    path = sys.argv[2] if len(sys.argv) > 2 else "tests/coil/measured_coils.csv"
    print("| id | turns | h/d | base (m) | top load | measured (kHz) | solver (kHz) | error |")
    print("|---|---|---|---|---|---|---|---|")
    scored = []
    for row in rows(path):
        measured = float(row["measured_hz"])
        d = float(row["form_diameter_m"]) + float(row["wire_insulated_m"] or row["wire_bare_m"])
        shape = float(row["winding_length_m"]) / d
        head = (f"| {row['id']} | {row['turns']} | {shape:.2f} | ")
        if row["base_height_m"]:
            f = predict(binary, row, float(row["base_height_m"]))
            error = f / measured - 1
            scored.append((row["id"], error, row["surroundings"].startswith("known")))
            print(head + f"{float(row['base_height_m']):g} | {row['topload']} | "
                  f"{measured / 1e3:.1f} | {f / 1e3:.1f} | {100 * error:+.1f} % |")
        else:
            fs = [predict(binary, row, h) for h in UNSCORED_HEIGHTS]
            errors = [f / measured - 1 for f in fs]
            print(head + f"not published | {row['topload']} | {measured / 1e3:.1f} | "
                  f"{fs[0] / 1e3:.1f} to {fs[1] / 1e3:.1f} | "
                  f"{100 * errors[0]:+.1f} to {100 * errors[1]:+.1f} % (not scored) |")
    for name, subset in (("with a published base height", scored),
                         ("in known surroundings", [s for s in scored if s[2]])):
        if not subset:
            print(f"\nNo row {name}.")
            continue
        mean = sum(abs(e) for _, e, _ in subset) / len(subset)
        worst = max(subset, key=lambda s: abs(s[1]))
        print(f"\n{len(subset)} rows {name}: mean |error| {100 * mean:.2f} %, "
              f"worst {100 * worst[1]:+.2f} % ({worst[0]})")


if __name__ == "__main__":
    main()
