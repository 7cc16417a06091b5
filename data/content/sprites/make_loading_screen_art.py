#!/usr/bin/env python3
"""Draws the loading screen's placeholder logos: logo_en.png and logo_ru.png beside this script.

An amber plate with the game's name in block letters and two dice under it; only the standard library is
used, so the art can be redrawn anywhere: python3 make_loading_screen_art.py
"""
import os

from placeholder_png import GLYPHS, write_png

WIDTH, HEIGHT = 560, 280
PLATE = (255, 194, 58, 255)
EDGE = (176, 112, 18, 255)
INK = (32, 28, 36, 255)
DIE = (250, 248, 240, 255)


def canvas():
    return [[(0, 0, 0, 0)] * WIDTH for _ in range(HEIGHT)]


def rect(px, x0, y0, x1, y1, color):
    for y in range(max(0, y0), min(HEIGHT, y1)):
        row = px[y]
        for x in range(max(0, x0), min(WIDTH, x1)):
            row[x] = color


def rounded(px, x0, y0, x1, y1, r, color):
    for y in range(y0, y1):
        for x in range(x0, x1):
            cx = min(max(x, x0 + r), x1 - 1 - r)
            cy = min(max(y, y0 + r), y1 - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = color


def word(px, text, top, cell):
    gap = cell + cell // 2
    width = len(text) * 5 * cell + (len(text) - 1) * gap
    x = (WIDTH - width) // 2
    for letter in text:
        for gy, line in enumerate(GLYPHS[letter]):
            for gx, mark in enumerate(line):
                if mark == "#":
                    rect(px, x + gx * cell, top + gy * cell, x + (gx + 1) * cell, top + (gy + 1) * cell, INK)
        x += 5 * cell + gap


def die(px, x0, y0, size, pips):
    rounded(px, x0, y0, x0 + size, y0 + size, size // 6, DIE)
    spots = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)],
             4: [(0, 0), (0, 2), (2, 0), (2, 2)], 5: [(0, 0), (0, 2), (1, 1), (2, 0), (2, 2)],
             6: [(0, 0), (0, 1), (0, 2), (2, 0), (2, 1), (2, 2)]}[pips]
    step = size // 4
    r = size // 10
    for sx, sy in spots:
        cx, cy = x0 + step * (sx + 1), y0 + step * (sy + 1)
        rounded(px, cx - r, cy - r, cx + r, cy + r, r, INK)


def logo(text):
    px = canvas()
    rounded(px, 0, 0, WIDTH, HEIGHT, 36, EDGE)
    rounded(px, 10, 10, WIDTH - 10, HEIGHT - 10, 28, PLATE)
    word(px, text, 42, 12)
    die(px, WIDTH // 2 - 86, 168, 72, 5)
    die(px, WIDTH // 2 + 14, 168, 72, 3)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "logo_en.png"), logo("DROMAK"))
    write_png(os.path.join(here, "logo_ru.png"), logo("ДРОМАК"))
