#!/usr/bin/env python3
"""Draws the district banners of the world map beside this script, area_banner_<index>.png, and writes the
catalogue data entry of each, ../area_banners/area_banner_<index>.json, and the banner list that names
them by map index, ../area_banners.json.

A banner is a wide card: an evening sky in the district's colour over a dark skyline whose blocks differ
from district to district, with "AREA" and the district's number (map index + 1) in a light plate on the
left. Only the standard library is used: python3 make_area_banner_art.py
"""
import json
import os
import random

from placeholder_png import GLYPHS, rounded, text, write_png

WIDTH, HEIGHT = 320, 128
CLEAR = (0, 0, 0, 0)
EDGE = (24, 26, 30, 255)
INK = (24, 26, 30, 255)
PLATE = (250, 248, 240, 255)
WINDOW = (255, 226, 120, 255)

# Sky colour of each district, by map index.
AREAS = [
    (88, 170, 120, 255),
    (64, 150, 220, 255),
    (230, 150, 60, 255),
    (200, 80, 90, 255),
    (140, 100, 200, 255),
]


def shade(color, k):
    return tuple(min(255, int(c * k)) for c in color[:3]) + (255,)


def banner(index, color):
    px = [[CLEAR] * WIDTH for _ in range(HEIGHT)]
    rounded(px, 0, 0, WIDTH, HEIGHT, 14, EDGE)
    inner = [[CLEAR] * WIDTH for _ in range(HEIGHT)]
    rounded(inner, 5, 5, WIDTH - 5, HEIGHT - 5, 10, PLATE)
    # The sky fades from the district's colour at the top to a lighter tone at the horizon.
    for y in range(HEIGHT):
        k = 0.8 + 0.5 * y / HEIGHT
        for x in range(WIDTH):
            if inner[y][x] != CLEAR:
                px[y][x] = shade(color, k)
    # The skyline: blocks of seeded heights, each with a few lit windows.
    rng = random.Random(index + 1)
    skyline = shade(color, 0.3)
    x = 150
    while x < WIDTH - 5:
        w = rng.randint(16, 30)
        top = rng.randint(30, 80)
        for y in range(top, HEIGHT - 5):
            for xx in range(x, min(x + w - 3, WIDTH - 5)):
                if inner[y][xx] != CLEAR:
                    px[y][xx] = skyline
        for wy in range(top + 6, HEIGHT - 14, 10):
            for wx in range(x + 4, min(x + w - 7, WIDTH - 9), 7):
                if rng.random() < 0.55:
                    for y in range(wy, wy + 4):
                        for xx in range(wx, wx + 3):
                            px[y][xx] = WINDOW
        x += w
    # The label plate with "AREA" over the district's number.
    rounded(px, 16, 16, 140, HEIGHT - 16, 8, PLATE)
    text(px, GLYPHS, "AREA", 22, 26, 4, INK)
    number = str(index + 1)
    cell = 6
    width = (len(number) * 6 - 1) * cell
    text(px, GLYPHS, number, 78 - width // 2, 26 + 7 * 4 + 8, cell, shade(color, 0.6))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    entries_dir = os.path.join(here, "..", "area_banners")
    os.makedirs(entries_dir, exist_ok=True)
    banners = []
    for index, color in enumerate(AREAS):
        name = "area_banner_%d" % index
        write_png(os.path.join(here, name + ".png"), banner(index, color))
        with open(os.path.join(entries_dir, name + ".json"), "w") as out:
            json.dump({"sprite": name}, out)
            out.write("\n")
        banners.append({"MapIndex": index, "AssetReference": name})
    with open(os.path.join(here, "..", "area_banners.json"), "w") as out:
        json.dump({"name": "AreaBannerDataProvider", "_areaBanners": banners}, out, indent=2)
        out.write("\n")
