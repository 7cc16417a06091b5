#!/usr/bin/env python3
"""Draws the personal offers' HUD widget placeholder art beside this script:

- hud_widget_offer.png: a price tag with a punched hole and a white star, gold on deep blue.

Only the standard library is used:
python3 make_offer_widget_art.py
"""
import math
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
GOLD = (246, 196, 48, 255)
WHITE = (255, 255, 255, 255)
FACE = (40, 70, 170, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def star(cx, cy, r):
    # A five-pointed star as the points whose angle-dependent radius reaches them.
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d == 0:
            return True
        a = (math.atan2(dy, dx) + math.pi / 2) % (2 * math.pi / 5)
        k = abs(a - math.pi / 5) / (math.pi / 5)
        return d <= r * (0.45 + 0.55 * k)

    return inside


def offer():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, FACE)
    # The tag: a body with a cut tip on the left and a punched hole near it.
    for y in range(34, 94):
        for x in range(20, 108):
            tip = x < 44 and abs(y - 64) > (x - 20) * 1.25
            if not tip:
                px[y][x] = GOLD
    for y in range(56, 72):
        for x in range(34, 50):
            if (x - 42) ** 2 + (y - 64) ** 2 <= 25:
                px[y][x] = FACE
    inside = star(78, 64, 22)
    for y in range(40, 90):
        for x in range(54, 102):
            if inside(x + 0.5, y + 0.5):
                px[y][x] = WHITE
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_offer.png"), offer())
