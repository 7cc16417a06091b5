#!/usr/bin/env python3
"""Draws the shipped fight location beside this script, fight_location_default.png: the street backdrop a fight
is drawn on when its district's content gives no location picture, in a neutral grey and without a district
number, so that it reads as the stand-in it is. Only the standard library is used:
python3 make_fight_location_art.py
"""
import os

from make_district_art import HERE, INK, darker
from placeholder_png import GLYPHS, rounded, text, write_png

GREY = (120, 122, 130, 255)


def default_location():
    width, height = 280, 480
    px = [[darker(GREY, 0.35)] * width for _ in range(height)]
    # Houses along the street, lit windows and the road in front, as the districts' locations have them.
    for house in range(5):
        x0 = house * 56
        top = 120 + (house * 37) % 90
        rounded(px, x0 + 2, top, x0 + 54, 360, 4, darker(GREY, 0.75 + 0.05 * (house % 3)))
        for wy in range(top + 12, 340, 28):
            for wx in range(x0 + 10, x0 + 46, 16):
                rounded(px, wx, wy, wx + 9, wy + 12, 1, (220, 220, 210, 255))
    rounded(px, 0, 360, width, height, 0, (60, 60, 66, 255))
    text(px, GLYPHS, "STREET", 20, 20, 6, INK)
    return px


if __name__ == "__main__":
    write_png(os.path.join(HERE, "fight_location_default.png"), default_location())
