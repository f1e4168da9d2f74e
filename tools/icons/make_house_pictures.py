#!/usr/bin/env python3
"""Draws the five houses' pictures of the change-house and team screens (Houses/house_0N.png).

Each level is a bigger building on the same street: floors, width and windows grow with it.
Run from the repository root: tools/icons/make_house_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

WIDTH, HEIGHT = 480, 240
GROUND = 196

# Per level: floors, building width, wall colour, roof colour, windows per floor.
HOUSES = [
    (1, 150, (196, 150, 112), (122, 62, 48), 2),
    (2, 210, (214, 196, 160), (96, 54, 44), 3),
    (3, 280, (232, 228, 216), (58, 64, 82), 5),
    (4, 330, (150, 160, 176), (40, 42, 56), 6),
    (5, 380, (92, 132, 176), (28, 34, 48), 8),
]
FLOOR = 34


def sky(y):
    t = y / GROUND
    return (int(92 + 70 * t), int(146 + 60 * t), int(210 + 30 * t), 255)


def painter(level):
    floors, width, wall, roof, windows = HOUSES[level]
    left = (WIDTH - width) // 2
    right = left + width
    top = GROUND - floors * FLOOR
    roof_top = top - 34 if level < 3 else top - 10
    door_left, door_right = WIDTH // 2 - 14, WIDTH // 2 + 14
    step = width / windows

    def pixel(x, y):
        if y >= GROUND:
            # Lawn, with the pavement in front of the door.
            if door_left - 6 <= x <= door_right + 6 and y < GROUND + 22:
                return (170, 168, 160, 255)
            return (62, 112, 58, 255) if (x // 6 + y // 6) % 2 else (58, 106, 54, 255)
        # Roof: a gable on the small houses, a flat parapet on the big ones.
        if roof_top <= y < top:
            if level < 3:
                inset = (y - roof_top) * width / 2 / (top - roof_top)
                if WIDTH / 2 - inset - 12 <= x <= WIDTH / 2 + inset + 12:
                    return roof + (255,)
            elif left - 6 <= x <= right + 6:
                return roof + (255,)
        if left <= x < right and top <= y < GROUND:
            floor = (y - top) // FLOOR
            in_floor = (y - top) % FLOOR
            column = int((x - left) / step)
            in_column = (x - left) - column * step
            ground_floor = floor == floors - 1
            if ground_floor and door_left <= x <= door_right and in_floor >= 6:
                return (92, 58, 38, 255)
            window = 8 <= in_floor <= 26 and step * 0.25 <= in_column <= step * 0.75
            if window and not (ground_floor and door_left - 10 <= x <= door_right + 10):
                lit = (column + floor + level) % 3 != 0
                return (250, 226, 140, 255) if lit else (120, 150, 180, 255)
            shade = 0.9 if in_floor < 3 else 1.0
            return tuple(int(c * shade) for c in wall) + (255,)
        # A tree either side of the small houses.
        for cx in (left - 40, right + 40):
            if level < 4 and (x - cx) ** 2 + (y - (GROUND - 52)) ** 2 <= 26 ** 2:
                return (48, 120, 64, 255)
            if level < 4 and abs(x - cx) <= 4 and GROUND - 30 <= y:
                return (100, 70, 44, 255)
        return sky(y)

    return pixel


def main():
    for level in range(len(HOUSES)):
        path = os.path.join("resources", "Houses", "house_0%d.png" % (level + 1))
        png(path, WIDTH, HEIGHT, painter(level))
        print(path)


if __name__ == "__main__":
    main()
