#!/usr/bin/env python3
"""Writes the placeholder skins of every character template beside this script and in the content folder.

For each skin id that the baked templates list (data/config/Dromaks.json and Enemies.json, "SkinIds"):
skins/<skin id>.json, the skin asset: the placeholder model tinted by the character's class (the hue) and rarity
(how strong and bright), and its portrait portrait_<skin id>.png under sprites/ (128 px: a plate in the tint
with a rim in the rarity's colour, a head and shoulders, the class's initial and the skin's number). It also
writes dromak_bundle_refs.json (skin id to catalogue key) and one catalogue entry per skin in catalog.json,
labelled with the skin id (run scripts/content-bundles afterwards). The dialogue speakers' portraits are sprite
assets too: speakers/<id>.json names the speaker's sprite (sprites/make_item_visual_art.py draws them), with a
catalogue entry speaker_icon_<id> in the "start" group. Only the standard library is used:
python3 make_skins.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(CONTENT))
sys.path.insert(0, os.path.join(CONTENT, "sprites"))

from placeholder_png import GLYPHS, rounded, write_png  # noqa: E402

EDGE = (24, 26, 30, 255)
INK = (250, 248, 240, 255)
MODEL = "DromakModel_Placeholder"
KEY_PREFIX = "dromak_skin_"
SPEAKER_PREFIX = "speaker_icon_"
# The dialogue speakers' ids and their sprites.
SPEAKERS = [("hero", "dromak_hero"), ("1", "dromak_1"), ("2", "dromak_2"), ("3", "dromak_3"), ("4", "dromak_4"),
            ("5", "dromak_5"), ("granny", "dromak_granny"), ("thimbler", "dromak_thimbler"), ("boss_0", "dromak_boss_0")]
# Class: hue of the tint, and the initial on the portrait (Rat, Fighter, Toughguy).
CLASSES = {0: ((0.32, 0.62, 0.30), "R"), 1: ((0.78, 0.26, 0.22), "F"), 2: ((0.26, 0.42, 0.80), "T")}
# Rarity: how much of the class colour shows against grey, and the rim colour (Common ... Boss).
RARITIES = {
    0: (0.45, (150, 150, 150, 255)),
    1: (0.7, (60, 130, 230, 255)),
    2: (0.85, (160, 70, 220, 255)),
    3: (1.0, (240, 160, 30, 255)),
    4: (1.0, (200, 40, 40, 255)),
}
HERO_TINTS = [(0.85, 0.20, 0.22), (0.20, 0.55, 0.85), (0.90, 0.70, 0.20)]


def load_rows(name):
    with open(os.path.join(ROOT, "data", "config", name + ".json"), encoding="utf-8") as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def skins():
    """(skin id, tint, rarity, class, label) of every skin of the baked templates, in table order."""
    out, seen = [], set()
    for table in ("Dromaks", "Enemies"):
        for row in load_rows(table):
            ids = row.get("SkinIds") or ""
            for number, skin in enumerate(ids.split(",")):
                if not skin or skin in seen:
                    continue
                seen.add(skin)
                rarity, klass = row.get("Rarity", 0), row.get("Class", 0)
                hue, initial = CLASSES.get(klass, CLASSES[0])
                if row["ID"] == -1:
                    tint, label = HERO_TINTS[number % len(HERO_TINTS)], "H" + str(number)
                else:
                    strength = RARITIES.get(rarity, RARITIES[0])[0]
                    tint = tuple(round(0.5 + (c - 0.5) * strength, 3) for c in hue)
                    if rarity == 4:
                        tint = tuple(round(c * 0.7, 3) for c in tint)
                    label = skin.split("_")[-1]
                out.append((skin, tint, rarity, initial, label))
    return out


def text(px, s, color, top, cell):
    width = (6 * len(s) - 1) * cell
    left = (len(px[0]) - width) // 2
    for i, ch in enumerate(s):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, on in enumerate(row):
                if on == "#":
                    for y in range(top + gy * cell, top + (gy + 1) * cell):
                        for x in range(left + (i * 6 + gx) * cell, left + (i * 6 + gx + 1) * cell):
                            px[y][x] = color


def disc(px, cx, cy, r, color):
    for y in range(max(0, cy - r), min(len(px), cy + r + 1)):
        for x in range(max(0, cx - r), min(len(px[0]), cx + r + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = color


def portrait(tint, rim, initial, label, size=128):
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    fill = tuple(int(c * 255) for c in tint) + (255,)
    dark = tuple(int(c * 255 * 0.55) for c in tint) + (255,)
    rounded(px, 0, 0, size, size, size // 7, EDGE)
    rounded(px, 3, 3, size - 3, size - 3, size // 8, rim)
    rounded(px, 9, 9, size - 9, size - 9, size // 10, fill)
    # Head and shoulders in the darker tint.
    rounded(px, size // 4, size * 62 // 100, size * 3 // 4, size - 9, size // 8, dark)
    disc(px, size // 2, size * 42 // 100, size // 6, dark)
    text(px, initial, INK, 14, 3)
    text(px, label, INK, size - 9 - 7 * 3 - 6, 3)
    return px


def write_catalog(entries, speakers):
    path = os.path.join(CONTENT, "catalog.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    kept = [l for l in lines if ('"key": "%s' % KEY_PREFIX) not in l and ('"key": "%s' % SPEAKER_PREFIX) not in l]
    for after, block in (('"key": "dromak_model_placeholder"', entries), ('"key": "dromak_visual_data_bundle"', speakers)):
        at = next(i for i, l in enumerate(kept) if after in l) + 1
        kept[at:at] = ["    " + json.dumps(e, ensure_ascii=False) + "," for e in block]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(kept))


def main():
    refs, entries = [], []
    for skin, tint, rarity, initial, label in skins():
        asset = {"VisualId": skin, "modelTemplate": MODEL, "tint": list(tint), "Icon": "portrait_" + skin,
                 "_flipPortraitX": False}
        with open(os.path.join(HERE, "skins", skin + ".json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(asset) + "\n")
        write_png(os.path.join(CONTENT, "sprites", "portrait_%s.png" % skin),
                  portrait(tint, RARITIES.get(rarity, RARITIES[0])[1], initial, label))
        key = KEY_PREFIX + skin
        refs.append({"SkinId": skin, "DromakBundleRef": key})
        entries.append({"key": key, "kind": "data", "target": "characters/skins/%s.json" % skin, "labels": [skin],
                        "size": 4096})
    with open(os.path.join(CONTENT, "dromak_bundle_refs.json"), "w", encoding="utf-8") as f:
        f.write("{\n  // Every skin id of the baked character templates and the catalogue key of its skin asset;\n"
                "  // written by characters/make_skins.py.\n  \"_dromakBundleRefsData\": [\n")
        f.write(",\n".join("    " + json.dumps(r) for r in refs) + "\n  ]\n}\n")
    speakers = []
    os.makedirs(os.path.join(HERE, "speakers"), exist_ok=True)
    for speaker, sprite in SPEAKERS:
        with open(os.path.join(HERE, "speakers", speaker + ".json"), "w", encoding="utf-8") as f:
            f.write(json.dumps({"sprite": sprite}) + "\n")
        speakers.append({"key": SPEAKER_PREFIX + speaker, "kind": "data", "target": "characters/speakers/%s.json" % speaker,
                         "labels": ["start"], "size": 1024})
    write_catalog(entries, speakers)


if __name__ == "__main__":
    main()
