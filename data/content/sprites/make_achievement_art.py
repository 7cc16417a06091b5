#!/usr/bin/env python3
"""Draws the achievement badges beside this script: <id>.png for every row of the Achievements table, and lists
them in ../achievements/achievement_images.json, the badge database the profile and details screens read.

Each badge is a round medal in the colour of its goal, with the goal's word in block letters and the tier's
number under it, so every achievement shows its own picture. Only the standard library is used:
python3 make_achievement_art.py
"""
import json
import os

from placeholder_png import GLYPHS, rounded, shade, text_centred, write_png

SIZE = 200
CLEAR = (0, 0, 0, 0)
WHITE = (250, 248, 240, 255)

# Goal kind: (medal colour, word).
GOALS = {
    "Win": ((190, 60, 50, 255), "FIGHT"),
    "UpgradeKiosk": ((70, 130, 200, 255), "KIOSK"),
    "UpgradeBusiness": ((130, 90, 170, 255), "TRADE"),
    "Collect": ((210, 170, 40, 255), "CASH"),
    "UpgradeDromak": ((60, 150, 110, 255), "HERO"),
    "PassTile": ((120, 140, 60, 255), "WALK"),
    "GetKiosk": ((86, 160, 96, 255), "OWN"),
    "ReachMap": ((60, 150, 150, 255), "MAP"),
    "RecieveDromak": ((40, 120, 90, 255), "GANG"),
    "UpgradeHome": ((170, 70, 90, 255), "HOME"),
    "BuyGoods": ((200, 140, 60, 255), "GOODS"),
    "SellGoods": ((190, 110, 50, 255), "SELL"),
    "QuestComplete": ((100, 100, 160, 255), "QUEST"),
}
FALLBACK = ((120, 120, 120, 255), "GOAL")


def draw(path, goal, tier):
    ground, word = GOALS.get(goal, FALLBACK)
    edge = shade(ground)
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    rounded(px, 0, 0, SIZE, SIZE, SIZE // 2, edge)
    rounded(px, 10, 10, SIZE - 10, SIZE - 10, SIZE // 2 - 10, ground)
    text_centred(px, GLYPHS, word, 58, 5 if len(word) <= 4 else 4, WHITE)
    rounded(px, 70, 112, SIZE - 70, 160, 12, WHITE)
    text_centred(px, GLYPHS, tier, 122, 4, edge)
    write_png(path, px)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = json.load(open(os.path.join(here, "..", "..", "config", "Achievements.json"), encoding="utf-8"))
    names = []
    for row in rows:
        image = row.get("Image", "")
        if not image or image in names:
            continue
        draw(os.path.join(here, image + ".png"), row.get("Goal", ""), image.split("_")[-1])
        names.append(image)
    with open(os.path.join(here, "..", "achievements", "achievement_images.json"), "w", encoding="utf-8") as out:
        json.dump({"badges": names}, out, indent=2)
        out.write("\n")
    print("\n".join(names))


if __name__ == "__main__":
    main()
