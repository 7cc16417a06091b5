#!/usr/bin/env python3
"""Draws the premium pack's placeholder art beside this script:

- hud_widget_premium_pack.png: the premium pack's HUD widget, a golden crown on violet.
- premium_pack_popup.png: the premium pack popup's panel, violet with a gold rim and a lighter band for
  the perk lines.

Only the standard library is used:
python3 make_premium_pack_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
VIOLET = (70, 45, 120, 255)
GOLD = (240, 190, 50, 255)
LIGHT_GOLD = (255, 225, 120, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def crown_widget():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, VIOLET)
    # The crown's band, its three points and a jewel on each point.
    rounded(px, 30, 78, 98, 96, 4, GOLD)
    rounded(px, 30, 50, 44, 80, 3, GOLD)
    rounded(px, 57, 38, 71, 80, 3, GOLD)
    rounded(px, 84, 50, 98, 80, 3, GOLD)
    for x in (31, 58, 85):
        rounded(px, x, 42 if x == 58 else 54, x + 12, (54 if x == 58 else 66), 6, LIGHT_GOLD)
    return px


def popup_panel():
    px = canvas(160, 205)
    rounded(px, 0, 0, 160, 205, 20, GOLD)
    rounded(px, 5, 5, 155, 200, 16, VIOLET)
    rounded(px, 14, 34, 146, 130, 10, (95, 65, 150, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_premium_pack.png"), crown_widget())
    write_png(os.path.join(here, "premium_pack_popup.png"), popup_panel())
