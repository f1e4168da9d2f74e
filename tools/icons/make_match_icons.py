#!/usr/bin/env python3
"""Draws the live match view's own simple pictures: towers, nexus, dragon (living and fallen),
the attack and focus marks and the hit, block and skill effects (Match/ui_match_*.png).

Run from the repository root: tools/icons/make_match_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

S = 64
OUT = "resources/Match"


def draw(name, inside, colour):
    def pixel(x, y):
        px, py = (x + 0.5) / S * 2 - 1, (y + 0.5) / S * 2 - 1
        c = inside(px, py)
        if not c:
            return (0, 0, 0, 0)
        return (colour if c is True else c) + (255,)
    png(os.path.join(OUT, name + ".png"), S, S, pixel)


def tower(px, py):
    if abs(px) < 0.32 and -0.45 < py < 0.85:
        return True
    if abs(px) < 0.5 and -0.75 < py < -0.4 and (abs(px) > 0.3 or py > -0.55):
        return True if int((px + 1) * 5) % 2 == 0 or py > -0.55 else None
    if abs(px) < 0.62 and 0.7 < py < 0.9:
        return True
    return None


def fallen_tower(px, py):
    if abs(px) < 0.62 and 0.7 < py < 0.9:
        return True
    if abs(px) < 0.32 and 0.25 < py < 0.7:
        return True
    rx, ry = px * math.cos(0.9) - (py - 0.3) * math.sin(0.9), px * math.sin(0.9) + (py - 0.3) * math.cos(0.9)
    if abs(rx) < 0.14 and -0.7 < ry < 0:
        return (90, 84, 80)
    return None


def nexus(px, py):
    d = abs(px) + abs(py)
    if d < 0.55:
        return (250, 245, 255)
    if d < 0.9:
        return True
    return None


def dragon(px, py):
    body = (px / 0.8) ** 2 + ((py - 0.2) / 0.5) ** 2 < 1
    head = (px - 0.55) ** 2 + (py + 0.35) ** 2 < 0.09
    wing = -0.1 < px < 0.45 and -0.9 < py < -0.1 and py > -0.9 + (0.45 - px) * 0.2 and py < -0.1 - px * 0.9
    if (px - 0.6) ** 2 + (py + 0.4) ** 2 < 0.006:
        return (255, 230, 60)
    return True if body or head or wing else None


def disc(radius, ring=None):
    def inside(px, py):
        r = math.hypot(px, py)
        if ring and r < ring:
            return None
        return True if r < radius else None
    return inside


def arrow(px, py):
    if abs(px) < 0.22 and -0.1 < py < 0.85:
        return True
    return True if py <= -0.1 and py > -0.85 and abs(px) < (py + 0.85) * 0.9 else None


def cross(px, py):
    return True if min(abs(px - py), abs(px + py)) < 0.22 and abs(px) < 0.8 else None


def star(px, py):
    a = math.atan2(py, px)
    r = math.hypot(px, py)
    return True if r < 0.45 + 0.4 * abs(math.cos(a * 2.5)) else None


def shield(px, py):
    return True if abs(px) < 0.7 - max(py, 0) * 0.7 and -0.8 < py < 0.95 else None


if __name__ == "__main__":
    draw("ui_match_tower", tower, (120, 170, 230))
    draw("ui_match_tower_dead", fallen_tower, (110, 100, 96))
    draw("ui_match_nexus", nexus, (160, 110, 235))
    draw("ui_match_dragon", dragon, (220, 90, 60))
    draw("ui_match_dragon_dead", dragon, (95, 86, 82))
    draw("ui_match_attacking", arrow, (250, 200, 60))
    draw("ui_match_focus_on", disc(0.8), (250, 200, 60))
    draw("ui_match_focus_off", disc(0.8, 0.6), (150, 155, 170))
    draw("ui_match_hit", star, (255, 120, 60))
    draw("ui_match_block", shield, (120, 200, 255))
    draw("ui_match_die", cross, (230, 50, 50))
    draw("ui_match_dragon_buff", dragon, (255, 190, 60))
