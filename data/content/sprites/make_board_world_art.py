#!/usr/bin/env python3
"""Draws the ground pictures of the board worlds beside this script: board_ground_<n>.png for every district
of ../board/MapConfig.json, in its order.

A ground covers its district's ring of tiles with a margin wide enough for the board camera's usual view: an
asphalt ring road under the tiles with kerbs and lane marks, a park inside the ring with paths, trees, a pond
and the district's number, and city blocks of rooftops and street trees outside it. Each district has its own
ground colour. The pictures are 25 pixels a world unit (the world template draws them at four times the
default scale), centred on the ring's centre. Only the standard library is used:
python3 make_board_world_art.py
"""
import json
import os
import re

from placeholder_png import GLYPHS, write_png

PPU = 25
# Ground beyond the ring's outer tile edges, in world units, on each side: enough for the board camera at its usual
# size to stand centred over a corner tile in a portrait window.
MARGIN_X = 7.0
MARGIN_Z = 9.5

ASPHALT = (58, 60, 66, 255)
KERB = (150, 150, 142, 255)
LANE = (220, 210, 150, 255)
PATH = (196, 182, 140, 255)
WATER = (70, 130, 180, 255)
TREE = (38, 92, 48, 255)
TREE_LIGHT = (70, 130, 70, 255)

# Ground colour, park lawn and roof colours per district.
DISTRICTS = [
    {"ground": (78, 112, 76, 255), "lawn": (96, 150, 86, 255),
     "roofs": [(150, 84, 70, 255), (120, 110, 100, 255), (170, 130, 90, 255)]},
    {"ground": (140, 124, 92, 255), "lawn": (120, 150, 90, 255),
     "roofs": [(110, 90, 120, 255), (160, 150, 130, 255), (130, 70, 60, 255)]},
    {"ground": (88, 98, 116, 255), "lawn": (90, 136, 110, 255),
     "roofs": [(70, 80, 110, 255), (140, 140, 150, 255), (110, 60, 80, 255)]},
]


def read_rings(path):
    text = re.sub(r"^\s*//.*$", "", open(path).read(), flags=re.M)
    rings = []
    for view in json.loads(text)["mapViewData"]:
        xs = [t["Position"][0] for t in view["transforms"]]
        zs = [t["Position"][1] for t in view["transforms"]]
        rings.append((min(xs), max(xs), min(zs), max(zs)))
    return rings


class Picture:
    def __init__(self, width_units, height_units, color):
        self.w = int(round(width_units * PPU))
        self.h = int(round(height_units * PPU))
        self.half_w = width_units / 2
        self.half_h = height_units / 2
        self.px = [[color] * self.w for _ in range(self.h)]

    def to_px(self, x, z):
        return (x + self.half_w) * PPU, (self.half_h - z) * PPU

    def rect(self, x0, z0, x1, z1, color):
        """Fills the world rectangle between the two corners."""
        ax, ay = self.to_px(min(x0, x1), max(z0, z1))
        bx, by = self.to_px(max(x0, x1), min(z0, z1))
        for y in range(max(0, int(round(ay))), min(self.h, int(round(by)))):
            row = self.px[y]
            for x in range(max(0, int(round(ax))), min(self.w, int(round(bx)))):
                row[x] = color

    def disc(self, cx, cz, r, color, squash=1.0):
        px, py = self.to_px(cx, cz)
        rp = r * PPU
        for y in range(max(0, int(py - rp)), min(self.h, int(py + rp) + 1)):
            for x in range(max(0, int(px - rp)), min(self.w, int(px + rp) + 1)):
                dx, dy = (x + 0.5 - px), (y + 0.5 - py) / squash
                if dx * dx + dy * dy <= rp * rp:
                    self.px[y][x] = color


def ground(ring, look, number):
    x0, x1, z0, z1 = ring
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    # Outer tile edges, then the ground round them.
    ex0, ex1, ez0, ez1 = x0 - 0.5 - cx, x1 + 0.5 - cx, z0 - 0.5 - cz, z1 + 0.5 - cz
    pic = Picture(ex1 - ex0 + 2 * MARGIN_X, ez1 - ez0 + 2 * MARGIN_Z, look["ground"])

    # City blocks outside the ring: rooftops on a grid of streets, kept off the ring road.
    block, street = 1.6, 0.5
    step = block + street
    cols = int((2 * pic.half_w - street) // step)
    rows = int((2 * pic.half_h - street) // step)
    left = -(cols * step - street) / 2
    bottom = -(rows * step - street) / 2
    for col in range(cols):
        for row in range(rows):
            bx0, bz0 = left + col * step, bottom + row * step
            bx1, bz1 = bx0 + block, bz0 + block
            if bx1 < ex0 - 0.7 or bx0 > ex1 + 0.7 or bz1 < ez0 - 0.7 or bz0 > ez1 + 0.7:
                roof = look["roofs"][(col * 3 + row * 5 + number) % len(look["roofs"])]
                shade = tuple(int(c * 0.7) for c in roof[:3]) + (255,)
                pic.rect(bx0, bz0, bx1, bz1, shade)
                pic.rect(bx0 + 0.1, bz0 + 0.1, bx1 - 0.1, bz1 - 0.16, roof)

    # Street trees along the ring's sides, in the margin the blocks leave.
    z = ez0 - 0.2
    while z <= ez1 + 0.2:
        for x in (ex0 - 1.4, ex1 + 1.4):
            pic.disc(x, z, 0.3, TREE)
            pic.disc(x - 0.07, z + 0.07, 0.15, TREE_LIGHT)
        z += 1.2

    # The ring road under the tiles, with kerbs and a dashed centre line.
    pic.rect(ex0 - 0.3, ez0 - 0.3, ex1 + 0.3, ez1 + 0.3, KERB)
    pic.rect(ex0 - 0.2, ez0 - 0.2, ex1 + 0.2, ez1 + 0.2, ASPHALT)
    pic.rect(ex0 + 1.2, ez0 + 1.2, ex1 - 1.2, ez1 - 1.2, KERB)
    for i in range(int((ex1 - ex0) * 2)):
        x = ex0 + 0.25 + i * 0.5
        for z in (ez0 + 0.5, ez1 - 0.5):
            pic.rect(x, z - 0.03, x + 0.22, z + 0.03, LANE)
    for i in range(int((ez1 - ez0) * 2)):
        z = ez0 + 0.25 + i * 0.5
        for x in (ex0 + 0.5, ex1 - 0.5):
            pic.rect(x - 0.03, z, x + 0.03, z + 0.22, LANE)

    # The park inside the ring: lawn, a cross of paths, a pond, trees and the district's number.
    px0, px1, pz0, pz1 = ex0 + 1.3, ex1 - 1.3, ez0 + 1.3, ez1 - 1.3
    pic.rect(px0, pz0, px1, pz1, look["lawn"])
    pic.rect(-0.15, pz0, 0.15, pz1, PATH)
    pic.rect(px0, -0.15, px1, 0.15, PATH)
    pic.disc(px0 + (px1 - px0) * 0.75, pz0 + (pz1 - pz0) * 0.25, 0.45, WATER, squash=0.7)
    for tx, tz in ((0.2, 0.15), (0.8, 0.85), (0.75, 0.6), (0.25, 0.4)):
        x, z = px0 + (px1 - px0) * tx, pz0 + (pz1 - pz0) * tz
        pic.disc(x, z, 0.28, TREE)
        pic.disc(x - 0.06, z + 0.06, 0.14, TREE_LIGHT)
    glyph = GLYPHS[str(number + 1)]
    cell = 0.16
    left, top = px0 + (px1 - px0) * 0.25 - 2.5 * cell, pz0 + (pz1 - pz0) * 0.75 + 3.5 * cell
    for gy, line in enumerate(glyph):
        for gxi, on in enumerate(line):
            if on == "#":
                x, z = left + gxi * cell, top - gy * cell
                pic.rect(x, z - cell, x + cell, z, (236, 236, 220, 255))
    return pic.px


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    rings = read_rings(os.path.join(here, "..", "board", "MapConfig.json"))
    for n, ring in enumerate(rings):
        write_png(os.path.join(here, "board_ground_%d.png" % n), ground(ring, DISTRICTS[n % len(DISTRICTS)], n))
