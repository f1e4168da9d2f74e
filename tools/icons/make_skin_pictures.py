#!/usr/bin/env python3
"""Draws the creator's pictures of skins and templates (Wardrobe/store_<id>):
- each skin row of the skins table: a bust in the skin's colour; the random skin: four tones
  with a question mark;
- each body template: a figure whose shoulders, chest and belly follow the template's values;
- each face template: the head's shape (oval, sharp, squared, round, or with pointed ears).

Run from the repository root: tools/icons/make_skin_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas  # noqa: E402

S = 64
TABLE = os.path.join("resources", "db", "datos_est", "75_characters.txt")
RANDOM = "skin_RANDOM"
SHIRT = (70, 78, 96)
HAIR = (44, 36, 32)


def rows_of(section):
    """The rows of one table of the characters' text, as dictionaries by column."""
    rows, header, inside = [], None, False
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("###"):
                if inside:
                    break
                inside = line.strip() == "###" + section
                continue
            if not inside or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if header is None:
                header = cells
                continue
            rows.append(dict(zip(header, cells)))
    return rows


def skins():
    """(id, colour) of every skin row of the skins table."""
    return [(row["id"], row["hex_color"]) for row in rows_of("List_Skins")
            if row.get("part") == "skin"]


def colour_of(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) for i in (0, 2, 4))


def bust(c, skin, woman):
    c.rounded(10, 46, 54, 66, 12, SHIRT)
    c.rect(27, 36, 37, 48, skin)
    if woman:
        c.ellipse(32, 26, 17, 19, HAIR)
    c.ellipse(32, 25, 13, 15, skin)
    c.ellipse(32, 14, 13, 6, HAIR)


def picture(skin_id, hex_text):
    c = Canvas(S)
    if skin_id == RANDOM:
        for (x0, y0, x1, y1), tone in zip(
                [(0, 0, 32, 32), (32, 0, 64, 32), (0, 32, 32, 64), (32, 32, 64, 64)],
                ["EBC7A8", "C68E63", "B98460", "6B4630"]):
            c.rect(x0, y0, x1, y1, colour_of(tone))
        white = (255, 255, 255)
        c.arc(32, 24, 10, math.pi, 2.6 * math.pi, 5, white)
        c.line(32, 34, 32, 41, 5, white)
        c.circle(32, 50, 3.5, white)
        return c
    bust(c, colour_of(hex_text), "_f_" in skin_id)
    return c


BODY = (214, 170, 136)
FACE = (226, 184, 150)
BACK = (52, 58, 74)


def number(row, key):
    try:
        return float(row.get(key, "0"))
    except ValueError:
        return 0.0


def body(row):
    """A figure widened by the template's shoulders, chest and belly."""
    c = Canvas(S)
    c.rounded(0, 0, S, S, 8, BACK)
    shoulders = 9 + number(row, "hombros") / 100 * 8
    belly = 6 + number(row, "barriga") / 100 * 9
    legs = 4 + number(row, "muslo") / 100 * 3
    c.circle(32, 12, 6, BODY)
    c.polygon([(32 - shoulders, 21), (32 + shoulders, 21), (32 + belly, 42), (32 - belly, 42)],
              BODY)
    c.rect(32 - shoulders - 3, 21, 32 - shoulders + 1, 40, BODY)
    c.rect(32 + shoulders - 1, 21, 32 + shoulders + 3, 40, BODY)
    c.rect(32 - legs - 4, 42, 31, 60, BODY)
    c.rect(33, 42, 32 + legs + 4, 60, BODY)
    return c


def face(row):
    """The head's shape by the template's name."""
    c = Canvas(S)
    c.rounded(0, 0, S, S, 8, BACK)
    name = row["id"]
    if "elf" in name:
        c.polygon([(14, 30), (4, 14), (20, 24)], FACE)
        c.polygon([(50, 30), (60, 14), (44, 24)], FACE)
    if "sharp" in name:
        c.polygon([(16, 22), (48, 22), (40, 52), (32, 58), (24, 52)], FACE)
        c.ellipse(32, 24, 16, 14, FACE)
    elif "squared" in name:
        c.rounded(15, 10, 49, 56, 7, FACE)
    elif "round" in name:
        c.circle(32, 33, 20, FACE)
    else:
        c.ellipse(32, 33, 16, 22, FACE)
    for x in (25, 39):
        c.circle(x, 31, 2.4, (40, 40, 48))
    c.line(26, 44, 38, 44, 2.2, (150, 90, 80))
    return c


def save(name, canvas):
    canvas.save(os.path.join("resources", "Wardrobe", "store_" + name + ".png"))


if __name__ == "__main__":
    for skin_id, hex_text in skins():
        save(skin_id, picture(skin_id, hex_text))
    for row in rows_of("List_Morph_Bodies_Templates"):
        save(row["id"], body(row))
    for row in rows_of("List_Morph_Faces_Templates"):
        save(row["id"], face(row))
