#!/usr/bin/env python3
"""Draws the status bubbles shown over the club members' heads: skills up, heroes up, injury and ban.

Run from the repository root: tools/icons/make_status_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

SIZE = 64


def bubble(colour, mark):
    """A round bubble of that colour with a white mark drawn by `mark(x, y)` in -1..1 units."""
    def pixel(x, y):
        u = (x + 0.5) / SIZE * 2 - 1
        v = (y + 0.5) / SIZE * 2 - 1
        r = math.hypot(u, v)
        if r > 0.94:
            return (0, 0, 0, 0)
        if r > 0.84:
            return (255, 255, 255, 255)
        if mark(u, v):
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


def arrow(u, v):
    # An upward arrow: a triangle head over a stem.
    if -0.55 <= v <= -0.05 and abs(u) <= (v + 0.55) * 0.9:
        return True
    return -0.05 <= v <= 0.55 and abs(u) <= 0.16


def double_arrow(u, v):
    return arrow(u * 1.3 + 0.35, v) or arrow(u * 1.3 - 0.35, v)


def cross(u, v):
    return (abs(u) <= 0.15 and abs(v) <= 0.55) or (abs(v) <= 0.15 and abs(u) <= 0.55)


def ban(u, v):
    r = math.hypot(u, v)
    ring = 0.42 <= r <= 0.58
    slash = abs(u - v) <= 0.16 and r <= 0.58
    return ring or slash


ICONS = {
    "gamer_status_skillsup": ((64, 160, 96), arrow),
    "gamer_status_heroup": ((70, 120, 210), double_arrow),
    "gamer_status_injuried": ((206, 64, 64), cross),
    "gamer_status_ban": ((60, 60, 70), ban),
}

if __name__ == "__main__":
    for name, (colour, mark) in ICONS.items():
        png(os.path.join("resources", "StatusIcons", name + ".png"), SIZE, SIZE, bubble(colour, mark))
