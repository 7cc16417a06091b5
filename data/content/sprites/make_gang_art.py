#!/usr/bin/env python3
"""Draws the gang screen's placeholder art beside this script: GangLockedCard.png (a padlock for the card of a
character not owned yet), GangSortArrow.png (the sort buttons' down arrow, flipped on the selected one) and
GangShopIcon.png (a cart on a green plate for the shop button). Only the standard library is used:
python3 make_gang_art.py
"""
import os

from placeholder_png import write_png

CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)
STEEL = (170, 172, 182, 255)
STEEL_DARK = (95, 98, 110, 255)
GREEN = (70, 160, 85, 255)
GREEN_DARK = (35, 95, 45, 255)


def canvas(size):
    return [[CLEAR] * size for _ in range(size)]


def dist(x, y, cx, cy):
    return ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5


def padlock():
    size = 128
    px = canvas(size)
    for y in range(size):
        for x in range(size):
            # The shackle: a ring's upper half standing on the body.
            d = dist(x, y, 64, 52)
            if 22 <= d <= 32 and y <= 60:
                px[y][x] = STEEL_DARK if d > 29 or d < 25 else STEEL
            # The body with a keyhole.
            if 28 <= x < 100 and 56 <= y < 116:
                edge = x < 32 or x >= 96 or y < 60 or y >= 112
                px[y][x] = STEEL_DARK if edge else STEEL
            if dist(x, y, 64, 80) <= 7 or (61 <= x < 67 and 80 <= y < 98):
                px[y][x] = STEEL_DARK
    return px


def arrow():
    size = 64
    px = canvas(size)
    for y in range(size):
        for x in range(size):
            # A stem over a triangle pointing down.
            if 26 <= x < 38 and 6 <= y < 34:
                px[y][x] = WHITE
            half = (58 - y) * 0.9
            if 30 <= y < 58 and abs(x + 0.5 - 32) <= half:
                px[y][x] = WHITE
    return px


def cart():
    size = 96
    px = canvas(size)
    r = 16
    for y in range(size):
        for x in range(size):
            dx = max(r - x, 0, x - (size - 1 - r))
            dy = max(r - y, 0, y - (size - 1 - r))
            d = (dx * dx + dy * dy) ** 0.5
            if d <= r:
                px[y][x] = GREEN_DARK if d > r - 4 else GREEN
    for y in range(size):
        for x in range(size):
            # The handle, the basket and two wheels.
            if 14 <= x < 28 and 24 <= y < 29:
                px[y][x] = WHITE
            if 24 <= y < 58 and 26 <= x < 78 and x - 26 >= (y - 24) * 0.35:
                px[y][x] = WHITE
            if dist(x, y, 40, 70) <= 7 or dist(x, y, 68, 70) <= 7:
                px[y][x] = WHITE
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "GangLockedCard.png"), padlock())
    write_png(os.path.join(here, "GangSortArrow.png"), arrow())
    write_png(os.path.join(here, "GangShopIcon.png"), cart())
