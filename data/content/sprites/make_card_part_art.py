#!/usr/bin/env python3
"""Draws the character cards' and shard panels' placeholder art beside this script:

- card_rank_star.png: a five-pointed star, the rank icons of a card and the stars of the rank rows;
- card_star_segment.png: a quarter disc, one lit segment of a star;
- card_ability_frame.png and card_ability_lock.png: an ability's round frame and its padlock;
- card_seeds_mark.png: the green up-arrow on a seed that says a level-up is affordable;
- card_merge_mark.png and card_merge_romb.png: the merge mark's plus and the rhomb that bursts from it;
- shard_tile_<rarity>.png: the rounded tile under a character shard, one per rarity colour.

Shapes are white where the views tint them. Only the standard library is used:
python3 make_card_part_art.py
"""
import math
import os

from placeholder_png import write_png

SIZE = 64
CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
RIM = (28, 24, 30, 255)
GREEN = (80, 200, 95, 255)
SEED = (230, 180, 60, 255)

RARITIES = [("common", (150, 150, 160)), ("rare", (60, 110, 230)), ("epic", (150, 60, 210)),
            ("legendary", (240, 170, 40)), ("boss", (200, 45, 45))]


def picture(shade):
    return [[shade(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]


def star(x, y):
    angle = math.atan2(y - 33, x - 32)
    r = math.hypot(x - 32, y - 33)
    # The star's edge swings between an inner and an outer radius five times around.
    k = math.cos(5 * (angle + math.pi / 2)) * 0.5 + 0.5
    edge = 12 + 17 * k ** 1.6
    if r <= edge - 2:
        return WHITE
    if r <= edge:
        return RIM
    return CLEAR


def segment(x, y):
    return WHITE if math.hypot(x - 4, y - 4) <= 56 and x >= 4 and y >= 4 else CLEAR


def frame(x, y):
    r = math.hypot(x - 32, y - 32)
    return WHITE if 25 <= r <= 30 else CLEAR


def lock(x, y):
    body = 16 <= x <= 48 and 30 <= y <= 54
    ring = math.hypot(x - 32, y - 30)
    shackle = y <= 30 and 9 <= ring <= 14
    if body and math.hypot(x - 32, y - 41) <= 4:
        return RIM
    return WHITE if body or shackle else CLEAR


def seeds_mark(x, y):
    seed = ((x - 32) / 18.0) ** 2 + ((y - 40) / 14.0) ** 2 <= 1
    arrow_head = y <= 30 and abs(x - 32) <= (30 - y) * 0.9 and y >= 8
    arrow_tail = abs(x - 32) <= 5 and 28 <= y <= 40
    if arrow_head or arrow_tail:
        return GREEN
    return SEED if seed else CLEAR


def merge_mark(x, y):
    disc = math.hypot(x - 32, y - 32)
    plus = (abs(x - 32) <= 5 and abs(y - 32) <= 18) or (abs(y - 32) <= 5 and abs(x - 32) <= 18)
    if plus and disc <= 28:
        return WHITE
    if disc <= 28:
        return GREEN
    return CLEAR


def romb(x, y):
    d = abs(x - 32) + abs(y - 32)
    return WHITE if 22 <= d <= 29 else CLEAR


def tile(colour):
    def shade(x, y):
        edge = max(abs(x - 32), abs(y - 32))
        corner = math.hypot(max(abs(x - 32) - 20, 0), max(abs(y - 32) - 20, 0))
        if edge <= 31 and corner <= 11:
            if edge <= 28 and corner <= 8:
                k = 1.2 if y < 32 else 1.0
                return tuple(min(255, int(c * k)) for c in colour) + (255,)
            return RIM
        return CLEAR
    return shade


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    parts = [("card_rank_star", star), ("card_star_segment", segment), ("card_ability_frame", frame),
             ("card_ability_lock", lock), ("card_seeds_mark", seeds_mark), ("card_merge_mark", merge_mark),
             ("card_merge_romb", romb)]
    parts += [("shard_tile_" + name, tile(colour)) for name, colour in RARITIES]
    for name, shade in parts:
        write_png(os.path.join(here, name + ".png"), picture(shade))
