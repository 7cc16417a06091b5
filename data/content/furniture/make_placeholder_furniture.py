#!/usr/bin/env python3
"""Draws the home's furniture pictures into ../sprites: Furniture_<Kind>_<level>.png for every furniture kind and
level, and lists them, one per level, in the kind's sprite set beside this script (rooms.json, beds.json, ...), the
sets the furniture image database loads for the home's room, its items and the furniture list's rows. The badge
over an item not bought yet shows its kind's first level: start_drawers.json pairs every furniture id of
../../config/HomeInterior.json with that picture.

Each picture is a plain shape of its kind (a room's wall and floor, a bed, a TV, a closet, a table, a fridge) in the
kind's colour on a transparent ground, with the kind's word above it and the level's number on a plate under it, so
every level of every kind shows its own picture. Only the standard library is used:
python3 make_placeholder_furniture.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "sprites"))

from placeholder_png import GLYPHS, rounded, shade, text_centred, write_png  # noqa: E402

SIZE = 200
LEVELS = 5
CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)
DARK = (40, 40, 48, 255)

# Kind: (sprite set file, colour, word).
KINDS = {
    "Room": ("rooms.json", (200, 160, 110, 255), "ROOM"),
    "Bed": ("beds.json", (70, 120, 200, 255), "BED"),
    "TV": ("tvs.json", (90, 90, 110, 255), "TV"),
    "Closet": ("closets.json", (150, 100, 60, 255), "CLOSET"),
    "Table": ("tables.json", (190, 130, 60, 255), "TABLE"),
    "Fridge": ("fridges.json", (80, 170, 180, 255), "FRIDGE"),
}


def box(px, x0, y0, x1, y1, color):
    rounded(px, x0, y0, x1, y1, 0, color)


def draw_room(px, c):
    box(px, 10, 30, 190, 130, c)
    box(px, 10, 130, 190, 170, shade(c))
    box(px, 70, 50, 130, 100, WHITE)
    box(px, 98, 50, 102, 100, shade(c))
    box(px, 70, 73, 130, 77, shade(c))


def draw_bed(px, c):
    box(px, 20, 60, 36, 160, shade(c))
    box(px, 36, 100, 180, 140, c)
    box(px, 40, 88, 80, 104, WHITE)
    box(px, 36, 140, 46, 160, shade(c))
    box(px, 170, 140, 180, 160, shade(c))


def draw_tv(px, c):
    rounded(px, 25, 40, 175, 135, 8, shade(c))
    box(px, 35, 50, 165, 125, (120, 180, 230, 255))
    box(px, 92, 135, 108, 150, shade(c))
    box(px, 65, 150, 135, 160, shade(c))


def draw_cabinet(px, c, body, radius, doors, handles):
    """A rounded body in the kind's shade with its doors in the kind's colour and white handles on them."""
    rounded(px, *body, radius, shade(c))
    for door in doors:
        box(px, *door, c)
    for handle in handles:
        box(px, *handle, WHITE)


def draw_closet(px, c):
    draw_cabinet(px, c, (45, 30, 155, 165), 6, [(51, 36, 98, 159), (102, 36, 149, 159)],
                 [(88, 90, 94, 106), (106, 90, 112, 106)])


def draw_table(px, c):
    box(px, 20, 80, 180, 96, shade(c))
    box(px, 30, 96, 42, 160, c)
    box(px, 158, 96, 170, 160, c)
    box(px, 70, 60, 100, 80, WHITE)


def draw_fridge(px, c):
    draw_cabinet(px, c, (55, 28, 145, 165), 10, [(61, 34, 139, 78), (61, 84, 139, 159)],
                 [(126, 44, 132, 68), (126, 94, 132, 130)])


SHAPES = {"Room": draw_room, "Bed": draw_bed, "TV": draw_tv, "Closet": draw_closet, "Table": draw_table,
          "Fridge": draw_fridge}


def draw(path, kind, level):
    _, colour, word = KINDS[kind]
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    rounded(px, 0, 0, SIZE, 26, 8, WHITE)
    text_centred(px, GLYPHS, word, 4, 3, DARK)
    SHAPES[kind](px, colour)
    rounded(px, 76, 166, 124, SIZE, 10, WHITE)
    text_centred(px, GLYPHS, str(level), 170, 3, DARK)
    write_png(path, px)


def main():
    sprites = os.path.join(HERE, "..", "sprites")
    for kind, (file_name, _, _) in KINDS.items():
        names = []
        for level in range(1, LEVELS + 1):
            name = "Furniture_{}_{}".format(kind, level)
            draw(os.path.join(sprites, name + ".png"), kind, level)
            names.append(name)
        with open(os.path.join(HERE, file_name), "w", encoding="utf-8") as out:
            out.write("{\n")
            out.write("  // The {} pictures, one sprite name per furniture level, drawn by make_placeholder_furniture.py.\n"
                      .format(kind))
            out.write('  "name": "FurnitureImages_{}",\n'.format(kind))
            out.write('  "FurnitureType": "{}",\n'.format(kind))
            out.write('  "_sprites": {}\n'.format(json.dumps(names)))
            out.write("}\n")
        print(file_name, " ".join(names))
    kinds = {1: "Bed", 2: "TV", 3: "Closet", 4: "Table", 5: "Fridge"}
    rows = json.load(open(os.path.join(HERE, "..", "..", "config", "HomeInterior.json"), encoding="utf-8"))
    ids = sorted({(row["Index"], row["Type"]) for row in rows})
    with open(os.path.join(HERE, "start_drawers.json"), "w", encoding="utf-8") as out:
        json.dump({"_furnitureId": [index for index, _ in ids],
                   "_startDrawerSprites": ["Furniture_{}_1".format(kinds[kind]) for _, kind in ids]}, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
