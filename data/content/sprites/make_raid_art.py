#!/usr/bin/env python3
"""Draws the raid's placeholder art beside this script.

The street tiles the raid lays end to end, light so that their location's tint shows through:
raid_tile_docks_a.png and raid_tile_docks_b.png (planks over dark water, bollards on the quay edge),
raid_tile_market_a.png and raid_tile_market_b.png (cobbles under striped stall awnings).
The raid screens' pictures: raid_panel.png (a dark plate with a light rim), raid_launch_header.png (a street
skyline at dusk under a red band), raid_difficulty_button.png (a round plate), raid_lock.png (a padlock),
raid_info.png ("?"), raid_enemy_info.png (a skull mark "!"), raid_perks.png (a star), raid_ad_perk.png and
raid_ad_heal.png (a play mark over a star or a cross).
The perk cards' type icons, a white mark on a round plate: raid_perk_crit_chance.png ("%" as a lit target),
raid_perk_crit_factor.png ("X2"), raid_perk_damage.png (a fist-like block "!"), raid_perk_max_hp.png (a cross),
raid_perk_cooldown.png (an hourglass), raid_perk_evade.png (a dodge arrow); and raid_perk_counter.png (the stack
count's round badge).
Only the standard library is used: python3 make_raid_art.py
"""
import os

from placeholder_png import GLYPHS, rounded, text, write_png

TILE_W, TILE_H = 256, 96
WATER = (70, 96, 120, 255)
PLANK = (214, 196, 164, 255)
PLANK_DARK = (170, 150, 118, 255)
BOLLARD = (60, 60, 66, 255)
COBBLE = (214, 208, 196, 255)
COBBLE_EDGE = (150, 144, 134, 255)
AWNING_A = (220, 90, 70, 255)
AWNING_B = (240, 236, 226, 255)


def docks_tile(shift):
    px = [[WATER] * TILE_W for _ in range(TILE_H)]
    # The quay: planks across the tile's length, their seams staggered by `shift`.
    for y in range(18, TILE_H):
        row = (y - 18) // 12
        for x in range(TILE_W):
            seam = (x + shift + row * 37) % 64 == 0 or (y - 18) % 12 == 0
            px[y][x] = PLANK_DARK if seam else PLANK
    for x0 in range(20 + shift % 40, TILE_W - 10, 80):
        for y in range(8, 22):
            for x in range(x0, x0 + 10):
                px[y][x] = BOLLARD
    return px


def market_tile(shift):
    px = [[COBBLE] * TILE_W for _ in range(TILE_H)]
    for y in range(TILE_H):
        for x in range(TILE_W):
            offset = 8 if (y // 12) % 2 else 0
            if y % 12 == 0 or (x + offset + shift) % 16 == 0:
                px[y][x] = COBBLE_EDGE
    # Two stalls' awnings along the far edge.
    for x0 in (24 + shift, 140 + shift):
        for y in range(0, 22):
            for x in range(x0, min(x0 + 90, TILE_W)):
                px[y][x] = AWNING_A if ((x - x0) // 10) % 2 == 0 else AWNING_B
    return px


def blank(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def panel():
    px = blank(128, 128)
    rounded(px, 0, 0, 128, 128, 18, (88, 92, 108, 255))
    rounded(px, 4, 4, 124, 124, 15, (40, 42, 54, 255))
    return px


def launch_header():
    w, h = 320, 100
    px = [[(int(60 + 80 * y / h), int(40 + 30 * y / h), int(70 + 20 * y / h), 255)] * w for y in range(h)]
    for x0, bw, bh in ((10, 40, 50), (56, 30, 70), (92, 50, 40), (150, 36, 62), (192, 60, 48), (258, 44, 66)):
        for y in range(h - bh, h):
            for x in range(x0, min(x0 + bw, w)):
                lit = (x - x0) % 10 in (3, 4) and (y - (h - bh)) % 12 in (4, 5, 6)
                px[y][x] = (240, 200, 90, 255) if lit else (24, 22, 34, 255)
    for y in range(0, 14):
        for x in range(w):
            px[y][x] = (170, 40, 36, 255)
    return px


def round_plate(size, rim, face):
    px = blank(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= c:
                px[y][x] = rim if d > c - 5 else face
    return px


def lock():
    px = blank(64, 64)
    for y in range(6, 34):
        for x in range(14, 50):
            d = ((x + 0.5 - 32) ** 2 + (y + 0.5 - 28) ** 2) ** 0.5
            if y < 30 and 11 <= d <= 16:
                px[y][x] = (210, 210, 220, 255)
    rounded(px, 12, 28, 52, 60, 6, (230, 180, 40, 255))
    for y in range(38, 50):
        for x in range(30, 34):
            px[y][x] = (60, 46, 10, 255)
    return px


def sign(size, face, mark, cell=6):
    px = round_plate(size, (240, 236, 226, 255), face)
    w = len(mark) * 6 - 1
    text(px, GLYPHS, mark, (size - w * cell) // 2, (size - 7 * cell) // 2, cell, (255, 255, 255, 255))
    return px


def star(px, cx, cy, r, color):
    import math
    pts = [(cx + (r if i % 2 == 0 else r * 0.45) * math.sin(i * math.pi / 5),
            cy - (r if i % 2 == 0 else r * 0.45) * math.cos(i * math.pi / 5)) for i in range(10)]
    for y in range(len(px)):
        for x in range(len(px[0])):
            inside = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                px[y][x] = color
    return px


def ad_badge(px, color):
    # A small play mark at the lower right: the reward comes for an ad.
    rounded(px, 70, 70, 118, 118, 10, (40, 40, 48, 255))
    for y in range(80, 108):
        for x in range(84, 108):
            if abs(y - 94) <= (108 - x) * 0.6:
                px[y][x] = color
    return px


def cross(px, color):
    for y in range(34, 94):
        for x in range(54, 74):
            px[y][x] = color
    for y in range(54, 74):
        for x in range(34, 94):
            px[y][x] = color
    return px


def target(px, color):
    c = 63.5
    for y in range(128):
        for x in range(128):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if 34 <= d <= 42 or d <= 12 or (abs(x - c) <= 3 and 18 <= d <= 52) or (abs(y - c) <= 3 and 18 <= d <= 52):
                px[y][x] = color
    return px


def hourglass(px, color):
    for y in range(30, 98):
        half = abs(y - 64) * 0.8 + 4
        for x in range(int(64 - half), int(64 + half)):
            px[y][x] = color
    for y in list(range(26, 32)) + list(range(96, 102)):
        for x in range(36, 92):
            px[y][x] = color
    return px


def dodge(px, color):
    # A bent arrow stepping aside.
    for y in range(40, 52):
        for x in range(30, 80):
            px[y][x] = color
    for y in range(40, 96):
        for x in range(70, 82):
            px[y][x] = color
    for y in range(78, 104):
        for x in range(54, 98):
            if abs(x - 76) <= (104 - y) * 0.85:
                px[y][x] = color
    return px


def perk_plate(face):
    return round_plate(128, (240, 236, 226, 255), face)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "raid_tile_docks_a.png"), docks_tile(0))
    write_png(os.path.join(here, "raid_tile_docks_b.png"), docks_tile(24))
    write_png(os.path.join(here, "raid_tile_market_a.png"), market_tile(0))
    write_png(os.path.join(here, "raid_tile_market_b.png"), market_tile(12))
    write_png(os.path.join(here, "raid_panel.png"), panel())
    write_png(os.path.join(here, "raid_launch_header.png"), launch_header())
    write_png(os.path.join(here, "raid_difficulty_button.png"), round_plate(120, (210, 190, 150, 255), (64, 60, 76, 255)))
    write_png(os.path.join(here, "raid_lock.png"), lock())
    write_png(os.path.join(here, "raid_info.png"), sign(80, (60, 110, 190, 255), "?"))
    write_png(os.path.join(here, "raid_enemy_info.png"), sign(128, (170, 40, 36, 255), "!", 8))
    write_png(os.path.join(here, "raid_perks.png"), star(round_plate(128, (240, 236, 226, 255), (90, 60, 150, 255)),
                                                        64, 64, 44, (250, 210, 70, 255)))
    write_png(os.path.join(here, "raid_ad_perk.png"),
              ad_badge(star(round_plate(128, (240, 236, 226, 255), (90, 60, 150, 255)), 56, 56, 38,
                            (250, 210, 70, 255)), (255, 255, 255, 255)))
    write_png(os.path.join(here, "raid_ad_heal.png"),
              ad_badge(cross(round_plate(128, (240, 236, 226, 255), (40, 130, 70, 255)), (255, 255, 255, 255)),
                       (255, 255, 255, 255)))
    white = (255, 255, 255, 255)
    write_png(os.path.join(here, "raid_perk_crit_chance.png"), target(perk_plate((170, 60, 50, 255)), white))
    write_png(os.path.join(here, "raid_perk_crit_factor.png"), sign(128, (200, 110, 40, 255), "X2", 8))
    write_png(os.path.join(here, "raid_perk_damage.png"), sign(128, (150, 40, 40, 255), "!", 9))
    write_png(os.path.join(here, "raid_perk_max_hp.png"), cross(perk_plate((40, 130, 70, 255)), white))
    write_png(os.path.join(here, "raid_perk_cooldown.png"), hourglass(perk_plate((50, 90, 160, 255)), white))
    write_png(os.path.join(here, "raid_perk_evade.png"), dodge(perk_plate((70, 140, 150, 255)), white))
    write_png(os.path.join(here, "raid_perk_counter.png"), round_plate(64, (240, 236, 226, 255), (40, 40, 48, 255)))


if __name__ == "__main__":
    main()
