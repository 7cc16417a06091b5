#!/usr/bin/env python3
"""Draws the special offers' placeholder art beside this script:

- hud_widget_starter_pack.png: the starter pack's HUD widget, a gift box with a red ribbon on orange.

Only the standard library is used:
python3 make_special_offer_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
RED = (200, 40, 45, 255)
WHITE = (255, 255, 255, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def tile(face):
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, face)
    return px


def starter_pack():
    px = tile((236, 130, 40, 255))
    # The box with its lid, then the ribbon across both and a bow on top.
    rounded(px, 30, 56, 98, 104, 6, WHITE)
    rounded(px, 24, 44, 104, 60, 6, (250, 240, 230, 255))
    rounded(px, 58, 44, 70, 104, 2, RED)
    rounded(px, 24, 50, 104, 56, 2, RED)
    rounded(px, 44, 28, 62, 46, 8, RED)
    rounded(px, 66, 28, 84, 46, 8, RED)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_starter_pack.png"), starter_pack())
