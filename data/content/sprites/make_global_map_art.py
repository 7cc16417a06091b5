#!/usr/bin/env python3
"""Draws the world map's art beside this script:

- global_map_city.png: the city seen from above: a green ground with a river, blocks of houses between a grid
  of streets, and the five districts as coloured quarters (their colours are the district banners' skies);
- global_map_cloud.png: one soft white cloud of the overlay that covers the hand-over to the board;
- global_map_token.png: the hero's token on the map, a round pin;
- global_map_stamp_ru.png, global_map_stamp_en.png: the "passed" stamp of a district left behind;
- global_map_new_area_ru.png, global_map_new_area_en.png: the ribbon of the area info window;
- global_map_mini_banner_ru.png, global_map_mini_banner_en.png: the small "area" banner of the completed screen.

The district quarters stand where data/content/global_map.json puts their vertices (the map is 16 by 10 units,
100 pixels a unit, its centre at the map's origin). Only the standard library is used:
python3 make_global_map_art.py
"""
import math
import random

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
INK = (24, 26, 30, 255)
WHITE = (255, 255, 255, 255)
GROUND = (150, 190, 120, 255)
STREET = (236, 232, 220, 255)
RIVER = (90, 160, 215, 255)
HOUSE = (196, 170, 140, 255)

# The district quarters: centre in map units (x right, y up from the centre), colour by map index.
DISTRICTS = [
    ((-5.5, -2.5), (88, 170, 120, 255)),
    ((-1.5, -3.0), (64, 150, 220, 255)),
    ((2.5, -1.0), (230, 150, 60, 255)),
    ((5.0, 2.5), (200, 80, 90, 255)),
    ((-1.0, 2.8), (140, 100, 200, 255)),
]

PPU = 100
W, H = 16 * PPU, 10 * PPU


def to_px(x, y):
    return int(W / 2 + x * PPU), int(H / 2 - y * PPU)


def shade(color, k):
    return tuple(min(255, int(c * k)) for c in color[:3]) + (255,)


def city():
    px = [[GROUND] * W for _ in range(H)]
    # The river winds across the map from left to right.
    for x in range(W):
        cy = int(H * 0.52 + 90 * math.sin(x / 210.0))
        for y in range(cy - 26, cy + 26):
            if 0 <= y < H:
                px[y][x] = RIVER
    rng = random.Random(7)
    # Houses in blocks between the streets.
    for by in range(0, H, 100):
        for bx in range(0, W, 100):
            for _ in range(3):
                hx, hy = bx + rng.randint(14, 60), by + rng.randint(14, 60)
                hw, hh = rng.randint(14, 28), rng.randint(14, 28)
                for y in range(hy, min(hy + hh, H)):
                    for x in range(hx, min(hx + hw, W)):
                        if px[y][x] == GROUND:
                            px[y][x] = HOUSE
    # The street grid, every unit, over houses but under the river's bridges.
    for y in range(H):
        for x in range(W):
            if (x % 100 < 8 or y % 100 < 8) and px[y][x] != RIVER:
                px[y][x] = STREET
    # The district quarters: a tinted round plate with a darker rim.
    for (cx, cy), color in DISTRICTS:
        x0, y0 = to_px(cx, cy)
        for y in range(y0 - 130, y0 + 130):
            for x in range(x0 - 130, x0 + 130):
                if not (0 <= x < W and 0 <= y < H):
                    continue
                d = math.hypot(x - x0, y - y0)
                if d <= 118:
                    base = px[y][x]
                    px[y][x] = tuple((base[i] + color[i]) // 2 for i in range(3)) + (255,)
                elif d <= 128:
                    px[y][x] = shade(color, 0.6)
    return px


def cloud():
    w, h = 512, 320
    px = [[CLEAR] * w for _ in range(h)]
    rng = random.Random(3)
    puffs = [(rng.randint(90, 420), rng.randint(110, 210), rng.randint(60, 110)) for _ in range(9)]
    for y in range(h):
        for x in range(w):
            inside = max((1 - math.hypot(x - cx, y - cy) / r) for cx, cy, r in puffs)
            if inside > 0:
                a = min(255, int(255 * min(1.0, inside * 3)))
                px[y][x] = (250, 250, 255, a)
    return px


def token():
    w = h = 96
    px = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            d = math.hypot(x - 48, y - 48)
            if d <= 44:
                px[y][x] = INK
            if d <= 36:
                px[y][x] = (255, 200, 40, 255)
            if d <= 14:
                px[y][x] = WHITE
    return px


def labelled(chars, w, h, cell, fill, ink, border):
    px = [[CLEAR] * w for _ in range(h)]
    rounded(px, 0, 0, w, h, 16, border)
    rounded(px, 6, 6, w - 6, h - 6, 12, fill)
    tw = (len(chars) * 6 - 1) * cell
    text(px, GLYPHS, chars, (w - tw) // 2, (h - 7 * cell) // 2, cell, ink)
    return px


def main():
    write_png("global_map_city.png", city())
    write_png("global_map_cloud.png", cloud())
    write_png("global_map_token.png", token())
    red = (200, 40, 50, 255)
    paper = (255, 246, 236, 255)
    write_png("global_map_stamp_ru.png", labelled("ПРОЙДЕН", 300, 90, 6, paper, red, red))
    write_png("global_map_stamp_en.png", labelled("PASSED", 300, 90, 6, paper, red, red))
    gold = (255, 196, 60, 255)
    write_png("global_map_new_area_ru.png", labelled("НОВЫЙ РАЙОН", 440, 90, 5, gold, INK, INK))
    write_png("global_map_new_area_en.png", labelled("NEW AREA", 440, 90, 6, gold, INK, INK))
    blue = (64, 150, 220, 255)
    write_png("global_map_mini_banner_ru.png", labelled("РАЙОН", 240, 80, 6, blue, WHITE, INK))
    write_png("global_map_mini_banner_en.png", labelled("AREA", 240, 80, 6, blue, WHITE, INK))


if __name__ == "__main__":
    main()
