#!/usr/bin/env python3
"""Draws the fortune wheel's placeholder art beside this script.

fortune_wheel_disc.png: twelve sectors in two alternating warm colours with a rim and a hub, segment 0 at the
top and the others following clockwise; fortune_wheel_pointer.png: the fixed pointer above the disc;
fortune_wheel_hint.png: a rightward arrow for the swipe hint. Only the standard library is used:
python3 make_fortune_wheel_art.py
"""
import math
import os

from placeholder_png import write_png

DISC = 256
SECTORS = ((214, 64, 58, 255), (246, 196, 70, 255))
RIM = (70, 34, 24, 255)
HUB = (250, 244, 230, 255)
POINTER = (240, 240, 248, 255)
HINT = (255, 255, 255, 230)


def disc():
    px = [[(0, 0, 0, 0)] * DISC for _ in range(DISC)]
    c = DISC / 2
    for y in range(DISC):
        for x in range(DISC):
            dx, dy = x + 0.5 - c, c - (y + 0.5)
            r = math.hypot(dx, dy)
            if r > c - 1:
                continue
            if r > c - 10:
                px[y][x] = RIM
            elif r < 18:
                px[y][x] = HUB
            else:
                # Clockwise from the top, each sector centred on its segment's angle.
                angle = (math.degrees(math.atan2(dx, dy)) + 15) % 360
                px[y][x] = SECTORS[int(angle // 30) % 2]
    return px


def pointer():
    w, h = 64, 72
    px = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for y in range(h):
        half = (h - y) * (w / 2) / h
        for x in range(w):
            if abs(x + 0.5 - w / 2) <= half:
                px[y][x] = POINTER
    return px


def hint():
    w, h = 160, 64
    px = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if x < 110 and 24 <= y < 40:
                px[y][x] = HINT
            elif x >= 110 and abs(y + 0.5 - h / 2) <= (w - x) * (h / 2) / (w - 110):
                px[y][x] = HINT
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "fortune_wheel_disc.png"), disc())
    write_png(os.path.join(here, "fortune_wheel_pointer.png"), pointer())
    write_png(os.path.join(here, "fortune_wheel_hint.png"), hint())
