#!/usr/bin/env python3
"""Draws the fight popups' buttons beside this script: FightPopupButton.png, the rounded box of the result's
continue button (white, so the style colours it), and FightPopupClose.png, a round close button with a cross.
Only the standard library is used: python3 make_fight_popup_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
EDGE = (205, 205, 205, 255)
DISC = (58, 44, 36, 255)
RING = (236, 226, 204, 255)


def button():
    w, h = 260, 70
    px = [[CLEAR] * w for _ in range(h)]
    rounded(px, 0, 0, w, h, 18, EDGE)
    rounded(px, 4, 4, w - 4, h - 4, 15, WHITE)
    return px


def close():
    size = 64
    px = [[CLEAR] * size for _ in range(size)]
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= c:
                px[y][x] = RING if d > c - 4 else DISC
    for i in range(18, size - 18):
        for t in range(-3, 4):
            for x, y in ((i + t, i), (size - 1 - i + t, i)):
                if 0 <= x < size:
                    px[y][x] = RING
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "FightPopupButton.png"), button())
    write_png(os.path.join(here, "FightPopupClose.png"), close())


if __name__ == "__main__":
    main()
