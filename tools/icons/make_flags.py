#!/usr/bin/env python3
"""Draws simple flag pictures for the countries of the world table (Countries/<name>.png).

Stripes, crosses and discs only: small enough to read at icon size.
Run from the repository root: tools/icons/make_flags.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_club_icons import png  # noqa: E402

W, H = 48, 32
RED, WHITE, BLUE, GREEN = (206, 17, 38), (255, 255, 255), (0, 56, 147), (0, 140, 69)
YELLOW, BLACK, SKY, NAVY = (252, 209, 22), (20, 20, 20), (116, 172, 223), (0, 36, 125)

# name: (kind, colours, extra) — kind "h" horizontal stripes, "v" vertical stripes,
# "nordic" an off-centre cross, "cross" a centred cross, "disc" a field with a disc.
FLAGS = {
    "Spain": ("h", [RED, YELLOW, YELLOW, RED], None),
    "France": ("v", [BLUE, WHITE, RED], None),
    "Portugal": ("v", [GREEN, RED, RED], ("disc", YELLOW, 0.4)),
    "United_Kingdom": ("cross", [NAVY, WHITE, RED], None),
    "Ireland": ("v", [GREEN, WHITE, (255, 130, 0)], None),
    "Italy": ("v", [GREEN, WHITE, RED], None),
    "Germany": ("h", [BLACK, RED, (255, 206, 0)], None),
    "Poland": ("h", [WHITE, RED], None),
    "Ukraine": ("h", [(0, 87, 183), (255, 215, 0)], None),
    "Romania": ("v", [NAVY, YELLOW, RED], None),
    "Czechia": ("h", [WHITE, RED], ("wedge", (17, 69, 126))),
    "Hungary": ("h", [RED, WHITE, GREEN], None),
    "United_States": ("h", [RED, WHITE] * 3 + [RED], ("canton", NAVY)),
    "Canada": ("v", [RED, WHITE, WHITE, RED], ("disc", RED, 0.5)),
    "Mexico": ("v", [GREEN, WHITE, RED], ("disc", (140, 90, 40), 0.5)),
    "Brazil": ("h", [GREEN], ("disc", YELLOW, 0.3)),
    "Argentina": ("h", [SKY, WHITE, SKY], ("disc", YELLOW, 0.5)),
    "Chile": ("h", [WHITE, RED], ("canton", BLUE)),
    "Japan": ("h", [WHITE], ("disc", RED, 0.5)),
    "South_Korea": ("h", [WHITE], ("disc", (205, 46, 58), 0.45)),
    "China": ("h", [RED], ("canton", YELLOW)),
    "Australia": ("h", [NAVY], ("canton", RED)),
    "Vietnam": ("h", [RED], ("disc", YELLOW, 0.45)),
    "Sweden": ("nordic", [(0, 106, 167), (254, 204, 0)], None),
    "Norway": ("nordic", [RED, NAVY], None),
    "Denmark": ("nordic", [RED, WHITE], None),
    "Peru": ("v", [RED, WHITE, RED], None),
    "Uruguay": ("h", [WHITE, SKY] * 2 + [WHITE], ("canton", WHITE)),
    "Morocco": ("h", [(193, 39, 45)], ("disc", (0, 98, 51), 0.35)),
    "Egypt": ("h", [RED, WHITE, BLACK], None),
}


def painter(kind, colours, extra):
    def base(x, y):
        if kind == "h":
            return colours[min(y * len(colours) // H, len(colours) - 1)]
        if kind == "v":
            return colours[min(x * len(colours) // W, len(colours) - 1)]
        if kind == "nordic":
            field, cross = colours
            return cross if 14 <= x < 20 or 13 <= y < 19 else field
        if kind == "cross":
            field, outline, cross = colours
            if 21 <= x < 27 or 13 <= y < 19:
                return cross
            if 19 <= x < 29 or 11 <= y < 21:
                return outline
            return field
        return colours[0]

    def pixel(x, y):
        colour = base(x, y)
        if extra:
            if extra[0] == "disc":
                r = extra[2] * H / 2
                if (x - W / 2 + 0.5) ** 2 + (y - H / 2 + 0.5) ** 2 <= r * r:
                    colour = extra[1]
            elif extra[0] == "canton" and x < W * 0.4 and y < H * 0.55:
                colour = extra[1]
            elif extra[0] == "wedge" and x < (H / 2 - abs(y - H / 2 + 0.5)) * 1.4:
                colour = extra[1]
        return (*colour, 255)

    return pixel


def main():
    for name, (kind, colours, extra) in FLAGS.items():
        png(os.path.join("resources", "Countries", name + ".png"), W, H, painter(kind, colours, extra))


if __name__ == "__main__":
    main()
