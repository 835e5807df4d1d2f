#!/usr/bin/env python3
"""vornekal-coil on hostile flags and on good ones, and its design files.

Every bad value must end with exit status 2, one line on standard error that
names the flag at fault (and blames no flag that was not given), and nothing
on standard output; no output of any run may hold a NaN or an infinity. A
design written by --json and read back by --from gives the same results.
Usage: check_cli.py path/to/vornekal-coil
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import target_launcher  # noqa: E402

COIL = ["--turns", "725", "--diameter", "58cm", "--length", "160cm", "--wire", "awg12",
        "--base-height", "15cm"]
TOROID = ["--toroid", "90cmx30cm", "--toroid-height", "195cm"]
PRIMARY = ["--primary", "spiral", "--primary-turns", "12", "--primary-inner-diameter", "70cm",
           "--primary-spacing", "2cm", "--primary-conductor", "0.25in", "--primary-height",
           "10cm"]
NST = ["--nst-voltage", "15kV", "--nst-current", "60mA", "--line-frequency", "60Hz"]


def replaced(args, flag, value):
    """args with flag's value replaced (or the flag added)."""
    out = list(args)
    if flag in out:
        out[out.index(flag) + 1] = value
    else:
        out += [flag, value]
    return out


def without(args, flag):
    out = list(args)
    i = out.index(flag)
    del out[i:i + 2]
    return out


def renamed(args, flag, name):
    return [name if a == flag else a for a in args]


# (the flags, a flag the message must name)
BAD = []
for value in ["abc", "-5", "0", "3", "1e9", "nan", "inf", "12cm", ""]:
    BAD.append((replaced(COIL, "--turns", value), "--turns"))
for flag in ["--diameter", "--length", "--base-height"]:
    for value in ["58", "58furlongs", "-58cm", "1e6m", "nan cm", "infm", "1e999m", "0x10cm",
                  "cm", "58 c m"]:
        BAD.append((replaced(COIL, flag, value), flag))
for flag in ["--diameter", "--length"]:
    BAD.append((replaced(COIL, flag, "0cm"), flag))
for value in ["awg99", "awg", "12", "awgx", "awg-1", "awg-3", "awg00000", "awg012", "awg57", "0mm",
              "-1mm", "10cm", "nan"]:
    BAD.append((replaced(COIL, "--wire", value), "--wire"))
for flag in ["--turns", "--diameter", "--length", "--wire", "--base-height"]:
    BAD.append((without(COIL, flag), flag))
for value in ["1", "1mm", "-1mm"]:  # no unit, thinner than the wire, negative
    BAD.append((COIL + ["--insulated-wire", value], "--insulated-wire"))
BAD.append((COIL + ["--insulated-wire", "3mm"], "--insulated-wire"))  # fatter than the pitch
# Turns that do not fit their length; a wire fatter than the form.
BAD.append((replaced(COIL, "--turns", "9000"), "--turns"))
BAD.append((replaced(replaced(COIL, "--diameter", "1.5mm"), "--turns", "30"), "--diameter"))
BAD.append((replaced(COIL, "--length", "2mm"), "--length"))
# Top loads.
for value in ["90x30", "30cmx90cm", "90cm", "90cmx30cmx2cm", "0x0cm", "90cmxcm", "-90cmx30cm"]:
    BAD.append((COIL + replaced(TOROID, "--toroid", value), "--toroid"))
for value in ["195", "-1m", "nan m"]:
    BAD.append((COIL + replaced(TOROID, "--toroid-height", value), "--toroid-height"))
BAD.append((COIL + without(TOROID, "--toroid-height"), "--toroid-height"))
BAD.append((COIL + ["--toroid-height", "2m"], "--toroid-height"))
BAD.append((COIL + replaced(TOROID, "--toroid-height", "160cm"), "--toroid"))  # cuts the coil
BAD.append((COIL + replaced(TOROID, "--toroid-height", "10cm"), "--toroid"))   # cuts the ground
SPHERE = ["--sphere", "50cm", "--sphere-height", "2m"]
for value in ["50", "-50cm", "0cm"]:
    BAD.append((COIL + replaced(SPHERE, "--sphere", value), "--sphere"))
BAD.append((COIL + ["--sphere", "70cm", "--sphere-height", "1.9m"], "--sphere"))  # cuts the coil
BAD.append((replaced(COIL, "--base-height", "2m") + replaced(SPHERE, "--sphere-height", "20cm"),
            "--sphere"))  # cuts the ground
BAD.append((COIL + SPHERE + TOROID, "--toroid"))
# A top load placed by its gap over the winding's top in place of its height.
for name in ["--toroid", "--sphere"]:
    top = TOROID[:2] if name == "--toroid" else SPHERE[:2]
    for value in ["5", "abc", "nan m", "1e6m", "-1e6m", "5 furlongs"]:
        BAD.append((COIL + top + [name + "-gap", value], name + "-gap"))
    BAD.append((COIL + [name + "-gap", "5cm"], name + "-gap"))  # no top load
# Top loads in or about the winding below its top (its radius 0.291 m, its
# top 1.75 m up): refused before any solve, where they once ran for minutes
# into figures no coil shows.
for top in [["--sphere", "50cm", "--sphere-height", "1m"],         # inside, mid-winding
            ["--sphere", "50cm", "--sphere-height", "1.99m"],      # 1 cm into the top
            ["--toroid", "50cmx10cm", "--toroid-height", "1.7m"],  # inside, below the top
            ["--toroid", "120cmx20cm", "--toroid-height", "1.6m"]]:  # about the winding
    BAD.append((COIL + top, top[0]))
BAD.append((["--turns", "10000", "--diameter", "10cm", "--length", "1m", "--wire", "0.09mm",
             "--base-height", "10cm", "--sphere", "10.0cm", "--sphere-height", "60cm"], "--sphere"))
BAD.append((["--turns", "5000", "--diameter", "20cm", "--length", "80cm", "--wire", "0.1mm",
             "--base-height", "10cm", "--sphere", "20cm", "--sphere-height", "20cm"], "--sphere"))
# The primary.
BAD.append((COIL + replaced(PRIMARY, "--primary", "square"), "--primary"))
for flag in ["--primary-turns", "--primary-inner-diameter", "--primary-spacing",
             "--primary-conductor", "--primary-height"]:
    BAD.append((COIL + without(PRIMARY, flag), flag))
    BAD.append((COIL + replaced(PRIMARY, flag, "-3"), flag))
BAD.append((COIL + without(PRIMARY, "--primary"), "--primary"))
BAD.append((COIL + replaced(PRIMARY, "--primary-spacing", "3mm"), "--primary-spacing"))
BAD.append((COIL + replaced(replaced(PRIMARY, "--primary-inner-diameter", "50cm"),
                           "--primary-height", "20cm"),
            "--primary-inner-diameter"))  # through the winding
BAD.append((COIL + PRIMARY + ["--primary-angle", "30deg"], "--primary-angle"))
BAD.append((COIL + replaced(PRIMARY, "--primary", "cone"), "--primary-angle"))
for value in ["95deg", "30", "-1deg"]:
    BAD.append((COIL + replaced(PRIMARY, "--primary", "cone") + ["--primary-angle", value],
                "--primary-angle"))
BAD.append((COIL + PRIMARY + ["--tap", "50"], "--tap"))
BAD.append((COIL + PRIMARY + ["--tap", "0"], "--tap"))
BAD.append((COIL + PRIMARY + ["--tap", "1e-13"], "--tap"))  # once not finite, status 1
BAD.append((COIL + replaced(PRIMARY, "--primary-turns", "1e-300") + ["--tank-capacitance", "30nF"],
            "--primary-turns"))  # once "needs at least inf nF"
BAD.append((COIL + PRIMARY + ["--tank-capacitance", "1e-300pF"], "--tank-capacitance"))
BAD.append((COIL + PRIMARY + ["--tank-capacitance", "1000000uF"], "--tank-capacitance"))
BAD.append((COIL + PRIMARY + ["--tank-capacitance", "1pF"], "--tank-capacitance"))
BAD.append((COIL + PRIMARY + ["--tank-capacitance", "5"], "--tank-capacitance"))
BAD.append((COIL + PRIMARY + ["--tank-capacitance", "20nF", "--tap", "5"], "--tap"))
# The supply.
for flag in ["--nst-voltage", "--nst-current", "--line-frequency"]:
    BAD.append((COIL + without(NST, flag), flag))
    BAD.append((COIL + replaced(NST, flag, "15000"), flag))
    BAD.append((COIL + replaced(NST, flag, "-1" + {"--nst-voltage": "kV", "--nst-current": "mA",
                                                   "--line-frequency": "Hz"}[flag]), flag))
# A transformer of 5e-324 V once gave an infinite capacitance, blamed on the
# geometry with status 1.
BAD.append((COIL + replaced(NST, "--nst-voltage", "4.9e-324V"), "--nst-voltage"))
BAD.append((COIL + replaced(NST, "--nst-current", "1e-320A"), "--nst-current"))
BAD.append((COIL + NST + ["--bank-unit", "0.15uF"], "--bank-unit-voltage"))
BAD.append((COIL + NST + ["--bank-unit", "0.15uF", "--bank-unit-voltage", "2kV",
                          "--safety-factor", "0.5"], "--safety-factor"))
BAD.append((COIL + NST + ["--bank-unit", "1pF", "--bank-unit-voltage", "1V"], "--bank-unit"))
# Banks beyond a million units, whatever the unit: once printed as 1 x 1
# banks rated for a microvolt, or of 4.5e-29 fF.
for unit, volts, flag in [("0.15uF", "1e-6V", "--bank-unit-voltage"),
                          ("1e-30pF", "2kV", "--bank-unit"), ("1e-30pF", "1e-6V", "--bank-unit")]:
    BAD.append((COIL + NST + ["--bank-unit", unit, "--bank-unit-voltage", volts], flag))
BAD.append((COIL + ["--tank-capacitance", "30nF", "--bank-unit", "0.15uF", "--bank-unit-voltage",
                    "1e-300V", "--working-voltage", "10000kV", "--safety-factor", "20"],
            "--bank-unit-voltage"))
BAD.append((COIL + ["--safety-factor", "3"], "--safety-factor"))
BAD.append((COIL + ["--tank-capacitance", "20nF"], "--tank-capacitance"))  # for nothing
BAD.append((COIL + ["--frobnicate", "1"], "--frobnicate"))
BAD.append((COIL + ["--tap", "3"], "--tap"))  # no primary
# The room's wall and strike rail: lengths, clear of the coil (its winding
# 0.292 m from the axis, the example's primary's turns 0.36 to 0.58 m), the
# wall's top above the coil's, each flag with what it needs.
WALL = ["--ceiling", "3m", "--wall-diameter", "4m"]
RAIL = ["--strike-rail", "110cmx2cm", "--strike-rail-height", "30cm"]
for value in ["4", "wide", "-4m", "0m", "nan m"]:
    BAD.append((COIL + replaced(WALL, "--wall-diameter", value), "--wall-diameter"))
for value in ["3", "-3m", "high"]:
    BAD.append((COIL + without(WALL, "--ceiling") + ["--wall-height", value], "--wall-height"))
BAD.append((COIL + ["--wall-diameter", "4m"], "--ceiling"))  # no top
BAD.append((COIL + ["--wall-height", "3m"], "--wall-height"))  # no wall
BAD.append((COIL + WALL + ["--wall-height", "3m"], "--wall-height"))  # and a ceiling
BAD.append((COIL + TOROID + without(WALL, "--ceiling") + ["--wall-height", "2m"], "--wall-height"))
BAD.append((COIL + replaced(WALL, "--wall-diameter", "50cm"), "--wall-diameter"))  # the winding
BAD.append((COIL + TOROID + replaced(WALL, "--wall-diameter", "80cm"), "--wall-diameter"))
BAD.append((COIL + PRIMARY + replaced(WALL, "--wall-diameter", "1.1m"), "--wall-diameter"))
for value in ["110x2", "110cm", "2cmx110cm", "110cmx", "-110cmx2cm", "wide"]:
    BAD.append((COIL + replaced(RAIL, "--strike-rail", value), "--strike-rail"))
for value in ["30", "-30cm", "low"]:
    BAD.append((COIL + replaced(RAIL, "--strike-rail-height", value), "--strike-rail-height"))
BAD.append((COIL + without(RAIL, "--strike-rail-height"), "--strike-rail-height"))
BAD.append((COIL + without(RAIL, "--strike-rail"), "--strike-rail-height"))
for height in ["1m", "5mm"]:  # through the winding, the ground
    BAD.append((COIL + replaced(replaced(RAIL, "--strike-rail", "60cmx2cm"),
                                "--strike-rail-height", height), "--strike-rail"))
BAD.append((COIL + PRIMARY + replaced(RAIL, "--strike-rail-height", "10cm"), "--strike-rail"))
BAD.append((COIL + WALL + replaced(RAIL, "--strike-rail", "398cmx4cm"), "--strike-rail"))
BAD.append((COIL + WALL + replaced(RAIL, "--strike-rail-height", "299cm"), "--strike-rail"))
# A tolerance is a share above nothing and up to 10 %, with % or no unit.
for value in ["0", "-0.1", "abc", "0.2mm", "0.2 %%", "11", "1e400", "nan", ""]:
    BAD.append((COIL + ["--tolerance", value], "--tolerance"))

# The command line's own words: (the flags, what the message must say, what
# it must not).
WORDS = [
    (renamed(COIL, "--length", "--lenght"), ["--lenght: no such option; did you mean --length?"]),
    (COIL + ["--toroid-heigth", "1.1m"],
     ["--toroid-heigth: no such option; did you mean --toroid-height?"]),
    (renamed(COIL, "--wire", "-Wire"), ["-Wire: no such option; did you mean --wire?"]),
    (COIL + ["--tank", "30nF"], ["--tank: no such option; did you mean --tank-capacitance?"]),
    (COIL + ["--frobnicate", "1"], ["--frobnicate: no such option", "--help"], ["did you mean"]),
    (COIL + ["--turns", "800"], ["--turns: given twice"]),
    (COIL + ["--json", "--json"], ["--json: given twice"]),
    (COIL + ["--json=yes"], ["--json: it takes no value"]),
    (without(COIL, "--length"), ["--length is needed"]),
    (without(COIL, "--turns") + ["--turns"], ["--turns: the value is missing"]),
    (without(COIL, "--turns") + ["--turns", "--json"], ["--turns: the value is missing"]),
    (COIL + ["--sphere=", "--sphere-height", "2m"], ["--sphere: the value is missing"]),
    (COIL + ["--from"], ["--from: the value is missing"]),
    (COIL + ["1.1m"], ["'1.1m'"]),
    (replaced(COIL, "--turns", "900"), ["--wire, --turns, --length: the wire is thicker"]),
    (COIL + TOROID + ["--toroid-gap", "5cm"], ["--toroid-height, --toroid-gap: give one"]),
    (COIL + SPHERE + ["--sphere-gap", "5cm"], ["--sphere-height, --sphere-gap: give one"]),
    (COIL + ["--toroid", "90cmx30cm"], ["--toroid-height or --toroid-gap is needed"]),
    # A top load whose lowest point is below the winding's top (1.75 m up):
    # both heights in the message, and the flag that placed it.
    (COIL + ["--toroid", "90cmx30cm", "--toroid-gap", "-5cm"],
     ["--toroid, --toroid-gap:", "lowest point is 1.7 m up", "winding's top at 1.75 m"]),
    (COIL + ["--sphere", "50cm", "--sphere-gap", "-1mm"],
     ["--sphere, --sphere-gap:", "lowest point is 1.749 m up", "winding's top at 1.75 m"]),
    (COIL + ["--toroid", "120cmx20cm", "--toroid-height", "1.8m"],
     ["--toroid, --toroid-height:", "lowest point is 1.7 m up", "winding's top at 1.75 m"]),
    # A ceiling: a length, above everything, the height it must exceed named.
    (COIL + ["--ceiling", "3"], ["--ceiling: '3' has no unit"]),
    (COIL + ["--ceiling", "high"], ["--ceiling: 'high' is not a length"]),
    (COIL + ["--ceiling", "1.7m"], ["--ceiling:", "at 1.7 m must be above 1.75 m, the winding's top"]),
    (COIL + TOROID + ["--ceiling", "2m"],
     ["--ceiling:", "at 2 m must be above 2.1 m, the top load's highest point"]),
    # The ground: one of two words, once.
    (COIL + ["--ground", "wood"], ["--ground: 'wood' is not earth or metal"]),
    (COIL + ["--ground", "Metal"], ["--ground: 'Metal' is not earth or metal"]),
    (COIL + ["--ground", "metal", "--ground", "earth"],
     ["--ground: given twice ('metal' and 'earth')"]),
    (COIL + ["--ground", ""], ["--ground: the value is missing: give --ground KIND"]),
    (COIL + ["--ground="], ["--ground: the value is missing"]),
    # The form: a plain permittivity of 1 or more, a wall that is a length
    # thinner than the form's radius, each with the other.
    (COIL + ["--form-permittivity", "0.5", "--form-wall", "3mm"],
     ["--form-permittivity: '0.5' is out of range: give at least 1"]),
    (COIL + ["--form-permittivity", "200", "--form-wall", "3mm"],
     ["--form-permittivity: '200' is out of range"]),
    (COIL + ["--form-permittivity", "plastic", "--form-wall", "3mm"],
     ["--form-permittivity: 'plastic' is not a plain number"]),
    (COIL + ["--form-permittivity", "3.2F", "--form-wall", "3mm"],
     ["--form-permittivity: '3.2F' is not a plain number"]),
    (COIL + ["--form-permittivity", "3.2", "--form-wall", "3"], ["--form-wall: '3' has no unit"]),
    (COIL + ["--form-permittivity", "3.2", "--form-wall", "-3mm"], ["--form-wall:", "out of range"]),
    (COIL + ["--form-permittivity", "3.2", "--form-wall", "30cm"],
     ["--form-wall, --diameter: the form's wall of 0.3 m is not thinner than its radius of 0.29 m"]),
    (COIL + ["--form-wall", "3mm"], ["--form-permittivity is needed with --form-wall"]),
    (COIL + ["--form-permittivity", "3.2"], ["--form-wall is needed with --form-permittivity"]),
]

# Design files for --from that are refused: (the file's text, what the
# message must say besides the file's name).
BASE = {"turns": 725, "diameter_m": 0.58, "length_m": 1.6, "wire_m": 0.00205,
        "base_height_m": 0.15}


def design(**inputs):
    return json.dumps({"inputs": {**BASE, **inputs}})


BAD_DESIGNS = [
    ("{\"inputs\": {", ["not JSON", "line 1"]),
    ("[1, 2]", ["\"inputs\""]),
    (json.dumps({"input": BASE}), ["\"inputs\""]),
    (json.dumps({"inputs": [725]}), ["inputs: [725] is not an object"]),
    (design(turns="725"), ["inputs.turns", "not a number"]),
    (design(turns=True), ["inputs.turns", "not a number"]),
    (design(lenght_m=1.6), ["inputs.lenght_m: no such input; did you mean inputs.length_m?"]),
    (design(frobnicate=1), ["inputs.frobnicate: no such input"]),
    (design(toroid_m=0.9, toroid_height_m=1.95), ["inputs.toroid_m"]),
    (design(toroid_m=[0.9, "30cm"], toroid_height_m=1.95), ["inputs.toroid_m"]),
    (design(primary=1), ["inputs.primary", "not a string"]),
    (design(ground=True), ["inputs.ground", "not a string"]),
    (design(turns=1e999).replace("Infinity", "1e999"), ["not JSON"]),
    (json.dumps({"inputs": {k: v for k, v in BASE.items() if k != "wire_m"}}),
     ["--wire is needed", "inputs.wire_m"]),
]

NOT_FINITE = re.compile(r"\b(nan|inf|infinity)\b", re.IGNORECASE)


def Examples(text):
    """The command lines in text that start with vornekal-coil, with their
    continuation lines (ending in a backslash) joined; a synopsis
    ([FLAGS]) is none."""
    out = []
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i].strip()
        if line.startswith("vornekal-coil --"):
            while line.endswith("\\") and i + 1 < len(lines):
                i += 1
                line = line[:-1] + " " + lines[i].strip()
            if "[" not in line:
                out.append(line.split()[1:])
        i += 1
    return out


def run(binary, args, cwd=None):
    return subprocess.run(target_launcher.command(binary, *args), capture_output=True, text=True,
                          timeout=60, cwd=cwd)


FLAG_LIST = re.compile(r"vornekal-coil: (--[a-z-]+(?:, --[a-z-]+)*): ")


def refusal_fault(p, args, says=(), says_not=()):
    """What is wrong with p as the refusal of args, or None: status 2,
    nothing printed as a result, one line on standard error saying every
    one of says and none of says_not, and the flags it blames (those its
    line begins with) all among args."""
    what = " ".join(args)
    if p.returncode != 2:
        return f"exit {p.returncode} (not 2): {what}\n{p.stderr}"
    if p.stdout:
        return f"printed a result: {what}\n{p.stdout[:200]}"
    if p.stderr.count("\n") != 1 or not p.stderr.endswith("\n"):
        return f"not one line on standard error: {what}\n{p.stderr}"
    for words in says:
        if words not in p.stderr:
            return f"message does not say {words!r}: {what}\n{p.stderr}"
    for words in says_not:
        if words in p.stderr:
            return f"message says {words!r}: {what}\n{p.stderr}"
    if NOT_FINITE.search(p.stderr.replace("'nan", "").replace("'inf", "")
                         .replace("nan cm", "").replace("infm", "")):
        return f"message shows a non-finite number: {what}\n{p.stderr}"
    blamed = FLAG_LIST.match(p.stderr)
    given = {a.split("=")[0] for a in args if a.startswith("-")}
    for flag in blamed.group(1).split(", ") if blamed else []:
        if flag not in given:
            return f"message blames {flag}, which was not given: {what}\n{p.stderr}"
    return None


def design_faults(binary, tmp):
    """--json's output read back by --from, alone and under flags that
    override it, and the design files that are refused."""
    failures = []
    path = os.path.join(tmp, "design.json")
    spiral = (COIL + TOROID + PRIMARY + ["--tank-capacitance", "50nF", "--ground", "metal"] +
              NST +
              ["--bank-unit", "0.15uF", "--bank-unit-voltage", "2kV", "--safety-factor", "2.5"])
    cone = (COIL + ["--insulated-wire", "2.1mm", "--sphere", "50cm", "--sphere-gap", "25cm"] +
            replaced(PRIMARY, "--primary", "cone") + ["--primary-angle", "30deg", "--tap", "7.5"] +
            ["--form-permittivity", "3.2", "--form-wall", "3mm"])
    room = COIL + TOROID + PRIMARY + WALL + RAIL
    for args in [spiral, cone, room]:
        what = " ".join(args)
        written = run(binary, args + ["--json"])
        with open(path, "w") as f:
            f.write(written.stdout)
        inputs = json.loads(written.stdout).get("inputs", {})
        if len(inputs) != len(args) // 2:
            failures.append(f"{len(inputs)} inputs for {len(args) // 2} flags: {what}\n{inputs}")
        # The same results, digit for digit, in both forms, and the flags
        # beside --from in place of the file's.
        for mode in [["--json"], []]:
            if run(binary, ["--from", path] + mode).stdout != run(binary, args + mode).stdout:
                failures.append(f"--from {' '.join(mode)} differs from the flags it came from: "
                                f"{what}")
        turns = run(binary, ["--from", path, "--turns", "700", "--json"])
        if turns.returncode != 0 or turns.stdout != run(
                binary, replaced(args, "--turns", "700") + ["--json"]).stdout:
            failures.append(f"--from with --turns 700 is not that coil: {what}\n{turns.stderr}")
    # The inputs' keys and SI values.
    inputs = json.loads(run(binary, spiral + ["--json"]).stdout).get("inputs", {})
    for key, value in [("turns", 725), ("diameter_m", 0.58), ("base_height_m", 0.15),
                       ("wire_m", 0.0020525), ("toroid_m", [0.9, 0.3]), ("primary", "spiral"),
                       ("primary_conductor_m", 0.00635), ("tank_capacitance_f", 50e-9),
                       ("ground", "metal"),
                       ("nst_voltage_v", 15000), ("nst_current_a", 0.06),
                       ("line_frequency_hz", 60), ("bank_unit_f", 0.15e-6),
                       ("safety_factor", 2.5)]:
        got = inputs.get(key)
        near = (got == value if isinstance(value, str) else
                isinstance(got, (int, float, list)) and
                all(abs(a / b - 1) < 1e-4 for a, b in zip(got if isinstance(got, list) else [got],
                                                          value if isinstance(value, list)
                                                          else [value])))
        if not near:
            failures.append(f"inputs.{key} is {got}, not {value}")
    cone_inputs = json.loads(run(binary, cone + ["--json"]).stdout).get("inputs", {})
    angle = cone_inputs.get("primary_angle_rad")
    for key, value in [("form_permittivity", 3.2), ("form_wall_m", 0.003)]:
        if cone_inputs.get(key) != value:
            failures.append(f"inputs.{key} is {cone_inputs.get(key)}, not {value}")
    form = json.loads(run(binary, cone + ["--json"]).stdout).get("secondary", {}).get("form")
    if form != {"permittivity": 3.2, "wall_m": 0.003}:
        failures.append(f"secondary.form is {form}, not the form's permittivity and wall")
    if cone_inputs.get("sphere_gap_m") != 0.25:
        failures.append(f"inputs.sphere_gap_m is {cone_inputs.get('sphere_gap_m')}, not 0.25")
    if angle is None or abs(angle - math.pi / 6) > 1e-12:
        failures.append(f"inputs.primary_angle_rad is {angle}, not pi/6")
    # A design written by hand, of just its inputs.
    with open(path, "w") as f:
        f.write(design(toroid_m=[0.9, 0.3], toroid_height_m=1.95))
    by_hand = run(binary, ["--from", path, "--json"])
    by_flags = run(binary, replaced(COIL, "--wire", "2.05mm") + TOROID + ["--json"])
    if by_hand.returncode != 0:
        failures.append(f"a design of just inputs: exit {by_hand.returncode}\n{by_hand.stderr}")
    else:
        a = json.loads(by_hand.stdout)["secondary"]["frequency_hz"]
        b = json.loads(by_flags.stdout)["secondary"]["frequency_hz"]
        if abs(a / b - 1) > 1e-9:
            failures.append(f"a design of just inputs: {a} Hz against {b} Hz by flags")

    for text, says in BAD_DESIGNS:
        with open(path, "w") as f:
            f.write(text)
        fault = refusal_fault(run(binary, ["--from", path]), ["--from", path],
                              [path + ": " if "is needed" not in says[0] else path] + says)
        if fault:
            failures.append(f"{fault}\nthe file: {text}")
    missing = os.path.join(tmp, "missing.json")
    fault = refusal_fault(run(binary, ["--from", missing]), ["--from", missing], [missing])
    if fault:
        failures.append(fault)
    with open(path, "w") as f:
        f.write(design(turns=5))
    fault = refusal_fault(run(binary, ["--from", path]), ["--from", path, "--turns"], ["--turns"])
    if fault:
        failures.append(f"a design's value is checked as its flag's: {fault}")
    return failures


def main():
    binary = os.path.abspath(sys.argv[1])
    failures = []
    for case in [(args, [flag]) for args, flag in BAD] + WORDS:
        fault = refusal_fault(run(binary, case[0]), *case)
        if fault:
            failures.append(fault)

    good = [COIL, COIL + TOROID, COIL + ["--sphere", "50cm", "--sphere-height", "2m"],
            COIL + TOROID + PRIMARY + ["--tank-capacitance", "30nF"] + NST +
            ["--bank-unit", "0.15uF", "--bank-unit-voltage", "2kV"],
            COIL + TOROID + replaced(PRIMARY, "--primary", "cone") +
            ["--primary-angle", "30deg", "--tap", "7.5"],
            COIL + ["--insulated-wire", "2.1mm"],
            COIL + TOROID + PRIMARY + ["--tap", "10", "--ground", "metal"],
            COIL + TOROID + PRIMARY + WALL + RAIL,
            COIL + without(WALL, "--ceiling") + ["--wall-height", "2.5m"],
            COIL + ["--form-permittivity", "3.2", "--form-wall", "3mm", "--ceiling", "3m"],
            ["--turns", "725", "--diameter", "22.8in", "--length", "5.25ft", "--wire", "2.05mm",
             "--base-height", "0.15m", "--toroid", "90x30cm", "--toroid-height", "1.95m"]]
    for args in good:
        for mode in ([], ["--json"]):
            p = run(binary, args + mode)
            what = " ".join(args + mode)
            if p.returncode != 0:
                failures.append(f"exit {p.returncode}: {what}\n{p.stderr}")
                continue
            if NOT_FINITE.search(p.stdout):
                failures.append(f"non-finite figure: {what}\n{p.stdout}")
            if mode:
                j = json.loads(p.stdout)
                ground = "metal" if "metal" in args else "earth"
                if j.get("room", {}).get("ground") != ground:
                    failures.append(f"room is {j.get('room')}, not on {ground}: {what}")
                s = j["secondary"]
                for key in ["frequency_hz", "dc_inductance_h", "les_h", "ces_f"]:
                    if not (isinstance(s[key], float) and math.isfinite(s[key]) and s[key] > 0):
                        failures.append(f"secondary.{key} = {s[key]}: {what}")
                # The room lists what stands in it, and nothing else.
                room = j.get("room", {})
                expected = {"ground": True,
                            "ceiling_m": "--ceiling" in args,
                            "wall_diameter_m": "--wall-diameter" in args,
                            "wall_height_m": "--wall-diameter" in args,
                            "strike_rail": "--strike-rail" in args,
                            "primary_rings": "--primary" in args}
                if {k for k, v in expected.items() if v} != set(room):
                    failures.append(f"room is {room}: {what}")
                # The profile's current at the top is the wire's there:
                # nothing for a bare coil, the top load's charging current
                # (below the top segment's) otherwise.
                current = s["profile"]["current"]
                if (current[0] != 1 or (current[-1] == 0) != (j.get("top_load") is None) or
                        not 0 <= current[-1] < current[-2]):
                    failures.append(f"profile current {current}: {what}")
                if len(s["overtones_hz"]) < 2 or s["overtones_hz"][0] <= s["frequency_hz"]:
                    failures.append(f"overtones {s['overtones_hz']}: {what}")
                # A top load's capacitances, the one it adds to the coil
                # (read off the shift of the fundamental) below its
                # grounded-winding figure; none for a bare coil.
                top = j.get("top_load")
                if ("--toroid" in args or "--sphere" in args) != (top is not None):
                    failures.append(f"top_load is {top}: {what}")
                elif top is not None:
                    keys = ["isolated_capacitance_f", "room_capacitance_f",
                            "effective_capacitance_f", "grounded_winding_capacitance_f"]
                    if (any(not isinstance(top.get(k), float) for k in keys) or
                            "in_situ_capacitance_f" in top or
                            not 0 < top[keys[2]] < top[keys[3]]):
                        failures.append(f"top_load is {top}: {what}")
    # Every bank printed holds the working voltage times the safety factor,
    # and its capacitance is its counts' (strings times the unit over the
    # units in series), for units from a volt to a megavolt.
    banks = [(NST, "0.15uF", 0.15e-6, "2kV", 2e3, [], 21213.2),
             (NST, "1nF", 1e-9, "1000V", 1e3, [], 21213.2),
             (NST, "0.1uF", 0.1e-6, "1000kV", 1e6, ["--safety-factor", "20"], 21213.2),
             (["--tank-capacitance", "30nF"], "0.03uF", 0.03e-6, "3kV", 3e3,
              ["--working-voltage", "6kV", "--safety-factor", "1"], 6000),
             (["--tank-capacitance", "20nF"], "1uF", 1e-6, "0.5kV", 500,
              ["--working-voltage", "250kV", "--safety-factor", "2"], 250e3)]
    for source, unit, unit_f, volts, unit_v, more, working in banks:
        args = COIL + source + ["--bank-unit", unit, "--bank-unit-voltage", volts] + more
        p = run(binary, args + ["--json"])
        what = " ".join(args)
        if p.returncode != 0:
            failures.append(f"exit {p.returncode}: {what}\n{p.stderr}")
            continue
        bank = json.loads(p.stdout)["bank"]
        needed = working * bank["safety_factor"]
        if bank["rating_v"] < needed * (1 - 1e-12) or bank["rating_v"] != bank["series"] * unit_v:
            failures.append(f"bank rated {bank['rating_v']} V for {needed} V: {what}")
        if (bank["series"] - 1) * unit_v >= needed:
            failures.append(f"bank of {bank['series']} in series where fewer hold: {what}")
        expected = bank["parallel"] * unit_f / bank["series"]
        if abs(bank["capacitance_f"] / expected - 1) > 1e-12:
            failures.append(f"bank of {bank['capacitance_f']} F, not {expected} F: {what}")
    # A result says whether it converged; a coil of 28 turns (whose
    # refinement once stopped at 16 segments unconverged, unflagged) does, at
    # one turn a segment.
    few = ["--turns", "28", "--diameter", "9.8cm", "--length", "10cm", "--wire", "2mm",
           "--base-height", "5cm"]
    # Each figure's estimated error is below the tolerance, which the
    # design file keeps.
    keys = {"tolerance", "frequency_hz", "overtones_hz", "dc_inductance_h", "les_h", "ces_f",
            "self_capacitance_f", "profile"}
    top_keys = {"top_load_effective_capacitance_f", "top_load_grounded_winding_capacitance_f"}
    # A small sphere high up adds little to the coil: its effective
    # capacitance, a small difference of two large ones, needs the two
    # fundamentals refined further than the tolerance.
    small = COIL + ["--sphere", "1cm", "--sphere-gap", "20m"]
    for args in good + [few, small, COIL + TOROID + ["--tolerance", "1%"]]:
        p = run(binary, args + ["--json"])
        j = json.loads(p.stdout) if p.returncode == 0 else {}
        s = j.get("secondary", {})
        c = s.get("convergence", {})
        tolerance = float(args[-1].rstrip("%")) / 100 if "--tolerance" in args else 0.002
        errors = [v for k, v in c.items() if k != "tolerance" for v in
                  (v if isinstance(v, list) else [v])]
        if s.get("converged") is not True or p.stderr:
            failures.append(f"not converged ({c}): {' '.join(args)}\n{p.stderr}")
        elif (set(c) != keys | (top_keys if "top_load" in j else set()) or
              c["tolerance"] != tolerance or len(c["overtones_hz"]) != len(s["overtones_hz"]) or
              not all(0 <= e < tolerance for e in errors) or c["dc_inductance_h"] != 0):
            failures.append(f"secondary.convergence {c}: {' '.join(args)}")
        elif args is few and s["segments"] != 28:
            failures.append(f"{s['segments']} segments for 28 turns: {' '.join(args)}")
        elif ("--tolerance" in args) != ("tolerance_percent" in j["inputs"]):
            failures.append(f"inputs {j['inputs']}: {' '.join(args)}")
    # A tolerance beyond what the bound on the work reaches: the figures all
    # the same, with one line of warning, status 0.
    p = run(binary, COIL + ["--tolerance", "1e-6", "--json"])
    s = json.loads(p.stdout)["secondary"] if p.returncode == 0 else {}
    if (s.get("converged") is not False or p.stderr.count("\n") != 1 or
            not p.stderr.startswith("vornekal-coil: warning: not converged to 1e-06 %: ")):
        failures.append(f"unreachable tolerance: {s.get('convergence')}\n{p.stderr}")
    # The example's units in inches and feet give the coil of 58 cm x 160 cm.
    a = json.loads(run(binary, good[-1] + ["--json"]).stdout)["secondary"]["frequency_hz"]
    b = json.loads(run(binary, COIL + TOROID + ["--json"]).stdout)["secondary"]["frequency_hz"]
    if abs(a / b - 1) > 2e-3:
        failures.append(f"the same coil in inches: {a} Hz against {b} Hz")
    # A gap over the winding's top places the top load as its height does:
    # the toroid's 5 cm under its 15 cm tube radius over the 1.75 m top.
    for by_gap, by_height in [(["--toroid", "90cmx30cm", "--toroid-gap", "5cm"], TOROID),
                              (["--sphere", "50cm", "--sphere-gap", "1cm"],
                               ["--sphere", "50cm", "--sphere-height", "2.01m"])]:
        a, b = (json.loads(run(binary, COIL + top + ["--json"]).stdout)["secondary"]
                ["frequency_hz"] for top in (by_gap, by_height))
        if abs(a / b - 1) > 1e-9:
            failures.append(f"{' '.join(by_gap)}: {a} Hz against {b} Hz by its height")

    h = run(binary, ["--help"])
    if h.returncode != 0 or "Examples:" not in h.stdout or "--toroid" not in h.stdout:
        failures.append(f"--help: exit {h.returncode}\n{h.stdout[:300]}")
    wide = [line for line in h.stdout.splitlines() if len(line) > 80]
    if wide:
        failures.append(f"--help: {len(wide)} lines wider than 80 columns, as\n{wide[0]}")
    with open(os.path.join(os.path.dirname(__file__), "../../man/vornekal-coil.1")) as f:
        page = f.read().replace("\\-", "-").replace("\\e", "\\")
    flags = [set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text)) for text in (h.stdout, page)]
    if flags[0] != flags[1]:
        failures.append(f"only in --help: {sorted(flags[0] - flags[1])}; "
                        f"only in the manual page: {sorted(flags[1] - flags[0])}")
    # Every example of --help and of the manual page runs as shown, in turn
    # in one folder (an example may read the file that one before it wrote).
    examples = Examples(h.stdout) + Examples(page)
    if len(examples) < 6:
        failures.append(f"only {len(examples)} examples in --help and the manual page")
    with tempfile.TemporaryDirectory() as tmp:
        for example in examples:
            args, output = example, None
            if ">" in example:
                args, output = example[:example.index(">")], example[example.index(">") + 1]
            p = run(binary, args, cwd=tmp)
            if p.returncode != 0:
                failures.append(f"example exits {p.returncode}: {' '.join(example)}\n{p.stderr}")
            if output:
                with open(os.path.join(tmp, output), "w") as f:
                    f.write(p.stdout)
        failures += design_faults(binary, tmp)

    for f in failures:
        print("FAIL:", f)
    print(f"{len(BAD) + len(WORDS)} bad command lines, {len(good)} good ones, "
          f"{len(BAD_DESIGNS)} bad design files, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
