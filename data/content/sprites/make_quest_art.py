#!/usr/bin/env python3
"""Draws the quest window pictures beside this script: quest_<id>.png, one per picture the Quests rows name.

Each is a rounded card in the colour of the quest's goal: the goal's initial large on a white plate, and the
goal in block letters under it, so the quest window shows a clean picture for every kind of quest and no
player reads an id on it. Only the standard library is used: python3 make_quest_art.py
"""
import json
import os

from placeholder_png import GLYPHS, rounded, shade, text_centred, write_png

SIZE = 240
CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)
INK = (40, 34, 30, 255)

# Goal kind: (card colour, caption).
GOALS = {
    "GetKiosk": ((86, 160, 96, 255), "KIOSK"),
    "UpgradeKiosk": ((70, 130, 200, 255), "UPGRADE"),
    "UpgradeKioskTotal": ((70, 110, 180, 255), "LEVELS"),
    "BuyGoods": ((200, 140, 60, 255), "GOODS"),
    "SellGoods": ((190, 110, 50, 255), "SELL"),
    "Collect": ((210, 170, 40, 255), "CASH"),
    "BuyBusiness": ((130, 90, 170, 255), "BUSINESS"),
    "GetVovurido": ((170, 70, 90, 255), "HOME"),
    "Win": ((190, 60, 50, 255), "FIGHT"),
    "ReachMap": ((60, 150, 150, 255), "MAP"),
    "ThrowDouble": ((100, 100, 110, 255), "DOUBLE"),
    "PassTile": ((120, 140, 60, 255), "TILE"),
}
FALLBACK = ((120, 120, 120, 255), "QUEST")


def draw(path, goal):
    ground, caption = GOALS.get(goal, FALLBACK)
    edge = shade(ground)
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    rounded(px, 0, 0, SIZE, SIZE, 32, edge)
    rounded(px, 8, 8, SIZE - 8, SIZE - 8, 26, ground)
    rounded(px, 64, 28, SIZE - 64, 140, 18, WHITE)
    text_centred(px, GLYPHS, caption[0], 84 - 7 * 12 // 2, 12, edge)
    cell = 5 if len(caption) <= 6 else 4
    text_centred(px, GLYPHS, caption, 184 - 7 * cell // 2, cell, WHITE)
    write_png(path, px)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = json.load(open(os.path.join(here, "..", "..", "config", "Quests.json"), encoding="utf-8"))
    names = []
    for row in rows:
        image = row.get("Image", "")
        if not image:
            continue
        draw(os.path.join(here, image + ".png"), row.get("Goal", ""))
        names.append(image)
    print("\n".join(names))


if __name__ == "__main__":
    main()
