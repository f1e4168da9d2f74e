#!/usr/bin/env python3
"""Draws the context menu's relation icons: friendship (two linked rings) and romance (a heart).

Run from the repository root: tools/icons/make_context_menu_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

SIZE = 48
OUT = "resources/ContextMenuIcons"


def rings(x, y):
    """Two rings side by side, overlapping in the middle."""
    for cx, colour in ((17, (96, 190, 176)), (31, (98, 150, 232))):
        d = math.hypot(x - cx, y - 24)
        if 9 <= d <= 14:
            return colour + (255,)
    return (0, 0, 0, 0)


def heart(x, y):
    """A heart: two lobes over a point."""
    u = (x - 24) / 18.0
    v = (20 - y) / 18.0
    inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return (222, 80, 96, 255) if inside else (0, 0, 0, 0)


def main():
    png(os.path.join(OUT, "context_relation_friend.png"), SIZE, SIZE, rings)
    png(os.path.join(OUT, "context_relation_romance.png"), SIZE, SIZE, heart)


if __name__ == "__main__":
    main()
