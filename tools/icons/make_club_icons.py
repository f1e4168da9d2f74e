#!/usr/bin/env python3
"""Draws the game's own simple icons for the hero and tactic widgets.

Hero sheets hold two images side by side (icon, portrait); skill and class icons are one image.
Run from the repository root: tools/icons/make_club_icons.py
"""
import colorsys
import math
import os
import struct
import zlib

SIZE = 64


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def rgb(hue, sat, val):
    r, g, b = colorsys.hsv_to_rgb(hue % 1.0, sat, val)
    return int(r * 255), int(g * 255), int(b * 255)


def polygon_inside(x, y, sides, radius, turn):
    dx, dy = x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5
    angle = math.atan2(dy, dx) - turn
    sector = 2 * math.pi / sides
    local = (angle % sector) - sector / 2
    return math.hypot(dx, dy) * math.cos(local) <= radius * math.cos(sector / 2)


def badge(number, sides, hue):
    """A rounded square in the number's colour holding a polygon of `sides` sides."""
    back, front = rgb(hue, 0.55, 0.45), rgb(hue + 0.08, 0.35, 0.95)
    turn = (number % 7) * 0.3

    def pixel(x, y):
        cx, cy = abs(x - SIZE / 2 + 0.5), abs(y - SIZE / 2 + 0.5)
        corner = math.hypot(max(cx - 24, 0), max(cy - 24, 0))
        if corner > 7:
            return (0, 0, 0, 0)
        if polygon_inside(x, y, sides, 18, turn):
            return front + (255,)
        return back + (255,)
    return pixel


def portrait(number, hue):
    """A head and shoulders in the hero's colour."""
    skin, cloth = rgb(0.08, 0.35 + (number % 3) * 0.1, 0.85), rgb(hue, 0.6, 0.7)
    back = rgb(hue, 0.25, 0.3)

    def pixel(x, y):
        if math.hypot(x - 32, y - 24) < 12:
            return skin + (255,)
        if y > 40 and abs(x - 32) < 24 - (64 - y) * 0.3:
            return cloth + (255,)
        return back + (255,)
    return pixel


def unknown_icon(x, y):
    """A grey badge holding a question mark: a hook and a dot."""
    cx, cy = abs(x - SIZE / 2 + 0.5), abs(y - SIZE / 2 + 0.5)
    if math.hypot(max(cx - 24, 0), max(cy - 24, 0)) > 7:
        return (0, 0, 0, 0)
    mark, back = (226, 228, 236, 255), (84, 88, 104, 255)
    dx, dy = x - 32 + 0.5, y - 24 + 0.5
    ring = abs(math.hypot(dx, dy) - 9) < 3.2
    if ring and not (dy > 0 and dx < 2):  # the hook opens to the lower left
        return mark
    if abs(x - 33 + 0.5) < 3.2 and 31 <= y <= 40:
        return mark
    if math.hypot(x - 33 + 0.5, y - 48 + 0.5) < 3.6:
        return mark
    return back


def unknown_portrait(x, y):
    """A head and shoulders left in shadow."""
    if math.hypot(x - 32, y - 24) < 12 or (y > 40 and abs(x - 32) < 24 - (64 - y) * 0.3):
        return (62, 66, 80, 255)
    return (34, 36, 46, 255)


def main():
    png("resources/HeroIcons/_ui_sprite_hero_UNKNOWN.png", 2 * SIZE, SIZE,
        lambda x, y: unknown_icon(x, y) if x < SIZE else unknown_portrait(x - SIZE, y))
    for hero in range(1, 51):
        hue = hero * 0.137
        icon, face = badge(hero, 3 + hero % 5, hue), portrait(hero, hue)
        png("resources/HeroIcons/_ui_sprite_hero_%02d.png" % hero, 2 * SIZE, SIZE,
            lambda x, y: icon(x, y) if x < SIZE else face(x - SIZE, y))
    # The skill or hero the player may not see yet.
    png("resources/Skills_Heroes/ico_heroes_skill_hidden.png", SIZE, SIZE, unknown_icon)
    png("resources/Skills_Tactical/ico_tactical_skill_hidden.png", SIZE, SIZE, unknown_icon)
    # The place of a staff role that nobody holds.
    png("resources/StaffSkills/staff_not_hired.png", SIZE, SIZE, unknown_portrait)
    for skill in range(1, 20):
        png("resources/Skills_Heroes/ico_heroes_skill_%02d.png" % skill, SIZE, SIZE,
            badge(skill, 3 + skill % 4, 0.6 + skill * 0.05))
        png("resources/Skills_Tactical/ico_tactical_skill_%02d.png" % skill, SIZE, SIZE,
            badge(skill, 4 + skill % 3, 0.1 + skill * 0.05))
    for klass in range(1, 6):
        png("resources/ClassIcons/sprite_class_%02d.png" % klass, SIZE, SIZE,
            badge(klass, 2 + klass, klass * 0.2))


if __name__ == "__main__":
    main()
