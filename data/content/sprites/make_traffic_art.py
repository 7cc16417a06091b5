#!/usr/bin/env python3
"""Draws the board's traffic beside this script, seen from above with the front toward the top of the picture
(the vehicle's facing), at 100 pixels a world unit so each picture is its vehicle's size on the board:
TrafficCarRed.png and TrafficCarBlue.png, cars of 0.45 by 0.9 with a windscreen, a roof, headlights and tail
lights; TrafficCarLight.png, the same car in light grey for the game to tint from a colour preset;
TrafficVan.png, a white van of 0.5 by 1.1 with a long box behind its cab; TrafficWagon.png, a goods wagon of
0.6 by 1.4 with roof panels and couplings at both ends. Sized and joined by content/board/traffic.json. Only
the standard library is used: python3 make_traffic_art.py
"""
import os

from placeholder_png import rounded, shade, write_png

CLEAR = (0, 0, 0, 0)
GLASS = (60, 80, 110, 255)
HEADLIGHT = (250, 240, 180, 255)
TAIL_LIGHT = (200, 30, 30, 255)
TYRE = (25, 25, 28, 255)
RED = (200, 50, 45, 255)
BLUE = (50, 100, 190, 255)
LIGHT = (235, 235, 235, 255)
WHITE = (225, 225, 220, 255)
WAGON = (120, 80, 55, 255)
STEEL = (90, 92, 98, 255)


def blank(width, height):
    return [[CLEAR] * width for _ in range(height)]


def wheels(px, x0, x1, ys):
    for y in ys:
        rounded(px, x0, y, x0 + 4, y + 14, 1, TYRE)
        rounded(px, x1 - 4, y, x1, y + 14, 1, TYRE)


def car(color):
    px = blank(45, 90)
    wheels(px, 1, 44, (14, 62))
    rounded(px, 3, 2, 42, 88, 10, color)  # body
    rounded(px, 8, 22, 37, 34, 4, GLASS)  # windscreen
    rounded(px, 8, 36, 37, 62, 3, shade(color, 35))  # roof
    rounded(px, 9, 64, 36, 72, 3, GLASS)  # rear window
    rounded(px, 6, 3, 14, 8, 2, HEADLIGHT)
    rounded(px, 31, 3, 39, 8, 2, HEADLIGHT)
    rounded(px, 6, 83, 13, 87, 1, TAIL_LIGHT)
    rounded(px, 32, 83, 39, 87, 1, TAIL_LIGHT)
    return px


def van():
    px = blank(50, 110)
    wheels(px, 1, 49, (14, 84))
    rounded(px, 3, 2, 47, 34, 9, WHITE)  # cab
    rounded(px, 8, 14, 42, 26, 4, GLASS)  # windscreen
    rounded(px, 3, 34, 47, 108, 3, shade(WHITE, 25))  # box
    for y in range(44, 104, 12):  # roof ribs
        rounded(px, 6, y, 44, y + 2, 0, shade(WHITE, 55))
    rounded(px, 6, 3, 14, 8, 2, HEADLIGHT)
    rounded(px, 36, 3, 44, 8, 2, HEADLIGHT)
    rounded(px, 5, 104, 12, 108, 1, TAIL_LIGHT)
    rounded(px, 38, 104, 45, 108, 1, TAIL_LIGHT)
    return px


def wagon():
    px = blank(60, 140)
    rounded(px, 26, 0, 34, 8, 1, STEEL)  # couplings: hook at the front, link at the back
    rounded(px, 26, 132, 34, 140, 1, STEEL)
    rounded(px, 2, 6, 58, 134, 4, WAGON)  # body
    for y in range(14, 128, 16):  # roof panels
        rounded(px, 6, y, 54, y + 12, 2, shade(WAGON, 25))
    rounded(px, 28, 10, 32, 130, 0, shade(WAGON, 55))  # roof ridge
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "TrafficCarRed.png"), car(RED))
    write_png(os.path.join(here, "TrafficCarBlue.png"), car(BLUE))
    write_png(os.path.join(here, "TrafficCarLight.png"), car(LIGHT))
    write_png(os.path.join(here, "TrafficVan.png"), van())
    write_png(os.path.join(here, "TrafficWagon.png"), wagon())


if __name__ == "__main__":
    main()
