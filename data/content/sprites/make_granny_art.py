#!/usr/bin/env python3
"""Draws the granny's placeholder portrait beside this script: granny_portrait.png.

A round face under grey hair with a bun, round glasses and a smile, on the granny tile's pink rounded
ground, for her window. Only the standard library is used: python3 make_granny_art.py
"""
import os

from placeholder_png import write_png

SIZE = 120
GROUND = (240, 130, 180, 255)
EDGE = (150, 60, 100, 255)
SKIN = (250, 214, 180, 255)
HAIR = (205, 205, 212, 255)
HAIR_SHADE = (160, 160, 170, 255)
INK = (60, 40, 50, 255)
CHEEK = (240, 150, 150, 255)


def dist(x, y, cx, cy):
    return ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5


def portrait():
    px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    r = 18
    for y in range(SIZE):
        for x in range(SIZE):
            dx = max(r - x, 0, x - (SIZE - 1 - r))
            dy = max(r - y, 0, y - (SIZE - 1 - r))
            d = (dx * dx + dy * dy) ** 0.5
            if d <= r:
                px[y][x] = EDGE if d > r - 4 or x < 4 or y < 4 or x >= SIZE - 4 or y >= SIZE - 4 else GROUND
    for y in range(SIZE):
        for x in range(SIZE):
            # The bun on top, then the hair behind the face, then the face.
            if dist(x, y, 60, 24) <= 14:
                px[y][x] = HAIR_SHADE if dist(x, y, 60, 24) > 12 else HAIR
            if dist(x, y, 60, 62) <= 36 and y < 70:
                px[y][x] = HAIR
            if dist(x, y, 60, 68) <= 30:
                px[y][x] = SKIN
            # Round glasses with their bridge.
            for cx in (48, 72):
                d = dist(x, y, cx, 64)
                if 6.5 <= d <= 9:
                    px[y][x] = INK
            if 56 <= x <= 64 and 63 <= y <= 64:
                px[y][x] = INK
            if dist(x, y, 48, 64) <= 2 or dist(x, y, 72, 64) <= 2:
                px[y][x] = INK
            # Cheeks and the smile.
            if dist(x, y, 42, 78) <= 4 or dist(x, y, 78, 78) <= 4:
                px[y][x] = CHEEK
            d = dist(x, y, 60, 74)
            if 11 <= d <= 13 and y > 80:
                px[y][x] = INK
    return px


if __name__ == "__main__":
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "granny_portrait.png"), portrait())
