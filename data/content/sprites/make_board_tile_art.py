#!/usr/bin/env python3
"""Draws the board's placeholder tile art beside this script: tile_<kind>.png for every tile kind, the goods
bar's segment, the owned outline and hero.png.

Each tile is a rounded plate in its kind's colour with the letter its ids begin with. The kiosk and the
business, which the game tints by their state (free, owned, captured), are pale plates with a dark letter
in their kind's colour, so the tint is what shows and the letter stays readable. The hero is a red ring
with a white edge, open in the middle so the letter of the tile it stands on shows through. Only the
standard library is used: python3 make_board_tile_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, write_png

SIZE = 100
INK = (250, 248, 240, 255)
EDGE = (24, 26, 30, 255)

# kind, id letter, plate colour
KINDS = [
    ("home", "X", (255, 196, 48, 255)),
    ("kiosk", "T", (244, 244, 238, 255)),
    ("business", "B", (244, 244, 238, 255)),
    ("warehouse", "S", (150, 110, 70, 255)),
    ("chance", "C", (60, 190, 110, 255)),
    ("fight", "F", (220, 60, 60, 255)),
    ("jail", "J", (110, 110, 120, 255)),
    ("granny", "G", (240, 130, 180, 255)),
    ("hospital", "H", (235, 235, 235, 255)),
    ("market", "M", (240, 150, 40, 255)),
    ("empty", "E", (120, 140, 120, 255)),
]

# The letters of the tinted plates, in their kind's colour darkened to stay readable under any tint.
LETTER_INK = {
    "T": (20, 52, 110, 255),
    "B": (70, 28, 110, 255),
}


def canvas():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def letter(px, ch, color, cell=8):
    rows = GLYPHS[ch]
    left = (SIZE - 5 * cell) // 2
    top = (SIZE - 7 * cell) // 2
    for gy, row in enumerate(rows):
        for gx, on in enumerate(row):
            if on == "#":
                for y in range(top + gy * cell, top + (gy + 1) * cell):
                    for x in range(left + gx * cell, left + (gx + 1) * cell):
                        px[y][x] = color


def darker(color):
    return tuple(int(c * 0.55) for c in color[:3]) + (255,)


def tile(ch, color):
    px = canvas()
    rounded(px, 2, 2, SIZE - 2, SIZE - 2, 14, EDGE)
    rounded(px, 6, 6, SIZE - 6, SIZE - 6, 11, color)
    ink = LETTER_INK.get(ch) or (darker(color) if color[0] + color[1] + color[2] > 600 else INK)
    letter(px, ch, ink)
    if ch in LETTER_INK:
        # A band of the letter's colour along the top edge tells kiosk and business apart at a glance.
        rounded(px, 6, 6, SIZE - 6, 16, 6, ink)
    return px


def segment():
    """One cell of the kiosk's goods bar: a white block the bar colours."""
    px = [[(0, 0, 0, 0)] * 6 for _ in range(10)]
    for y in range(1, 9):
        for x in range(1, 5):
            px[y][x] = (255, 255, 255, 255)
    return px


def outline():
    """The frame around an owned business: white, so the tile's colour tints it."""
    px = canvas()
    rounded(px, 0, 0, SIZE, SIZE, 16, (255, 255, 255, 255))
    rounded(px, 7, 7, SIZE - 7, SIZE - 7, 10, (0, 0, 0, 0))
    return px


def hero():
    px = canvas()
    c = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x + 0.5 - c) ** 2 + (y + 0.5 - c) ** 2) ** 0.5
            if 39 <= d <= 49:
                px[y][x] = EDGE
            if 41 <= d <= 47:
                px[y][x] = INK
            if 42 <= d <= 46:
                px[y][x] = (210, 40, 50, 255)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for kind, ch, color in KINDS:
        write_png(os.path.join(here, "tile_%s.png" % kind), tile(ch, color))
    write_png(os.path.join(here, "tile_bar_segment.png"), segment())
    write_png(os.path.join(here, "tile_outline.png"), outline())
    write_png(os.path.join(here, "hero.png"), hero())
