#!/usr/bin/env python3
"""Draws the dice's placeholder face strip beside this script: dice_faces.png.

Six square cells in a row, the cell k (from 0) showing the pips of value k + 1 on an ivory face with a dark
rim, so that a die whose top face covers u in [-1/6, 0] shows value v under a texture offset of v / 6.
Only the standard library is used: python3 make_dice_art.py
"""
import os

from placeholder_png import write_png

CELL = 64
FACE = (250, 246, 232, 255)
RIM = (40, 36, 44, 255)
PIP = (30, 30, 38, 255)
RED_PIP = (200, 30, 40, 255)

# Pip centres per value, as fractions of the cell.
PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.28, 0.28), (0.72, 0.72)],
    3: [(0.26, 0.26), (0.5, 0.5), (0.74, 0.74)],
    4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
    5: [(0.26, 0.26), (0.74, 0.26), (0.5, 0.5), (0.26, 0.74), (0.74, 0.74)],
    6: [(0.28, 0.24), (0.72, 0.24), (0.28, 0.5), (0.72, 0.5), (0.28, 0.76), (0.72, 0.76)],
}


def strip():
    width = CELL * 6
    px = [[FACE] * width for _ in range(CELL)]
    for k in range(6):
        x0 = k * CELL
        for y in range(CELL):
            for x in range(CELL):
                if x < 3 or y < 3 or x >= CELL - 3 or y >= CELL - 3:
                    px[y][x0 + x] = RIM
        value = k + 1
        radius = CELL * (0.13 if value == 1 else 0.085)
        for fx, fy in PIPS[value]:
            cx, cy = fx * CELL, fy * CELL
            for y in range(CELL):
                for x in range(CELL):
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                        px[y][x0 + x] = RED_PIP if value == 1 else PIP
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "dice_faces.png"), strip())
