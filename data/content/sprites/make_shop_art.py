#!/usr/bin/env python3
"""Draws the shop's placeholder art beside this script:

- shop_<product>.png: one product picture per shop row's sprite name, a coloured plate by kind (roubles
  green, bucks blue, seeds olive, energy yellow, cases brown, tickets purple, offers red) with a short label;
- shop_card.png, shop_offer_card.png: the plates of a product card and an offer card;
- shop_timer.png: the clock shown beside a countdown;
- shop_popup.png: the plate of the not-enough popup and of the lootbox offer's countdown banner;
- shop_not_enough.png: the red mark beside the currency the player is short of.

Only the standard library is used:
python3 make_shop_art.py
"""
import json
import math
import os

from placeholder_png import GLYPHS, rounded, text, write_png

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
RIM = (30, 26, 34, 255)

KINDS = [
    ("rub_", (60, 170, 80, 255), "R"),
    ("bucks_", (50, 110, 200, 255), "$"),
    ("seeds_", (130, 150, 50, 255), "S"),
    ("energy_", (230, 190, 40, 255), "E"),
    ("ticket_", (140, 80, 180, 255), "T"),
    ("offer_", (200, 60, 60, 255), "!"),
    ("starterpack", (200, 60, 60, 255), "!"),
    ("premiumpack", (220, 170, 40, 255), "P"),
    ("weekly_case", (150, 95, 50, 255), "C"),
    ("daily_energy", (230, 190, 40, 255), "E"),
]
CASE = ((150, 95, 50, 255), "C")


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def plate(w, h, face, rim, radius=18):
    px = canvas(w, h)
    rounded(px, 0, 0, w, h, radius, rim)
    rounded(px, 5, 5, w - 5, h - 5, max(radius - 4, 2), face)
    return px


def label_of(product):
    """The whole amount in the product's name: every digit of it, never cut."""
    return "".join(ch for ch in product if ch.isdigit())


def product(name):
    product_id = name[len("shop_"):]
    face, mark = CASE
    for prefix, colour, sign in KINDS:
        if product_id.startswith(prefix):
            face, mark = colour, sign
            break
    px = plate(160, 160, face, RIM, 28)
    text(px, GLYPHS, mark, 62, 26, 6, WHITE)
    label = label_of(product_id)
    if label:
        # The largest glyph cell that keeps the whole label inside the plate's face.
        cell = next((c for c in (5, 4, 3, 2) if len(label) * 6 * c <= 144), 2)
        width = len(label) * 6 * cell
        text(px, GLYPHS, label, max(8, (160 - width) // 2), 100, cell, WHITE)
    return px


def timer():
    px = canvas(48, 48)
    for y in range(48):
        for x in range(48):
            d = math.hypot(x + 0.5 - 24, y + 0.5 - 24)
            if d <= 21:
                px[y][x] = RIM if d > 17 else WHITE
    rounded(px, 23, 10, 26, 26, 1, RIM)
    rounded(px, 23, 23, 35, 26, 1, RIM)
    return px


def not_enough():
    px = canvas(64, 64)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
            if d <= 30:
                px[y][x] = RIM if d > 26 else (205, 50, 50, 255)
    text(px, GLYPHS, "!", 26, 14, 6, WHITE)
    return px


def sprite_names(here):
    with open(os.path.join(here, "..", "..", "config", "Shop.json"), encoding="utf-8") as f:
        rows = json.load(f)
    return sorted({row["ProductSpriteName"] for row in rows if row.get("ProductSpriteName")})


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    art = {name + ".png": product(name) for name in sprite_names(here)}
    art["shop_card.png"] = plate(160, 190, (245, 240, 230, 255), (110, 100, 90, 255))
    art["shop_offer_card.png"] = plate(320, 140, (255, 236, 200, 255), (170, 90, 40, 255))
    art["shop_timer.png"] = timer()
    art["shop_popup.png"] = plate(240, 200, (34, 36, 54, 255), (200, 160, 60, 255), 24)
    art["shop_not_enough.png"] = not_enough()
    for name, px in art.items():
        write_png(os.path.join(here, name), px)
