#!/usr/bin/env python3
"""Draws the glow behind a won fight's rewards beside this script: fight_end_glow.png, twelve soft golden
rays around a bright centre on a clear ground, so its turn shows. Only the standard library is used:
python3 make_fight_end_art.py
"""
import math
import os

from placeholder_png import write_png

SIZE = 256
RAYS = 12


def glow():
    c = (SIZE - 1) / 2
    px = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy) / c
            if r >= 1:
                row.append((0, 0, 0, 0))
                continue
            angle = math.atan2(dy, dx)
            ray = max(0.0, math.cos(angle * RAYS / 2)) ** 6
            core = max(0.0, 1 - r / 0.35)
            fade = (1 - r) ** 1.5
            alpha = min(1.0, core + ray * fade * 0.85)
            row.append((255, 214, 96, int(round(alpha * 200))))
        px.append(row)
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "fight_end_glow.png"), glow())


if __name__ == "__main__":
    main()
