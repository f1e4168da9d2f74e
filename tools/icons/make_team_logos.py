#!/usr/bin/env python3
"""Draws the league teams' flat logos: a shield in the colours of the team's first word holding
the animal of its second word (kyn_team_icon_<Word>_<animal>). The eagle has its own drawing.

Run from the repository root: tools/icons/make_team_logos.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas, scaled, symmetric  # noqa: E402

SIZE = 128
FOLDER = os.path.join("resources", "kyn_Team_Icons")
CATALOG = os.path.join("resources", "catalog", "resources.tsv")
DARK = (24, 22, 30)

# field, border, symbol
COLOURS = {
    "Iron": ((66, 72, 84), (168, 174, 186), (226, 230, 236)),
    "Red": ((176, 30, 38), (244, 204, 86), (255, 244, 232)),
    "Blue": ((28, 70, 164), (236, 236, 244), (255, 255, 255)),
    "Night": ((16, 20, 58), (118, 108, 204), (236, 232, 140)),
    "Storm": ((58, 70, 96), (250, 212, 60), (238, 240, 250)),
    "Golden": ((206, 154, 34), (104, 66, 10), (255, 246, 204)),
    "Silver": ((176, 184, 196), (78, 86, 100), (36, 44, 60)),
    "Wild": ((38, 118, 58), (206, 164, 82), (250, 242, 212)),
    "Frost": ((162, 216, 244), (36, 88, 150), (24, 64, 128)),
    "Shadow": ((46, 28, 68), (152, 92, 204), (206, 176, 244)),
    "Solar": ((242, 132, 22), (255, 224, 84), (112, 36, 8)),
    "Crimson": ((118, 10, 40), (232, 182, 192), (255, 222, 228)),
}


def shield(inset):
    """The shield outline, `inset` pixels inside the outer edge."""
    left, right, top = 12 + inset, SIZE - 12 - inset, 8 + inset
    shoulder, tip = 64, SIZE - 6 - inset * 1.25
    points = [(left, top), (right, top), (right, shoulder)]
    for i in range(1, 13):
        t = i / 12
        # A curve from the right shoulder down to the tip, then mirrored.
        x = (1 - t) ** 2 * right + 2 * (1 - t) * t * right + t * t * (SIZE / 2)
        y = (1 - t) ** 2 * shoulder + 2 * (1 - t) * t * (tip - 22) + t * t * tip
        points.append((x, y))
    points += [(SIZE - x, y) for x, y in reversed(points[3:-1])]
    points.append((left, shoulder))
    return points


def ornament(canvas, word, border):
    """A small sign of the team's first word in the shield's top band."""
    cy = 21
    if word == "Night":
        canvas.circle(30, cy, 7, border)
        canvas.circle(33, cy - 2, 6, COLOURS[word][0])
        for x in (88, 98):
            canvas.star(x, cy, 5, 2, 5, border)
    elif word == "Storm":
        canvas.polygon([(66, 12), (56, 24), (63, 24), (58, 33), (72, 19), (65, 19), (70, 12)], border)
    elif word == "Solar":
        for i in range(8):
            a = i * math.pi / 4
            canvas.line(64 + 6 * math.cos(a), cy + 6 * math.sin(a), 64 + 10 * math.cos(a),
                        cy + 10 * math.sin(a), 2.2, border)
        canvas.circle(64, cy, 4.5, border)
    elif word == "Frost":
        for i in range(3):
            a = i * math.pi / 3
            canvas.line(64 - 9 * math.cos(a), cy - 9 * math.sin(a), 64 + 9 * math.cos(a),
                        cy + 9 * math.sin(a), 2.4, border)
    elif word == "Golden":
        canvas.polygon([(50, 30), (50, 16), (57, 23), (64, 12), (71, 23), (78, 16), (78, 30)], border)
    elif word in ("Iron", "Silver"):
        for x in (34, 64, 94):
            canvas.circle(x, cy, 3.5, border)
    elif word == "Wild":
        for x in (44, 64, 84):
            canvas.polygon([(x - 6, 30), (x, 13), (x + 6, 30)], border)
    elif word == "Shadow":
        canvas.ellipse(64, cy, 12, 5, border)
        canvas.circle(64, cy, 3.5, COLOURS[word][0])
    elif word == "Crimson":
        canvas.polygon([(64, 12), (73, 21), (64, 30), (55, 21)], border)
    else:  # Red, Blue: a star
        canvas.star(64, cy, 9, 4, 5, border)


def animal(canvas, name, colour, detail):
    cx, cy, s = SIZE / 2, 74, 34
    at = lambda u, v: (cx + u * s, cy + v * s)  # noqa: E731
    if name == "wolves":
        canvas.polygon(scaled(symmetric([(0, -0.42), (0.24, -0.5), (0.5, -1.0), (0.62, -0.34),
                                         (0.92, 0.02), (0.56, 0.18), (0.3, 0.58), (0.12, 0.86)]),
                              cx, cy, s), colour)
        for m in (-1, 1):
            canvas.polygon(scaled([(0.12, -0.12), (0.42, -0.2), (0.3, -0.02)], cx, cy, s, m < 0),
                           detail)
            canvas.polygon(scaled([(0.42, -0.82), (0.5, -0.5), (0.32, -0.5)], cx, cy, s, m < 0),
                           detail)
        canvas.circle(*at(0, 0.72), 0.13 * s, detail)
    elif name == "foxes":
        canvas.polygon(scaled(symmetric([(0, -0.3), (0.26, -0.4), (0.7, -1.02), (0.74, -0.3),
                                         (1.0, 0.1), (0.08, 0.86)]), cx, cy, s), colour)
        for m in (-1, 1):
            canvas.polygon(scaled([(0.62, -0.8), (0.64, -0.38), (0.36, -0.42)], cx, cy, s, m < 0),
                           detail)
            canvas.polygon(scaled([(0.2, 0.3), (0.9, 0.12), (0.1, 0.76)], cx, cy, s, m < 0),
                           detail)
            canvas.ellipse(*at(m * 0.3, -0.06), 0.1 * s, 0.06 * s, detail, m * 0.4)
        canvas.circle(*at(0, 0.8), 0.1 * s, detail)
    elif name == "bears":
        for m in (-1, 1):
            canvas.circle(*at(m * 0.6, -0.6), 0.3 * s, colour)
            canvas.circle(*at(m * 0.6, -0.6), 0.14 * s, detail)
        canvas.circle(*at(0, 0.05), 0.78 * s, colour)
        canvas.ellipse(*at(0, 0.36), 0.36 * s, 0.28 * s, detail)
        canvas.ellipse(*at(0, 0.26), 0.14 * s, 0.09 * s, colour)
        for m in (-1, 1):
            canvas.circle(*at(m * 0.32, -0.12), 0.09 * s, detail)
    elif name == "lions":
        canvas.star(*at(0, 0), 1.0 * s, 0.78 * s, 14, colour)
        canvas.circle(*at(0, 0.02), 0.62 * s, detail)
        canvas.circle(*at(0, 0.04), 0.52 * s, colour)
        for m in (-1, 1):
            canvas.circle(*at(m * 0.2, -0.1), 0.07 * s, detail)
        canvas.polygon(scaled([(-0.14, 0.12), (0.14, 0.12), (0, 0.28)], cx, cy, s), detail)
        canvas.path([at(0, 0.28), at(0, 0.38)], 0.06 * s, detail)
        canvas.arc(*at(-0.1, 0.36), 0.1 * s, 0.2, 2.6, 0.05 * s, detail, 8)
        canvas.arc(*at(0.1, 0.36), 0.1 * s, 0.5, 2.9, 0.05 * s, detail, 8)
    elif name == "tigers":
        for m in (-1, 1):
            canvas.circle(*at(m * 0.62, -0.62), 0.24 * s, colour)
        canvas.ellipse(*at(0, 0.05), 0.86 * s, 0.74 * s, colour)
        for m in (-1, 1):
            for k, (u, v) in enumerate(((0.86, -0.1), (0.84, 0.18), (0.7, 0.44))):
                canvas.polygon(scaled([(u + 0.02, v - 0.06), (u - 0.3 + k * 0.04, v),
                                       (u + 0.02, v + 0.06)], cx, cy, s, m < 0), detail)
            canvas.ellipse(*at(m * 0.32, -0.08), 0.13 * s, 0.07 * s, detail, m * 0.35)
        for u in (-0.16, 0, 0.16):
            canvas.polygon(scaled([(u - 0.05, -0.66), (u + 0.05, -0.66), (u, -0.36)], cx, cy, s),
                           detail)
        canvas.polygon(scaled([(-0.14, 0.22), (0.14, 0.22), (0, 0.36)], cx, cy, s), detail)
        canvas.path([at(-0.16, 0.52), at(0, 0.42), at(0.16, 0.52)], 0.06 * s, detail)
    elif name == "owls":
        canvas.ellipse(*at(0, 0.1), 0.8 * s, 0.9 * s, colour)
        for m in (-1, 1):
            canvas.polygon(scaled([(0.3, -0.6), (0.72, -1.06), (0.72, -0.4)], cx, cy, s, m < 0),
                           colour)
            canvas.circle(*at(m * 0.34, -0.16), 0.3 * s, detail)
            canvas.circle(*at(m * 0.34, -0.16), 0.19 * s, colour)
            canvas.circle(*at(m * 0.34, -0.16), 0.09 * s, detail)
        canvas.polygon(scaled([(-0.12, 0.08), (0.12, 0.08), (0, 0.36)], cx, cy, s), detail)
        for u in (-0.3, 0, 0.3):
            canvas.arc(*at(u, 0.56), 0.14 * s, 0.3, math.pi - 0.3, 0.06 * s, detail, 8)
    elif name == "hawks":
        # A head in profile with a hooked beak, looking right.
        canvas.polygon(scaled([(-0.6, 1.0), (-0.7, 0.2), (-0.5, -0.5), (-0.1, -0.82), (0.3, -0.72),
                               (0.56, -0.44), (0.9, -0.3), (0.96, 0.0), (0.8, 0.28),
                               (0.76, 0.02), (0.5, 0.06), (0.3, 0.4), (0.3, 1.0)], cx, cy, s), colour)
        canvas.circle(*at(0.2, -0.36), 0.12 * s, detail)
        canvas.path([at(0.5, 0.06), at(0.3, -0.1), at(0.02, -0.1)], 0.06 * s, detail)
        canvas.path([at(-0.5, 0.5), at(-0.1, 0.2), at(0.1, 0.5)], 0.07 * s, detail)
    elif name == "ravens":
        # A perched bird in profile, looking left.
        canvas.ellipse(*at(0.1, 0.16), 0.62 * s, 0.38 * s, colour, -0.45)
        canvas.circle(*at(-0.42, -0.42), 0.3 * s, colour)
        canvas.polygon(scaled([(-0.6, -0.56), (-1.02, -0.34), (-0.6, -0.26)], cx, cy, s), colour)
        canvas.polygon(scaled([(0.5, 0.3), (1.0, 0.74), (0.7, 0.84), (0.34, 0.5)], cx, cy, s),
                       colour)
        canvas.circle(*at(-0.46, -0.46), 0.07 * s, detail)
        canvas.path([at(-0.2, 0.0), at(0.3, -0.04), at(0.56, 0.26)], 0.06 * s, detail)
        for u in (-0.04, 0.18):
            canvas.path([at(u, 0.48), at(u - 0.04, 0.84)], 0.07 * s, colour)
        canvas.rect(*at(-0.5, 0.84), *at(0.5, 0.92), colour)
    elif name == "sharks":
        canvas.polygon(scaled([(-0.7, 0.36), (-0.34, -0.26), (0.12, -0.9), (0.2, -0.6),
                               (0.28, 0.0), (0.6, 0.36)], cx, cy, s), colour)
        for v in (0.5, 0.8):
            points = [at(-0.95 + i * 0.1, v + 0.08 * math.sin(i * 1.2)) for i in range(20)]
            canvas.path(points, 0.12 * s, colour)
    elif name == "vipers":
        points = []
        for i in range(29):
            t = i / 28
            points.append(at(0.45 * math.sin(t * 2.2 * math.pi) * (0.4 + 0.6 * t), 0.92 - t * 1.5))
        canvas.path(points, 0.24 * s, colour)
        hx, hy = points[-1]
        canvas.ellipse(hx, hy - 0.08 * s, 0.24 * s, 0.18 * s, colour)
        canvas.circle(hx - 0.09 * s, hy - 0.12 * s, 0.05 * s, detail)
        canvas.circle(hx + 0.09 * s, hy - 0.12 * s, 0.05 * s, detail)
        canvas.path([(hx, hy - 0.24 * s), (hx, hy - 0.44 * s)], 0.05 * s, colour)
        canvas.path([(hx, hy - 0.44 * s), (hx - 0.08 * s, hy - 0.54 * s)], 0.04 * s, colour)
        canvas.path([(hx, hy - 0.44 * s), (hx + 0.08 * s, hy - 0.54 * s)], 0.04 * s, colour)
    elif name == "rams":
        for m in (-1, 1):
            canvas.ring(*at(m * 0.56, -0.28), 0.3 * s, 0.2 * s, colour)
            canvas.circle(*at(m * 0.56, -0.28), 0.1 * s, colour)
        canvas.polygon(scaled(symmetric([(0, -0.7), (0.34, -0.62), (0.4, -0.1), (0.26, 0.6),
                                         (0.12, 0.84)]), cx, cy, s), colour)
        for m in (-1, 1):
            canvas.ellipse(*at(m * 0.18, -0.04), 0.08 * s, 0.05 * s, detail)
            canvas.circle(*at(m * 0.08, 0.66), 0.04 * s, detail)
        canvas.path([at(-0.18, -0.5), at(0, -0.4), at(0.18, -0.5)], 0.05 * s, detail)
    elif name == "bulls":
        for m in (-1, 1):
            canvas.path([at(m * 0.4, -0.36), at(m * 0.78, -0.4), at(m * 0.98, -0.62),
                         at(m * 0.96, -0.92)], 0.18 * s, colour)
            canvas.polygon(scaled([(0.4, -0.16), (0.82, -0.1), (0.42, 0.06)], cx, cy, s, m < 0),
                           colour)
        canvas.polygon(scaled(symmetric([(0, -0.56), (0.46, -0.5), (0.42, 0.1), (0.3, 0.5),
                                         (0.34, 0.8), (0.1, 0.9)]), cx, cy, s), colour)
        for m in (-1, 1):
            canvas.ellipse(*at(m * 0.2, -0.14), 0.09 * s, 0.06 * s, detail, -m * 0.4)
            canvas.circle(*at(m * 0.14, 0.7), 0.06 * s, detail)
        canvas.ring(*at(0, 0.9), 0.12 * s, 0.05 * s, detail)
    else:
        raise ValueError("no drawing for " + name)


def draw(word, beast):
    field, border, symbol = COLOURS[word]
    canvas = Canvas(SIZE)
    canvas.polygon(shield(0), DARK)
    canvas.polygon(shield(3), border)
    canvas.polygon(shield(8), field)
    canvas.rect(20, 11, SIZE - 20, 32, field)
    canvas.line(20, 34, SIZE - 20, 34, 2.5, border)
    ornament(canvas, word, border)
    animal(canvas, beast, symbol, field)
    return canvas


def entries():
    with open(CATALOG) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2 and parts[0] == "kyn_Team_Icons" and parts[1] != "kyn_team_icon_eagle":
                yield parts[1]


if __name__ == "__main__":
    only = sys.argv[1:]
    for name in entries():
        word, beast = name[len("kyn_team_icon_"):].split("_", 1)
        if only and name not in only:
            continue
        draw(word, beast).save(os.path.join(FOLDER, name + ".png"))
