#!/usr/bin/env python3
"""Draws the fight HUD's placeholder art beside this script.

- fight_hud_panel.png: a side panel's plate, a dark rounded board with a light rim (260 x 130).
- fight_hud_bar.png: a white rounded bar the HUD tints by side and fills from the left (236 x 20).
- fight_speed_unlocked.png, fight_speed_locked.png: a speed button's plate, light and dark (120 x 90).
- fight_speed_lock.png: the padlock over a locked speed (40 x 48).
- fight_speed_new.png: the "new" marker of a speed just unlocked, a yellow star-like burst with "NEW" (60 x 40).
- fight_banner.png: an ability banner's strip, dark with a light edge (260 x 70).

Only the standard library is used: python3 make_fight_hud_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)


def blank(w, h):
    return [[CLEAR] * w for _ in range(h)]


def plate(w, h, r, rim, face, inset=3):
    px = blank(w, h)
    rounded(px, 0, 0, w, h, r, rim)
    rounded(px, inset, inset, w - inset, h - inset, max(r - inset, 1), face)
    return px


def lock():
    px = blank(40, 48)
    gold, dark = (236, 190, 60, 255), (60, 46, 20, 255)
    for y in range(2, 24):
        for x in range(6, 34):
            d = ((x + 0.5 - 20) ** 2 + (y + 0.5 - 20) ** 2) ** 0.5
            if y < 22 and 10 <= d <= 14:
                px[y][x] = gold
    rounded(px, 4, 20, 36, 46, 4, gold)
    rounded(px, 18, 28, 22, 40, 1, dark)
    return px


def new_marker():
    px = plate(60, 40, 10, (150, 90, 0, 255), (255, 214, 40, 255))
    text(px, GLYPHS, "NEW", 8, 12, 2, (90, 40, 0, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    arts = {
        "fight_hud_panel.png": plate(260, 130, 18, (220, 214, 200, 255), (34, 36, 44, 230)),
        "fight_hud_bar.png": plate(236, 20, 8, (255, 255, 255, 255), (255, 255, 255, 255)),
        "fight_speed_unlocked.png": plate(120, 90, 16, (250, 246, 236, 255), (226, 218, 200, 255)),
        "fight_speed_locked.png": plate(120, 90, 16, (90, 92, 100, 255), (58, 60, 68, 255)),
        "fight_speed_lock.png": lock(),
        "fight_speed_new.png": new_marker(),
        "fight_banner.png": plate(260, 70, 14, (240, 236, 224, 255), (28, 30, 38, 235)),
    }
    for name, px in arts.items():
        write_png(os.path.join(here, name), px)
