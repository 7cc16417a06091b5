#!/usr/bin/env python3
"""Draws the HUD widgets' placeholder art beside this script: hud_widget_boss.png,
hud_widget_next_district.png and hud_widget_minigames.png.

Each is a rounded tile with a dark rim and one white-edged symbol: a gold crown on deep red for the boss
fight, a white arrow on green for the next district, a gold ticket with punched sides on purple for the
mini-games. Only the standard library is used:
python3 make_hud_widget_art.py
"""
import os

from placeholder_png import write_png

SIZE = 128
RIM = (28, 24, 30, 255)
CLEAR = (0, 0, 0, 0)


def inside_rounded(x, y, margin, radius):
    lo, hi = margin, SIZE - margin
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and lo <= x <= hi and lo <= y <= hi


def tile(face, symbol):
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            if inside_rounded(cx, cy, 4, 24):
                px[y][x] = RIM
            if inside_rounded(cx, cy, 10, 18):
                # A lighter top half gives the tile some depth.
                k = 1.15 if cy < SIZE / 2 else 1.0
                px[y][x] = tuple(min(255, int(c * k)) for c in face[:3]) + (255,)
            if symbol(cx, cy):
                px[y][x] = symbol(cx, cy)
    return px


def crown(x, y):
    gold, jewel = (246, 196, 48, 255), (200, 30, 40, 255)
    base = 40 <= x <= 88 and 74 <= y <= 90
    # Three spikes rising from the base.
    spikes = any(abs(x - sx) <= (y - 40) * 0.35 + 0.5 and 40 <= y <= 74 for sx in (44, 64, 84)) and 38 <= x <= 90
    band = 40 <= x <= 88 and 70 <= y <= 78
    if ((x - 64) ** 2 + (y - 82) ** 2) <= 16:
        return jewel
    if base or spikes or band:
        return gold
    return None


def arrow(x, y):
    white = (255, 255, 255, 255)
    shaft = 34 <= x <= 70 and 54 <= y <= 74
    head = 66 <= x <= 96 and abs(y - 64) <= (96 - x) * 1.0
    return white if shaft or head else None


def ticket(x, y):
    gold, ink = (246, 196, 48, 255), (90, 40, 120, 255)
    if not (28 <= x <= 100 and 44 <= y <= 84):
        return None
    # Punched half-circles on both short sides and a dashed tear line.
    if (x - 28) ** 2 + (y - 64) ** 2 <= 64 or (x - 100) ** 2 + (y - 64) ** 2 <= 64:
        return None
    if 76 <= x <= 78 and int(y) % 8 < 4 and 48 <= y <= 80:
        return ink
    return gold


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "hud_widget_boss.png"), tile((150, 28, 36), crown))
    write_png(os.path.join(here, "hud_widget_next_district.png"), tile((40, 140, 70), arrow))
    write_png(os.path.join(here, "hud_widget_minigames.png"), tile((110, 50, 160), ticket))
