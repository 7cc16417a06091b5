#!/usr/bin/env python3
"""Draws the buildings' placeholder banners beside this script, banner_<kind>_<id>.png, and writes the
banner set that lists them, ../banners.json.

A banner is a shop sign: a striped awning over a board in the kind's board-tile colour (kiosk blue,
business purple, warehouse brown, as the tiles draw them), with the letter the kind's tile ids begin with
on the left and the banner id on the right. Each kind's list is indexed by banner id and runs up to the
highest id the Buildings table gives that kind, so every row finds its banner. Only the standard library
is used: python3 make_banner_art.py
"""
import json
import os

from placeholder_png import GLYPHS, rounded, text, write_png

WIDTH, HEIGHT = 240, 96
CLEAR = (0, 0, 0, 0)
EDGE = (24, 26, 30, 255)
INK = (250, 248, 240, 255)
STRIPE = (245, 240, 228, 255)

# kind, list name in the set, id letter, board colour, number of ids
KINDS = [
    ("kiosk", "kioskIcons", "T", (64, 160, 230, 255), 6),
    ("business", "businessIcons", "B", (150, 90, 210, 255), 10),
    ("warehouse", "warehouseIcons", "S", (150, 110, 70, 255), 12),
]


def darker(color, k=0.55):
    return tuple(int(c * k) for c in color[:3]) + (255,)


def banner(letter, color, banner_id):
    px = [[CLEAR] * WIDTH for _ in range(HEIGHT)]
    rounded(px, 0, 0, WIDTH, HEIGHT, 12, EDGE)
    # The awning: alternating stripes of the kind's colour and white along the top.
    for y in range(4, 26):
        for x in range(4, WIDTH - 4):
            px[y][x] = color if (x // 20) % 2 == 0 else STRIPE
    rounded(px, 4, 28, WIDTH - 4, HEIGHT - 4, 8, darker(color, 0.8))
    cell = 7
    top = 28 + (HEIGHT - 32 - 7 * cell) // 2
    text(px, GLYPHS, letter, 16, top, cell, INK)
    number = str(banner_id)
    width = (len(number) * 6 - 1) * cell
    text(px, GLYPHS, number, WIDTH - 16 - width, top, cell, INK)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    banner_set = {}
    for kind, list_name, letter, color, count in KINDS:
        names = []
        for banner_id in range(count):
            name = "banner_%s_%d" % (kind, banner_id)
            write_png(os.path.join(here, name + ".png"), banner(letter, color, banner_id))
            names.append(name)
        banner_set[list_name] = names
    with open(os.path.join(here, "..", "banners.json"), "w") as out:
        json.dump(banner_set, out, indent=2)
        out.write("\n")
