#!/usr/bin/env python3
"""Draws the offline bonus's placeholder art beside this script:

- hud_widget_offline_bonus.png: the offline bonus's HUD widget, a clock face over a stack of roubles on
  teal.
- offline_bonus_window.png: the offline bonus window's panel, dark blue with a teal rim and a lighter band
  for the time and the progress bar.

Only the standard library is used:
python3 make_offline_bonus_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (24, 28, 32, 255)
TEAL = (40, 130, 140, 255)
NAVY = (36, 52, 78, 255)
GOLD = (240, 190, 50, 255)
DARK_GOLD = (190, 140, 30, 255)
FACE = (245, 245, 235, 255)
HAND = (40, 40, 48, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def clock_widget():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, TEAL)
    # Three coins stacked under the clock.
    for i, y in enumerate((96, 86, 76)):
        rounded(px, 34, y, 94, y + 14, 6, DARK_GOLD if i % 2 == 0 else GOLD)
    # The clock face with its two hands.
    rounded(px, 36, 18, 92, 74, 28, RIM)
    rounded(px, 40, 22, 88, 70, 24, FACE)
    rounded(px, 62, 28, 66, 48, 2, HAND)
    rounded(px, 62, 44, 80, 48, 2, HAND)
    return px


def window_panel():
    px = canvas(152, 180)
    rounded(px, 0, 0, 152, 180, 20, TEAL)
    rounded(px, 5, 5, 147, 175, 16, NAVY)
    rounded(px, 14, 30, 138, 66, 10, (56, 76, 108, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_offline_bonus.png"), clock_widget())
    write_png(os.path.join(here, "offline_bonus_window.png"), window_panel())
