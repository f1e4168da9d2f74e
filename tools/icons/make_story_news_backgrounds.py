#!/usr/bin/env python3
"""Draws the five backgrounds of the story mode's news page.

Each is a 480 x 270 picture: a dark diagonal gradient in its own hue with a light pattern of its
own (stripes, dots, grid, rings, waves), dim enough for the news slots to read over it.
Run from the repository root: tools/icons/make_story_news_backgrounds.py
"""
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 480, 270
OUT = "resources/GUI/Story/News"

# Top-left and bottom-right colours of each gradient.
GRADIENTS = [
    ((22, 34, 66), (10, 12, 26)),
    ((60, 22, 40), (18, 8, 16)),
    ((18, 52, 44), (6, 18, 16)),
    ((64, 44, 16), (22, 14, 6)),
    ((40, 26, 66), (12, 8, 24)),
]


def stripes(x, y):
    return ((x + y) // 18) % 2 == 0


def dots(x, y):
    return (x % 24 - 12) ** 2 + (y % 24 - 12) ** 2 < 20


def grid(x, y):
    return x % 32 < 2 or y % 32 < 2


def rings(x, y):
    d = math.hypot(x - WIDTH * 0.75, y - HEIGHT * 0.3)
    return int(d) % 28 < 4


def waves(x, y):
    return abs((y % 36) - 18 - 8 * math.sin(x / 22.0)) < 2.5


PATTERNS = [stripes, dots, grid, rings, waves]


def png(path, pixel):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def background(index):
    top, bottom = GRADIENTS[index]
    pattern = PATTERNS[index]

    def pixel(x, y):
        t = (x / WIDTH + y / HEIGHT) / 2
        colour = [round(a + (b - a) * t) for a, b in zip(top, bottom)]
        if pattern(x, y):
            colour = [min(255, c + 18) for c in colour]
        return bytes(colour)

    return pixel


for i in range(len(GRADIENTS)):
    png(os.path.join(OUT, "news_background_%d.png" % i), background(i))
