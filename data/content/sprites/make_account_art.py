#!/usr/bin/env python3
"""Draws the settings screen's account icons beside this script: account_signed.png, a white tick on a green
disc (the player is signed in), and account_unsigned.png, a pale head and shoulders on a grey disc (not
signed in). Only the standard library is used: python3 make_account_art.py
"""
import os

from placeholder_png import disc, rounded, write_png

CLEAR = (0, 0, 0, 0)
GREEN = (70, 170, 90, 255)
GREY = (140, 140, 150, 255)
RIM = (40, 40, 48, 255)
WHITE = (250, 250, 245, 255)
PALE = (225, 225, 230, 255)
SIZE = 64


def badge(fill):
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    disc(px, 32, 32, 31, RIM)
    disc(px, 32, 32, 28, fill)
    return px


def signed():
    px = badge(GREEN)
    # The tick: a short stroke down to the right, then a long one up to the right.
    for i in range(12):
        rounded(px, 16 + i, 30 + i, 22 + i, 36 + i, 2, WHITE)
    for i in range(20):
        rounded(px, 27 + i, 40 - i, 33 + i, 46 - i, 2, WHITE)
    return px


def unsigned():
    px = badge(GREY)
    disc(px, 32, 24, 10, PALE)  # head
    rounded(px, 16, 38, 49, 54, 10, PALE)  # shoulders
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "account_signed.png"), signed())
    write_png(os.path.join(here, "account_unsigned.png"), unsigned())


if __name__ == "__main__":
    main()
