#!/usr/bin/env python3
"""Draws the game's own simple icons for the HUD's notification cards and bonus panel.

Each icon is a white glyph made of a few shapes on a transparent 64 x 64 square.
Run from the repository root: tools/icons/make_hud_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 64


def png(path, pixel):
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= w
    return inside


def triangle(ax, ay, bx, by, cx, cy):
    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)
    def inside(x, y):
        a, b, c = side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)
        return (a >= 0 and b >= 0 and c >= 0) or (a <= 0 and b <= 0 and c <= 0)
    return inside


def icon(*shapes, cut=()):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if any(s(px, py) for s in cut):
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if any(s(px, py) for s in shapes) else (0, 0, 0, 0)
    return pixel


ICONS = {
    # a cross of first aid
    "NotificationIcons/_ui_notification_injury": icon(rect(26, 10, 38, 54), rect(10, 26, 54, 38)),
    # a no-entry disc
    "NotificationIcons/_ui_notification_ban": icon(ring(32, 32, 21, 4), line(17, 47, 47, 17, 4)),
    # a cracked wall: bricks with a gap
    "NotificationIcons/_ui_notificacion_zone_damage": icon(
        rect(8, 14, 56, 50), cut=(line(30, 10, 38, 30, 3), line(38, 30, 28, 54, 3), rect(8, 30, 56, 32))),
    # a calendar page
    "NotificationIcons/_ui_notification_event": icon(
        rect(10, 14, 54, 54), rect(18, 8, 22, 18), rect(42, 8, 46, 18), cut=(rect(14, 26, 50, 50),)),
    # a pen over a line
    "NotificationIcons/_ui_notification_signing": icon(line(18, 44, 46, 16, 5), rect(10, 50, 54, 54)),
    # a coin with a downward arrow
    "NotificationIcons/_ui_notification_money_out": icon(
        ring(26, 30, 16, 4), rect(24, 22, 28, 38), triangle(44, 38, 60, 38, 52, 56), rect(49, 20, 55, 40)),
    # two people at a table
    "NotificationIcons/_ui_notification_ceo_meeting": icon(
        circle(20, 20, 8), circle(44, 20, 8), rect(8, 34, 56, 40), rect(12, 40, 16, 54), rect(48, 40, 52, 54)),
    # a full cup: three figures under a bar
    "NotificationIcons/_ui_notification_max_followers": icon(
        rect(6, 8, 58, 12), circle(16, 30, 6), circle(32, 30, 6), circle(48, 30, 6),
        rect(10, 40, 22, 56), rect(26, 40, 38, 56), rect(42, 40, 54, 56)),
    # an upward arrow with a plus
    "NotificationIcons/_ui_notification_skill_points": icon(
        triangle(8, 30, 36, 30, 22, 8), rect(17, 30, 27, 56), rect(44, 36, 48, 56), rect(36, 44, 56, 48)),
    # a document with a loop arrow
    "NotificationIcons/_ui_notification_ceo_renew": icon(
        ring(32, 32, 20, 4), triangle(44, 4, 44, 24, 58, 14), cut=(rect(30, 0, 64, 14),)),
    # a door with an arrow out
    "NotificationIcons/_ui_notification_ceo_retire_gamer": icon(
        rect(10, 8, 34, 56), line(30, 32, 56, 32, 3), triangle(48, 22, 48, 42, 60, 32), cut=(rect(14, 12, 30, 52),)),
    # a speech bubble
    "StatusIcons/gamer_status_waiting_ceo_talk": icon(
        circle(32, 28, 20), triangle(16, 40, 28, 46, 12, 58), cut=(circle(22, 28, 3), circle(32, 28, 3), circle(42, 28, 3))),
    # a moon for rest
    "HudBonusIcons/bonus_rest": icon(circle(30, 32, 22), cut=(circle(42, 24, 18),)),
    # a dumbbell for training
    "HudBonusIcons/bonus_train": icon(rect(8, 20, 16, 44), rect(48, 20, 56, 44), rect(16, 29, 48, 35)),
    # a flame for hype
    "HudBonusIcons/bonus_hype": icon(circle(32, 42, 14), triangle(18, 40, 46, 40, 34, 6)),
    # a magnifying glass for scouting
    "HudBonusIcons/bonus_scouting": icon(ring(26, 26, 14, 4), line(36, 36, 54, 54, 5)),
    # a lightning bolt for initiative
    "HudBonusIcons/bonus_initiative": icon(triangle(36, 4, 14, 36, 34, 36), triangle(30, 28, 50, 28, 24, 60)),
}

for name, pixel in ICONS.items():
    png(os.path.join("resources", name + ".png"), pixel)
