#!/usr/bin/env python3
"""Draws the daily task pictures beside this script: daily_<goal>.png, one per goal kind the pass quest rows
name, and writes their database file ../daily_images.json.

Each is a round medal in the colour of the goal: a white ring, the goal's initial large in its middle, and
the goal in block letters on a ribbon under it, so the daily task window shows a picture for every kind of
task. Only the standard library is used: python3 make_daily_art.py
"""
import json
import os

from placeholder_png import GLYPHS, rounded, shade, text_centred, write_png

SIZE = 240
CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)

# Goal kind: (medal colour, caption).
GOALS = {
    "BuyBusiness": ((110, 80, 160, 255), "BUSINESS"),
    "BuyGoods": ((200, 140, 60, 255), "GOODS"),
    "BuyKiosk": ((86, 160, 96, 255), "KIOSK"),
    "Collect": ((210, 170, 40, 255), "CASH"),
    "GetKiosk": ((86, 160, 96, 255), "KIOSK"),
    "GetVovurido": ((200, 120, 40, 255), "STREET"),
    "MergeDromak": ((150, 80, 170, 255), "MERGE"),
    "PassTile": ((120, 140, 60, 255), "TILES"),
    "PlayMinigames": ((60, 150, 190, 255), "GAMES"),
    "QuestComplete": ((90, 110, 200, 255), "QUEST"),
    "ReachMap": ((60, 130, 120, 255), "MAP"),
    "SellGoods": ((190, 110, 50, 255), "SELL"),
    "Spend": ((200, 80, 120, 255), "SPEND"),
    "ThrowDouble": ((100, 100, 110, 255), "DOUBLE"),
    "UpgradeBusiness": ((130, 90, 170, 255), "BUSINESS"),
    "UpgradeDromak": ((170, 60, 140, 255), "GANG"),
    "UpgradeHome": ((170, 70, 90, 255), "HOME"),
    "UpgradeKiosk": ((70, 130, 200, 255), "UPGRADE"),
    "UpgradeKioskTotal": ((70, 130, 200, 255), "UPGRADE"),
    "Win": ((190, 60, 50, 255), "FIGHT"),
    "WinBoss": ((120, 30, 30, 255), "BOSS"),
}
FALLBACK = ((120, 120, 120, 255), "TASK")


def draw(path, goal):
    ground, caption = GOALS.get(goal, FALLBACK)
    edge = shade(ground)
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    # The medal: a ring of the goal's shade around a white ring around the goal's colour.
    rounded(px, 20, 0, SIZE - 20, SIZE - 40, (SIZE - 40) // 2, edge)
    rounded(px, 30, 10, SIZE - 30, SIZE - 50, (SIZE - 60) // 2, WHITE)
    rounded(px, 42, 22, SIZE - 42, SIZE - 62, (SIZE - 84) // 2, ground)
    text_centred(px, GLYPHS, caption[0], 100 - 7 * 12 // 2, 12, WHITE)
    # The ribbon with the caption.
    rounded(px, 8, SIZE - 64, SIZE - 8, SIZE - 8, 14, edge)
    cell = 5 if len(caption) <= 6 else 4
    text_centred(px, GLYPHS, caption, SIZE - 36 - 7 * cell // 2, cell, WHITE)
    write_png(path, px)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = json.load(open(os.path.join(here, "..", "..", "config", "DromakPassQuests.json"), encoding="utf-8"))
    names = []
    for goal in sorted({row.get("Goal", "") for row in rows if row.get("Goal")}):
        name = "daily_" + goal
        draw(os.path.join(here, name + ".png"), goal)
        names.append(name)
    database = {"databases": [{"name": "DailyImagesDB_Main", "sprites": names}]}
    with open(os.path.join(here, "..", "daily_images.json"), "w", encoding="utf-8") as out:
        out.write(
            "// The daily task pictures' database, a data asset named after its catalogue template (catalog.json):\n"
            "// one picture per goal kind of the pass quests, named daily_<goal kind> (drawn by\n"
            "// sprites/make_daily_art.py, which writes this file).\n")
        json.dump(database, out, indent=2)
        out.write("\n")
    print("\n".join(names))


if __name__ == "__main__":
    main()
