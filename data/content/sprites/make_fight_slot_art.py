#!/usr/bin/env python3
"""Draws the squad slots' and the superpunch's placeholder art beside this script.

Slot markers lie flat on the fight ground (100 pixels a world unit); the class icons on them are
make_class_icon_art.py's.
- fight_slot_occupied.png: a taken ally place, a solid blue ring with a light rim (140 x 140).
- fight_slot_selectable.png: the place the next pick fills, a bright green ring with a "+" (140 x 140).
- fight_slot_empty.png: a free ally place, a thin grey ring (140 x 140).
- fight_slot_enemy.png: an enemy's place, a red ring (140 x 140).
- fight_slot_swap.png: the swap button on a taken place, a yellow disc with two arrows (40 x 40).

The superpunch dial, a half circle over the fighters (each arc 500 x 500, filled from its middle):
- superpunch_arc_out.png: the whole dial, dark grey.
- superpunch_arc_min.png, superpunch_arc_medium.png, superpunch_arc_max.png: the zones, yellow, orange and red,
  each a narrower band of the same half ring.
- superpunch_needle.png: the needle, a white bar with a dark rim (40 x 240).
- superpunch_button_price.png: the button's price face, a red round plate with "SUPER" (220 x 220).
- superpunch_button_stop.png: its dial face, a yellow round plate with "STOP" (220 x 220).

Only the standard library is used: python3 make_fight_slot_art.py
"""
import math
import os

from placeholder_png import GLYPHS, text, write_png

CLEAR = (0, 0, 0, 0)


def blank(w, h):
    return [[CLEAR] * w for _ in range(h)]


def ring(size, outer, inner, color, rim=None):
    px = blank(size, size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if inner <= d <= outer:
                px[y][x] = color
            elif rim and outer < d <= outer + 3:
                px[y][x] = rim
    return px


def plus(px, color):
    c = len(px) // 2
    for y in range(c - 22, c + 22):
        for x in range(c - 5, c + 5):
            px[y][x] = color
            px[x][y] = color
    return px


def swap_button():
    px = ring(40, 19, 0, (250, 205, 50, 255), None)
    dark = (70, 50, 10, 255)
    for x in range(9, 31):
        px[14][x] = dark
        px[26][x] = dark
    for i in range(5):
        px[14 - i][27 - i] = dark
        px[14 + i][27 - i] = dark
        px[26 - i][12 + i] = dark
        px[26 + i][12 + i] = dark
    return px


def arc(outer, inner, color):
    # The upper half of a ring; the dial's image fills it radially from its left end.
    size = 500
    px = blank(size, size)
    c = size / 2.0
    for y in range(size // 2):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if inner <= d <= outer:
                px[y][x] = color
    return px


def needle():
    px = blank(40, 240)
    for y in range(4, 236):
        half = 4 + (236 - y) * 10 // 232
        for x in range(20 - half - 2, 20 + half + 2):
            px[y][x] = (30, 30, 36, 255)
        for x in range(20 - half, 20 + half):
            px[y][x] = (255, 255, 255, 255)
    return px


def round_plate(face, label, ink):
    px = ring(220, 104, 0, face, (40, 30, 30, 255))
    width = len(label) * 6 * 5 - 5
    text(px, GLYPHS, label, 110 - width // 2, 92, 5, ink)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    arts = {
        "fight_slot_occupied.png": ring(140, 66, 50, (70, 140, 235, 220), (235, 240, 250, 220)),
        "fight_slot_selectable.png": plus(ring(140, 66, 54, (90, 220, 110, 230), None), (90, 220, 110, 230)),
        "fight_slot_empty.png": ring(140, 64, 58, (200, 200, 205, 160), None),
        "fight_slot_enemy.png": ring(140, 66, 50, (225, 75, 65, 220), (250, 235, 230, 220)),
        "fight_slot_swap.png": swap_button(),
        "superpunch_arc_out.png": arc(246, 190, (60, 62, 70, 230)),
        "superpunch_arc_min.png": arc(240, 196, (245, 215, 70, 255)),
        "superpunch_arc_medium.png": arc(240, 196, (245, 150, 45, 255)),
        "superpunch_arc_max.png": arc(240, 196, (230, 50, 40, 255)),
        "superpunch_needle.png": needle(),
        "superpunch_button_price.png": round_plate((215, 55, 45, 255), "SUPER", (255, 255, 255, 255)),
        "superpunch_button_stop.png": round_plate((250, 205, 50, 255), "STOP", (60, 30, 10, 255)),
    }
    for name, px in arts.items():
        write_png(os.path.join(here, name), px)
