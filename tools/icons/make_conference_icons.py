#!/usr/bin/env python3
"""Draws the four region icons (Conference/sprite_conference_<region>.png).

A globe with its meridians, the region's slice of longitude lit in the region's colour.
Run from the repository root: tools/icons/make_conference_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

SIZE = 64
RADIUS = 28
OCEAN = (36, 64, 104)
GRID = (120, 156, 200)
RIM = (235, 240, 248)

# region: (colour, first and last longitude of its slice, -1 to 1 across the globe's face)
REGIONS = {
    "america": ((222, 96, 72), -0.95, -0.45),
    "west_europe": ((176, 112, 226), -0.35, 0.05),
    "east_europe": ((236, 186, 60), 0.05, 0.45),
    "asia_oceania": ((84, 196, 132), 0.45, 0.95),
}


def icon(colour, west, east):
    def pixel(x, y):
        dx, dy = (x + 0.5 - SIZE / 2) / RADIUS, (y + 0.5 - SIZE / 2) / RADIUS
        distance = math.hypot(dx, dy)
        if distance > 1.0:
            return (0, 0, 0, 0)
        if distance > 0.9:
            return RIM + (255,)
        half_width = math.sqrt(max(1.0 - dy * dy, 1e-6))
        longitude = dx / half_width
        for line in (-0.5, 0.0, 0.5):
            if abs(longitude - line) * half_width * RADIUS < 0.8:
                return GRID + (255,)
        for latitude in (-0.5, 0.0, 0.5):
            if abs(dy - latitude) * RADIUS < 0.7:
                return GRID + (255,)
        if west <= longitude <= east and abs(dy) < 0.75:
            return colour + (255,)
        return OCEAN + (255,)
    return pixel


def main():
    for name, (colour, west, east) in REGIONS.items():
        png(os.path.join("resources", "Conference", "sprite_conference_%s.png" % name), SIZE, SIZE,
            icon(colour, west, east))


if __name__ == "__main__":
    main()
