#!/usr/bin/env python3
"""Draws the fight's placeholder icons beside this script.

The fight icons of ../fight/fight_icons.json, shown in popups over the fighters: miss.png (a grey plate
reading MISS), knockout.png (a red plate reading KO between two stars) and attack_cooldown.png (an
hourglass on a dark plate). The ability visuals of ../vezadb.json, named after the ability types and shown
when an ability switches on: Berserk.png (a flame on red), BuffArmor.png (a shield on blue), HealTarget.png
(a cross on green) and ParalyzeTarget.png (a lightning bolt on yellow). Only the standard library is used:
python3 make_fight_icon_art.py
"""
import math
import os

from placeholder_png import GLYPHS, rounded, text, write_png

SIZE = 64
CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
WHITE = (255, 255, 255, 255)
INK = (40, 34, 30, 255)
# The block letter the shared glyphs leave out.
LETTERS = dict(GLYPHS, I=[".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."])


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def plate(face):
    px = blank()
    rounded(px, 1, 1, SIZE - 1, SIZE - 1, 12, RIM)
    rounded(px, 4, 4, SIZE - 4, SIZE - 4, 9, face + (255,))
    return px


def fill(px, inside, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if inside(x + 0.5, y + 0.5):
                px[y][x] = colour


def star(cx, cy, r):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d > r:
            return False
        a = math.atan2(dy, dx) + math.pi / 2
        # Five points: the radius swings between r and r * 0.45 with the angle.
        k = abs(((a / (2 * math.pi / 5)) % 1) - 0.5) * 2
        return d <= r * (0.45 + 0.55 * k)
    return inside


def miss():
    px = plate((150, 152, 160))
    text(px, LETTERS, "MISS", 9, 25, 2, WHITE)
    return px


def knockout():
    px = plate((200, 45, 40))
    text(px, LETTERS, "KO", 21, 18, 2, WHITE)
    fill(px, star(15, 44, 8), (255, 220, 60, 255))
    fill(px, star(49, 44, 8), (255, 220, 60, 255))
    return px


def attack_cooldown():
    px = plate((60, 58, 70))
    glass = lambda x, y: 18 <= y <= 46 and abs(x - 32) <= 2 + abs(y - 32) * 0.6
    fill(px, lambda x, y: (15 <= y <= 19 or 45 <= y <= 49) and 17 <= x <= 47, (230, 150, 60, 255))
    fill(px, glass, WHITE)
    sand = lambda x, y: glass(x, y) and ((y >= 38 and abs(x - 32) <= abs(y - 32) * 0.6 - 1) or
                                         (y <= 26 and abs(x - 32) <= abs(y - 32) * 0.6 - 3))
    fill(px, sand, (240, 190, 80, 255))
    return px


def berserk():
    px = plate((205, 60, 45))
    flame = lambda x, y: (math.hypot(x - 32, y - 40) <= 12 or
                          (y < 40 and abs(x - 32) <= (y - 14) * 0.5 and y >= 14))
    fill(px, flame, (255, 200, 60, 255))
    fill(px, lambda x, y: math.hypot(x - 32, y - 43) <= 6 or (y < 43 and y >= 30 and abs(x - 32) <= (y - 30) * 0.45),
         WHITE)
    return px


def buff_armor():
    px = plate((70, 130, 225))
    fill(px, lambda x, y: 18 <= x <= 46 and 14 <= y <= 50 and (y <= 32 or abs(x - 32) <= (50 - y) * 0.8), WHITE)
    fill(px, lambda x, y: 22 <= x <= 42 and 18 <= y <= 45 and (y <= 32 or abs(x - 32) <= (45 - y) * 0.75)
         and x <= 32, (200, 220, 250, 255))
    return px


def heal_target():
    px = plate((70, 190, 90))
    fill(px, lambda x, y: (abs(x - 32) <= 6 and 14 <= y <= 50) or (abs(y - 32) <= 6 and 14 <= x <= 50), WHITE)
    return px


def paralyze_target():
    px = plate((245, 205, 50))
    bolt = [(36, 10), (18, 36), (30, 36), (26, 54), (46, 26), (34, 26), (40, 10)]

    def inside(x, y):
        # Even-odd rule over the bolt's outline.
        hit = False
        for (x0, y0), (x1, y1) in zip(bolt, bolt[1:] + bolt[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    fill(px, inside, INK)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = [("miss", miss), ("knockout", knockout), ("attack_cooldown", attack_cooldown),
                ("Berserk", berserk), ("BuffArmor", buff_armor), ("HealTarget", heal_target),
                ("ParalyzeTarget", paralyze_target)]
    for name, draw in pictures:
        write_png(os.path.join(here, name + ".png"), draw())
