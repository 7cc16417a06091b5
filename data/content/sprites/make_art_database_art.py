#!/usr/bin/env python3
"""Draws the art database's placeholder sprites beside this script (see ../vezadb.json).

flag_en.png and flag_ru.png: the English and Russian flags, simplified. The task icons, one per goal kind
(<goal kind>.png, the names the database's task icon list looks up) and quest_default.png, the first of the
list, for any other kind: the medals of make_daily_art.py, the default one plain grey "TASK", so that no
icon reads as a task already done. The goods icons the database lists (Good_0 ... Good_12) are drawn by
make_item_visual_art.py. Only the standard library is used: python3 make_art_database_art.py
"""
import math
import os

import make_daily_art
from placeholder_png import write_png

SIZE = 100
WHITE = (255, 255, 255, 255)

def blank(colour=(0, 0, 0, 0)):
    return [[colour] * SIZE for _ in range(SIZE)]


def rect(px, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(SIZE, y1)):
        for x in range(max(0, x0), min(SIZE, x1)):
            px[y][x] = colour


def segment(px, x0, y0, x1, y1, width, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((cx - x0) * dx + (cy - y0) * dy) / (dx * dx + dy * dy)))
            if math.hypot(cx - (x0 + t * dx), cy - (y0 + t * dy)) <= width / 2:
                px[y][x] = colour


def flag_en():
    px = blank((1, 33, 105, 255))
    segment(px, 0, 15, 100, 85, 18, WHITE)
    segment(px, 0, 85, 100, 15, 18, WHITE)
    segment(px, 0, 15, 100, 85, 6, (200, 16, 46, 255))
    segment(px, 0, 85, 100, 15, 6, (200, 16, 46, 255))
    rect(px, 0, 38, 100, 62, WHITE)
    rect(px, 38, 15, 62, 85, WHITE)
    rect(px, 0, 43, 100, 57, (200, 16, 46, 255))
    rect(px, 43, 15, 57, 85, (200, 16, 46, 255))
    rect(px, 0, 0, 100, 15, (0, 0, 0, 0))
    rect(px, 0, 85, 100, 100, (0, 0, 0, 0))
    return px


def flag_ru():
    px = blank()
    rect(px, 0, 15, 100, 39, WHITE)
    rect(px, 0, 39, 100, 62, (0, 57, 166, 255))
    rect(px, 0, 62, 100, 85, (213, 43, 30, 255))
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = [("flag_en", flag_en), ("flag_ru", flag_ru)]
    for name, draw in pictures:
        write_png(os.path.join(here, name + ".png"), draw())
    make_daily_art.draw(os.path.join(here, "quest_default.png"), "")
    for goal in sorted(make_daily_art.GOALS):
        make_daily_art.draw(os.path.join(here, goal + ".png"), goal)
    print(", ".join(["quest_default"] + sorted(make_daily_art.GOALS)))
