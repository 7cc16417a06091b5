#!/usr/bin/env python3
"""Draws PolicyWindowPanel.png beside this script: the policy window's page, a paper panel with a red rule
under the title and a thin frame, so the terms and the privacy policy read as a document over the board.
Only the standard library is used: python3 make_policy_window_art.py
"""
import os

from placeholder_png import write_png

W, H = 240, 375
PAPER = (250, 246, 235, 255)
FRAME = (120, 96, 70, 255)
RULE = (200, 62, 50, 255)


def main():
    px = [[PAPER] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if x < 4 or y < 4 or x >= W - 4 or y >= H - 4:
                px[y][x] = FRAME
    for y in range(52, 56):
        for x in range(20, W - 20):
            px[y][x] = RULE
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "PolicyWindowPanel.png"), px)


if __name__ == "__main__":
    main()
