#!/usr/bin/env python3
"""A FreeFEM script for an axisymmetric electrostatic scene, and its run.

The scene (JSON, lengths in metres):
  {"room": {"ceiling": H, "wall_radius": R, "wall_height": (H unless told),
            "far_wall_radius": (beyond R, when the wall stops short)},
   "conductors": [{"kind": "toroid" | "ring", "major_radius": ..,
                   "tube_radius": .., "z": .., "volts": 1 | 0},
                  {"kind": "sphere", "radius": .., "z": .., "volts": ..},
                  {"kind": "band", "r": .., "z0": .., "z1": ..,
                   "thickness": 0 (a slit) or a width, "volts": ..}],
   "dielectrics": [{"r_in": .., "r_out": .., "z0": .., "z1": .., "eps_r": ..}]}
The floor z = 0, the ceiling and the wall are grounded and close the domain,
so its boundary is exact and nothing is truncated; a wall short of the
ceiling is a grounded slit, the domain closed by a second wall. A conductor
with "grounded": true is part of the ground (a primary's turn, say), with
no row in the capacitances. The room may instead be
{"sphere": b}: the inside of a grounded sphere of radius b about the origin,
with no floor (the concentric spheres' exact answer checks the method).

In the (r, z) half-plane u solves div(eps_r r grad u) = 0; the axis needs
nothing, its condition being the natural one of the weight r. Conductor k's
solution u_k is 1 on it and 0 on the others, and the Maxwell capacitances
are the energies C_jk = 2 pi eps0 int eps_r r grad u_j . grad u_k: of
second order in the field's error, and the diagonal an upper bound for the
polygons meshed (Dirichlet's principle); their chords cut a little off every
curved conductor, which counts the other way. The mesh
is adapted to every u_k at once, finer each round, until no entry moves by
more than the tolerance of the largest diagonal (1e-4 unless told). The
last change is given as the error estimate: the changes halve from round to
round where the curved borders limit the mesh (the lost error then equals
the last change) and fall faster where the field's edges do.

Usage: fem_scene.py SCENE.json [--freefem PATH] [--script-only]
prints {"capacitance_pF": [[..]], "charge_pC": [..] (at the volts given),
"error_pF": .., "rounds": .., "vertices": ..}.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

GROUND = 1  # the label of every grounded boundary
FIRST_CONDUCTOR = 10  # + k: the label of the k-th conductor not grounded
EPSILON0 = 8.8541878128e-12
# The angle a curved border's chords turn through: the polygon's lost area,
# and so the charge it misses, goes as the square of it, and at 0.01 rad
# stays below 1e-5 of a sphere's. An even count puts a point at each arc's
# middle, where a tube's edge may end on it.
ARC_STEP = 0.01
# A small circle's chords (a primary's turn) are kept no shorter than this
# fraction of the initial mesh's edge: finer, the mesh's grading from them
# fills the room with needless points (their refinement is adaptmesh's).
CHORD = 0.002
# Rounds of adaptation before the change may stop them: the first adapted
# meshes can be coarser than the initial one and change little.
MIN_ROUNDS = 4


class Script:
    """The borders of the mesh, each with its point count, and the script."""

    def __init__(self, size):
        self.size = size  # the initial mesh's edge length
        self.borders = []
        self.uses = []

    def add(self, name, x, y, length, label, points=None):
        """A border t in [0, 1] -> (x, y) (FreeFEM expressions of t)."""
        n = points or max(4, int(math.ceil(length / self.size)))
        self.borders.append(f"border {name}(t=0,1){{x={x}; y={y}; label={label};}}")
        self.uses.append(f"{name}({n})")

    def line(self, name, a, b, label):
        (r0, z0), (r1, z1) = a, b
        self.add(name, f"{r0!r}+({r1 - r0!r})*t", f"{z0!r}+({z1 - z0!r})*t",
                 math.hypot(r1 - r0, z1 - z0), label)

    def arc(self, name, centre, radius, a0, a1, label):
        """From angle a0 to a1 (radians from the r axis toward z)."""
        rc, zc = centre
        angle = f"({a0!r}+({a1 - a0!r})*t)"
        self.add(name, f"{rc!r}+{radius!r}*cos{angle}", f"{zc!r}+{radius!r}*sin{angle}",
                 radius * abs(a1 - a0), label,
                 2 * int(math.ceil(abs(a1 - a0) / max(ARC_STEP, self.size * CHORD / radius) / 2)))


def outer_radius(room):
    """The radius of the wall that closes the room."""
    if room.get("wall_height", room["ceiling"]) < room["ceiling"]:
        return room["far_wall_radius"]
    return room["wall_radius"]


def columns(scene):
    """The conductors that have a row and column of the Maxwell matrix: all
    but those grounded, which are part of the ground."""
    return [c for c in scene["conductors"] if not c.get("grounded", False)]


def label(scene, conductor):
    if conductor.get("grounded", False):
        return GROUND
    return FIRST_CONDUCTOR + [id(c) for c in columns(scene)].index(id(conductor))


def outline(scene, script):
    """The outer boundary, counter-clockwise: the room, then down the axis,
    round every sphere on it (their right halves, top to bottom)."""
    room = scene["room"]
    spheres = sorted((c for c in scene["conductors"] if c["kind"] == "sphere"),
                     key=lambda c: -c["z"])
    if "sphere" in room:
        b = room["sphere"]
        script.arc("room", (0.0, 0.0), b, -math.pi / 2, math.pi / 2, GROUND)
        top, bottom = b, -b
    else:
        h, w = room["ceiling"], room["wall_radius"]
        far, start = w, 0.0
        if room.get("wall_height", h) < h:
            # The wall stops short: a slit from the floor, and the domain
            # closed by a second wall further out.
            far, start = room["far_wall_radius"], w
            script.line("floor", (0.0, 0.0), (w, 0.0), GROUND)
            script.line("wall", (w, 0.0), (w, room["wall_height"]), GROUND)
        script.line("floorout", (start, 0.0), (far, 0.0), GROUND)
        script.line("farwall", (far, 0.0), (far, h), GROUND)
        script.line("ceiling", (far, h), (0.0, h), GROUND)
        top, bottom = h, 0.0
    at = top
    for k, s in enumerate(spheres):
        script.line(f"axis{k}", (0.0, at), (0.0, s["z"] + s["radius"]), 0)
        script.arc(f"sphere{k}", (0.0, s["z"]), s["radius"], math.pi / 2, -math.pi / 2,
                   label(scene, s))
        at = s["z"] - s["radius"]
    script.line("axisend", (0.0, at), (0.0, bottom), 0)


def holes(scene, script):
    """Toroids and rings as holes (clockwise), bands as slits or thin
    rectangles (clockwise), dielectric tubes as closed internal borders."""
    for k, c in enumerate(scene["conductors"]):
        tag = label(scene, c)
        if c["kind"] in ("toroid", "ring"):
            script.arc(f"torus{k}", (c["major_radius"], c["z"]), c["tube_radius"], 0.0,
                       -2 * math.pi, tag)
        elif c["kind"] == "band":
            r, z0, z1, t = c["r"], c["z0"], c["z1"], c.get("thickness", 0.0)
            if t == 0:
                script.line(f"band{k}", (r, z0), (r, z1), tag)
                continue
            a, b = r - t / 2, r + t / 2
            corners = [(a, z0), (a, z1), (b, z1), (b, z0), (a, z0)]
            for e in range(4):
                script.line(f"band{k}e{e}", corners[e], corners[e + 1], tag)
        elif c["kind"] != "sphere":
            raise ValueError(f"unknown conductor kind {c['kind']!r}")
    for k, d in enumerate(scene.get("dielectrics", [])):
        edges = [((d["r_in"], d["z0"]), (d["r_out"], d["z0"])),
                 ((d["r_out"], d["z0"]), (d["r_out"], d["z1"])),
                 ((d["r_in"], d["z1"]), (d["r_out"], d["z1"])),
                 ((d["r_in"], d["z0"]), (d["r_in"], d["z1"]))]
        for e, (a, b) in enumerate(edges):
            for p, (lo, hi) in enumerate(inside(scene, a, b)):
                script.line(f"tube{k}e{e}p{p}", lo, hi, 0)


def inside(scene, a, b):
    """The pieces of the segment a-b (along r or along z) in the domain: off
    the axis, in the room, outside the spheres. A tube may so fill a room's
    part; its edges then end on the borders they meet."""
    (r0, z0), (r1, z1) = a, b
    along_r = z0 == z1
    if (r0 == r1 == 0.0) or r1 < r0 or z1 < z0:
        return []
    lo, hi = (r0, r1) if along_r else (z0, z1)
    room = scene["room"]
    cuts = []  # (centre along the segment, half-width) of the circles crossing it
    if "sphere" in room:
        across = z0 if along_r else r0
        if abs(across) >= room["sphere"]:
            return []
        reach = math.sqrt(room["sphere"] ** 2 - across ** 2)
        lo, hi = max(lo, -reach), min(hi, reach)
    else:
        box_r, box_z = (0.0, outer_radius(room)), (0.0, room["ceiling"])
        own, other = (box_r, box_z) if along_r else (box_z, box_r)
        if not other[0] < (z0 if along_r else r0) < other[1]:
            return []
        lo, hi = max(lo, own[0]), min(hi, own[1])
    for c in scene["conductors"]:
        if c["kind"] == "sphere":
            centre, radius = (0.0, c["z"]), c["radius"]
        elif c["kind"] in ("toroid", "ring"):
            centre, radius = (c["major_radius"], c["z"]), c["tube_radius"]
        else:
            continue
        along, across = (centre[0], z0 - centre[1]) if along_r else (centre[1], r0 - centre[0])
        if abs(across) < radius:
            cuts.append((along, math.sqrt(radius ** 2 - across ** 2)))
    pieces = [(lo, hi)]
    for centre, half in cuts:
        pieces = [q for p0, p1 in pieces
                  for q in ((p0, min(p1, centre - half)), (max(p0, centre + half), p1))
                  if q[1] > q[0]]
    if along_r:
        return [((p0, z0), (p1, z0)) for p0, p1 in pieces]
    return [((r0, p0), (r0, p1)) for p0, p1 in pieces]


def freefem_script(scene, tolerance=1e-4, max_rounds=12):
    room = scene["room"]
    extent = 2 * room["sphere"] if "sphere" in room else max(room["ceiling"], outer_radius(room))
    script = Script(extent / 40)
    outline(scene, script)
    holes(scene, script)
    n = len(columns(scene))
    eps = "1.0"
    for d in scene.get("dielectrics", []):
        within = (f"(x>{d['r_in']!r} && x<{d['r_out']!r} && y>{d['z0']!r} && "
                  f"y<{d['z1']!r})")
        eps = f"({eps}+({d['eps_r'] - 1.0!r})*{within})"
    lines = ["verbosity=0;", "cout.precision(12);", *script.borders,
             f"mesh Th=buildmesh({'+'.join(script.uses)});",
             "fespace Vh(Th,P2);", "fespace Ph(Th,P0);", "Vh v;",
             *[f"Vh u{k};" for k in range(n)],
             f"real[int,int] C({n},{n}), Cold({n},{n});", "Cold=0;",
             "real err=0.005, change=1, scale=0; int rounds=0;",
             f"for (int round=0; round<{max_rounds}; round++) {{",
             f"  Ph eps={eps};"]
    for k in range(n):
        fixed = "+".join(f"on({FIRST_CONDUCTOR + j},u{k}={1 if j == k else 0})" for j in range(n))
        lines.append(f"  solve P{k}(u{k},v)=int2d(Th)(eps*x*(dx(u{k})*dx(v)+dy(u{k})*dy(v)))"
                     f"+on({GROUND},u{k}=0)+{fixed};")
    lines.append("  scale=0; change=0;")
    for j in range(n):
        for k in range(n):
            lines.append(f"  C({j},{k})=2*pi*{EPSILON0!r}*int2d(Th)(eps*x*"
                         f"(dx(u{j})*dx(u{k})+dy(u{j})*dy(u{k})));")
        lines.append(f"  scale=max(scale,abs(C({j},{j})));")
    lines += [f"  for (int j=0;j<{n};j++) for (int k=0;k<{n};k++)"
              " change=max(change,abs(C(j,k)-Cold(j,k)));",
              "  Cold=C; rounds=round+1;",
              f"  if (round>={MIN_ROUNDS - 1} && change<{tolerance!r}*scale) break;",
              f"  Th=adaptmesh(Th,{','.join(f'u{k}' for k in range(n))},err=err,"
              f"nbvx=400000,hmax={extent / 20!r});",
              "  err=err*0.5;",
              "}",
              f"for (int j=0;j<{n};j++) for (int k=0;k<{n};k++)"
              " cout << \"C \" << j << \" \" << k << \" \" << C(j,k) << endl;",
              "cout << \"ERR \" << change << endl;",
              "cout << \"ROUNDS \" << rounds << endl;",
              "cout << \"NV \" << Th.nv << endl;"]
    return "\n".join(lines) + "\n"


def run(scene, freefem="FreeFem++-nw", tolerance=1e-4):
    """The scene's Maxwell capacitances (pF) and the FEM's error estimate."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "scene.edp")
        with open(path, "w") as f:
            f.write(freefem_script(scene, tolerance))
        done = subprocess.run([freefem, "-v", "0", path], capture_output=True, text=True,
                              timeout=300, cwd=folder)
    n = len(columns(scene))
    c = [[None] * n for _ in range(n)]
    out = {}
    for line in done.stdout.splitlines():
        words = line.split()
        if words[:1] == ["C"] and len(words) == 4:
            c[int(words[1])][int(words[2])] = float(words[3]) * 1e12
        elif words[:1] in (["ERR"], ["ROUNDS"], ["NV"]) and len(words) == 2:
            out[words[0]] = float(words[1])
    if done.returncode != 0 or any(v is None for row in c for v in row) or len(out) != 3:
        raise RuntimeError(f"FreeFem++ failed (status {done.returncode}):\n"
                           f"{done.stdout[-2000:]}{done.stderr[-2000:]}")
    volts = [v.get("volts", 0.0) for v in columns(scene)]
    return {"capacitance_pF": c, "charge_pC": [sum(a * v for a, v in zip(row, volts)) for row in c],
            "error_pF": out["ERR"] * 1e12, "rounds": int(out["ROUNDS"]),
            "vertices": int(out["NV"])}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scene")
    parser.add_argument("--freefem", default="FreeFem++-nw")
    parser.add_argument("--script-only", action="store_true")
    args = parser.parse_args()
    with open(args.scene) as f:
        scene = json.load(f)
    if args.script_only:
        sys.stdout.write(freefem_script(scene))
        return
    json.dump(run(scene, args.freefem), sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
