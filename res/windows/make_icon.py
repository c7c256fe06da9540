#!/usr/bin/env python3
"""Draws the game's icon, a playing card with a red heart on a green table, and writes it as
kavrel-poker.ico (16, 32 and 48 pixels, 32-bit colour with alpha). The .ico is committed
beside this script; the Windows build checks that the script still makes it byte for byte.

Usage: make_icon.py [OUTPUT]   (OUTPUT defaults to kavrel-poker.ico beside the script)
"""
import os
import struct
import sys

SIZES = (16, 32, 48)
TABLE = (0x1E, 0x6B, 0x34)   # green felt
CARD = (0xFA, 0xFA, 0xF5)    # the card's face
EDGE = (0x20, 0x20, 0x20)    # the card's outline
HEART = (0xD0, 0x10, 0x20)   # the suit


def colour_at(x, y, size):
    """The colour (r, g, b, alpha) of pixel x, y (0 at the top left) of the size given."""
    u = (x + 0.5) / size  # 0..1 across
    v = (y + 0.5) / size  # 0..1 down
    # The table: a rounded square filling the icon.
    if not inside_rounded(u, v, 0.0, 0.0, 1.0, 1.0, 0.18):
        return (0, 0, 0, 0)
    # The card: upright, in the middle, with a dark outline one pixel wide.
    left, top, right, bottom, radius = 0.2, 0.1, 0.8, 0.9, 0.08
    line = 1.0 / size
    if not inside_rounded(u, v, left, top, right, bottom, radius):
        return TABLE + (255,)
    if not inside_rounded(u, v, left + line, top + line, right - line, bottom - line, radius):
        return EDGE + (255,)
    # The heart in the card's middle: (X² + Y² − 1)³ − X²·Y³ ≤ 0, Y pointing up.
    hx = (u - 0.5) / 0.19
    hy = -(v - 0.52) / 0.19 + 0.15
    if (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3 <= 0:
        return HEART + (255,)
    return CARD + (255,)


def inside_rounded(u, v, left, top, right, bottom, radius):
    if not (left <= u <= right and top <= v <= bottom):
        return False
    cx = min(max(u, left + radius), right - radius)
    cy = min(max(v, top + radius), bottom - radius)
    return (u - cx) ** 2 + (v - cy) ** 2 <= radius * radius


def image(size):
    """One icon image: a BITMAPINFOHEADER, the BGRA rows bottom up, the AND mask."""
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


def icon():
    images = [image(size) for size in SIZES]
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
