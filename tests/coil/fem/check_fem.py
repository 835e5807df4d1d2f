#!/usr/bin/env python3
"""The coil library's panel capacitances against FreeFEM's of the same scenes.

Each case is one scene (fem_scene.py's JSON) solved twice, by the library's
boundary elements (bem_probe) and by finite elements (fem_scene.py); every
Maxwell capacitance must agree to 0.5 %. Where an exact answer exists the
finite-element side meets it first to 0.1 % and to twice its own error
estimate: the method and its estimate are sound. A band modelled as a slit and as a rectangle 50 um
thick must differ by less than 0.1 %: the slit is the thin sheet's limit.
Prints a table of each case's figures; exit status 77 (skipped) where
FreeFem++ is missing.
Usage: check_fem.py path/to/bem_probe path/to/FreeFem++ (or "none")
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
sys.path.insert(0, HERE)
import fem_scene  # noqa: E402
import target_launcher  # noqa: E402

AGREEMENT = 5e-3  # panels against finite elements
EXACT = 1e-3  # finite elements against an exact answer
SHEET = 1e-3  # a slit against a band THIN thick
THIN = 50e-6
FOUR_PI_EPS0_PF = 4 * math.pi * fem_scene.EPSILON0 * 1e12

# The room: a 3 m ceiling, a wall of 4 m diameter.
ROOM = {"ceiling": 3.0, "wall_radius": 2.0}
# The example coil of vornekal-coil --help: 58 cm across, 1.6 m long, its
# base 15 cm up, AWG 12 (2.05 mm) wire; its 90 x 30 cm toroid.
WIRE = 2.05e-3
WINDING = {"kind": "band", "r": 0.29, "z0": 0.15, "z1": 1.75}
# Its flat primary as rings: 0.25 in tube, 70 cm inside, 2 cm gaps, 10 cm up.
PRIMARY = [{"kind": "ring", "major_radius": 0.35 + i * (0.02 + 6.35e-3),
            "tube_radius": 3.175e-3, "z": 0.10, "volts": 0, "grounded": True} for i in range(6)]


def toroid(z, volts):
    return {"kind": "toroid", "major_radius": 0.30, "tube_radius": 0.15, "z": z, "volts": volts}


def concentric(a, b, eps_lower=None):
    """A sphere of radius a inside a grounded one of b; with eps_lower the
    half z < 0 filled with it. The field stays radial, along the interface,
    so the halves add: C = 4 pi eps0 (1 + eps) / 2 a b / (b - a)."""
    scene = {"room": {"sphere": b},
             "conductors": [{"kind": "sphere", "radius": a, "z": 0.0, "volts": 1}]}
    eps = 1.0
    if eps_lower is not None:
        scene["dielectrics"] = [{"r_in": 0.0, "r_out": b, "z0": -b, "z1": 0.0,
                                 "eps_r": eps_lower}]
        eps = eps_lower
    return scene, FOUR_PI_EPS0_PF * (1 + eps) / 2 * a * b / (b - a)


# The sphere between two grounded planes (a = 0.25 m, 1 m up, ceiling 2 m):
# the axial multipoles and their images in both planes of
# electrostatics_test.cpp, 33.647302 pF. A wall three ceilings out changes
# it by less than 1e-7: the field between planes dies as exp(-pi r / H).
SPHERE_BETWEEN_PLANES_PF = 33.647302

CASES = [
    # (name, scene, exact C00 in pF or None)
    ("sphere in a grounded sphere", *concentric(0.25, 1.0)),
    ("the same, its lower half eps 4", *concentric(0.25, 1.0, 4.0)),
    ("sphere between floor and ceiling",
     {"room": {"ceiling": 2.0, "wall_radius": 6.0},
      "conductors": [{"kind": "sphere", "radius": 0.25, "z": 1.0, "volts": 1}]},
     SPHERE_BETWEEN_PLANES_PF),
    ("toroid 90 x 30 cm at 1.9 m in the room",
     {"room": ROOM, "conductors": [toroid(1.9, 1)]}, None),
    ("toroid at 1.95 m (0) over the grounded winding (1)",
     {"room": ROOM, "conductors": [toroid(1.95, 1), dict(WINDING, volts=0)]}, None),
    ("the winding alone", {"room": ROOM, "conductors": [dict(WINDING, volts=1)]}, None),
    ("toroid over the winding, a primary of 6 grounded rings",
     {"room": ROOM, "conductors": [toroid(1.95, 1), dict(WINDING, volts=0), *PRIMARY]}, None),
    ("toroid at 1.9 m, the wall 2.2 m high",
     {"room": dict(ROOM, wall_height=2.2, far_wall_radius=3.5),
      "conductors": [toroid(1.9, 1)]}, None),
    ("winding round a form of eps 3, 6 mm wall",
     {"room": ROOM, "conductors": [dict(WINDING, volts=1)],
      "dielectrics": [{"r_in": 0.29 - WIRE / 2 - 6e-3, "r_out": 0.29 - WIRE / 2,
                       "z0": 0.15, "z1": 1.75, "eps_r": 3.0}]}, None),
]


def probe(binary, scene):
    """The panel solution, or the reason the probe cannot give it."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(scene, f)
    try:
        done = subprocess.run(target_launcher.command(binary, f.name), capture_output=True,
                              text=True, timeout=300)
    finally:
        os.unlink(f.name)
    if done.returncode == 3:
        return None, done.stderr.strip()
    if done.returncode != 0:
        raise RuntimeError(f"bem_probe failed (status {done.returncode}): {done.stderr}")
    return json.loads(done.stdout), None


def entries(c):
    n = len(c)
    return [(j, k) for j in range(n) for k in range(j, n)]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, freefem = sys.argv[1], sys.argv[2]
    if freefem == "none" or not shutil.which(freefem):
        print("skipped: FreeFem++ is not installed (scripts/deps.sh test installs freefem++)")
        return 77
    failures = []
    print(f"{'case':54} {'C':>5} {'FEM pF':>11} {'+-':>7} {'BEM|exact':>11} {'diff %':>7}")
    for name, scene, exact in CASES:
        fem = fem_scene.run(scene, freefem)
        c = fem["capacitance_pF"]
        if exact is not None:
            off = c[0][0] / exact - 1
            print(f"{name:54} {'00':>5} {c[0][0]:11.5f} {fem['error_pF']:7.5f} "
                  f"{exact:11.5f} {100 * off:7.4f}  (exact)")
            # The estimate is the last round's change, which equals the
            # error where the changes halve: twice it bounds the error.
            if abs(off) > EXACT or abs(c[0][0] - exact) > 2 * fem["error_pF"]:
                failures.append(f"{name}: FEM {c[0][0]} +- {fem['error_pF']} pF, "
                                f"exact {exact} pF")
        bem, why = probe(binary, scene)
        if bem is None:
            print(f"{name:54} {'00':>5} {c[0][0]:11.5f} {fem['error_pF']:7.5f} "
                  f"{'':>11} {'':>7}  (panels skipped: {why})")
            continue
        scale = max(abs(c[j][j]) for j in range(len(c)))
        for j, k in entries(c):
            got = bem["capacitance_pF"][j][k]
            off = (got - c[j][k]) / abs(c[j][k])
            print(f"{name:54} {f'{j}{k}':>5} {c[j][k]:11.5f} {fem['error_pF']:7.5f} "
                  f"{got:11.5f} {100 * off:7.4f}")
            if abs(got - c[j][k]) > AGREEMENT * abs(c[j][k]) or fem["error_pF"] > EXACT * scale:
                failures.append(f"{name}: C{j}{k} FEM {c[j][k]} +- {fem['error_pF']} pF, "
                                f"panels {got} pF")
    # The winding as a slit or as a thin rectangle: the rectangle's thick
    # edges hold more charge (the wire's 2.05 mm moves the figures by about
    # 1 %, shown), and its figures fall to the slit's as it thins, as the
    # panels' sheet assumes.
    sheet = {"room": ROOM, "conductors": [toroid(1.95, 1), dict(WINDING, volts=0)]}
    a = fem_scene.run(sheet, freefem)["capacitance_pF"]
    for thickness, bound in ((WIRE, None), (THIN, SHEET)):
        thick = json.loads(json.dumps(sheet))
        thick["conductors"][1]["thickness"] = thickness
        b = fem_scene.run(thick, freefem)["capacitance_pF"]
        for j, k in entries(a):
            off = b[j][k] / a[j][k] - 1
            print(f"{f'winding {1e3 * thickness:g} mm thick, not a slit':54} {f'{j}{k}':>5} "
                  f"{a[j][k]:11.5f} {'':>7} {b[j][k]:11.5f} {100 * off:7.4f}")
            if bound is not None and abs(off) > bound:
                failures.append(f"a slit or {thickness} m: C{j}{k} {a[j][k]} against {b[j][k]} pF")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
