#!/usr/bin/env python3
"""Draws the board event pictures beside this script: event_<name>.png, one per picture the Events rows name.

Each is a rounded card in the event's colour with one plain pictogram on it (a wallet, a police badge, a
truck...), so the event screen shows a clear, distinct picture for every event. Only the standard library
is used: python3 make_event_art.py
"""
import math
import os

from placeholder_png import shade, write_png

SIZE = 200
INK = (40, 34, 30, 255)
WHITE = (250, 248, 240, 255)
CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, ground):
        self.ground = ground
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]
        r = 28
        edge = shade(ground)
        for y in range(SIZE):
            for x in range(SIZE):
                dx = max(r - x, 0, x - (SIZE - 1 - r))
                dy = max(r - y, 0, y - (SIZE - 1 - r))
                d = math.hypot(dx, dy)
                if d <= r:
                    inner = d <= r - 6 and 6 <= x < SIZE - 6 and 6 <= y < SIZE - 6
                    self.px[y][x] = ground if inner else edge

    def put(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.put(x, y, colour)

    def disc(self, cx, cy, r, colour, r_in=0.0):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r_in <= d <= r:
                    self.put(x, y, colour)

    def poly(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            cross = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                    cross.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            cross.sort()
            for a, b in zip(cross[::2], cross[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, colour)


def money(c):
    c.rect(30, 60, 170, 140, (90, 170, 90, 255))
    c.rect(38, 68, 162, 132, (150, 215, 140, 255))
    c.disc(100, 100, 24, (90, 170, 90, 255))
    c.rect(96, 86, 104, 114, WHITE)


def wallet(c):
    c.rect(35, 65, 165, 150, (140, 90, 50, 255))
    c.rect(35, 55, 140, 75, (170, 115, 65, 255))
    c.rect(120, 90, 165, 125, (110, 70, 40, 255))
    c.disc(138, 107, 7, (230, 200, 90, 255))


def police(c):
    c.poly([(100, 30), (160, 55), (150, 130), (100, 170), (50, 130), (40, 55)], (230, 200, 80, 255))
    c.poly([(100, 48), (145, 66), (137, 124), (100, 152), (63, 124), (55, 66)], (40, 70, 140, 255))
    c.disc(100, 100, 16, (230, 200, 80, 255))


def dice(c):
    c.rect(45, 45, 155, 155, WHITE)
    for x, y in ((72, 72), (128, 72), (100, 100), (72, 128), (128, 128)):
        c.disc(x, y, 10, INK)


def flat_tyre(c):
    c.disc(100, 92, 58, INK, 30)
    c.disc(100, 92, 20, (170, 170, 175, 255))
    c.rect(40, 140, 160, 160, INK)


def truck(c):
    c.rect(25, 60, 120, 135, (230, 120, 50, 255))
    c.rect(120, 85, 170, 135, (60, 110, 170, 255))
    c.rect(132, 93, 160, 112, (200, 225, 245, 255))
    for x in (55, 145):
        c.disc(x, 142, 16, INK)
        c.disc(x, 142, 6, (170, 170, 175, 255))


def thief(c):
    c.poly([(40, 175), (60, 110), (140, 110), (160, 175)], INK)
    c.disc(100, 78, 36, (235, 200, 170, 255))
    c.rect(62, 64, 138, 84, INK)
    c.disc(86, 74, 5, WHITE)
    c.disc(114, 74, 5, WHITE)


def keys(c):
    gold = (230, 190, 70, 255)
    c.disc(65, 100, 30, gold, 14)
    c.rect(92, 94, 170, 106, gold)
    c.rect(140, 106, 150, 124, gold)
    c.rect(158, 106, 168, 120, gold)


def builder(c):
    c.disc(100, 115, 55, (245, 200, 40, 255))
    c.rect(30, 115, 170, 175, (110, 120, 150, 255))
    c.rect(25, 110, 175, 125, (215, 170, 30, 255))
    c.rect(94, 62, 106, 112, (215, 170, 30, 255))


def taxi(c):
    yellow = (245, 205, 40, 255)
    c.poly([(60, 70), (140, 70), (160, 100), (40, 100)], yellow)
    c.rect(25, 100, 175, 140, yellow)
    c.rect(68, 78, 132, 98, (200, 225, 245, 255))
    for i in range(6):
        c.rect(40 + i * 20, 116, 50 + i * 20, 124, INK)
    for x in (55, 145):
        c.disc(x, 142, 15, INK)


def market(c):
    for i in range(6):
        c.rect(30 + i * 24, 45, 54 + i * 24, 85, (210, 60, 60, 255) if i % 2 == 0 else WHITE)
    c.rect(40, 85, 48, 160, (130, 90, 50, 255))
    c.rect(152, 85, 160, 160, (130, 90, 50, 255))
    c.rect(35, 125, 165, 160, (170, 120, 70, 255))
    for x, col in ((70, (240, 140, 40, 255)), (100, (120, 190, 70, 255)), (130, (220, 60, 60, 255))):
        c.disc(x, 117, 11, col)


def tourists(c):
    c.rect(35, 70, 165, 150, INK)
    c.rect(60, 55, 100, 72, INK)
    c.disc(100, 110, 30, (120, 160, 210, 255))
    c.disc(100, 110, 14, (40, 60, 100, 255))
    c.disc(145, 85, 6, (240, 80, 80, 255))


def rain(c):
    cloud = (230, 234, 240, 255)
    for x, y, r in ((75, 80, 28), (110, 70, 34), (140, 88, 24)):
        c.disc(x, y, r, cloud)
    c.rect(50, 88, 160, 110, cloud)
    for x, y in ((65, 130), (100, 145), (135, 130), (82, 160), (118, 165)):
        c.poly([(x, y - 14), (x + 7, y), (x, y + 6), (x - 7, y)], (60, 120, 220, 255))


def tickets(c):
    pink = (240, 120, 160, 255)
    c.rect(30, 65, 170, 135, pink)
    c.disc(30, 100, 14, c.ground)
    c.disc(170, 100, 14, c.ground)
    for y in range(70, 132, 10):
        c.rect(124, y, 128, y + 5, WHITE)
    c.disc(78, 100, 16, WHITE)


PICTURES = {
    "event_money": ((200, 235, 190, 255), money),
    "event_wallet": ((240, 215, 170, 255), wallet),
    "event_police": ((170, 195, 240, 255), police),
    "event_dice": ((120, 170, 110, 255), dice),
    "event_flat_tyre": ((210, 200, 190, 255), flat_tyre),
    "event_truck": ((190, 220, 240, 255), truck),
    "event_thief": ((150, 140, 170, 255), thief),
    "event_keys": ((170, 140, 110, 255), keys),
    "event_builder": ((150, 190, 220, 255), builder),
    "event_taxi": ((120, 120, 130, 255), taxi),
    "event_market": ((250, 230, 180, 255), market),
    "event_tourists": ((250, 200, 140, 255), tourists),
    "event_rain": ((110, 130, 160, 255), rain),
    "event_tickets": ((250, 225, 120, 255), tickets),
}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (ground, draw) in PICTURES.items():
        canvas = Canvas(ground)
        draw(canvas)
        write_png(os.path.join(here, name + ".png"), canvas.px)
