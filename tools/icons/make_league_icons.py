#!/usr/bin/env python3
"""Draws the league tier badges (bronze up to challenger, each a bigger and richer badge) and
the competition trophies.

Run from the repository root: tools/icons/make_league_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas  # noqa: E402

S = 96
OUTLINE = (28, 26, 34)


def wings(c, colour, spread):
    for m in (-1, 1):
        for i in range(3):
            y = 40 + i * 10
            c.polygon([(48 + m * 22, y), (48 + m * (30 + spread - i * 5), y - 10 + i * 2),
                       (48 + m * (26 + spread - i * 6), y + 6), (48 + m * 22, y + 8)], colour)


def league(metal, light, dark, sides, gems, wing_spread=0, crown=False):
    c = Canvas(S)
    if wing_spread:
        wings(c, dark, wing_spread)
    points = [(48 + 36 * math.cos(-math.pi / 2 + i * 2 * math.pi / sides),
               50 + 36 * math.sin(-math.pi / 2 + i * 2 * math.pi / sides)) for i in range(sides)]
    inner = [(48 + (x - 48) * 0.82, 50 + (y - 50) * 0.82) for x, y in points]
    core = [(48 + (x - 48) * 0.5, 50 + (y - 50) * 0.5) for x, y in points]
    c.polygon([(48 + (x - 48) * 1.1, 50 + (y - 50) * 1.1) for x, y in points], OUTLINE)
    c.polygon(points, dark)
    c.polygon(inner, metal)
    c.polygon(core, light)
    c.star(48, 50, 11, 5, 5, dark)
    for i in range(gems):
        a = math.pi / 2 + (i - (gems - 1) / 2) * 0.42
        c.circle(48 + 24 * math.cos(a), 50 + 24 * math.sin(a), 3.4, light)
    if crown:
        c.polygon([(30, 16), (30, 4), (39, 11), (48, 0), (57, 11), (66, 4), (66, 16)], OUTLINE)
        c.polygon([(32, 14), (32, 8), (39, 13), (48, 4), (57, 13), (64, 8), (64, 14)], light)
    return c


LEAGUES = {
    "kyn_leaguebronce": lambda: league((196, 120, 66), (236, 180, 130), (118, 66, 30), 4, 1),
    "kyn_leaguesilver": lambda: league((190, 198, 210), (240, 244, 250), (104, 112, 128), 5, 2),
    "kyn_leaguegold": lambda: league((240, 190, 46), (255, 236, 150), (150, 100, 14), 6, 3),
    "kyn_leagueplatinum": lambda: league((116, 206, 196), (212, 250, 244), (40, 118, 118), 6, 4,
                                         wing_spread=8),
    "kyn_leaguediamond": lambda: league((96, 150, 240), (200, 226, 255), (36, 64, 160), 8, 5,
                                        wing_spread=14),
    "kyn_leaguechallenger": lambda: league((186, 90, 226), (250, 220, 120), (86, 30, 130), 8, 5,
                                           wing_spread=16, crown=True),
}


def base(c, colour, dark):
    c.rounded(24, 78, 72, 92, 3, OUTLINE)
    c.rounded(26, 80, 70, 90, 2, dark)
    c.rect(34, 72, 62, 80, colour)
    c.rect(42, 58, 54, 72, colour)


def cup(c, colour, light, dark, handles=True, tall=False):
    top, bottom = (8, 58) if tall else (14, 56)
    if handles:
        for m in (-1, 1):
            c.ring(48 + m * 26, 30, 10, 5, dark)
    c.polygon([(22, top), (74, top), (70, top + 18), (60, bottom), (36, bottom), (26, top + 18)],
              colour)
    c.polygon([(28, top + 3), (36, top + 3), (38, bottom - 8), (34, top + 18)], light)
    c.rect(22, top, 74, top + 4, dark)


def trophy(kind):
    c = Canvas(S)
    if kind == "halvren":  # the tier leagues: a silver cup with a green band
        cup(c, (206, 212, 222), (246, 248, 252), (110, 118, 134))
        c.rect(30, 30, 66, 36, (56, 150, 96))
        base(c, (206, 212, 222), (56, 150, 96))
    elif kind == "ostrel":  # a bronze goblet with a flame
        c.polygon([(40, 12), (48, 0), (56, 12), (52, 20), (44, 20)], (240, 120, 40))
        cup(c, (204, 130, 70), (240, 190, 140), (120, 70, 30), handles=False)
        base(c, (204, 130, 70), (90, 40, 20))
    elif kind == "quenth":  # a star on a column
        c.rect(42, 40, 54, 60, (220, 226, 236))
        c.star(48, 28, 26, 11, 5, OUTLINE)
        c.star(48, 28, 22, 9, 5, (110, 190, 250))
        base(c, (220, 226, 236), (40, 70, 140))
    elif kind == "corvel":  # a wide red-handled cup
        cup(c, (236, 188, 60), (255, 236, 160), (176, 40, 48))
        c.circle(48, 34, 7, (176, 40, 48))
        base(c, (236, 188, 60), (176, 40, 48))
    elif kind == "first":  # the first division: a tall gold cup under laurels
        for m in (-1, 1):
            for i in range(5):
                a = math.pi * (0.6 + i * 0.16)
                c.ellipse(48 + m * 40 * math.cos(a), 44 + 36 * math.sin(a) - 20, 4, 8,
                          (60, 150, 70), m * (a - math.pi / 2))
        cup(c, (246, 196, 40), (255, 240, 160), (150, 100, 10), tall=True)
        c.star(48, 30, 9, 4, 5, (150, 100, 10))
        base(c, (246, 196, 40), (40, 40, 60))
    elif kind == "second":  # the second division: a silver cup with two stars
        cup(c, (196, 204, 216), (244, 246, 250), (96, 104, 120), tall=True)
        for x in (40, 56):
            c.star(x, 30, 6, 2.6, 5, (96, 104, 120))
        base(c, (196, 204, 216), (40, 40, 60))
    return c


TROPHIES = {
    "kyn_halvren_trophy": "halvren",
    "kyn_ostrel_trophy": "ostrel",
    "kyn_quenth_trophy": "quenth",
    "kyn_corvel_trophy": "corvel",
    "kyn_proleague_1st_division_trophy": "first",
    "kyn_proleague_2nd_division_trophy": "second",
}

if __name__ == "__main__":
    for name, make in LEAGUES.items():
        make().save(os.path.join("resources", "kyn_league_icons", name + ".png"))
    for name, kind in TROPHIES.items():
        trophy(kind).save(os.path.join("resources", "kyn_league_trophies", name + ".png"))
