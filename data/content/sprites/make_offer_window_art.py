#!/usr/bin/env python3
"""Draws the personal offers' window placeholder art beside this script:

- offer_window_panel.png: the window's panel, a dark violet plate with a gold rim.
- offer_window_sale.png: the sale badge, a red ribbon corner with a white stripe.
- offer_window_card.png: the character card, a white card with a figure outline; the window tints it by rarity.

Only the standard library is used:
python3 make_offer_window_art.py
"""
import os

from placeholder_png import rounded, write_png

CLEAR = (0, 0, 0, 0)
GOLD = (235, 190, 70, 255)
VIOLET = (52, 30, 70, 245)
WHITE = (255, 255, 255, 255)
GREY = (200, 200, 200, 255)
RED = (205, 45, 55, 255)


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def panel():
    px = canvas(184, 260)
    rounded(px, 0, 0, 184, 260, 28, GOLD)
    rounded(px, 6, 6, 178, 254, 24, VIOLET)
    return px


def sale():
    px = canvas(100, 70)
    rounded(px, 0, 0, 100, 70, 14, RED)
    rounded(px, 8, 30, 92, 38, 3, WHITE)
    return px


def card():
    px = canvas(104, 140)
    rounded(px, 0, 0, 104, 140, 14, WHITE)
    rounded(px, 6, 6, 98, 134, 10, GREY)
    # A head and shoulders, so the card reads as a character.
    rounded(px, 36, 26, 68, 58, 16, WHITE)
    rounded(px, 20, 64, 84, 118, 20, WHITE)
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "offer_window_panel.png"), panel())
    write_png(os.path.join(here, "offer_window_sale.png"), sale())
    write_png(os.path.join(here, "offer_window_card.png"), card())
