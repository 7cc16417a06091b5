#!/usr/bin/env python3
"""Draws the placeholder art of the item visual bundles beside this script.

Currencies: icon_<type>.png (100 px, the plate in the currency's colour with its label), icon_<type>_text.png
(40 px, the label on a light plate for lines of text) and icon_<type>_text_colored.png (40 px, coloured).
Rich text names a currency's inline icon by its item type, "<sprite name=RUB>" on light backgrounds and
"<sprite name=RUBLight>" on dark ones: <Type>.png is the coloured text plate, <Type>Light.png the light one.
Rarity badges: rarity_<rarity>.png (48 px, the rarity's initial on its colour). Lootboxes: lootbox_<id>.png
(100 px), lootbox_<id>_text.png (40 px) and lootbox_<id>_closed.png / _opened.png (160 px, a box with its lid
shut or lifted). Offers: offer_<key>.png and offer_<key>_text.png. Goods: Good_<icon id>.png, the good's
number on a brown plate. Events: event_<id>.png; characters: dromak_<id>.png; random characters: random_dromak_<rarity>.png with a
question mark on the rarity's colour. Plates are drawn as the board tiles are (make_board_tile_art.py):
a dark rim, a rounded plate and a blocky label. Only the standard library is used:
python3 make_item_visual_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, write_png

INK = (250, 248, 240, 255)
EDGE = (24, 26, 30, 255)
LIGHT = (236, 234, 226, 255)

# sprite suffix, label, colour, item type (the inline icon's name)
CURRENCIES = [
    ("rub", "R", (70, 170, 90, 255), "RUB"),
    ("usd", "$", (40, 140, 70, 255), "USD"),
    ("seeds", "S", (200, 160, 60, 255), "Seeds"),
    ("energy", "E", (250, 200, 40, 255), "Energy"),
    ("iap", "$$", (30, 110, 200, 255), "IAP"),
    ("exp", "XP", (90, 120, 230, 255), "Exp"),
    ("authority", "A", (160, 70, 60, 255), "Authority"),
    ("minigamehubtickets", "T", (230, 110, 40, 255), "MinigameHubTickets"),
    ("subscription", "SU", (200, 60, 150, 255), "Subscription"),
    ("bpexp", "BP", (120, 80, 200, 255), "BPexp"),
    ("commonshards", "C", (150, 150, 150, 255), "CommonShards"),
    ("rareshards", "R", (60, 130, 230, 255), "RareShards"),
    ("epicshards", "E", (160, 70, 220, 255), "EpicShards"),
    ("legendaryshards", "L", (240, 160, 30, 255), "LegendaryShards"),
    ("concretedromakshards", "D", (90, 180, 190, 255), "ConcreteDromakShards"),
    ("randomdromakshards", "?", (120, 120, 160, 255), "RandomDromakShards"),
    ("pvptickets", "PV", (210, 50, 60, 255), "PvpTickets"),
]

EVENTS = [
    ("no_money", "$", (220, 60, 60, 255)),
    ("no_energy", "E", (250, 180, 40, 255)),
    ("gift", "G", (60, 190, 110, 255)),
    ("warning", "!", (240, 150, 40, 255)),
    ("connection", "W", (80, 120, 200, 255)),
]

CHARACTERS = [
    ("hero", "H", (210, 40, 50, 255)),
    ("1", "1", (110, 150, 90, 255)),
    ("2", "2", (90, 120, 170, 255)),
    ("3", "3", (170, 110, 70, 255)),
    ("4", "4", (150, 90, 150, 255)),
    ("5", "5", (90, 150, 150, 255)),
    # The dialogue speakers who are no card: the granny, the thimbles host and district 0's boss.
    ("granny", "G", (225, 120, 170, 255)),
    ("thimbler", "T", (200, 150, 40, 255)),
    ("boss_0", "B", (150, 40, 40, 255)),
]

RARITIES = [
    ("common", (150, 150, 150, 255)),
    ("rare", (60, 130, 230, 255)),
    ("epic", (160, 70, 220, 255)),
    ("legendary", (240, 160, 30, 255)),
    ("boss", (200, 40, 40, 255)),
]

# lootbox icon id, label, colour
LOOTBOXES = [
    ("strongbox", "S", (120, 110, 100, 255)),
    ("case_common", "C", (150, 150, 150, 255)),
    ("case_big", "B", (60, 130, 230, 255)),
    ("case_special", "SP", (160, 70, 220, 255)),
    ("bundle_welcome", "W", (60, 190, 110, 255)),
]

OFFERS = [
    ("starterpack", "SP", (230, 110, 40, 255)),
    ("premiumpack", "P", (240, 160, 30, 255)),
]

GOODS_ICON_COUNT = 13
GOODS_COLOR = (150, 100, 60, 255)


def canvas(size):
    return [[(0, 0, 0, 0)] * size for _ in range(size)]


def label(px, text, color):
    size = len(px)
    cell = max(1, (size * 6 // 10) // (6 * len(text) - 1 if len(text) > 1 else 7))
    width = (6 * len(text) - 1) * cell
    left = (size - width) // 2
    top = (size - 7 * cell) // 2
    for i, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, on in enumerate(row):
                if on != "#":
                    continue
                for y in range(top + gy * cell, top + (gy + 1) * cell):
                    for x in range(left + (i * 6 + gx) * cell, left + (i * 6 + gx + 1) * cell):
                        px[y][x] = color


def darker(color):
    return tuple(int(c * 0.55) for c in color[:3]) + (255,)


def plate(size, text, color):
    px = canvas(size)
    rim = max(1, size // 50)
    rounded(px, rim, rim, size - rim, size - rim, size // 7, EDGE)
    inset = max(2, size // 16)
    rounded(px, inset, inset, size - inset, size - inset, size // 9, color)
    label(px, text, darker(color) if color[0] + color[1] + color[2] > 600 else INK)
    return px


def box(size, text, color, opened):
    """A chest: a body with the label and a lid, shut on the body or lifted above it."""
    px = canvas(size)
    rim = max(2, size // 40)
    body_top = size * 45 // 100
    rounded(px, size // 10, body_top, size - size // 10, size - size // 12, size // 14, EDGE)
    rounded(px, size // 10 + rim, body_top + rim, size - size // 10 - rim, size - size // 12 - rim, size // 16, color)
    lid_bottom = body_top + rim if not opened else body_top - size // 8
    lid_top = lid_bottom - size // 5
    rounded(px, size // 12, lid_top, size - size // 12, lid_bottom, size // 16, EDGE)
    rounded(px, size // 12 + rim, lid_top + rim, size - size // 12 - rim, lid_bottom - rim, size // 20, darker(color))
    sub = plate(size // 2, text, color)
    left, top = size // 4, body_top + (size - size // 12 - body_top - size // 2) // 2
    for y, row in enumerate(sub):
        for x, c in enumerate(row):
            if c[3] and 0 <= top + y < size:
                px[top + y][left + x] = c
    return px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text, color, item_type in CURRENCIES:
        write_png(os.path.join(here, "icon_%s.png" % name), plate(100, text, color))
        write_png(os.path.join(here, "icon_%s_text.png" % name), plate(40, text, LIGHT))
        write_png(os.path.join(here, "icon_%s_text_colored.png" % name), plate(40, text, color))
        write_png(os.path.join(here, "%s.png" % item_type), plate(40, text, color))
        write_png(os.path.join(here, "%sLight.png" % item_type), plate(40, text, LIGHT))
    for name, text, color in EVENTS:
        write_png(os.path.join(here, "event_%s.png" % name), plate(100, text, color))
    for name, text, color in CHARACTERS:
        write_png(os.path.join(here, "dromak_%s.png" % name), plate(100, text, color))
    for name, color in RARITIES:
        write_png(os.path.join(here, "random_dromak_%s.png" % name), plate(100, "?", color))
        write_png(os.path.join(here, "rarity_%s.png" % name), plate(48, name[0].upper(), color))
    for name, text, color in LOOTBOXES:
        write_png(os.path.join(here, "lootbox_%s.png" % name), plate(100, text, color))
        write_png(os.path.join(here, "lootbox_%s_text.png" % name), plate(40, text, LIGHT))
        write_png(os.path.join(here, "lootbox_%s_closed.png" % name), box(160, text, color, False))
        write_png(os.path.join(here, "lootbox_%s_opened.png" % name), box(160, text, color, True))
    for name, text, color in OFFERS:
        write_png(os.path.join(here, "offer_%s.png" % name), plate(100, text, color))
        write_png(os.path.join(here, "offer_%s_text.png" % name), plate(40, text, LIGHT))
    for index in range(GOODS_ICON_COUNT):
        write_png(os.path.join(here, "Good_%d.png" % index), plate(100, str(index), GOODS_COLOR))
