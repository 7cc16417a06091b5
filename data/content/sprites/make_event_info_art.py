#!/usr/bin/env python3
"""Draws EventInfoWindowPanel.png beside this script: the live-ops rules window's panel, a dark blue page
with a light frame and four faint bands behind its sections, so the rules read as one sheet over the board.
Only the standard library is used: python3 make_event_info_art.py
"""
import os

from placeholder_png import write_png

W, H = 180, 300
PAGE = (31, 36, 56, 255)
FRAME = (90, 190, 240, 255)
BAND = (42, 50, 78, 255)


def main():
    px = [[PAGE] * W for _ in range(H)]
    for section in range(4):
        top = 52 + section * 56
        for y in range(top, top + 44):
            for x in range(12, W - 12):
                px[y][x] = BAND
    for y in range(H):
        for x in range(W):
            if x < 4 or y < 4 or x >= W - 4 or y >= H - 4:
                px[y][x] = FRAME
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "EventInfoWindowPanel.png"), px)


if __name__ == "__main__":
    main()
