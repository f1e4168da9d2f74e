#!/usr/bin/env python3
"""Draws the gamers' small icons: individual activities, team initiative steps, skill kinds,
tier ribbons and the mood balloon.

Activities are badges coloured by kind (talks blue, outings green, relaxing orange) holding a
white glyph. Run from the repository root: tools/icons/make_gamer_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas  # noqa: E402

S = 64
WHITE = (255, 255, 255)
TALK, OUTING, RELAX = (56, 104, 196), (52, 150, 88), (226, 128, 38)


def badge(colour):
    c = Canvas(S)
    c.rounded(2, 2, S - 2, S - 2, 12, (30, 30, 36))
    c.rounded(4, 4, S - 4, S - 4, 10, colour)
    return c


def bubble(c, colour=WHITE):
    c.rounded(12, 12, 52, 42, 9, colour)
    c.polygon([(20, 40), (18, 53), (32, 41)], colour)


def coach(c, back):
    bubble(c)
    c.circle(36, 28, 8, back)
    c.rect(18, 22, 34, 28, back)
    c.circle(36, 28, 3, WHITE)


def ceo(c, back):
    bubble(c)
    c.polygon([(28, 16), (36, 16), (34, 21), (30, 21)], back)
    c.polygon([(30, 21), (34, 21), (37, 34), (32, 39), (27, 34)], back)


def psychologist(c, back):
    bubble(c)
    c.circle(27, 24, 5.5, back)
    c.circle(37, 24, 5.5, back)
    c.polygon([(21.8, 26), (42.2, 26), (32, 37)], back)


def free_day(c, back):
    for i in range(8):
        a = i * math.pi / 4
        c.line(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 32 + 22 * math.cos(a),
               32 + 22 * math.sin(a), 4, WHITE)
    c.circle(32, 32, 10, WHITE)


def family(c, back):
    c.polygon([(10, 32), (32, 12), (54, 32)], WHITE)
    c.rect(16, 30, 48, 52, WHITE)
    c.circle(26, 36, 4, back)
    c.rect(22, 41, 30, 52, back)
    c.circle(38, 38, 3, back)
    c.rect(35, 42, 41, 52, back)


def massage(c, back):
    c.ellipse(32, 46, 18, 6, WHITE)
    c.ellipse(32, 35, 14, 5, WHITE)
    c.ellipse(32, 25, 10, 4.5, WHITE)
    c.ellipse(32, 16, 6, 3.5, WHITE)


def gym(c, back):
    c.rect(16, 29, 48, 35, WHITE)
    for x in (12, 46):
        c.rounded(x, 18, x + 6, 46, 2, WHITE)
    for x in (7, 52):
        c.rounded(x, 23, x + 5, 41, 2, WHITE)


def pizza(c, back):
    c.polygon([(12, 16), (52, 16), (32, 54)], WHITE)
    c.rect(12, 12, 52, 18, (250, 210, 120))
    for x, y in ((24, 24), (38, 26), (31, 38)):
        c.circle(x, y, 4, back)


def ice_cream(c, back):
    c.polygon([(22, 32), (42, 32), (32, 56)], (250, 214, 150))
    c.line(25, 38, 37, 48, 1.5, back)
    c.line(39, 38, 28, 50, 1.5, back)
    c.circle(32, 24, 12, WHITE)
    c.circle(40, 14, 3, (220, 40, 60))


def music(c, back):
    c.ellipse(22, 46, 7, 5.5, WHITE, -0.4)
    c.ellipse(42, 40, 7, 5.5, WHITE, -0.4)
    c.rect(27, 16, 31, 46, WHITE)
    c.rect(47, 10, 51, 40, WHITE)
    c.polygon([(27, 16), (51, 10), (51, 18), (27, 24)], WHITE)


def punch_sack(c, back):
    c.line(32, 6, 32, 14, 2.5, WHITE)
    c.rect(24, 12, 40, 16, WHITE)
    c.rounded(20, 16, 44, 56, 10, WHITE)
    c.rect(20, 24, 44, 27, back)
    c.rect(20, 45, 44, 48, back)


def yoga(c, back):
    c.circle(32, 14, 6, WHITE)
    c.polygon([(26, 22), (38, 22), (40, 40), (24, 40)], WHITE)
    c.path([(26, 25), (16, 32), (12, 24)], 4, WHITE)
    c.path([(38, 25), (48, 32), (52, 24)], 4, WHITE)
    c.ellipse(32, 46, 20, 6, WHITE)


def cry(c, back):
    c.circle(32, 32, 20, WHITE)
    c.arc(25, 28, 4, math.pi + 0.3, 2 * math.pi - 0.3, 2.5, back, 8)
    c.arc(39, 28, 4, math.pi + 0.3, 2 * math.pi - 0.3, 2.5, back, 8)
    c.arc(32, 46, 7, math.pi + 0.4, 2 * math.pi - 0.4, 2.5, back, 8)
    c.polygon([(24, 32), (21, 40), (27, 40)], (90, 170, 240))
    c.circle(24, 40, 3, (90, 170, 240))


def loud(c, back):
    c.polygon([(10, 26), (20, 26), (34, 14), (34, 50), (20, 38), (10, 38)], WHITE)
    for r in (8, 14, 20):
        c.arc(34, 32, r, -0.8, 0.8, 3.2, WHITE, 10)


def pushups(c, back):
    c.circle(50, 28, 5, WHITE)
    c.line(12, 46, 44, 32, 5, WHITE)
    c.line(42, 33, 42, 48, 4, WHITE)
    c.line(12, 46, 8, 50, 4, WHITE)
    c.rect(6, 50, 58, 53, WHITE)


TASKS = {
    "sprite_ico_Gamer_Task_SpeechCoach": (TALK, coach),
    "sprite_ico_Gamer_Task_TalkCEO": (TALK, ceo),
    "sprite_ico_Gamer_Task_SpeechPsycologist": (TALK, psychologist),
    "sprite_ico_Gamer_Task_OutHouse_FreeDay": (OUTING, free_day),
    "sprite_ico_Gamer_Task_OutHouse_Family": (OUTING, family),
    "sprite_ico_Gamer_Task_OutHouse_Massage": (OUTING, massage),
    "sprite_ico_Gamer_Task_OutHouse_Gym": (OUTING, gym),
    "sprite_ico_Gamer_Task_OutHouse_Pizza": (OUTING, pizza),
    "sprite_ico_Gamer_Task_Relax_IceCream": (RELAX, ice_cream),
    "sprite_ico_Gamer_Task_Relax_Music": (RELAX, music),
    "sprite_ico_Gamer_Task_Relax_PuchSack": (RELAX, punch_sack),
    "sprite_ico_Gamer_Task_Relax_Yoga": (RELAX, yoga),
    "sprite_ico_Gamer_Task_Relax_Cry": (RELAX, cry),
    "sprite_ico_Gamer_Task_Relax_Loud": (RELAX, loud),
    "sprite_ico_Gamer_Task_Relax_Pushups": (RELAX, pushups),
}


def chevron(c, y, up):
    tip, foot = (y - 8, y + 6) if up else (y + 8, y - 6)
    c.path([(18, foot), (32, tip), (46, foot)], 6, WHITE)


def initiative(steps, colour):
    """Steps above zero point up, below zero down; zero is a flat bar."""
    c = Canvas(S)
    c.circle(32, 32, 29, (30, 30, 36))
    c.circle(32, 32, 26, colour)
    if steps == 0:
        c.rect(18, 29, 46, 35, WHITE)
    for i in range(abs(steps)):
        offset = (i - (abs(steps) - 1) / 2) * 14
        chevron(c, 32 + offset if steps < 0 else 32 - offset, steps > 0)
    return c


def hidden_initiative():
    c = Canvas(S)
    c.circle(32, 32, 29, (30, 30, 36))
    c.circle(32, 32, 26, (120, 124, 136))
    c.arc(32, 24, 9, math.pi, 2.4 * math.pi, 5.5, WHITE, 16)
    c.line(32, 33, 32, 39, 5.5, WHITE)
    c.circle(32, 47, 3.5, WHITE)
    return c


INITIATIVE = {
    "icon_iniciative_VeryHigh": lambda: initiative(2, (44, 160, 80)),
    "icon_iniciative_High": lambda: initiative(1, (120, 186, 60)),
    "con_iniciative_Mid": lambda: initiative(0, (214, 176, 40)),
    "con_iniciative_Low": lambda: initiative(-1, (230, 124, 40)),
    "icon_iniciative_Very_Low": lambda: initiative(-2, (206, 56, 52)),
    "icon_iniciative_hidden": hidden_initiative,
}


def skill(colour, glyph):
    c = Canvas(S)
    c.polygon([(32, 2), (60, 18), (60, 46), (32, 62), (4, 46), (4, 18)], (30, 30, 36))
    c.polygon([(32, 6), (56, 20), (56, 44), (32, 58), (8, 44), (8, 20)], colour)
    glyph(c, colour)
    return c


def sword(c, back):
    c.polygon([(44, 12), (50, 14), (28, 40), (24, 36)], WHITE)
    c.line(18, 32, 32, 46, 4, WHITE)
    c.line(25, 39, 15, 49, 5, WHITE)


def shield_glyph(c, back):
    c.polygon([(18, 16), (46, 16), (46, 32), (32, 50), (18, 32)], WHITE)
    c.polygon([(32, 20), (42, 20), (42, 31), (32, 44)], back)


def core_attack(c, back):
    c.star(32, 32, 20, 9, 8, WHITE)
    c.circle(32, 32, 6, back)


def core_defence(c, back):
    c.rect(20, 22, 44, 50, WHITE)
    for x in (20, 29, 38):
        c.rect(x, 14, x + 6, 22, WHITE)
    c.rounded(28, 36, 36, 50, 4, back)


SKILLS = {
    "Skills_Gamers_AT": lambda: skill((200, 56, 48), sword),
    "Skills_Gamers_DF": lambda: skill((52, 100, 196), shield_glyph),
    "Skills_Gamers_NA": lambda: skill((226, 120, 30), core_attack),
    "Skills_Gamers_ND": lambda: skill((48, 148, 96), core_defence),
}


def ribbon(metal, shade):
    c = Canvas(S)
    for m in (-1, 1):
        c.polygon([(32 + m * 4, 34), (32 + m * 16, 34), (32 + m * 20, 60), (32 + m * 13, 54),
                   (32 + m * 8, 60)], (196, 40, 52))
    c.star(32, 26, 22, 18, 16, shade, 0)
    c.circle(32, 26, 16, metal)
    c.ring(32, 26, 12, 1.6, shade)
    c.star(32, 26, 7, 3, 5, shade)
    return c


RIBBONS = {
    "ribbon_bronze": lambda: ribbon((214, 138, 82), (140, 80, 40)),
    "ribbon_silver": lambda: ribbon((214, 220, 228), (130, 138, 150)),
    "ribbon_gold": lambda: ribbon((250, 206, 60), (170, 120, 20)),
}


def mood_balloon():
    c = Canvas(S)
    c.ellipse(32, 28, 28, 22, (60, 60, 70))
    c.polygon([(16, 42), (10, 60), (30, 46)], (60, 60, 70))
    c.ellipse(32, 28, 25.5, 19.5, WHITE)
    c.polygon([(18, 42), (14, 55), (29, 44)], WHITE)
    return c


def tired_off():
    """The tired face, faded: the tiredness has worn off."""
    c = Canvas(48)
    grey, line = (168, 170, 180, 150), (90, 92, 104, 170)
    c.circle(24, 24, 20, grey)
    c.line(14, 20, 20, 20, 2.4, line)
    c.line(28, 20, 34, 20, 2.4, line)
    c.line(18, 32, 30, 32, 2.4, line)
    return c


def save(folder, name, canvas):
    canvas.save(os.path.join("resources", folder, name + ".png"))


if __name__ == "__main__":
    for name, (colour, glyph) in TASKS.items():
        c = badge(colour)
        glyph(c, colour)
        save("Gamer_Individual_Tasks", name, c)
    for name, make in INITIATIVE.items():
        save("TeamIniciativa_Icons", name, make())
    for name, make in SKILLS.items():
        save("Skills_Gamers", name, make())
    for name, make in RIBBONS.items():
        save("GamerTierIcons", name, make())
    save("MoodIcons", "sprite_mood_balloon", mood_balloon())
    save("MoodIcons", "sprite_mood_icon_tired_off", tired_off())
