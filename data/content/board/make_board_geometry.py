#!/usr/bin/env python3
"""Writes MapConfig.json beside this script: the board geometry of every district in data/config/Maps.json.

A district of n tiles is a rectangular ring, one unit between tile centres, centred on the origin and
taller than wide for the portrait screen: the home tile in the bottom-left corner, then right along the
bottom row, up the right side, left along the top and down the left side. Run it again after a district's
ring in Maps.json changes length: python3 make_board_geometry.py
"""
import json
import os

TILE_SIZE = [0.92, 1.0, 0.92]


def ring_sides(n):
    # Columns w and rows h with 2 (w + h) - 4 = n, h - w as close to 2 as the count allows.
    half = (n + 4) // 2
    best = None
    for w in range(2, half - 1):
        h = half - w
        if 2 * (w + h) - 4 != n or h < w:
            continue
        score = abs(h - w - 2)
        if best is None or score < best[0]:
            best = (score, w, h)
    if best is None:
        raise SystemExit("no rectangular ring of %d tiles" % n)
    return best[1], best[2]


def ring(n):
    w, h = ring_sides(n)
    x0, y0 = -(w - 1) / 2, -(h - 1) / 2
    cells = [(x, 0) for x in range(w)]
    cells += [(w - 1, y) for y in range(1, h)]
    cells += [(x, h - 1) for x in range(w - 2, -1, -1)]
    cells += [(0, y) for y in range(h - 2, 0, -1)]
    return [{"Size": TILE_SIZE, "Position": [x0 + x, y0 + y]} for x, y in cells]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "config", "Maps.json")) as f:
        maps = json.load(f)
    views = []
    for row in maps:
        ids = [v for v in row["Values"].split(",") if v]
        views.append({"mapID": row["Id"], "transforms": ring(len(ids))})
    lines = ['{', '  "mapViewData": [']
    for i, view in enumerate(views):
        lines.append('    {"mapID": "%s", "transforms": [' % view["mapID"])
        for j, t in enumerate(view["transforms"]):
            sep = "," if j + 1 < len(view["transforms"]) else ""
            lines.append('      {"Size": [%s], "Position": [%s]}%s' % (
                ", ".join("%g" % v for v in t["Size"]), ", ".join("%g" % v for v in t["Position"]), sep))
        lines.append('    ]}' + ("," if i + 1 < len(views) else ""))
    lines += ['  ]', '}']
    with open(os.path.join(here, "MapConfig.json"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
