#!/usr/bin/env python3
"""Draws the piggy bank's placeholder art beside this script:

- piggy_bank_empty.png: the HUD widget while the piggy bank is below its first mark, a pink pig on a plum
  tile with an empty coin slot;
- piggy_bank_milestone_1.png: the same pig with a gold coin half in the slot (the first mark is reached);
- piggy_bank_full.png: the pig with a heap of gold coins on its back (full); also the figure of the screen.

Only the standard library is used:
python3 make_piggy_bank_art.py
"""
import math
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (40, 20, 36, 255)
PINK = (240, 150, 180, 255)
DARK_PINK = (200, 100, 140, 255)
GOLD = (255, 205, 60, 255)
GOLD_RIM = (170, 120, 20, 255)
EYE = (40, 30, 40, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def disc(px, cx, cy, r, color):
    for y in range(max(0, int(cy - r)), min(len(px), int(cy + r) + 1)):
        for x in range(max(0, int(cx - r)), min(len(px[0]), int(cx + r) + 1)):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r:
                px[y][x] = color


def ellipse(px, cx, cy, rx, ry, color):
    for y in range(len(px)):
        for x in range(len(px[0])):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                px[y][x] = color


def coin(px, cx, cy, r):
    disc(px, cx, cy, r, GOLD_RIM)
    disc(px, cx, cy, r - 3, GOLD)


def pig(coins):
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, (90, 40, 80, 255))
    # Legs, body, ear, snout, eye and the coin slot on the back.
    for lx in (40, 78):
        rounded(px, lx, 84, lx + 12, 104, 4, DARK_PINK)
    ellipse(px, 62, 72, 40, 28, PINK)
    disc(px, 82, 48, 9, DARK_PINK)
    ellipse(px, 102, 74, 10, 12, DARK_PINK)
    disc(px, 99, 72, 2, EYE)
    disc(px, 105, 72, 2, EYE)
    disc(px, 86, 62, 3, EYE)
    rounded(px, 50, 45, 74, 50, 2, RIM)
    if coins == 1:
        coin(px, 62, 40, 11)
        rounded(px, 50, 45, 74, 50, 2, RIM)
    elif coins == 2:
        for cx, cy in ((46, 40), (62, 34), (78, 40), (54, 24), (70, 24), (62, 14)):
            coin(px, cx, cy, 10)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    art = {
        "piggy_bank_empty.png": pig(0),
        "piggy_bank_milestone_1.png": pig(1),
        "piggy_bank_full.png": pig(2),
    }
    for name, px in art.items():
        write_png(os.path.join(here, name), px)
