#!/usr/bin/env python3
"""Draws the districts' remote-content placeholders beside this script and writes the data assets that name
them, then lists them in ../catalog.json:

- banner packs per district and language, ../banner_packs/banner_pack_<d>_<ru|en>.json: the banner set of
  ../banners.json (the banner art carries no words, so both languages show the same signs), label
  banners<d>_<lang>;
- three fight locations a district, fight_location_<d>_<i>.png: a street backdrop in the district's colour
  with its number, ../fight_locations/fight_location_<d>_<i>.json, label L<d>_back_fight;
- a district's board set, traffic and decor, district<d>_<part>.png with ../district_parts/*.json, labels
  district<d>_<part>;
- the shared interface set ui_common.png (label ui_common), the loading spinner loading_spinner.png and
  the two sprite atlases' sheets atlas_ui_icons.png and atlas_env_clouds.png (label start).

Run python3 make_district_art.py, then scripts/content-bundles. Only the standard library is used.
"""
import json
import os
import re

from placeholder_png import GLYPHS, rounded, text, write_png

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
DISTRICTS = 3
CLEAR = (0, 0, 0, 0)
INK = (250, 248, 240, 255)
EDGE = (24, 26, 30, 255)
# One colour a district: the river-side blue, the market orange, the factory green.
DISTRICT_COLORS = [(60, 120, 200, 255), (214, 128, 48, 255), (70, 150, 90, 255)]
# part, size in KiB, the word drawn on it
PARTS = [("board", 600, "BOARD"), ("traffic", 400, "CARS"), ("decor", 300, "DECOR")]


def darker(color, k=0.6):
    return tuple(int(c * k) for c in color[:3]) + (255,)


def plate(width, height, color, label, cell):
    px = [[CLEAR] * width for _ in range(height)]
    rounded(px, 0, 0, width, height, 14, EDGE)
    rounded(px, 4, 4, width - 4, height - 4, 10, color)
    span = (len(label) * 6 - 1) * cell
    text(px, GLYPHS, label, (width - span) // 2, (height - 7 * cell) // 2, cell, INK)
    return px


def fight_location(color, district, index):
    width, height = 280, 480
    px = [[darker(color, 0.35)] * width for _ in range(height)]
    # Houses along the street: blocks of the district colour with lit windows.
    for house in range(5):
        x0 = house * 56
        top = 120 + (house * 37 + index * 23) % 90
        rounded(px, x0 + 2, top, x0 + 54, 360, 4, darker(color, 0.75 + 0.05 * (house % 3)))
        for wy in range(top + 12, 340, 28):
            for wx in range(x0 + 10, x0 + 46, 16):
                rounded(px, wx, wy, wx + 9, wy + 12, 1, (250, 220, 120, 255))
    rounded(px, 0, 360, width, height, 0, (60, 60, 66, 255))
    text(px, GLYPHS, "%d %d" % (district, index + 1), 20, 20, 8, INK)
    return px


def spinner():
    size = 96
    px = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
            r2 = dx * dx + dy * dy
            if 30 * 30 <= r2 <= 44 * 44:
                # A three-quarter ring: the open quarter shows which way it turns.
                px[y][x] = CLEAR if dx > 0 and dy < 0 else (250, 248, 240, 255)
    return px


def write_data(folder, name, content):
    os.makedirs(os.path.join(CONTENT, folder), exist_ok=True)
    with open(os.path.join(CONTENT, folder, name + ".json"), "w") as out:
        json.dump(content, out, indent=2, ensure_ascii=False)
        out.write("\n")


def entry(key, target, label, size):
    return ('    {"key": "%s", "kind": "data", "target": "%s", "labels": ["%s"], "size": %d, "bundles": ["%s"]},'
            % (key, target, label, size, target))


def main():
    with open(os.path.join(CONTENT, "banners.json")) as f:
        banners = json.load(f)
    entries = []
    for d in range(DISTRICTS):
        color = DISTRICT_COLORS[d]
        for lang in ("ru", "en"):
            key = "banner_pack_%d_%s" % (d, lang)
            write_data("banner_packs", key, banners)
            entries.append(entry(key, "banner_packs/%s.json" % key, "banners%d_%s" % (d, lang), 98304))
        for i in range(3):
            key = "fight_location_%d_%d" % (d, i)
            write_png(os.path.join(HERE, key + ".png"), fight_location(color, d, i))
            write_data("fight_locations", key, {"sprite": key})
            entries.append(entry(key, "fight_locations/%s.json" % key, "L%d_back_fight" % d, 262144))
        for part, kib, word in PARTS:
            key = "district%d_%s" % (d, part)
            write_png(os.path.join(HERE, key + ".png"), plate(200, 120, color, "%s %d" % (word, d), 4))
            write_data("district_parts", key, {"sprite": key})
            entries.append(entry(key, "district_parts/%s.json" % key, key, kib * 1024))
    write_png(os.path.join(HERE, "ui_common.png"), plate(200, 120, (90, 90, 110, 255), "HUD", 8))
    write_data("district_parts", "ui_common", {"sprite": "ui_common"})
    entries.append(entry("ui_common", "district_parts/ui_common.json", "ui_common", 524288))
    write_png(os.path.join(HERE, "loading_spinner.png"), spinner())
    write_png(os.path.join(HERE, "atlas_ui_icons.png"), plate(128, 128, (200, 170, 60, 255), "HUD", 6))
    write_png(os.path.join(HERE, "atlas_env_clouds.png"), plate(160, 128, (150, 190, 230, 255), "CLOUDS", 4))
    # The atlases are found by their content address; each lists the sprites it carries.
    for name, address in (("atlas_ui_icons", "Assets/Art/2D/Sprites/Atlas/Atlas_UI_Icons.spriteatlasv2"),
                          ("atlas_env_clouds", "Assets/Art/2D/Sprites/Clouds/Atlas_Env_Clouds.spriteatlasv2")):
        write_data("atlases", name, {"sprites": [name]})
        entries.append(entry(address, "atlases/%s.json" % name, "start", 65536))

    catalog_path = os.path.join(CONTENT, "catalog.json")
    with open(catalog_path) as f:
        catalog = f.read()
    keys = {re.search(r'"key": "([^"]+)"', line).group(1) for line in entries}
    lines = [line for line in catalog.split("\n")
             if not (line.strip().startswith('{"key"') and re.search(r'"key": "([^"]+)"', line).group(1) in keys)]
    end = lines.index("  ],")
    previous = lines[end - 1]
    if not previous.rstrip().endswith(","):
        lines[end - 1] = previous + ","
    entries[-1] = entries[-1].rstrip(",")
    lines[end:end] = entries
    with open(catalog_path, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
