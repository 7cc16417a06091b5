#!/usr/bin/env python3
"""Draws the taxi's and the street-king league's icons beside this script: TaxiIcon.png, a yellow cab seen
from the side with a checker band and a roof sign, for the quest window's ride button and the tile choice
popup; Tooth.png, a white tooth on a dark round badge, the league's point that flies to its widget.
Only the standard library is used: python3 make_taxi_art.py
"""
import os

from placeholder_png import disc, rounded, write_png

CLEAR = (0, 0, 0, 0)
CAB = (250, 200, 40, 255)
CAB_DARK = (190, 140, 20, 255)
INK = (30, 30, 36, 255)
GLASS = (150, 210, 240, 255)
WHITE = (250, 250, 245, 255)
BADGE = (60, 40, 70, 255)


def taxi():
    w, h = 128, 96
    px = [[CLEAR] * w for _ in range(h)]
    rounded(px, 50, 8, 78, 20, 3, CAB_DARK)  # roof sign
    rounded(px, 26, 18, 102, 48, 10, CAB)  # cabin
    rounded(px, 34, 24, 62, 42, 4, GLASS)
    rounded(px, 66, 24, 94, 42, 4, GLASS)
    rounded(px, 6, 40, 122, 74, 10, CAB)  # body
    for i, x in enumerate(range(10, 118, 8)):  # checker band
        for y in range(54, 62):
            for xx in range(x, min(x + 8, 118)):
                px[y][xx] = INK if (i + (y - 54) // 4) % 2 == 0 else WHITE
    disc(px, 32, 76, 12, INK)
    disc(px, 96, 76, 12, INK)
    disc(px, 32, 76, 5, WHITE)
    disc(px, 96, 76, 5, WHITE)
    return px


def tooth():
    w = h = 64
    px = [[CLEAR] * w for _ in range(h)]
    disc(px, 32, 32, 31, BADGE)
    rounded(px, 16, 12, 48, 38, 10, WHITE)  # crown
    rounded(px, 18, 30, 30, 54, 6, WHITE)  # roots
    rounded(px, 34, 30, 46, 54, 6, WHITE)
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "TaxiIcon.png"), taxi())
    write_png(os.path.join(here, "Tooth.png"), tooth())


if __name__ == "__main__":
    main()
