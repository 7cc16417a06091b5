"""Writes an RGBA picture, given as rows of (r, g, b, a) tuples, as a PNG file, and draws the rounded plates and
block-letter texts the art scripts share."""
import struct
import zlib


def write_png(path, px):
    height, width = len(px), len(px[0])
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


def rounded(px, x0, y0, x1, y1, r, color):
    """Fills the rectangle x0..x1, y0..y1 (ends excluded) with corners rounded to radius r."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            dx = max(x0 + r - x, 0, x - (x1 - 1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - 1 - r))
            if dx * dx + dy * dy <= r * r:
                px[y][x] = color


def text(px, glyphs, chars, left, top, cell, color):
    """Writes chars in the 5 by 7 block glyphs given, one column of space between letters, cell pixels a block."""
    for i, ch in enumerate(chars):
        for gy, row in enumerate(glyphs[ch]):
            for gx, on in enumerate(row):
                if on != "#":
                    continue
                x0 = left + (i * 6 + gx) * cell
                for y in range(top + gy * cell, top + (gy + 1) * cell):
                    for x in range(x0, x0 + cell):
                        px[y][x] = color
