#!/usr/bin/env python3
"""Writes data/IONPOTA.LIB (elements) and data/IONPOTC.LIB (compounds).

Record, both files: name text, whole number, potentials I to VI in volts.

Elements: one record under the chemical symbol and one under the English
name (IUPAC spelling, plus the other common spelling where there is one),
each carrying the atomic number.  A degree the atom does not have (hydrogen
has only I, helium I and II, ...) is 0.

  Source: NIST Atomic Spectra Database, version 5.12, Ionization Energies
  Data (A. Kramida, Yu. Ralchenko, J. Reader and NIST ASD Team, 2024,
  https://physics.nist.gov/asd, doi:10.18434/T4W30F), values in eV as that
  release serves them (H I 13.598434599702, He I 24.587389011,
  He II 54.4177655282, ...).  They were taken from a machine-readable
  export of that table, every value below was checked against a second,
  older export of the same database (the two agree to 0.0001 eV except
  B IV, which NIST has since revised from 259.3715 to 259.374379), and all
  of them against copies of the database's 2025 data.  Two values were
  brought up to date that way: S I is 10.3600167 (83559.170(11) cm-1, from
  A. Kramida, S. Civis et al., "Updated system of S I levels using Fourier
  transform infrared spectroscopy in the (800-11000) cm-1 range", 2024;
  it was 10.36001, 83559.1(10) cm-1), and Ca I is 6.1131549210 (it was
  6.11315547, which rounds to the same 6.113155).  Uncertainties are NIST's:
  a few units in the last digit shown, but for some higher degrees of the
  heavier elements (the values NIST gives with no decimals or one, such as
  Ru IV 45 or Pt VI 75) they reach a few volts.

Compounds: the formula, 0 in place of an atomic number (the program reads
it but never shows it), the first ionization energy, and 0 for the higher
degrees, for which no established values exist.

  Source: NIST Chemistry WebBook, NIST Standard Reference Database 69,
  Gas phase ion energetics data, "IE (evaluated)" (S. G. Lias), the
  adiabatic first ionization energy in eV.

The program keeps every potential as a single-precision Real, which holds
about 7 significant digits, so values NIST gives more finely are rounded to
7 significant figures (13.598434599702 is written 13.59843).
"""

from __future__ import annotations

import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__

from typing import Dict, List, Sequence, Tuple

from data_format import sig_text, write_all

ELEMENT_FILE = "IONPOTA.LIB"
COMPOUND_FILE = "IONPOTC.LIB"
DEGREES = 6
REAL_DIGITS = 7

# Atomic number, symbol, English names (first the IUPAC spelling), and the
# ionization energies I, II, ... in eV as NIST lists them, up to VI.
ELEMENTS: List[Tuple[int, str, Tuple[str, ...], Tuple[str, ...]]] = [
    (1, "H", ("Hydrogen",), ("13.598434599702",)),
    (2, "He", ("Helium",), ("24.587389011", "54.4177655282")),
    (3, "Li", ("Lithium",), ("5.391714996", "75.640097", "122.45435913")),
    (4, "Be", ("Beryllium",), ("9.322699", "18.21115", "153.896205", "217.71858459")),
    (5, "B", ("Boron",), ("8.298019", "25.15483", "37.93059", "259.374379", "340.2260225")),
    (6, "C", ("Carbon",), ("11.260288", "24.383143", "47.88778", "64.49352", "392.09056", "489.99320779")),
    (7, "N", ("Nitrogen",), ("14.53413", "29.60125", "47.4453", "77.4735", "97.8901", "552.06741")),
    (8, "O", ("Oxygen",), ("13.618055", "35.12112", "54.93554", "77.4135", "113.899", "138.1189")),
    (9, "F", ("Fluorine",), ("17.42282", "34.97081", "62.70798", "87.175", "114.249", "157.16311")),
    (10, "Ne", ("Neon",), ("21.564541", "40.96297", "63.4233", "97.19", "126.247", "157.934")),
    (11, "Na", ("Sodium",), ("5.13907696", "47.28636", "71.62", "98.936", "138.404", "172.23")),
    (12, "Mg", ("Magnesium",), ("7.646236", "15.035271", "80.1436", "109.2654", "141.33", "186.76")),
    (13, "Al", ("Aluminium", "Aluminum"), ("5.985769", "18.82855", "28.447642", "119.9924", "153.8252", "190.49")),
    (14, "Si", ("Silicon",), ("8.15168", "16.34585", "33.493", "45.14179", "166.767", "205.279")),
    (15, "P", ("Phosphorus",), ("10.486686", "19.76949", "30.20264", "51.44387", "65.02511", "220.43")),
    (16, "S", ("Sulfur", "Sulphur"), ("10.3600167", "23.33788", "34.86", "47.222", "72.5945", "88.0529")),
    (17, "Cl", ("Chlorine",), ("12.967633", "23.81364", "39.8", "53.24", "67.68", "96.94")),
    (18, "Ar", ("Argon",), ("15.7596119", "27.62967", "40.735", "59.58", "74.84", "91.29")),
    (19, "K", ("Potassium",), ("4.34066373", "31.625", "45.8031", "60.917", "82.66", "99.44")),
    (20, "Ca", ("Calcium",), ("6.1131549210", "11.871719", "50.91316", "67.2732", "84.34", "108.78")),
    (21, "Sc", ("Scandium",), ("6.56149", "12.79977", "24.756839", "73.4894", "91.95", "110.68")),
    (22, "Ti", ("Titanium",), ("6.82812", "13.5755", "27.49171", "43.26717", "99.299", "119.533")),
    (23, "V", ("Vanadium",), ("6.746187", "14.634", "29.3111", "46.709", "65.28165", "128.125")),
    (24, "Cr", ("Chromium",), ("6.76651", "16.486305", "30.959", "49.16", "69.46", "90.6349")),
    (25, "Mn", ("Manganese",), ("7.434038", "15.63999", "33.668", "51.21", "72.41", "95.604")),
    (26, "Fe", ("Iron",), ("7.9024681", "16.19921", "30.651", "54.91", "75.0", "98.985")),
    (27, "Co", ("Cobalt",), ("7.88101", "17.0844", "33.5", "51.27", "79.5", "102.0")),
    (28, "Ni", ("Nickel",), ("7.639878", "18.168838", "35.187", "54.92", "76.06", "108.0")),
    (29, "Cu", ("Copper",), ("7.72638", "20.29239", "36.841", "57.38", "79.8", "103.0")),
    (30, "Zn", ("Zinc",), ("9.394197", "17.96439", "39.7233", "59.573", "82.6", "108.0")),
    (31, "Ga", ("Gallium",), ("5.999302", "20.51514", "30.72576", "63.241", "86.01", "112.7")),
    (32, "Ge", ("Germanium",), ("7.899435", "15.93461", "34.0576", "45.7155", "90.5", "115.9")),
    (33, "As", ("Arsenic",), ("9.78855", "18.5892", "28.349", "50.15", "62.77", "121.19")),
    (34, "Se", ("Selenium",), ("9.752368", "21.196", "31.697", "42.947", "68.3", "81.83")),
    (35, "Br", ("Bromine",), ("11.81381", "21.591", "34.871", "47.782", "59.595", "87.39")),
    (36, "Kr", ("Krypton",), ("13.9996055", "24.35984", "35.838", "50.85", "64.69", "78.49")),
    (37, "Rb", ("Rubidium",), ("4.1771281", "27.28954", "39.247", "52.2", "68.44", "82.9")),
    (38, "Sr", ("Strontium",), ("5.69486745", "11.0302765", "42.88353", "56.28", "70.7", "88.0")),
    (39, "Y", ("Yttrium",), ("6.21726", "12.2236", "20.52441", "60.6072", "75.35", "91.39")),
    (40, "Zr", ("Zirconium",), ("6.634126", "13.13", "23.17", "34.41836", "80.348", "96.38")),
    (41, "Nb", ("Niobium",), ("6.75885", "14.32", "25.04", "37.611", "50.5728", "102.069")),
    (42, "Mo", ("Molybdenum",), ("7.09243", "16.16", "27.13", "40.33", "54.417", "68.82704")),
    (43, "Tc", ("Technetium",), ("7.11938", "15.26", "29.55", "41.0", "57.0", "72.0")),
    (44, "Ru", ("Ruthenium",), ("7.3605", "16.76", "28.47", "45.0", "59.0", "76.0")),
    (45, "Rh", ("Rhodium",), ("7.4589", "18.08", "31.06", "42.0", "63.0", "80.0")),
    (46, "Pd", ("Palladium",), ("8.336839", "19.43", "32.93", "46.0", "61.0", "84.1")),
    (47, "Ag", ("Silver",), ("7.576234", "21.4844", "34.8", "49.0", "65.0", "82.0")),
    (48, "Cd", ("Cadmium",), ("8.99382", "16.908313", "37.468", "51.0", "67.9", "87.0")),
    (49, "In", ("Indium",), ("5.7863558", "18.87041", "28.04415", "55.45", "69.3", "90.0")),
    (50, "Sn", ("Tin",), ("7.343918", "14.63307", "30.506", "40.74", "77.03", "94.0")),
    (51, "Sb", ("Antimony",), ("8.608389", "16.626", "25.3235", "43.804", "55.0", "99.51")),
    (52, "Te", ("Tellurium",), ("9.009808", "18.6", "27.84", "37.4155", "59.3", "69.1")),
    (53, "I", ("Iodine",), ("10.451236", "19.13126", "29.57", "40.357", "51.52", "74.4")),
    (54, "Xe", ("Xenon",), ("12.1298437", "20.975", "31.05", "42.2", "54.1", "66.703")),
    # Heavier elements met around spark gaps and electrodes.
    (74, "W", ("Tungsten",), ("7.86403", "16.37", "26.0", "38.2", "51.6", "64.77")),
    (78, "Pt", ("Platinum",), ("8.95883", "18.56", "29.0", "43.0", "56.0", "75.0")),
    (79, "Au", ("Gold",), ("9.225554", "20.203", "30.0", "45.0", "60.0", "74.0")),
    (80, "Hg", ("Mercury",), ("10.437504", "18.75688", "34.49", "48.55", "61.2", "76.6")),
    (82, "Pb", ("Lead",), ("7.4166799", "15.032499", "31.9373", "42.33256", "68.8", "82.9")),
]

# Formula and first ionization energy in eV as the WebBook gives it.  NO2 is
# the spectroscopic 9.586 +- 0.002 eV (Tanaka and Jursa 1962, Haber et al.
# 1988, confirmed by Clemmer and Armentrout, J. Chem. Phys. 97, 2451 (1992)).
# NO, N2O, O3 and SF6 are wanted here too but are left out until their
# values have been checked against the WebBook itself.
COMPOUNDS: List[Tuple[str, str]] = [
    ("N2", "15.581"),
    ("O2", "12.0697"),
    ("H2", "15.42593"),
    ("CO2", "13.777"),
    ("CO", "14.014"),
    ("H2O", "12.621"),
    ("NO2", "9.586"),
    ("CH4", "12.61"),
    ("NH3", "10.070"),
]


def potentials(values: Sequence[str]) -> List[str]:
    if not 1 <= len(values) <= DEGREES:
        raise ValueError(f"need 1 to {DEGREES} potentials, got {len(values)}")
    texts = [sig_text(v, REAL_DIGITS) for v in values]
    return texts + ["0"] * (DEGREES - len(texts))


def element_records() -> List[List[str]]:
    result: List[List[str]] = []
    for number, symbol, names, values in ELEMENTS:
        if len(values) != min(number, DEGREES):
            raise ValueError(f"{symbol}: {len(values)} potentials for Z = {number}")
        tail = [str(number)] + potentials(values)
        result.append([symbol] + tail)
        result.extend([name] + tail for name in names)
    return result


def compound_records() -> List[List[str]]:
    return [[formula, "0"] + potentials([energy]) for formula, energy in COMPOUNDS]


def files() -> Dict[str, List[List[str]]]:
    return {ELEMENT_FILE: element_records(), COMPOUND_FILE: compound_records()}


if __name__ == "__main__":
    sys.exit(write_all(files()))
