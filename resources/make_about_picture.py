#!/usr/bin/python3
"""Draws the About dialog's picture: an 83 x 80 picture of a resistor, in 12 colours.

A beige resistor lying across a pale blue card, banded yellow, violet, red and gold (4.7 kΩ,
the reading the program walks through first), with its two wire leads and a soft shadow.
Writes about.png beside this script, and about.bmp, the same picture as the bitmap
resource of tindaro.exe (a palette bitmap of its colours); only the standard library is
used.

    /usr/bin/python3 resources/make_about_picture.py
"""

import math
import pathlib
import struct
import zlib

WIDTH, HEIGHT = 83, 80

CARD = (232, 240, 248)
CARD_EDGE = (176, 192, 216)
SHADOW = (200, 210, 224)
LEAD = (150, 150, 150)
LEAD_LIGHT = (210, 210, 210)
BODY = (226, 194, 140)
BODY_LIGHT = (242, 220, 180)
BODY_DARK = (180, 146, 96)
BANDS = [(255, 255, 0), (192, 0, 192), (255, 0, 0), (212, 175, 55)]


def draw():
    pixels = [[CARD] * WIDTH for _ in range(HEIGHT)]

    for x in range(WIDTH):
        pixels[0][x] = pixels[HEIGHT - 1][x] = CARD_EDGE
    for y in range(HEIGHT):
        pixels[y][0] = pixels[y][WIDTH - 1] = CARD_EDGE

    centre_y = 40
    left, right = 20, 62          # the body's ends
    radius = 9                    # half the body's height

    def inside_body(x, y):
        # A capsule: a rectangle with round ends.
        if left <= x <= right:
            return abs(y - centre_y) <= radius
        end = left if x < left else right
        return math.hypot(x - end, y - centre_y) <= radius

    # Shadow first, one pixel down and right of lead and body.
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if inside_body(x - 2, y - 3) or (abs(y - 3 - centre_y) <= 1 and 3 <= x - 2 <= 79):
                pixels[y][x] = SHADOW

    # The two leads.
    for x in range(3, 80):
        pixels[centre_y - 1][x] = LEAD_LIGHT
        pixels[centre_y][x] = LEAD
        pixels[centre_y + 1][x] = LEAD

    # The body, lit from above.
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if inside_body(x, y):
                offset = y - centre_y
                colour = BODY_LIGHT if offset < -4 else BODY_DARK if offset > 5 else BODY
                pixels[y][x] = colour

    # The four bands: three close together, the tolerance apart.
    for band, start in zip(BANDS, (25, 33, 41, 54)):
        for y in range(HEIGHT):
            for x in range(start, start + 4):
                if inside_body(x, y):
                    pixels[y][x] = band
    return pixels


def png(pixels):
    raw = b"".join(b"\0" + bytes(v for rgb in row for v in rgb) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def bmp(pixels):
    """A palette bitmap of the picture's own colours, 4-bit when it has at most 16 (it has
    12), bottom-up, each row padded to four bytes: a fifth of the 24-bit one, the same
    pixels."""
    colours = sorted({colour for row in pixels for colour in row})
    bits = 4 if len(colours) <= 16 else 8
    index = {colour: i for i, colour in enumerate(colours)}
    rows = b""
    for row in reversed(pixels):
        indices = [index[colour] for colour in row]
        if bits == 4:
            indices += [0] * (len(indices) % 2)
            packed = bytes(indices[x] << 4 | indices[x + 1] for x in range(0, len(indices), 2))
        else:
            packed = bytes(indices)
        rows += packed + b"\0" * (-len(packed) % 4)
    palette = b"".join(bytes((blue, green, red, 0)) for red, green, blue in colours)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, bits, 0, len(rows), 2835, 2835,
                       len(colours), len(colours))
    offset = 14 + len(info) + len(palette)
    return (struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset) + info + palette
            + rows)


if __name__ == "__main__":
    picture = draw()
    for name, encode in (("about.png", png), ("about.bmp", bmp)):
        out = pathlib.Path(__file__).with_name(name)
        out.write_bytes(encode(picture))
        print(f"wrote {out}")
