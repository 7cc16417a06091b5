#!/usr/bin/env python3
"""Draws the thimbles games' placeholder art beside this script, and the sprite entries the content catalogue
names under ../thimbles/.

thimbles_cup.png: a red cup, wide at the rim below; thimbles_ball.png: a white ball; for each stake currency and
prize (RUB, USD, SEEDS, CASE, ENERGY shown as POWER) a small icon thimbles_icon_<name>.png and a large card image
thimbles_big_<name>.png, a plate of the currency's colour with its name in block letters. Only the standard
library is used: python3 make_thimbles_art.py
"""
import json
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CUP = (196, 48, 40, 255)
CUP_RIM = (120, 24, 20, 255)
BALL = (250, 250, 244, 255)
INK = (255, 255, 255, 255)
CURRENCIES = {
    "rub": ((70, 150, 70, 255), "RUB"),
    "usd": ((214, 170, 40, 255), "USD"),
    "seeds": ((150, 100, 50, 255), "SEEDS"),
    "case": ((90, 90, 160, 255), "CASE"),
    "energy": ((60, 160, 210, 255), "POWER"),
}


def blank(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def cup():
    w, h = 100, 120
    px = blank(w, h)
    for y in range(h):
        # Narrow at the top, wide at the rim.
        half = 22 + (y / (h - 1)) * 26
        for x in range(w):
            if abs(x + 0.5 - w / 2) <= half:
                px[y][x] = CUP_RIM if y >= h - 12 else CUP
    return px


def ball():
    n = 40
    px = blank(n, n)
    c = n / 2
    for y in range(n):
        for x in range(n):
            if (x + 0.5 - c) ** 2 + (y + 0.5 - c) ** 2 <= (c - 1) ** 2:
                px[y][x] = BALL
    return px


def plate(size, color, label):
    px = blank(size, size)
    rounded(px, 0, 0, size, size, size // 8, color)
    cell = max(1, (size - 8) // (len(label) * 6))
    width = len(label) * 6 * cell - cell
    text(px, GLYPHS, label, (size - width) // 2, (size - 7 * cell) // 2, cell, INK)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    entries = os.path.join(here, "..", "thimbles")
    os.makedirs(entries, exist_ok=True)
    write_png(os.path.join(here, "thimbles_cup.png"), cup())
    write_png(os.path.join(here, "thimbles_ball.png"), ball())
    for name, (color, label) in CURRENCIES.items():
        for kind, size in (("icon", 80), ("big", 200)):
            sprite = "thimbles_%s_%s" % (kind, name)
            write_png(os.path.join(here, sprite + ".png"), plate(size, color, label))
            with open(os.path.join(entries, sprite + ".json"), "w") as out:
                out.write(json.dumps({"sprite": sprite}) + "\n")
