#!/usr/bin/env python3
"""Draws the weekly calendar's placeholder art beside this script:

- hud_widget_calendar_bonus.png: the HUD widget, a tear-off calendar page with a red header and "7" on teal;
- calendar_cell.png: a day cell, a light rounded plate with a darker rim (tinted by the cell's state);
- calendar_lock.png, calendar_check.png: the lock and the claimed tick drawn over a cell;
- calendar_timer.png: a clock face for the countdown on the claim-all button;
- calendar_claim_all.png, calendar_claim_all_premium.png: the claim-all button, green and gold;
- calendar_premium_button.png, calendar_premium_star.png: the premium week button and its turning star.

Only the standard library is used:
python3 make_calendar_art.py
"""
import math
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
RIM = (28, 24, 30, 255)
WHITE = (255, 255, 255, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def widget():
    px = canvas(128, 128)
    rounded(px, 4, 4, 124, 124, 24, RIM)
    rounded(px, 10, 10, 118, 118, 18, (30, 150, 140, 255))
    # The page: a red header with two rings, a white sheet and a big "7".
    rounded(px, 26, 28, 102, 104, 8, WHITE)
    rounded(px, 26, 28, 102, 50, 8, (210, 50, 50, 255))
    for cx in (44, 84):
        rounded(px, cx - 4, 20, cx + 4, 36, 3, (60, 60, 70, 255))
    text(px, GLYPHS, "7", 54, 58, 6, (40, 40, 50, 255))
    return px


def plate(w, h, face, rim):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, 18, rim)
    rounded(px, 5, 5, w - 5, h - 5, 14, face)
    return px


def lock():
    px = canvas(48, 48)
    body = (70, 70, 80, 255)
    for y in range(6, 26):
        for x in range(10, 38):
            d = math.hypot(x + 0.5 - 24, y + 0.5 - 24)
            if 9 <= d <= 14 and y < 24:
                px[y][x] = body
    rounded(px, 8, 22, 40, 44, 5, body)
    rounded(px, 22, 28, 26, 38, 2, (230, 200, 80, 255))
    return px


def check():
    px = canvas(96, 96)
    green = (60, 190, 80, 255)
    for y in range(96):
        for x in range(96):
            if math.hypot(x + 0.5 - 48, y + 0.5 - 48) <= 44:
                px[y][x] = (255, 255, 255, 230)
    # A tick: a short stroke down to the right, a long one up to the right.
    for t in range(0, 100):
        for ax, ay, bx, by in ((24, 50, 42, 68), (42, 68, 74, 30)):
            x = ax + (bx - ax) * t / 100
            y = ay + (by - ay) * t / 100
            for oy in range(-5, 6):
                for ox in range(-5, 6):
                    if ox * ox + oy * oy <= 25:
                        px[int(y + oy)][int(x + ox)] = green
    return px


def timer():
    px = canvas(56, 56)
    for y in range(56):
        for x in range(56):
            d = math.hypot(x + 0.5 - 28, y + 0.5 - 28)
            if d <= 26:
                px[y][x] = WHITE if d <= 21 else (60, 60, 70, 255)
    rounded(px, 26, 12, 30, 30, 2, (60, 60, 70, 255))
    rounded(px, 26, 26, 40, 30, 2, (60, 60, 70, 255))
    return px


def star():
    px = canvas(72, 72)
    gold = (255, 215, 60, 255)
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        r = 34 if i % 2 == 0 else 14
        points.append((36 + r * math.cos(angle), 36 - r * math.sin(angle)))
    for y in range(72):
        for x in range(72):
            inside = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                px[y][x] = gold
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    art = {
        "hud_widget_calendar_bonus.png": widget(),
        "calendar_cell.png": plate(128, 128, (245, 240, 230, 255), (120, 110, 100, 255)),
        "calendar_lock.png": lock(),
        "calendar_check.png": check(),
        "calendar_timer.png": timer(),
        "calendar_claim_all.png": plate(460, 110, (70, 180, 80, 255), (30, 90, 40, 255)),
        "calendar_claim_all_premium.png": plate(460, 110, (240, 190, 50, 255), (140, 100, 20, 255)),
        "calendar_premium_button.png": plate(460, 100, (250, 200, 70, 255), (150, 100, 20, 255)),
        "calendar_premium_star.png": star(),
    }
    for name, px in art.items():
        write_png(os.path.join(here, name), px)
