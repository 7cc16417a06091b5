#!/usr/bin/env python3
"""Draws the board's wandering animals beside this script, seen from above with the head toward the top of
the picture (the animal's facing): AmbientDog.png, a brown dog with dark ears and a wagging tail;
AmbientCat.png, a grey cat with pointed ears and a long tail. 64 by 64, sized on the board by
content/board/ambient.json. Only the standard library is used: python3 make_ambient_animal_art.py
"""
import os

from placeholder_png import disc, rounded, shade, write_png

CLEAR = (0, 0, 0, 0)
DOG = (160, 110, 60, 255)
CAT = (150, 150, 160, 255)
INK = (30, 30, 36, 255)


def dog():
    px = [[CLEAR] * 64 for _ in range(64)]
    rounded(px, 29, 46, 35, 60, 3, shade(DOG, 30))  # tail
    rounded(px, 20, 20, 44, 52, 11, DOG)  # body
    disc(px, 32, 14, 10, DOG)  # head
    rounded(px, 18, 8, 24, 20, 3, shade(DOG))  # ears
    rounded(px, 40, 8, 46, 20, 3, shade(DOG))
    disc(px, 32, 5, 3, INK)  # nose
    return px


def cat():
    px = [[CLEAR] * 64 for _ in range(64)]
    rounded(px, 30, 44, 34, 63, 2, shade(CAT, 30))  # tail
    rounded(px, 23, 22, 41, 50, 9, CAT)  # body
    disc(px, 32, 15, 9, CAT)  # head
    for i in range(6):  # pointed ears
        for x in range(22 + i // 2, 28 - i // 2):
            px[4 + i][x] = shade(CAT)
        for x in range(36 + i // 2, 42 - i // 2):
            px[4 + i][x] = shade(CAT)
    disc(px, 28, 14, 1, INK)  # eyes
    disc(px, 36, 14, 1, INK)
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "AmbientDog.png"), dog())
    write_png(os.path.join(here, "AmbientCat.png"), cat())


if __name__ == "__main__":
    main()
