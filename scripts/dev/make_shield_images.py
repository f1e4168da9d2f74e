#!/usr/bin/env python3
"""Writes the team emblem part images (white shapes the emblem tints) under resources/Shields/."""
import math
import os
import struct
import zlib

SIZE = 128
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Shields")


def write_png(path, alpha):
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(struct.pack("BBBB", 255, 255, 255, alpha(x, y)) for x in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def shield(variant):
    """Inside test of shield outline `variant` (1..8), in unit coordinates centred on 0."""
    def inside(u, v):
        width = 0.8 - 0.03 * (variant % 4)
        top = -0.85 + 0.05 * (variant % 3)
        if v < top or abs(u) > width:
            return False
        if variant % 2 == 0 and v < top + 0.15 and abs(u) > width - (v - top):
            return False
        bottom = 0.35 + 0.05 * (variant % 4)
        if v <= bottom:
            return True
        reach = (v - bottom) / (0.9 - bottom)
        return reach <= 1 and abs(u) <= width * math.sqrt(max(0.0, 1 - reach * reach))
    return inside


def unit(x, y):
    return (x + 0.5) / SIZE * 2 - 1, (y + 0.5) / SIZE * 2 - 1


def backgrounds(n):
    inside = shield(n)
    return lambda x, y: 255 if inside(*unit(x, y)) else 0


def frames(n):
    inside, inner = shield(n), shield(n)
    def alpha(x, y):
        u, v = unit(x, y)
        return 255 if inside(u, v) and not inner(u / 0.86, (v + 0.02) / 0.86) else 0
    return alpha


def screens(n):
    inside = shield(1)
    patterns = [
        lambda u, v: u > 0,                                  # half
        lambda u, v: int((u + 1) * 4) % 2 == 0,              # vertical stripes
        lambda u, v: int((v + 1) * 4) % 2 == 0,              # horizontal stripes
        lambda u, v: u > v,                                  # diagonal half
        lambda u, v: abs(u) < 0.2 or abs(v + 0.1) < 0.2,     # cross
        lambda u, v: (int((u + 1) * 3) + int((v + 1) * 3)) % 2 == 0,  # chequers
    ]
    pattern = patterns[(n - 1) % len(patterns)]
    return lambda x, y: 255 if inside(*unit(x, y)) and pattern(*unit(x, y)) else 0


def icons(n):
    points = 3 + (n - 1) % 6
    sharp = n > 6
    def alpha(x, y):
        u, v = unit(x, y)
        r, a = math.hypot(u, v + 0.05), math.atan2(v + 0.05, u)
        sector = 2 * math.pi / points
        local = (a % sector) / sector - 0.5
        edge = 0.45 * (1 - (0.5 if sharp else 0.15) * abs(local) * 2)
        return 255 if r < edge else 0
    return alpha


def main():
    kinds = [("Backgrounds", "sprite_shield_back_", 8, backgrounds), ("Frames", "sprite_shield_frame_", 8, frames),
             ("Screens", "sprite_shield_screen_", 6, screens), ("Icons", "sprite_shield_icon_", 12, icons)]
    for folder, prefix, count, shape in kinds:
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
        for n in range(1, count + 1):
            write_png(os.path.join(ROOT, folder, "%s%02d.png" % (prefix, n)), shape(n))


if __name__ == "__main__":
    main()
