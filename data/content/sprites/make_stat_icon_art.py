#!/usr/bin/env python3
"""Draws the stat icons' placeholder art beside this script: stat_<type>.png for every stat type that the
buildings and the fighters show (stat_fee.png, stat_capacity.png, ...).

Each is a round badge with a dark rim in the stat's colour and one white symbol: a coin for money stats, a
box for capacity, an arrow for sales and prices, a star for experience, a heart for health, a blade for
damage, a shield for armour and so on.

Rich text draws some of them inline by the icon type's name: Power.png and PowerLight.png (the power badge),
Health.png and HealthLight.png (the health badge). Arrow_Green.png is the arrow between a value and its next
one in the stat rows, white on clear so that the tag's colour tints it. Only the standard library is used:
python3 make_stat_icon_art.py
"""
import math
import os

from placeholder_png import write_png

SIZE = 64
RIM = (28, 24, 30, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def coin(x, y):
    r = math.hypot(x - 32, y - 32)
    return 9 <= r <= 15 or (abs(x - 32) <= 2 and 22 <= y <= 42)


def box(x, y):
    return 20 <= x <= 44 and 22 <= y <= 44 and (x <= 23 or x >= 41 or y <= 25 or y >= 41 or abs(y - 30) <= 1)


def arrow_up(x, y):
    return (abs(x - 32) <= 4 and 28 <= y <= 46) or (18 <= y <= 30 and abs(x - 32) <= (y - 18) * 1.1)


def star(x, y):
    a = math.atan2(y - 32, x - 32)
    r = math.hypot(x - 32, y - 32)
    return r <= 9 + 7 * (0.5 + 0.5 * math.cos(5 * a + math.pi / 2))


def heart(x, y):
    u, v = (x - 32) / 13.0, (34 - y) / 13.0
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0


def blade(x, y):
    return abs((x - 32) + (y - 32)) <= 3 and 16 <= x <= 46 or (abs((x - 32) - (y - 32)) <= 2 and 38 <= x <= 44)


def shield(x, y):
    return 20 <= x <= 44 and 18 <= y <= 46 and (y <= 32 or abs(x - 32) <= (46 - y) * 0.9)


def clock(x, y):
    r = math.hypot(x - 32, y - 32)
    return 12 <= r <= 15 or (abs(x - 32) <= 1.5 and 22 <= y <= 32) or (abs(y - 32) <= 1.5 and 32 <= x <= 40)


def bolt(x, y):
    return (abs((x - 32) + (y - 32) * 0.5) <= 3 and 16 <= y <= 32) or (abs((x - 32) + (y - 40) * 0.5) <= 3 and 32 <= y <= 48) \
        or (24 <= x <= 40 and 30 <= y <= 34)


def target(x, y):
    r = math.hypot(x - 32, y - 32)
    return r <= 3 or 8 <= r <= 10 or 14 <= r <= 16


def bars(x, y):
    return any(abs(x - bx) <= 3 and y >= 46 - h for bx, h in ((22, 12), (32, 20), (42, 28))) and y <= 46


def feather(x, y):
    return abs((x - 32) - (32 - y) * 0.4) <= 7 - abs(y - 32) * 0.3 and 16 <= y <= 48


# Stat type, colour and symbol; the names follow the stat kinds of the game.
ICONS = [
    ("exp", (120, 80, 200), star),
    ("fee", (60, 120, 180), coin),
    ("capacity", (170, 120, 60), box),
    ("sales", (60, 150, 80), arrow_up),
    ("income", (40, 140, 120), bars),
    ("upgradeprice", (190, 140, 40), arrow_up),
    ("exprequired", (150, 100, 210), star),
    ("damage", (190, 50, 50), blade),
    ("hp", (200, 60, 90), heart),
    ("movespeed", (70, 160, 200), feather),
    ("attackcooldown", (110, 110, 130), clock),
    ("attackrange", (80, 120, 60), target),
    ("attackcritchance", (220, 120, 30), bolt),
    ("attackcritfactor", (200, 90, 30), bolt),
    ("misschance", (120, 120, 120), target),
    ("evadechance", (60, 170, 170), feather),
    ("armor", (90, 100, 120), shield),
    ("power", (200, 40, 60), bolt),
    ("edps", (170, 40, 40), blade),
]


# Icon type, and the stat whose badge it shows.
INLINE = [("Power", "power"), ("Health", "hp")]


def arrow_right(x, y):
    return (10 <= x <= 38 and abs(y - 32) <= 5) or (34 <= x <= 56 and abs(y - 32) <= (56 - x) * 0.85)


def arrow():
    return [[WHITE if arrow_right(x + 0.5, y + 0.5) else CLEAR for x in range(SIZE)] for y in range(SIZE)]


def badge(face, symbol):
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            r = math.hypot(cx - 32, cy - 32)
            if r <= 30:
                px[y][x] = RIM
            if r <= 27:
                k = 1.15 if cy < 32 else 1.0
                px[y][x] = tuple(min(255, int(c * k)) for c in face) + (255,)
            if r <= 27 and symbol(cx, cy):
                px[y][x] = WHITE
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, face, symbol in ICONS:
        write_png(os.path.join(here, "stat_%s.png" % name), badge(face, symbol))
    faces = {name: (face, symbol) for name, face, symbol in ICONS}
    for icon_type, stat in INLINE:
        for suffix in ("", "Light"):
            write_png(os.path.join(here, "%s%s.png" % (icon_type, suffix)), badge(*faces[stat]))
    write_png(os.path.join(here, "Arrow_Green.png"), arrow())
