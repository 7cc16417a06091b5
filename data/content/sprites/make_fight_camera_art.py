#!/usr/bin/env python3
"""Draws the fight camera's placeholder art beside this script: fight_screen_dimming.png, a plain white square
that the fight scene tints dark and half clear and spreads over the fight camera's view while an ally is
dragged.

It is 100 x 100 pixels, so at the engine's 100 pixels a unit it is one unit square. Only the standard library
is used: python3 make_fight_camera_art.py
"""
import os

from placeholder_png import write_png

SIZE = 100
WHITE = (255, 255, 255, 255)

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "fight_screen_dimming.png"), [[WHITE] * SIZE for _ in range(SIZE)])
