#!/usr/bin/env python3
"""Draws the tooltip bubble's placeholder art beside this script: tooltip_bubble.png and tooltip_pointer.png.

The bubble is a cream rounded panel with a dark ink border; the pointer is a diamond of the same colours,
half of which shows past the bubble's edge that faces the target. Only the standard library is used:
python3 make_tutorial_art.py
"""
import os

from placeholder_png import write_png

BUBBLE_W = 160
BUBBLE_H = 96
POINTER = 44
PAPER = (255, 248, 228, 255)
INK = (60, 44, 70, 255)
CLEAR = (0, 0, 0, 0)


def bubble():
    px = [[CLEAR] * BUBBLE_W for _ in range(BUBBLE_H)]
    r = 22
    for y in range(BUBBLE_H):
        for x in range(BUBBLE_W):
            dx = max(r - x, 0, x - (BUBBLE_W - 1 - r))
            dy = max(r - y, 0, y - (BUBBLE_H - 1 - r))
            d = (dx * dx + dy * dy) ** 0.5
            if d <= r:
                edge = d > r - 4 or x < 4 or y < 4 or x >= BUBBLE_W - 4 or y >= BUBBLE_H - 4
                px[y][x] = INK if edge else PAPER
    return px


def pointer():
    px = [[CLEAR] * POINTER for _ in range(POINTER)]
    half = POINTER / 2
    for y in range(POINTER):
        for x in range(POINTER):
            d = abs(x + 0.5 - half) + abs(y + 0.5 - half)
            if d <= half:
                px[y][x] = INK if d > half - 4 else PAPER
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "tooltip_bubble.png"), bubble())
    write_png(os.path.join(here, "tooltip_pointer.png"), pointer())
