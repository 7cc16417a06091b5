#!/usr/bin/env python3
"""Draws the scratch lottery's placeholder art beside this script.

lottery_ticket_{en,ru}_{0..3}_{front,back}.png: four ticket designs per language, each a coloured card with its
number and title; lottery_cover_{en,ru}.png: the silver scratch cover with its call to scratch (the scratch
mask has the cover's size, 240 by 360); lottery_brush.png: the round black brush that uncovers the cover;
lottery_ticket_shade.png: the plain card the wheel dims its side tickets with; lottery_table.png: the felt the
tickets lie on; lottery_lose_section.png and lottery_lose_icon.png: the sign and the mark of a losing ticket;
lottery_hint_turn.png, lottery_hint_pull.png, lottery_hint_scratch.png: the hints to turn the wheel, pull a
ticket up and scratch. Only the standard library is used: python3 make_lottery_art.py
"""
import math
import os

from placeholder_png import GLYPHS, rounded, text_centred, write_png

W, H = 240, 360
CLEAR = (0, 0, 0, 0)
INK = (40, 24, 16, 255)
WHITE = (255, 255, 255, 255)
DESIGNS = ((214, 64, 58, 255), (70, 140, 210, 255), (90, 170, 90, 255), (230, 170, 50, 255))
TITLES = {"en": "LOTTO", "ru": "ДРОМАК"}
COVER_TEXT = {"en": "SCRATCH", "ru": "ДАВАЙ!"}


def canvas(w, h, color=CLEAR):
    return [[color] * w for _ in range(h)]


def design(color, title, number, back):
    px = canvas(W, H)
    rounded(px, 0, 0, W, H, 18, color)
    rounded(px, 12, 12, W - 12, H - 12, 12, (250, 244, 230, 255) if not back else color)
    if back:
        for y in range(20, H - 20, 24):
            rounded(px, 20, y, W - 20, y + 10, 4, (255, 255, 255, 90))
        text_centred(px, GLYPHS, title, H // 2 - 14, 4, WHITE)
    else:
        text_centred(px, GLYPHS, title, 24, 4, INK)
        text_centred(px, GLYPHS, str(number + 1), H - 70, 6, color)
    return px


def cover(chars):
    px = canvas(W, H)
    rounded(px, 6, 6, W - 6, H - 6, 14, (186, 190, 198, 255))
    for y in range(6, H - 6):
        for x in range(6, W - 6):
            if px[y][x][3] and (x + y) % 14 < 2:
                px[y][x] = (206, 210, 218, 255)
    text_centred(px, GLYPHS, chars, H - 60, 4, (110, 112, 120, 255))
    return px


def brush():
    size = 40
    px = canvas(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if r <= c - 1:
                px[y][x] = (0, 0, 0, 255)
    return px


def plate(w, h, color, chars=None, ink=WHITE, cell=4):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, min(w, h) // 6, color)
    if chars:
        text_centred(px, GLYPHS, chars, (h - 7 * cell) // 2, cell, ink)
    return px


def arrow(w, h, horizontal_both):
    px = canvas(w, h)
    for y in range(h):
        for x in range(w):
            if horizontal_both:
                mid = abs(y + 0.5 - h / 2)
                head = min(x, w - 1 - x)
                if head < 30 and mid <= head * (h / 2) / 30:
                    px[y][x] = (255, 255, 255, 230)
                elif head >= 30 and mid < 8:
                    px[y][x] = (255, 255, 255, 230)
            else:
                mid = abs(x + 0.5 - w / 2)
                if y < 36 and mid <= y * (w / 2) / 36:
                    px[y][x] = (255, 255, 255, 230)
                elif y >= 36 and mid < 8:
                    px[y][x] = (255, 255, 255, 230)
    return px


def zigzag(w, h):
    px = canvas(w, h)
    for x in range(w):
        phase = (x % 40) / 40
        y_mid = int((abs(phase - 0.5) * 2) * (h - 16)) + 8
        for y in range(y_mid - 5, y_mid + 5):
            px[y][x] = (255, 255, 255, 230)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for language, title in TITLES.items():
        for i, color in enumerate(DESIGNS):
            write_png(os.path.join(here, f"lottery_ticket_{language}_{i}_front.png"), design(color, title, i, False))
            write_png(os.path.join(here, f"lottery_ticket_{language}_{i}_back.png"), design(color, title, i, True))
        write_png(os.path.join(here, f"lottery_cover_{language}.png"), cover(COVER_TEXT[language]))
    write_png(os.path.join(here, "lottery_brush.png"), brush())
    write_png(os.path.join(here, "lottery_ticket_shade.png"), plate(90, 135, WHITE))
    write_png(os.path.join(here, "lottery_table.png"), plate(100, 100, (34, 82, 52, 255)))
    write_png(os.path.join(here, "lottery_lose_section.png"), plate(220, 120, (120, 40, 40, 255), "NO LUCK"))
    write_png(os.path.join(here, "lottery_lose_icon.png"), plate(100, 100, (90, 90, 100, 255), "X", cell=8))
    write_png(os.path.join(here, "lottery_hint_turn.png"), arrow(200, 64, True))
    write_png(os.path.join(here, "lottery_hint_pull.png"), arrow(64, 110, False))
    write_png(os.path.join(here, "lottery_hint_scratch.png"), zigzag(160, 64))
