#!/usr/bin/env python3
"""Draws the mini-games' placeholder art beside this script: the chance tile's icon of each mini-game
(tile_icon_lottery.png, tile_icon_thimbles_no_bid.png, tile_icon_thimbles_bid.png,
tile_icon_fortune_wheel.png) and the ticket of the menu's tickets panel (minigames_ticket.png).

Each tile icon is a round badge with a dark rim and one symbol: a scratch card with a question mark for the
lottery, three cups for the free thimbles, three cups over a gold coin for the bid thimbles, and a wheel
of six coloured sectors for the fortune wheel. The ticket is a gold stub with a punched edge. Only the
standard library is used: python3 make_minigame_art.py
"""
import math
import os

from placeholder_png import GLYPHS, rounded, text, write_png

SIZE = 64
RIM = (24, 26, 30, 255)
CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)
GOLD = (246, 196, 48, 255)


def canvas(width=SIZE, height=SIZE):
    return [[CLEAR] * width for _ in range(height)]


def badge(face):
    px = canvas()
    c = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d <= 31:
                px[y][x] = RIM
            if d <= 27.5:
                px[y][x] = face
    return px


def lottery():
    px = badge((120, 60, 170, 255))
    rounded(px, 14, 18, 50, 46, 4, WHITE)
    rounded(px, 18, 22, 46, 42, 3, (200, 200, 205, 255))
    text(px, GLYPHS, "?", 27, 25, 2, (120, 60, 170, 255))
    return px


def cups(px, top, colour):
    for cx in (18, 32, 46):
        for y in range(top, top + 16):
            half = 2 + (y - top) * 0.25
            for x in range(SIZE):
                if abs(x + 0.5 - cx) <= half:
                    px[y][x] = colour
        rounded(px, cx - 7, top + 15, cx + 7, top + 18, 1, RIM)


def thimbles_no_bid():
    px = badge((40, 140, 200, 255))
    cups(px, 22, WHITE)
    return px


def thimbles_bid():
    px = badge((200, 90, 40, 255))
    cups(px, 14, WHITE)
    c = (32, 46)
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - c[0], y + 0.5 - c[1])
            if d <= 8:
                px[y][x] = RIM
            if d <= 6.5:
                px[y][x] = GOLD
    return px


def fortune_wheel():
    px = badge((30, 110, 70, 255))
    sectors = [(230, 60, 60, 255), GOLD, (60, 150, 230, 255), WHITE, (150, 80, 200, 255), (60, 190, 110, 255)]
    c = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy)
            if d <= 22:
                angle = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
                px[y][x] = sectors[int(angle * 6) % 6]
            if d <= 4:
                px[y][x] = RIM
    # The pointer at the top.
    for y in range(4, 14):
        for x in range(SIZE):
            if abs(x + 0.5 - c) <= (14 - y) * 0.5:
                px[y][x] = RIM
    return px


def ticket():
    width, height = 96, 56
    px = canvas(width, height)
    rounded(px, 0, 0, width, height, 8, RIM)
    rounded(px, 3, 3, width - 3, height - 3, 6, GOLD)
    for y in range(height):
        for x in range(width):
            # Punched half-circles on both short sides and a dashed tear line.
            if math.hypot(x + 0.5, y + 0.5 - height / 2) <= 8 or math.hypot(x + 0.5 - width, y + 0.5 - height / 2) <= 8:
                px[y][x] = CLEAR
            if x == 68 and y % 6 < 3 and 6 <= y < height - 6:
                px[y][x] = RIM
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "tile_icon_lottery.png"), lottery())
    write_png(os.path.join(here, "tile_icon_thimbles_no_bid.png"), thimbles_no_bid())
    write_png(os.path.join(here, "tile_icon_thimbles_bid.png"), thimbles_bid())
    write_png(os.path.join(here, "tile_icon_fortune_wheel.png"), fortune_wheel())
    write_png(os.path.join(here, "minigames_ticket.png"), ticket())
