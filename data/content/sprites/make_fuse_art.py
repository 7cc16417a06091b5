#!/usr/bin/env python3
"""Draws the fuse screen's placeholder art beside this script: the five target-rarity buttons
(fuse_rarity_<rarity>.png, a card in the rarity's colour with its initial), their selection frame
(fuse_rarity_frame.png) and the rays behind the chosen one (fuse_rays.png); the points slider's track and fill
(fuse_slider_back.png, fuse_slider_fill.png) and the mark where bought points begin (fuse_delimiter.png); the
mini card's five rarity backgrounds (fuse_card_back_<rarity>.png) and the confirmation popup's five
(fuse_confirm_back_<rarity>.png). Only the standard library is used: python3 make_fuse_art.py
"""
import math
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)
INK = (30, 28, 36, 255)
GOLD = (250, 210, 70, 255)
TRACK = (55, 50, 65, 255)
FILL = (90, 200, 110, 255)
MARK = (245, 90, 70, 255)

# Each rarity's colour and a darker edge.
RARITIES = {
    "common": ((150, 150, 160, 255), (90, 90, 100, 255), "C"),
    "rare": ((70, 140, 230, 255), (35, 80, 150, 255), "R"),
    "epic": ((160, 80, 220, 255), (95, 40, 140, 255), "E"),
    "legendary": ((245, 170, 40, 255), (170, 105, 20, 255), "L"),
    "boss": ((220, 60, 60, 255), (130, 30, 30, 255), "B"),
}


def canvas(w, h, fill=CLEAR):
    return [[fill] * w for _ in range(h)]


def card(w, h, face, edge, letter=None):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, 12, edge)
    rounded(px, 6, 6, w - 6, h - 6, 9, face)
    if letter:
        cell = max(2, w // 16)
        left = (w - 5 * cell) // 2
        top = (h - 7 * cell) // 2
        text(px, GLYPHS, letter, left, top, cell, WHITE)
    return px


def frame(size=96, width=6):
    px = canvas(size, size)
    rounded(px, 0, 0, size, size, 14, GOLD)
    rounded(px, width, width, size - width, size - width, 10, CLEAR)
    return px


def rays(size=128, count=12):
    px = canvas(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            r = math.hypot(dx, dy)
            if r > c:
                continue
            angle = (math.atan2(dy, dx) / (2 * math.pi)) * count
            if (angle % 1.0) < 0.35:
                alpha = int(200 * (1 - r / c))
                px[y][x] = (255, 230, 120, alpha)
    return px


def bar(w, h, color):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, h // 2 - 1, color)
    return px


def delimiter(w=8, h=48):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, 3, MARK)
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))

    def save(name, px):
        write_png(os.path.join(here, name + ".png"), px)

    for name, (face, edge, letter) in RARITIES.items():
        save("fuse_rarity_" + name, card(64, 80, face, edge, letter))
        save("fuse_card_back_" + name, card(56, 72, face, edge))
        save("fuse_confirm_back_" + name, card(90, 110, tuple(int(v * 0.45) for v in face[:3]) + (255,), edge))
    save("fuse_rarity_frame", frame())
    save("fuse_rays", rays())
    save("fuse_slider_back", bar(128, 16, TRACK))
    save("fuse_slider_fill", bar(128, 16, FILL))
    save("fuse_delimiter", delimiter())


if __name__ == "__main__":
    main()
