#!/usr/bin/env python3
"""Draws the PvP season's placeholder art beside this script:

- hud_widget_pvp.png: the PvP button of the HUD, two crossed blades on red with "PVP" below.
- pvp_screen_panel.png: the PvP screen's panel, dark blue with a red rim and a lighter header band.
- pvp_card_frame.png: an opponent or history card's frame, white so the difficulty colour tints it.
- pvp_difficulty.png: the difficulty mark of a card, a white skull-like disc the accent colour tints.
- pvp_lock.png: the lock of a locked tab.
- pvp_ticket.png: the PvP ticket beside the ticket count.
- pvp_infinite.png: the mark of the pass's bonus level.
- pvp_points.png: the season points' mark in texts (a gold cup), beside a record's points.
- pvp_start_popup.png: the season start popup's panel.
- pvp_end_panel.png: the PvP fight end panel.

Only the standard library is used:
python3 make_pvp_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, text_centred, write_png

CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
RED = (200, 60, 45, 255)
DARK_RED = (120, 30, 25, 255)
NAVY = (33, 36, 52, 255)
LIGHT_NAVY = (52, 56, 78, 255)
WHITE = (255, 255, 255, 255)
STEEL = (210, 215, 225, 255)
GOLD = (240, 195, 60, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def blade(px, x0, y0, step_x, length, color):
    """A diagonal blade four pixels thick from (x0, y0), step_x of +1 or -1 a row."""
    for i in range(length):
        for t in range(4):
            x = x0 + step_x * i + t
            y = y0 + i
            if 0 <= y < len(px) and 0 <= x < len(px[0]):
                px[y][x] = color


def widget():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, RED)
    blade(px, 30, 20, 1, 60, STEEL)
    blade(px, 94, 20, -1, 60, STEEL)
    rounded(px, 26, 74, 46, 82, 2, DARK_RED)
    rounded(px, 82, 74, 102, 82, 2, DARK_RED)
    text_centred(px, GLYPHS, "PVP", 92, 3, WHITE)
    return px


def panel(w, h, body, band):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, 16, RED)
    rounded(px, 5, 5, w - 5, h - 5, 12, body)
    rounded(px, 12, 12, w - 12, h // 5, 8, band)
    return px


def card_frame():
    px = canvas(120, 28)
    rounded(px, 0, 0, 120, 28, 8, WHITE)
    rounded(px, 3, 3, 117, 25, 6, (235, 235, 235, 255))
    return px


def difficulty():
    px = canvas(32, 32)
    rounded(px, 2, 2, 30, 30, 14, WHITE)
    rounded(px, 9, 10, 14, 15, 2, RIM)
    rounded(px, 18, 10, 23, 15, 2, RIM)
    rounded(px, 11, 20, 21, 23, 1, RIM)
    return px


def lock():
    px = canvas(48, 48)
    rounded(px, 14, 4, 34, 26, 9, STEEL)
    rounded(px, 19, 9, 29, 26, 5, CLEAR)
    rounded(px, 8, 20, 40, 44, 5, GOLD)
    rounded(px, 22, 27, 26, 37, 1, RIM)
    return px


def ticket():
    px = canvas(64, 64)
    rounded(px, 4, 14, 60, 50, 6, GOLD)
    rounded(px, 0, 27, 8, 37, 4, CLEAR)
    rounded(px, 56, 27, 64, 37, 4, CLEAR)
    text_centred(px, GLYPHS, "PVP", 26, 2, DARK_RED)
    return px


def infinite():
    px = canvas(64, 64)
    rounded(px, 2, 2, 62, 62, 28, GOLD)
    rounded(px, 10, 22, 32, 42, 10, RIM)
    rounded(px, 32, 22, 54, 42, 10, RIM)
    rounded(px, 15, 27, 27, 37, 5, GOLD)
    rounded(px, 37, 27, 49, 37, 5, GOLD)
    return px


def points():
    px = canvas(64, 64)
    rounded(px, 4, 8, 16, 28, 6, RIM)
    rounded(px, 48, 8, 60, 28, 6, RIM)
    rounded(px, 7, 11, 13, 25, 3, CLEAR)
    rounded(px, 51, 11, 57, 25, 3, CLEAR)
    rounded(px, 12, 4, 52, 36, 14, GOLD)
    rounded(px, 27, 34, 37, 48, 2, GOLD)
    rounded(px, 16, 46, 48, 58, 4, GOLD)
    rounded(px, 20, 10, 26, 26, 3, (255, 235, 150, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    art = {
        "hud_widget_pvp.png": widget(),
        "pvp_screen_panel.png": panel(135, 240, NAVY, LIGHT_NAVY),
        "pvp_card_frame.png": card_frame(),
        "pvp_difficulty.png": difficulty(),
        "pvp_lock.png": lock(),
        "pvp_ticket.png": ticket(),
        "pvp_infinite.png": infinite(),
        "pvp_points.png": points(),
        "pvp_start_popup.png": panel(172, 240, NAVY, RED),
        "pvp_end_panel.png": panel(180, 104, NAVY, LIGHT_NAVY),
    }
    for name, px in art.items():
        write_png(os.path.join(here, name), px)
