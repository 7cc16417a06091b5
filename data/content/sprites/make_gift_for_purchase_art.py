#!/usr/bin/env python3
"""Draws the first-purchase gift's placeholder art beside this script:

- hud_widget_gift_for_purchase.png: the gift's HUD widget, a red box with a gold ribbon on teal (the gift
  character's portrait is drawn over it).
- gift_for_purchase_window.png: the gift window's panel, teal with a gold rim and two lighter bands, one
  for the bundle's tiles and one for the character card.

Only the standard library is used:
python3 make_gift_for_purchase_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (24, 30, 32, 255)
TEAL = (30, 110, 120, 255)
LIGHT_TEAL = (60, 150, 155, 255)
RED = (200, 50, 60, 255)
GOLD = (240, 190, 50, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def gift_widget():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, TEAL)
    # The box, its lid and the ribbon across both.
    rounded(px, 30, 56, 98, 104, 4, RED)
    rounded(px, 24, 42, 104, 58, 4, RED)
    rounded(px, 58, 42, 70, 104, 2, GOLD)
    rounded(px, 24, 48, 104, 54, 2, GOLD)
    rounded(px, 44, 26, 62, 44, 8, GOLD)
    rounded(px, 66, 26, 84, 44, 8, GOLD)
    return px


def window_panel():
    px = canvas(160, 220)
    rounded(px, 0, 0, 160, 220, 20, GOLD)
    rounded(px, 5, 5, 155, 215, 16, TEAL)
    rounded(px, 14, 40, 146, 100, 10, LIGHT_TEAL)
    rounded(px, 40, 108, 120, 180, 10, LIGHT_TEAL)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_gift_for_purchase.png"), gift_widget())
    write_png(os.path.join(here, "gift_for_purchase_window.png"), window_panel())
