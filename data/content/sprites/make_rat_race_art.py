#!/usr/bin/env python3
"""Draws the rat race's art beside this script: rat_race_panel.png (the windows' page: a dark asphalt sheet
with a chequered finish band along its top and a light frame), rat_race_track.png (one lane of the track:
grey asphalt with white dashes down its middle), rat_race_rays.png (the pale rays behind a reward) and
hud_widget_rat_race.png (the HUD button: a running shoe on a green disc). Only the standard library is used:
python3 make_rat_race_art.py
"""
import math
import os

from placeholder_png import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
CLEAR = (0, 0, 0, 0)
ASPHALT = (44, 46, 54, 255)
FRAME = (235, 200, 80, 255)
WHITE = (240, 240, 240, 255)
BLACK = (20, 20, 24, 255)
LANE = (80, 82, 90, 255)
GREEN = (70, 170, 80, 255)
SHOE = (230, 80, 60, 255)


def panel():
    w, h = 180, 300
    px = [[ASPHALT] * w for _ in range(h)]
    for y in range(8, 32):
        for x in range(8, w - 8):
            px[y][x] = WHITE if ((x // 8) + (y // 8)) % 2 == 0 else BLACK
    for y in range(h):
        for x in range(w):
            if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
                px[y][x] = FRAME
    return px


def track():
    w, h = 120, 16
    px = [[LANE] * w for _ in range(h)]
    for x in range(w):
        if (x // 10) % 2 == 0:
            px[h // 2][x] = WHITE
            px[h // 2 - 1][x] = WHITE
    return px


def rays():
    size = 96
    c = size / 2
    px = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - c + 0.5, y - c + 0.5
            r = math.hypot(dx, dy)
            if r > c:
                continue
            angle = math.atan2(dy, dx)
            if int((angle + math.pi) / (math.pi / 8)) % 2 == 0:
                alpha = int(200 * (1 - r / c))
                px[y][x] = (255, 240, 170, alpha)
    return px


def widget():
    size = 64
    c = size / 2
    px = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if math.hypot(x - c + 0.5, y - c + 0.5) <= c - 1:
                px[y][x] = GREEN
    for y in range(26, 42):
        for x in range(16, 46):
            if y >= 34 or x < 30:
                px[y][x] = SHOE
    for x in range(14, 48):
        px[42][x] = WHITE
        px[43][x] = WHITE
    return px


def main():
    for name, pixels in (("rat_race_panel", panel()), ("rat_race_track", track()), ("rat_race_rays", rays()),
                         ("hud_widget_rat_race", widget())):
        write_png(os.path.join(HERE, name + ".png"), pixels)


if __name__ == "__main__":
    main()
