#!/usr/bin/python3
"""Draws the window icon: a 16-colour picture of a circuit card, at every size it is shown.

A green card with copper tracks, a black chip, a resistor banded yellow, violet, red and
gold (the reading the program shows first) and gold contact fingers on its edge, drawn on a
32 x 32 grid and taken to each size pixel by pixel, so that the picture stays crisp. Writes
beside this script, with the standard library only:
- tindaro.ico: 16, 20, 24, 32, 40 and 48 px (100 % to 150 % of the small and large icon),
  64 px and 256 px, each PNG-compressed;
- icons/<size>/tindaro.png: the sizes of the Linux icon theme, as 4-bit palette PNGs;
- tindaro.png (32 px) and tindaro_icon.xpm (32 px, compiled into the Linux program).

    /usr/bin/python3 resources/make_icon.py
"""

import pathlib
import struct
import zlib

SIZE = 32
ICO_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)

PALETTE = [
    (0, 0, 0),        # 0 transparent
    (0, 0, 0),        # 1 outline
    (0, 88, 32),      # 2 card edge
    (0, 136, 56),     # 3 card
    (40, 176, 88),    # 4 card highlight
    (184, 120, 32),   # 5 copper
    (255, 208, 64),   # 6 gold
    (128, 128, 128),  # 7 pin grey
    (216, 216, 216),  # 8 silver
    (40, 40, 48),     # 9 chip
    (232, 200, 136),  # 10 resistor body
    (255, 255, 0),    # 11 yellow
    (192, 0, 192),    # 12 violet
    (255, 0, 0),      # 13 red
    (255, 255, 255),  # 14 white (spare)
    (96, 48, 16),     # 15 hole
]

TRANSPARENT, OUTLINE, EDGE, CARD, LIGHT, COPPER, GOLD, GREY, SILVER, CHIP, BODY, YELLOW, \
    VIOLET, RED, WHITE, HOLE = range(16)


def draw():
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour

    def dot(x, y, colour):
        pixels[y][x] = colour

    # The card, its dark edge and a lighter top edge.
    fill(1, 3, 30, 27, EDGE)
    fill(2, 4, 29, 26, CARD)
    fill(2, 4, 29, 4, LIGHT)
    for x, y in ((1, 3), (30, 3), (1, 27), (30, 27)):
        dot(x, y, TRANSPARENT)

    # Gold contact fingers along the bottom edge.
    for x in range(6, 26, 3):
        fill(x, 26, x + 1, 30, GOLD)
        dot(x, 30, COPPER)
        dot(x + 1, 30, COPPER)

    # Mounting holes in the top corners.
    for cx in (4, 27):
        fill(cx - 1, 6, cx + 1, 8, COPPER)
        dot(cx, 7, HOLE)

    # Copper tracks: from the chip's pins to the fingers and across to the resistor.
    fill(5, 19, 5, 25, COPPER)
    fill(8, 19, 8, 25, COPPER)
    fill(11, 19, 11, 25, COPPER)
    fill(14, 19, 14, 22, COPPER)
    fill(14, 22, 19, 22, COPPER)
    fill(19, 22, 19, 25, COPPER)
    fill(5, 10, 5, 8, COPPER)
    fill(5, 8, 14, 8, COPPER)
    fill(14, 8, 14, 10, COPPER)
    fill(17, 15, 20, 15, COPPER)
    fill(28, 15, 28, 25, COPPER)
    fill(25, 25, 28, 25, COPPER)

    # The chip: a dark body with pins above and below and its notch.
    for x in (5, 8, 11, 14):
        fill(x, 10, x, 11, SILVER)
        fill(x, 17, x, 18, SILVER)
    fill(3, 12, 16, 16, CHIP)
    fill(3, 12, 16, 12, GREY)
    dot(3, 14, CARD)

    # The resistor: leads, a pale body and its four bands.
    fill(18, 15, 19, 15, GREY)
    fill(27, 15, 28, 15, GREY)
    fill(20, 13, 26, 17, BODY)
    for x, y in ((20, 13), (26, 13), (20, 17), (26, 17)):
        dot(x, y, CARD)
    fill(21, 13, 21, 17, YELLOW)
    fill(22, 13, 22, 17, VIOLET)
    fill(24, 13, 24, 17, RED)
    fill(25, 13, 25, 17, GOLD)
    fill(21, 13, 25, 13, BODY)
    fill(21, 17, 25, 17, BODY)
    fill(21, 14, 21, 16, YELLOW)

    # Solder pads where the tracks meet the fingers' side.
    for x in (5, 8, 11, 19, 28):
        dot(x, 24, SILVER)
    return pixels


def scaled(pixels, size):
    """The 32-grid drawing at size x size: each pixel takes the grid cell under its centre."""
    return [[pixels[(2 * y + 1) * SIZE // (2 * size)][(2 * x + 1) * SIZE // (2 * size)]
             for x in range(size)] for y in range(size)]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels):
    size = len(pixels)
    rows = bytearray()
    for row in pixels:
        rows.append(0)  # no filter
        padded = row + [TRANSPARENT] * (size % 2)
        for x in range(0, len(padded), 2):
            rows.append(padded[x] << 4 | padded[x + 1])
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes([0] + [255] * (len(PALETTE) - 1))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


XPM_CHARS = " .XoO+@#$%&*=-;:"


def xpm(pixels):
    lines = ["/* XPM */", "/* Drawn by make_icon.py; do not edit. */",
             "static const char* const tindaro_icon_xpm[] = {",
             f'"{SIZE} {SIZE} {len(PALETTE)} 1",']
    for index, (red, green, blue) in enumerate(PALETTE):
        colour = "None" if index == TRANSPARENT else f"#{red:02X}{green:02X}{blue:02X}"
        lines.append(f'"{XPM_CHARS[index]} c {colour}",')
    for row in pixels:
        lines.append('"' + "".join(XPM_CHARS[index] for index in row) + '",')
    lines.append("};")
    return "\n".join(lines) + "\n"


def ico(picture):
    images = []
    for size in ICO_SIZES:
        pixels = scaled(picture, size)
        # PNG-compressed at every size, as Windows reads them since Vista: a tenth of the
        # bitmaps at 64 px.
        images.append((size, png(pixels)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in images:
        # A width or height of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, len(PALETTE), 0, 1, 4,
                               len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(image for _, image in images)


if __name__ == "__main__":
    here = pathlib.Path(__file__).parent
    picture = draw()
    (here / "tindaro.png").write_bytes(png(picture))
    (here / "tindaro_icon.xpm").write_text(xpm(picture))
    (here / "tindaro.ico").write_bytes(ico(picture))
    for size in THEME_SIZES:
        folder = here / "icons" / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "tindaro.png").write_bytes(png(scaled(picture, size)))
