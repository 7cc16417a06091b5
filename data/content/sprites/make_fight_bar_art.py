#!/usr/bin/env python3
"""Draws the fighters' health bar placeholder art beside this script: fight_hp_back.png, a dark rounded bar
with a light rim, and fight_hp_fill.png, a plain white rounded bar that the fighter tints by its side.

Both are 100 x 16 pixels, so at the engine's 100 pixels a unit they are one unit wide; the fill is scaled from
its left edge. Only the standard library is used: python3 make_fight_bar_art.py
"""
import math
import os

from placeholder_png import write_png

WIDTH, HEIGHT, RADIUS = 100, 16, 6
CLEAR = (0, 0, 0, 0)


def inside(x, y, inset):
    cx = min(max(x, RADIUS), WIDTH - RADIUS)
    cy = min(max(y, RADIUS), HEIGHT - RADIUS)
    return math.hypot(x - cx, y - cy) <= RADIUS - inset


def bar(rim, face):
    px = [[CLEAR] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            cx, cy = x + 0.5, y + 0.5
            if inside(cx, cy, 0):
                px[y][x] = rim
            if inside(cx, cy, 2):
                px[y][x] = face
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "fight_hp_back.png"), bar((210, 210, 210, 255), (30, 28, 34, 255)))
    write_png(os.path.join(here, "fight_hp_fill.png"), bar((255, 255, 255, 255), (255, 255, 255, 255)))
