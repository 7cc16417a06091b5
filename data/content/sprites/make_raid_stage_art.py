#!/usr/bin/env python3
"""Draws the placeholder art of the raid's stage screens beside this script: the panel behind every screen,
the fight banner, the heal icon, the perk card, the enemy portrait, the completion banner and the win and
lose decorations of a fight's end. Flat shapes with a rim, legible at a glance. Only the standard library
is used: python3 make_raid_stage_art.py
"""
import math
import os

from placeholder_png import write_png


CLEAR = (0, 0, 0, 0)


def shape(width, height, pixel):
    """The rows of an image whose every pixel `pixel(x, y)` gives."""
    return [[pixel(x, y) for x in range(width)] for y in range(height)]


def rounded(width, height, fill, rim, radius=18, rim_width=6):
    """A rounded plate of `fill` with a `rim`, on a clear ground."""
    def pixel(x, y):
        cx = min(max(x, radius), width - 1 - radius)
        cy = min(max(y, radius), height - 1 - radius)
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return CLEAR
        if d > radius - rim_width or x < rim_width or y < rim_width or x >= width - rim_width or y >= height - rim_width:
            return rim
        return fill
    return shape(width, height, pixel)


def cross(size, fill, ground):
    """A plus sign of `fill` on a round `ground`: the heal."""
    c = (size - 1) / 2

    def pixel(x, y):
        if math.hypot(x - c, y - c) > c:
            return CLEAR
        if abs(x - c) < size * 0.12 or abs(y - c) < size * 0.12:
            return fill if math.hypot(x - c, y - c) < c * 0.7 else ground
        return ground
    return shape(size, size, pixel)


def star(size, fill, rim):
    """A five-pointed star: a won fight."""
    c = (size - 1) / 2

    def pixel(x, y):
        dx, dy = x - c, c - y
        r = math.hypot(dx, dy) / c
        angle = math.atan2(dy, dx) - math.pi / 2
        edge = 0.55 + 0.45 * abs(math.cos(angle * 5 / 2))
        if r > edge:
            return CLEAR
        return rim if r > edge - 0.06 else fill
    return shape(size, size, pixel)


def broken(size, fill, rim):
    """A round plate crossed by a diagonal crack: a lost fight."""
    c = (size - 1) / 2

    def pixel(x, y):
        r = math.hypot(x - c, y - c) / c
        if r > 1:
            return CLEAR
        return rim if r > 0.92 or abs((x - c) - (y - c) * 0.6) < size * 0.03 else fill
    return shape(size, size, pixel)


def bust(size, fill, ground):
    """A head and shoulders on a square ground: an enemy's portrait."""
    c = (size - 1) / 2

    def pixel(x, y):
        head = math.hypot(x - c, y - size * 0.38) < size * 0.2
        shoulders = y > size * 0.62 and math.hypot((x - c) / 1.5, y - size) < size * 0.38
        return fill if head or shoulders else ground
    return shape(size, size, pixel)


ART = {
    "raid_stage_panel": lambda: rounded(128, 128, (40, 38, 48, 245), (200, 170, 110, 255)),
    "raid_fight_banner": lambda: rounded(256, 48, (120, 40, 30, 235), (235, 190, 110, 255), radius=12, rim_width=4),
    "raid_heal_icon": lambda: cross(128, (250, 250, 250, 255), (60, 160, 90, 255)),
    "raid_perk_card": lambda: rounded(112, 160, (70, 56, 44, 255), (230, 200, 120, 255), radius=14, rim_width=5),
    "raid_enemy_portrait": lambda: bust(96, (70, 30, 30, 255), (160, 120, 110, 255)),
    "raid_complete_banner": lambda: rounded(256, 80, (200, 150, 40, 255), (255, 235, 170, 255), radius=20),
    "raid_win_decoration": lambda: star(192, (255, 210, 80, 255), (180, 120, 20, 255)),
    "raid_lose_decoration": lambda: broken(192, (110, 40, 40, 255), (40, 10, 10, 255)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in ART.items():
        write_png(os.path.join(here, name + ".png"), draw())


if __name__ == "__main__":
    main()
