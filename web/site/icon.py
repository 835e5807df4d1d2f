#!/usr/bin/env python3
"""The page's icon, drawn once on a grid of 16 by 16 cells in the PC's
colours (a coil under its top load, a spark), written as an SVG for the
browser's tab and as PNGs of the sizes an installed page asks for.

Usage: icon.py OUT_DIR
"""

import os
import struct
import sys
import zlib

# One letter a cell: . black, c light cyan (the winding), w white (the top
# load), y yellow (the spark), b blue (the base).
GRID = (
    "................",
    ".......y........",
    "......y.........",
    ".......y........",
    "....wwwwwwww....",
    "...wwwwwwwwww...",
    "....wwwwwwww....",
    "......cccc......",
    "......cccc......",
    "......cccc......",
    "......cccc......",
    "......cccc......",
    "......cccc......",
    "......cccc......",
    "...bbbbbbbbbb...",
    "................",
)
COLOURS = {".": (0, 0, 0), "c": (0x55, 0xFF, 0xFF), "w": (0xFF, 0xFF, 0xFF),
           "y": (0xFF, 0xFF, 0x55), "b": (0x00, 0x00, 0xAA)}


def svg():
    cells = ['<rect width="16" height="16" fill="#000"/>']
    for y, row in enumerate(GRID):
        for x, c in enumerate(row):
            if c != ".":
                cells.append('<rect x="%d" y="%d" width="1" height="1" fill="#%02x%02x%02x"/>'
                             % ((x, y) + COLOURS[c]))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" '
            'shape-rendering="crispEdges">%s</svg>\n' % "".join(cells))


def png(size):
    cell = size // len(GRID)
    lines = []
    for y in range(size):
        row = GRID[min(y // cell, len(GRID) - 1)]
        line = bytearray([0])
        for x in range(size):
            line += bytes(COLOURS[row[min(x // cell, len(row) - 1)]])
        lines.append(bytes(line))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "icon.svg"), "w") as fh:
        fh.write(svg())
    for size in (192, 512):
        with open(os.path.join(out, "icon-%d.png" % size), "wb") as fh:
            fh.write(png(size))


if __name__ == "__main__":
    main()
