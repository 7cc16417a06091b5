#!/usr/bin/env python3
"""Draws the overlay screens' placeholder art beside this script.

quick_message_info.png, quick_message_success.png and quick_message_failure.png: a white "i", tick and
cross on a transparent ground, drawn over the quick message's coloured icon circle; test_transition.png:
a gold star in a ring, the picture of the transition screen's developer test. Only the standard library
is used: python3 make_overlay_art.py
"""
import math
import os

from placeholder_png import write_png

SIZE = 100
WHITE = (255, 255, 255, 255)
GOLD = (244, 196, 48, 255)
DARK = (120, 84, 16, 255)


def blank():
    return [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]


def segment(px, x0, y0, x1, y1, width, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((cx - x0) * dx + (cy - y0) * dy) / (dx * dx + dy * dy)))
            if math.hypot(cx - (x0 + t * dx), cy - (y0 + t * dy)) <= width / 2:
                px[y][x] = colour


def disc(px, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r:
                px[y][x] = colour


def info():
    px = blank()
    disc(px, 50, 22, 8, WHITE)
    segment(px, 50, 40, 50, 82, 14, WHITE)
    return px


def success():
    px = blank()
    segment(px, 18, 52, 40, 76, 14, WHITE)
    segment(px, 40, 76, 84, 26, 14, WHITE)
    return px


def failure():
    px = blank()
    segment(px, 22, 22, 78, 78, 14, WHITE)
    segment(px, 78, 22, 22, 78, 14, WHITE)
    return px


def star():
    px = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - 50, y + 0.5 - 50)
            if 42 <= d <= 48:
                px[y][x] = DARK
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 36 if i % 2 == 0 else 15
        points.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            inside = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay > cy) != (by > cy) and cx < ax + (cy - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            if inside:
                px[y][x] = GOLD
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in (("quick_message_info", info), ("quick_message_success", success),
                       ("quick_message_failure", failure), ("test_transition", star)):
        write_png(os.path.join(here, name + ".png"), draw())
