#!/usr/bin/env python3
"""Draws the HUD announcement banner's pictures beside this script: the banner plate announcement_banner.png
and the frame behind the picture of each kind, announcement_frame_<kind>.png.

The plate is a dark rounded card with a gold rim and a lighter well on the left where the picture stands;
each frame is a round badge in the kind's colour with the kind's sign in block letters, so the banner reads
as achievement, boss, district or raid even before its picture loads. Only the standard library is used:
python3 make_announcement_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
RIM = (236, 190, 70, 255)
PLATE = (40, 34, 52, 245)
WELL = (70, 62, 88, 255)
WHITE = (250, 248, 240, 255)

# Kind: (badge colour, sign).
KINDS = {
    "achievement": ((214, 160, 40, 255), "WIN"),
    "boss": ((190, 60, 50, 255), "BOSS"),
    "district": ((60, 150, 150, 255), "MAP"),
    "raid": ((130, 90, 170, 255), "RAID"),
}


def plate(path):
    width, height = 470, 120
    px = [[CLEAR] * width for _ in range(height)]
    rounded(px, 0, 0, width, height, 22, RIM)
    rounded(px, 4, 4, width - 4, height - 4, 19, PLATE)
    rounded(px, 12, 10, 112, height - 10, 16, WELL)
    write_png(path, px)


def frame(path, colour, sign):
    size = 100
    edge = tuple(max(0, c - 70) for c in colour[:3]) + (255,)
    px = [[CLEAR] * size for _ in range(size)]
    rounded(px, 0, 0, size, size, size // 2, edge)
    rounded(px, 5, 5, size - 5, size - 5, size // 2 - 5, colour)
    cell = 3
    width = (len(sign) * 6 - 1) * cell
    text(px, GLYPHS, sign, (size - width) // 2, size - 7 * cell - 12, cell, WHITE)
    write_png(path, px)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    plate(os.path.join(here, "announcement_banner.png"))
    for kind, (colour, sign) in KINDS.items():
        frame(os.path.join(here, "announcement_frame_" + kind + ".png"), colour, sign)


if __name__ == "__main__":
    main()
