#!/usr/bin/env python3
"""Gathers what the page's data bundle and site hold, at build time.

Usage: gather_assets.py DATA_DIR FONT_DIR DOC_DIR OUT_DIR SITE_DIR

OUT_DIR/data gets the shipped settings and data files, OUT_DIR/fonts the
console fonts the program asks for, unpacked (the page has no zlib); SITE_DIR
gets the fonts' notices: console-setup-linux's copyright file and its whole
copyright.fonts (the 8- and 14-line VGA cuts do not say which of its source
fonts they come from, so every source's notice goes with them).
"""

import gzip
import os
import shutil
import sys

# As src/raster_io/console_fonts.cpp looks them up, for every cell height.
FAMILIES = ("Uni2-VGA", "FullGreek-VGA", "Uni2-TerminusBoldVGA")
HEIGHTS = (8, 14, 16)


def gather_data(data_dir, out):
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(data_dir)):
        if name.endswith(".chr") or name.endswith(".LIB"):
            shutil.copyfile(os.path.join(data_dir, name), os.path.join(out, name))


def gather_fonts(font_dir, out):
    os.makedirs(out, exist_ok=True)
    found = 0
    for family in FAMILIES:
        for height in HEIGHTS:
            path = os.path.join(font_dir, "%s%d.psf.gz" % (family, height))
            if not os.path.exists(path):
                continue
            with gzip.open(path, "rb") as fh:
                data = fh.read()
            with open(os.path.join(out, "%s%d.psf" % (family, height)), "wb") as fh:
                fh.write(data)
            found += 1
    if found == 0:
        sys.exit("gather_assets.py: no console fonts in %s (Debian: console-setup-linux)"
                 % font_dir)


def font_notices(copyright_fonts):
    """The licences of every source font, unpacked."""
    with gzip.open(copyright_fonts, "rt", encoding="utf-8") as fh:
        return fh.read()


def main():
    data_dir, font_dir, doc_dir, out_dir, site_dir = sys.argv[1:6]
    gather_data(data_dir, os.path.join(out_dir, "data"))
    gather_fonts(font_dir, os.path.join(out_dir, "fonts"))
    os.makedirs(site_dir, exist_ok=True)
    shutil.copyfile(os.path.join(doc_dir, "copyright"),
                    os.path.join(site_dir, "fonts-copyright.txt"))
    with open(os.path.join(site_dir, "fonts-licences.txt"), "w", encoding="utf-8") as fh:
        fh.write(font_notices(os.path.join(doc_dir, "copyright.fonts.gz")))


if __name__ == "__main__":
    main()
