#!/usr/bin/env python3
"""Draws the jail cage's placeholder art beside this script: jail_cage.png.

Dark vertical bars with two cross bars and a padlock, on a transparent ground, drawn over the jail tile
while the hero is locked in. Only the standard library is used: python3 make_cage_art.py
"""
import os

from placeholder_png import write_png

SIZE = 100
BAR = (36, 38, 46, 255)
SHINE = (120, 124, 138, 255)
LOCK = (230, 180, 40, 255)


def cage():
    px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for x0 in range(12, 90, 15):
        for y in range(6, 94):
            for x in range(x0, x0 + 6):
                px[y][x] = SHINE if x == x0 + 1 else BAR
    for y0 in (10, 84):
        for y in range(y0, y0 + 6):
            for x in range(8, 92):
                px[y][x] = BAR
    # The padlock: a shackle ring over a body.
    for y in range(40, 72):
        for x in range(36, 64):
            d = ((x + 0.5 - 50) ** 2 + (y + 0.5 - 48) ** 2) ** 0.5
            if y < 54 and 7 <= d <= 11:
                px[y][x] = LOCK
            if 52 <= y < 72 and 38 <= x < 62:
                px[y][x] = LOCK if not (48 <= x < 52 and 58 <= y < 66) else BAR
    return px


if __name__ == "__main__":
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "jail_cage.png"), cage())
