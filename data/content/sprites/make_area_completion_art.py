#!/usr/bin/env python3
"""Draws the district completion screen's art beside this script:

- area_completion_stamp_ru.png, area_completion_stamp_en.png: the big "area complete" stamp the reveal drops;
- area_completion_rays.png: the soft sunburst that turns behind the stamp.

The small area banners are the world map's (make_global_map_art.py). Only the standard library is used:
python3 make_area_completion_art.py
"""
import math

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
RED = (200, 40, 50, 255)
PAPER = (255, 246, 236, 255)


def stamp(chars, w, h, cell):
    px = [[CLEAR] * w for _ in range(h)]
    rounded(px, 0, 0, w, h, 24, RED)
    rounded(px, 10, 10, w - 10, h - 10, 18, PAPER)
    rounded(px, 18, 18, w - 18, h - 18, 14, RED)
    rounded(px, 24, 24, w - 24, h - 24, 10, PAPER)
    tw = (len(chars) * 6 - 1) * cell
    text(px, GLYPHS, chars, (w - tw) // 2, (h - 7 * cell) // 2, cell, RED)
    return px


def rays(size, count):
    px = [[CLEAR] * size for _ in range(size)]
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            if r > c or r < 40:
                continue
            a = math.atan2(dy, dx)
            if math.cos(a * count) > 0.2:
                alpha = int(255 * (1 - r / c))
                px[y][x] = (255, 255, 255, alpha)
    return px


def main():
    write_png("area_completion_stamp_ru.png", stamp("РАЙОН ПРОЙДЕН", 640, 220, 7))
    write_png("area_completion_stamp_en.png", stamp("AREA COMPLETE", 640, 220, 7))
    write_png("area_completion_rays.png", rays(300, 12))


if __name__ == "__main__":
    main()
