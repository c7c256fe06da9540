#!/usr/bin/env python3
"""Draws the game's icon, a playing card with a red heart on a green table, and writes it as
kavrel-poker.ico: 16, 24, 32, 48 and 256 pixels, 32-bit colour with alpha (the 256-pixel image
as PNG, as Windows keeps it). The two small sizes are drawn pixel by pixel for their size, so
that the heart still reads as a heart at 16 pixels; the larger ones are drawn from the shapes,
their edges smoothed. The .ico is committed beside this script; the Windows build checks that
the script still makes it byte for byte.

Usage: make_icon.py [OUTPUT]   (OUTPUT defaults to kavrel-poker.ico beside the script)
"""
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)
CLEAR = (0, 0, 0, 0)
TABLE = (0x1E, 0x6B, 0x34, 255)   # green felt
CARD = (0xFA, 0xFA, 0xF5, 255)    # the card's face
EDGE = (0x20, 0x20, 0x20, 255)    # the card's outline
HEART = (0xD0, 0x10, 0x20, 255)   # the suit

# The small sizes: the card's outline (left, top, right, bottom, inclusive), the heart's
# pixels and its top left corner. An even width, as the icon's, so both sit in the middle.
SMALL = {
    16: ((2, 1, 13, 14), [".XX..XX.",
                          "XXXXXXXX",
                          "XXXXXXXX",
                          ".XXXXXX.",
                          "..XXXX..",
                          "...XX..."], (4, 5)),
    24: ((4, 2, 19, 21), [".XXX..XXX.",
                          "XXXXXXXXXX",
                          "XXXXXXXXXX",
                          "XXXXXXXXXX",
                          ".XXXXXXXX.",
                          "..XXXXXX..",
                          "...XXXX...",
                          "....XX...."], (7, 8)),
}


def small_pixel(x, y, size):
    (left, top, right, bottom), heart, (hx, hy) = SMALL[size]
    last = size - 1
    if (x in (0, last)) and (y in (0, last)):
        return CLEAR  # the table's corners, rounded off
    if not (left <= x <= right and top <= y <= bottom):
        return TABLE
    if x in (left, right) or y in (top, bottom):
        # The card's corners rounded off by a pixel of table.
        return TABLE if (x in (left, right)) and (y in (top, bottom)) else EDGE
    if 0 <= y - hy < len(heart) and 0 <= x - hx < len(heart[0]) and heart[y - hy][x - hx] == "X":
        return HEART
    return CARD


def shape_at(u, v, size):
    """The colour at point u, v (0..1 across and down) of the drawn shapes."""
    # The table: a rounded square filling the icon.
    if not inside_rounded(u, v, 0.0, 0.0, 1.0, 1.0, 0.18):
        return CLEAR
    # The card: upright, in the middle, with a dark outline one pixel wide (two at 256).
    left, top, right, bottom, radius = 0.2, 0.1, 0.8, 0.9, 0.08
    line = max(1.0 / size, 2.0 / 256)
    if not inside_rounded(u, v, left, top, right, bottom, radius):
        return TABLE
    if not inside_rounded(u, v, left + line, top + line, right - line, bottom - line, radius):
        return EDGE
    # The heart in the card's middle: (X² + Y² − 1)³ − X²·Y³ ≤ 0, Y pointing up.
    hx = (u - 0.5) / 0.19
    hy = -(v - 0.52) / 0.19 + 0.15
    if (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3 <= 0:
        return HEART
    return CARD


def smooth_pixel(x, y, size, samples=4):
    """The pixel as the mean of samples × samples points of the shapes, alpha weighted."""
    total = [0, 0, 0, 0]
    for sy in range(samples):
        for sx in range(samples):
            r, g, b, a = shape_at((x + (sx + 0.5) / samples) / size,
                                  (y + (sy + 0.5) / samples) / size, size)
            total[0] += r * a
            total[1] += g * a
            total[2] += b * a
            total[3] += a
    if total[3] == 0:
        return CLEAR
    return tuple(round(c / total[3]) for c in total[:3]) + (round(total[3] / samples ** 2),)


def colour_at(x, y, size):
    """The colour (r, g, b, alpha) of pixel x, y (0 at the top left) of the size given."""
    return small_pixel(x, y, size) if size in SMALL else smooth_pixel(x, y, size)


def inside_rounded(u, v, left, top, right, bottom, radius):
    if not (left <= u <= right and top <= v <= bottom):
        return False
    cx = min(max(u, left + radius), right - radius)
    cy = min(max(v, top + radius), bottom - radius)
    return (u - cx) ** 2 + (v - cy) ** 2 <= radius * radius


def bitmap(size):
    """One icon image as a bitmap: a BITMAPINFOHEADER, the BGRA rows bottom up, the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        row = bytearray(mask_row_bytes)
        for x in range(size):
            r, g, b, a = colour_at(x, y, size)
            pixels += bytes((b, g, r, a))
            if a == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(pixels) + bytes(mask)


def png(size):
    """One icon image as PNG: 8-bit RGBA, rows top down, no time or text chunks."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            rows += bytes(colour_at(x, y, size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon():
    images = [png(size) if size >= 256 else bitmap(size) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "kavrel-poker.ico")
    with open(path, "wb") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
