#!/usr/bin/env python3
"""Draws the character class icons' placeholder art beside this script: class_rat.png, class_fighter.png and
class_toughguy.png, the icons the squad slots and the cards show for a character's class.

Each is a rounded badge in the class's colour with a dark rim and one white symbol: a rat's head with its
ears for the rat, a fist for the fighter, a shield for the tough guy. Only the standard library is used:
python3 make_class_icon_art.py
"""
import math
import os

from placeholder_png import write_png

SIZE = 64
RIM = (28, 24, 30, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def rat(x, y):
    head = ((x - 32) / 14.0) ** 2 + ((y - 36) / 11.0) ** 2 <= 1
    ears = math.hypot(x - 22, y - 22) <= 6 or math.hypot(x - 42, y - 22) <= 6
    snout = 28 <= x <= 36 and 44 <= y <= 50 and abs(x - 32) <= (50 - y) * 0.8
    return head or ears or snout


def fist(x, y):
    knuckles = any(math.hypot(x - cx, y - 24) <= 5 for cx in (21, 29, 37, 45))
    palm = 17 <= x <= 49 and 24 <= y <= 42
    thumb = 14 <= x <= 26 and 34 <= y <= 46
    wrist = 24 <= x <= 42 and 42 <= y <= 50
    return knuckles or palm or thumb or wrist


def shield(x, y):
    return 18 <= x <= 46 and 16 <= y <= 50 and (y <= 32 or abs(x - 32) <= (50 - y) * 0.85)


ICONS = [("rat", (110, 120, 135), rat), ("fighter", (185, 55, 45), fist), ("toughguy", (60, 105, 170), shield)]


def badge(face, symbol):
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            edge = max(abs(cx - 32), abs(cy - 32))
            corner = math.hypot(max(abs(cx - 32) - 20, 0), max(abs(cy - 32) - 20, 0))
            if edge <= 31 and corner <= 11:
                px[y][x] = RIM
            if edge <= 28 and corner <= 8:
                k = 1.15 if cy < 32 else 1.0
                px[y][x] = tuple(min(255, int(c * k)) for c in face) + (255,)
                if symbol(cx, cy):
                    px[y][x] = WHITE
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, face, symbol in ICONS:
        write_png(os.path.join(here, "class_%s.png" % name), badge(face, symbol))
