#!/usr/bin/env python3
"""Draws the fight intro's art beside this script: boss_presentation_back.png, a burst of warm rays that spins
behind the boss as it is presented, and bossfight_offer_panel.png, the rounded dark red panel of the boss offer
screen. Only the standard library is used: python3 make_fight_intro_art.py
"""
import math
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)


def rays():
    size = 256
    c = (size - 1) / 2
    px = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            d = math.hypot(dx, dy)
            if d > c:
                continue
            fade = 1 - d / c
            # Twelve rays, each a wedge of the circle, over a soft glow.
            on = (math.atan2(dy, dx) / (2 * math.pi) * 12) % 1 < 0.5
            a = int(255 * fade * (0.85 if on else 0.3))
            px[y][x] = (255, 196, 72, a) if on else (255, 120, 40, a)
    return px


def panel():
    w, h = 300, 254
    px = [[CLEAR] * w for _ in range(h)]
    rounded(px, 0, 0, w, h, 26, (236, 196, 120, 255))
    rounded(px, 6, 6, w - 6, h - 6, 22, (110, 28, 30, 255))
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "boss_presentation_back.png"), rays())
    write_png(os.path.join(here, "bossfight_offer_panel.png"), panel())


if __name__ == "__main__":
    main()
