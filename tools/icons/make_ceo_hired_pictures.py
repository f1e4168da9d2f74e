#!/usr/bin/env python3
"""Draws the league staircase, the six division shields and the club's marker of the CEO-hired news.

Run from the repository root: tools/icons/make_ceo_hired_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402


# Bronze, Silver, Gold, Platinum, Diamond, Challenger.
DIVISIONS = [(176, 110, 60), (180, 186, 196), (226, 182, 52), (96, 190, 176), (98, 150, 232), (222, 80, 72)]
STEPS = 6


def stairs(x, y, width=280, height=100):
    """Six rising steps, each a shade lighter, the top one in the Challenger colour."""
    step = width // STEPS
    index = min(x // step, STEPS - 1)
    top = height - (index + 1) * height // STEPS
    if y < top:
        return (0, 0, 0, 0)
    r, g, b = DIVISIONS[index]
    shade = 0.55 + 0.45 * (1 - (y - top) / max(height - top, 1))
    edge = y - top < 3
    if edge:
        return (250, 250, 250, 255)
    return (int(r * shade), int(g * shade), int(b * shade), 255)


def shield(colour, stars):
    """A heater shield in the division's colour with a pale rim and `stars` dots."""
    width, height = 48, 56
    r, g, b = colour

    def inside(x, y, inset):
        cx = width / 2
        if y < 4 + inset or y > height - 2 - inset:
            return False
        if y < height * 0.55:
            return abs(x + 0.5 - cx) < cx - 3 - inset
        # the lower half narrows to a point
        t = (y - height * 0.55) / (height * 0.45 - 2)
        return abs(x + 0.5 - cx) < (cx - 3 - inset) * math.cos(t * math.pi / 2)

    def pixel(x, y):
        if not inside(x, y, 0):
            return (0, 0, 0, 0)
        if not inside(x, y, 3):
            return (240, 240, 235, 255)
        for k in range(stars):
            sx = width / 2 + (k - (stars - 1) / 2) * 7
            if math.hypot(x + 0.5 - sx, y + 0.5 - 22) < 2.6:
                return (250, 250, 250, 255)
        light = 0.75 + 0.25 * (1 - y / height)
        return (int(r * light), int(g * light), int(b * light), 255)
    return width, height, pixel


def marker(x, y, size=32):
    """A downward arrow in the accent colour: the club's place."""
    cx = size / 2
    if y < size * 0.45:
        return (198, 58, 48, 255) if abs(x + 0.5 - cx) < 5 else (0, 0, 0, 0)
    half = (size - 1 - y) * 0.9
    return (198, 58, 48, 255) if abs(x + 0.5 - cx) < half else (0, 0, 0, 0)


base = os.path.join("resources", "CEOHired")
png(os.path.join(base, "ceo_hired_stairs.png"), 280, 100, stairs)
for number, colour in enumerate(DIVISIONS, start=1):
    w, h, pixel = shield(colour, number if number <= 5 else 1)
    png(os.path.join(base, "ceo_hired_shield_%d.png" % number), w, h, pixel)
png(os.path.join(base, "ceo_hired_position.png"), 32, 32, marker)
