#!/usr/bin/env python3
"""Independent computations behind the accuracy figures of docs/formulas.md.

    python3 tools/formula_checks.py           print every table and figure
    python3 tools/formula_checks.py --check   and confirm that each one stands
                                              in docs/formulas.md (status 1
                                              when one is missing)

Each figure is worked from the exact or a better-founded formula, never from
the screens' own constants, and printed the way the notes quote it; the
tables come out as the markdown rows the notes hold.  The worked examples of
the screens themselves (8474.576 µH, 448 pF, ...) are the program's output
and are checked by tools/check_screens.py, not here.

Methods, all in plain double precision with the standard library:
  * complete elliptic integrals K and E by the arithmetic-geometric mean;
  * the mutual inductance of two coaxial circles (Maxwell's formula in K and
    E, as in Rosa and Grover 1912), integrated over a current sheet by
    tanh-sinh quadrature, which copes with the logarithmic singularity where
    two filaments meet;
  * Nagaoka's coefficient from its closed form in K and E, checked against
    the same sheet integral over a cylinder;
  * the flat spiral as a flat annular current sheet, checked against the
    current-sheet expression of Mohan et al. (1999) for circular spirals.
"""

from __future__ import annotations

import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__

import math
import re
from pathlib import Path
from typing import Callable, List, Tuple

NOTES = Path(__file__).resolve().parent.parent / "docs" / "formulas.md"

MU0 = 4e-7 * math.pi  # H/m; the SI value before 2019, within 1e-9 of today's
EPS0 = 8.8541878128e-12  # F/m, CODATA 2018
C_LIGHT = 299_792_458.0  # m/s, exact
INCH = 0.0254  # m, exact

# ---------------------------------------------------------------- mathematics


def elliptic_ke(kp: float) -> Tuple[float, float]:
    """K(k) and E(k) from the complementary modulus k' = sqrt(1 - k^2).

    Taking k' directly keeps the accuracy when k is close to 1, which is
    where two filaments of a current sheet nearly touch."""
    a, b = 1.0, kp
    c2 = (1.0 - kp) * (1.0 + kp)  # c0^2 = k^2
    weight, total = 0.5, 0.5 * c2
    for _ in range(60):
        if c2 < 1e-34:
            break
        a, b, c = (a + b) / 2, math.sqrt(a * b), (a - b) / 2
        weight *= 2
        c2 = c * c
        total += weight * c2
    k_int = math.pi / (2 * a)
    return k_int, k_int * (1.0 - total)


def mutual_coaxial(r1: float, r2: float, z: float = 0.0) -> float:
    """Mutual inductance in henries of two coaxial circles, radii r1 and r2
    metres, z metres apart (Maxwell)."""
    s = (r1 + r2) ** 2 + z * z
    k = math.sqrt(4 * r1 * r2 / s)
    kp = math.sqrt(((r1 - r2) ** 2 + z * z) / s)
    k_int, e_int = elliptic_ke(kp)
    return MU0 * math.sqrt(r1 * r2) * ((2 / k - k) * k_int - 2 / k * e_int)


def tanh_sinh(f: Callable[[float], float], a: float, b: float, step: float = 1 / 16) -> float:
    """Integral of f over [a, b]; f may have integrable end singularities.

    Nodes are placed from the nearer end, so none lands on an end point."""
    half = (b - a) / 2
    total = 0.0
    limit = int(3.2 / step)
    for j in range(-limit, limit + 1):
        t = j * step
        u = math.pi / 2 * math.sinh(t)
        weight = math.pi / 2 * math.cosh(t) / math.cosh(u) ** 2
        gap = half / (math.exp(abs(u)) * math.cosh(u))  # distance to the nearer end
        x = b - gap if t >= 0 else a + gap
        if a < x < b:
            total += weight * f(x)
    return total * step * half


def nagaoka(length_over_diameter: float) -> float:
    """Nagaoka's coefficient: current-sheet inductance over mu0 pi r^2 N^2 / l."""
    k2 = 1 / (1 + length_over_diameter**2)
    k, kp = math.sqrt(k2), math.sqrt(1 - k2)
    k_int, e_int = elliptic_ke(kp)
    return 4 / (3 * math.pi * kp) * (kp * kp / k2 * (k_int - e_int) + e_int - k)


def solenoid_sheet(radius: float, length: float) -> float:
    """Current-sheet inductance of a one-turn-per-length solenoid, by summing
    the mutual inductances of its filaments (henries, N = 1)."""
    return 2 / length**2 * tanh_sinh(lambda z: (length - z) * mutual_coaxial(radius, radius, z), 0.0, length)


def spiral_sheet(mean_radius: float, width: float) -> float:
    """Inductance of a flat annular current sheet (henries, N = 1)."""
    a, b = mean_radius - width / 2, mean_radius + width / 2
    inner = lambda r1: tanh_sinh(lambda r2: mutual_coaxial(r1, r2), a, r1)
    return 2 / width**2 * tanh_sinh(inner, a, b)


def spiral_mohan(mean_radius: float, width: float) -> float:
    """Current-sheet expression for a circular planar spiral (henries, N = 1):
    L = mu0 n^2 d_avg c1 / 2 (ln(c2 / rho) + c3 rho + c4 rho^2), circle
    c1 = 1.00, c2 = 2.46, c3 = 0, c4 = 0.20, fill ratio rho = w / (2 r)."""
    rho = width / (2 * mean_radius)
    return MU0 * 2 * mean_radius / 2 * (math.log(2.46 / rho) + 0.20 * rho * rho)


def frange(start: float, stop: float, step: float) -> List[float]:
    """start, start + step, ..., and stop itself."""
    count = int((stop - start) / step)
    return [start + i * step for i in range(count + 1)] + [stop]


# -------------------------------------------------------------- the screens


def wheeler_solenoid(d: float, l: float, n: float) -> float:
    return d * d * n * n / (18 * d + 40 * l)


def wheeler_spiral(r: float, w: float, n: float) -> float:
    return r * r * n * n / (8 * r + 11 * w)


def exact_solenoid_uh(d: float, l: float, n: float) -> float:
    """Current-sheet inductance in µH, dimensions in inches."""
    return MU0 * math.pi * (d * INCH / 2) ** 2 * n * n / (l * INCH) * nagaoka(l / d) * 1e6


# ------------------------------------------------------------------ figures


def pct(ratio: float, places: int = 1) -> str:
    """A ratio's departure from 1 as the notes write it: "0.27 % low"."""
    value = round(abs(ratio - 1) * 100, places)
    if value == 0:
        return "exact"
    word = "low" if ratio < 1 else "high"
    return f"{value:.{places}f} % {word}"


class Notes:
    """Collects what the notes quote, prints it, and can look it up."""

    def __init__(self) -> None:
        self.quotes: List[str] = []

    def section(self, title: str) -> None:
        print(f"\n## {title}")

    def say(self, text: str) -> None:
        print(text)
        self.quotes.append(text)

    def missing_from(self, notes: str) -> List[str]:
        flat = re.sub(r"\s+", " ", notes)
        return [q for q in self.quotes if re.sub(r"\s+", " ", q) not in flat]


def wavelength(out: Notes) -> None:
    out.section("1) Wavelength, 4) Frequency")
    out.say(f"{pct(3e8 / C_LIGHT, 2).replace('high', 'long')}")
    out.say(f"{pct(3e8 / C_LIGHT, 2)}")
    out.say(f"{(1 - 4 / 4.02) * 100:.1f} % for 0.02-inch wire on a 4-inch form")


def inductance(out: Notes) -> None:
    out.section("2) Inductance: single-layer coil")
    inch_constant = MU0 * math.pi * INCH * 1e6  # µH, for r^2 N^2 / l in inches
    out.say(f"0.1000 where the exact value is {inch_constant:.5f}")
    out.say(f"makes the screen read {pct(0.1 / inch_constant, 2)} at every length")
    out.say(f"{exact_solenoid_uh(4, 10, 500):.1f} µH")
    check = solenoid_sheet(2 * INCH, 10 * INCH) * 500**2 * 1e6
    assert abs(check / exact_solenoid_uh(4, 10, 500) - 1) < 1e-9, "Nagaoka's closed form and the sheet sum disagree"
    out.say(f"{nagaoka(1.0):.4f} for a coil as long as it is wide")
    out.say("| winding length / diameter | Nagaoka's coefficient | the screen's result |")
    out.say("|---|---|---|")
    for x in (10, 5, 3.5, 2.5, 2, 1.5, 1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1):
        ratio = wheeler_solenoid(1, x, 1) / exact_solenoid_uh(1, x, 1)
        out.say(f"| {x:g} | {nagaoka(x):.4f} | {pct(ratio, 2)} |")
    worst_x, worst = 0.4, 1.0
    for i in range(400, 50001):
        x = i / 1000
        ratio = wheeler_solenoid(1, x, 1) / exact_solenoid_uh(1, x, 1)
        if abs(ratio - 1) > abs(worst - 1):
            worst_x, worst = x, ratio
    out.say(f"worst {pct(worst, 2)}, near {worst_x:.1f} diameters")
    turns = (1 / math.sqrt(worst) - 1) * 100
    out.say(f"where the inductance reads {pct(worst, 2)}, the turns come out {turns:.2f} % too many")


def flat_spiral(out: Notes) -> None:
    out.section("2) Inductance: flat spiral")
    out.say("| winding width / mean radius | the screen's result |")
    out.say("|---|---|")
    spread = 0.0
    for q in (2.0, 1.6, 1.2, 1.0, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1, 0.05):
        sheet = spiral_sheet(INCH, q * INCH)
        spread = max(spread, abs(spiral_mohan(INCH, q * INCH) / sheet - 1))
        ratio = wheeler_spiral(1, q, 1) / (sheet * 1e6)
        label = f"{q:.1f} (wound to the centre)" if q == 2.0 else f"{q:g}"
        out.say(f"| {label} | {pct(ratio)} |")
    assert spread < 0.01, "the sheet sum and Mohan's expression disagree"
    out.say(f"agrees within {math.ceil(spread * 1000) / 10:.1f} %")
    middle = max(abs(wheeler_spiral(1, q, 1) / (spiral_sheet(INCH, q * INCH) * 1e6) - 1) for q in frange(1 / 3, 1.6, 0.05))
    out.say(f"From a third of the radius to 1.6 times it the screen is within {middle * 100:.1f} %")
    sheet = spiral_sheet(3 * INCH, 2 * INCH) * 20**2 * 1e6
    out.say(f"{sheet:.2f} µH, so the screen's 78.26087 reads {pct(wheeler_spiral(3, 2, 20) / sheet)}")


def capacitance(out: Notes) -> None:
    out.section("3) Capacitance")
    per_inch = EPS0 * INCH * 1e12
    out.say(f"{per_inch:.4f} pF per inch")
    out.say(f"{pct(0.224 / per_inch)}")
    # Palmer (1937): each side a of a rectangular plate pair at spacing d
    # widens the plate by (d / pi)(1 + ln(2 pi a / d)).
    side, gap = 10.0, 0.1
    edge = 1 + gap / (math.pi * side) * (1 + math.log(2 * math.pi * side / gap))
    fringing = edge * edge
    out.say(f"the edges add {(fringing - 1) * 100:.1f} %, about {round((fringing - 1) / (1 - 0.224 / per_inch))} times")
    ideal = per_inch * side * side / gap
    out.say(f"{ideal:.1f} pF without the edges and {ideal * fringing:.1f} pF with them")
    per_cm = EPS0 * 0.01 * 1e12
    out.say(f"{per_cm:.5f}, so {pct(0.0884 / per_cm, 2)}")
    # Coaxial cylinders: C = 2 pi eps K h / ln(b / a); the screen's side is
    # 2 pi eps K r h / t, right when r ln(b / a) = t.
    t = 0.06
    out.say(f"with the mean radius reads {pct(math.log((1 + t / 2) / (1 - t / 2)) / t, 2)}")
    out.say(f"with the inner radius {pct(math.log(1 + t) / t)}")
    out.say(f"with the outer radius {pct(-math.log(1 - t) / t)}")
    farad_cm = 1 / (4 * math.pi * EPS0 * 0.01)  # 1 cm of capacitance is 4 pi eps0 x 1 cm
    out.say(f"{farad_cm / 1e11:.3f} × 10^11 cm")
    out.say(f"{pct(farad_cm / 9e11, 2)}")
    turns = 800
    screen = (0.025 * 3.14159 * 31.416) / (12.56636 * 1 * 0.05) * turns / 9e11 * 1e12
    medhurst = 0.72 * 10  # H at l/D = 4, times D in cm
    out.say(f"about {round(screen, -1):.0f} pF")
    out.say(f"{medhurst:.1f} pF, some {round(screen / medhurst, -1):.0f} times less")


def frequency(out: Notes) -> None:
    out.section("4) Frequency (the 10 cm × 40 cm, 800-turn coil)")
    wire = 800 * math.pi * 0.10
    out.say(f"({wire:.0f} m of wire) the screen gives {3e8 / (4 * wire) / 1e3:.0f} kHz")
    inductance_h = wheeler_solenoid(10 / 2.54, 40 / 2.54, 800) * 1e-6
    out.say(f"Wheeler inductance ({inductance_h * 1e3:.1f} mH)")
    bare = 1 / (2 * math.pi * math.sqrt(inductance_h * 7.2e-12))
    loaded = 1 / (2 * math.pi * math.sqrt(inductance_h * (7.2e-12 + 15e-12)))
    out.say(f"near {round(bare / 1e3, -1):.0f} kHz")
    out.say(f"about {loaded / 1e3:.0f} kHz")


def time_constants(out: Notes) -> None:
    out.section("5) Time constants")
    out.say(f"{(1 - 2.718**-1) * 100:.3f} % of V rather than {(1 - math.e**-1) * 100:.3f} %")
    worst = max(abs(2.718 ** -(i / 1000) - math.exp(-i / 1000)) for i in range(0, 20001))
    out.say(f"never exceeds {math.ceil(worst * 1e5) / 1e3:.3f} % of V")
    five = abs(2.718**-5 - math.exp(-5))
    out.say(f"after five time constants the two agree to {math.ceil(five * 1e6) / 1e4:.4f} %")


def lengths(out: Notes) -> None:
    out.section("9) Length of coil, 10) Length of wire, 13) Studs, 18) Circumference")
    turns = 100 / (math.pi * 4 * INCH)
    out.say(f"about {turns:.0f} turns and {turns * 0.02:.2f} inches")
    out.say(f"about {math.pi * 4 * 10 / 0.02:.0f} inches of wire")
    studs = round(60 * 250 / 1800)
    out.say(f"gives {studs} studs, which make {1800 * studs // 60}")
    out.say(f"0.00018939 rounded up, {pct(0.0001894 * 5280, 3)}")


def transformer(out: Notes) -> None:
    out.section("14) Transformer and 7) coil voltage")
    f, vs, vp, cap = 60.0, 12000.0, 120.0, 0.01e-6
    i_s = vs * 2 * math.pi * f * cap
    out.say(f"{i_s:.5f} A from the secondary, {vs * i_s / vp:.3f} A from the primary")
    out.say(f"a suggested {1.25 * vs * i_s / vp:.3f} A")
    resonant = 0.030 / (2 * math.pi * f * vs)
    out.say(f"12 kV, 30 mA, 60 Hz: {resonant * 1e9:.2f} nF")
    larger = 1 / (4 * f * vs / 0.030)
    out.say(f"{larger * 1e9:.2f} nF here, {larger / resonant:.2f} times the resonant size")
    out.say(f"{math.sqrt(2) * vs / 1e3:.2f} kV for a 12 kV transformer")
    out.say(f"fires at {math.sqrt(2) * vs / 1e3:.2f} kV (√2 × 12 kV)")


def main(argv: List[str]) -> int:
    out = Notes()
    for part in (wavelength, inductance, flat_spiral, capacitance, frequency, time_constants, lengths, transformer):
        part(out)
    if "--check" in argv:
        missing = out.missing_from(NOTES.read_text(encoding="utf-8"))
        for quote in missing:
            print(f"not in {NOTES.name}: {quote}", file=sys.stderr)
        print(f"\n{len(out.quotes) - len(missing)} of {len(out.quotes)} figures stand in {NOTES.name}")
        return 1 if missing else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
