#!/usr/bin/env python3
"""Draws the small pictures of the program pixel by pixel.

Writes, next to this script:
  library_mark.bmp       16 x 16, 24-bit mark shown beside the question library
  ludrava.ico            program icon: 32 x 32 in 2 colours, 32 x 32 and
                         16 x 16 in the standard 16 colours
  icons/16/ludrava.png   RGBA copies of the 16 and 32 pixel icon images
  icons/32/ludrava.png   for the Linux desktop install

Plain Python only (struct and zlib), so it runs on any machine with python3.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour VGA palette, in its usual index order.
PALETTE16 = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 maroon
    (0x00, 0x80, 0x00),  # 2 green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, GREY, SILVER, AQUA, WHITE = 0, 8, 7, 14, 15
TRANSPARENT = None

# ---------------------------------------------------------------- BMP


def write_bmp24(path, pixels):
    """pixels: list of rows, top row first, each a list of (r, g, b)."""
    height = len(pixels)
    width = len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):  # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        body += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


def library_mark():
    """A grey box with a black stroke leaning into its corner."""
    ground = (240, 240, 240)
    dark = (64, 64, 64)
    black = (0, 0, 0)
    olive = (176, 160, 32)
    red = (128, 0, 0)
    px = [[ground] * 16 for _ in range(16)]

    # Box over rows 5..14, shaded from light grey at the top left to mid
    # grey at the bottom right.
    top, foot = 5, 14
    for y in range(top, foot + 1):
        for x in range(16):
            t = ((x / 15.0) + (y - top) / float(foot - top)) / 2.0
            v = int(round(224 - t * (224 - 136)))
            px[y][x] = (v, v, v)
    for y in range(top + 1, foot):  # the upright line
        px[y][3] = dark
    for x in range(0, 15):  # the line across near the foot
        px[foot - 2][x] = dark
    for y in range(top, foot + 1):  # right side
        px[y][15] = black
    for x in range(16):  # lower edge
        px[foot][x] = black

    # Stroke from the upper middle down into the lower right corner, one
    # pixel a row; its upper end is the olive tip.
    for y in range(0, foot + 1):
        x = int(round(7 + 8.0 * y / foot))
        px[y][x] = olive if y < 2 else black

    for x, y in ((12, 1), (14, 1), (13, 3), (15, 3)):
        px[y][x] = red
    return px


# ---------------------------------------------------------------- icon


def slanted_window(size):
    """Returns rows of palette indices (None = transparent)."""
    s = size / 32.0
    left = int(round(2 * s))
    right = int(round(25 * s))
    span = float(right - left)
    top_l, top_r = 4 * s, 9 * s  # top edge falls towards the right
    bot_l, bot_r = 25 * s, 28 * s  # so does the bottom edge
    bar = max(2, int(round(5 * s)))  # title bar height, outline excluded
    shadow = max(1, int(round(3 * s)))

    def top(x):
        return int(round(top_l + (top_r - top_l) * (x - left) / span))

    def bottom(x):
        return int(round(bot_l + (bot_r - bot_l) * (x - left) / span))

    img = [[TRANSPARENT] * size for _ in range(size)]

    # Shadow: the window's shape moved down and right, drawn first.
    for x in range(left + shadow, min(size, right + shadow + 1)):
        sx = x - shadow
        for y in range(top(sx) + shadow, min(size, bottom(sx) + shadow + 1)):
            img[y][x] = GREY

    for x in range(left, right + 1):
        t, b = top(x), bottom(x)
        for y in range(t, b + 1):
            if x in (left, right) or y in (t, b):
                c = BLACK
            elif y <= t + bar:
                c = AQUA
            elif y == t + bar + 1:
                c = SILVER
            else:
                c = WHITE
            img[y][x] = c
    return img


def to_mono(img):
    """Black outline and title bar on white; the shadow becomes a dither."""
    out = []
    for y, row in enumerate(img):
        r = []
        for x, c in enumerate(row):
            if c is TRANSPARENT:
                r.append(TRANSPARENT)
            elif c == GREY:
                r.append(0 if (x + y) % 2 == 0 else TRANSPARENT)
            elif c in (WHITE, SILVER):
                r.append(1)
            else:
                r.append(0)
        out.append(r)
    return out


def dib_for_icon(img, bits, palette):
    size = len(img)
    xor_stride = ((size * bits + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(img):
        line = bytearray(xor_stride)
        mline = bytearray(and_stride)
        for x, c in enumerate(row):
            if c is TRANSPARENT:
                mline[x // 8] |= 0x80 >> (x % 8)
                c = 0
            if bits == 4:
                line[x // 2] |= c << (4 if x % 2 == 0 else 0)
            else:
                if c:
                    line[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += mline
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return info + pal + bytes(xor) + bytes(mask)


def write_ico(path, images):
    """images: list of (size, bits, colour count, dib bytes)."""
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = len(head) + 16 * len(images)
    entries = b""
    data = b""
    for size, bits, colours, dib in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256,
                               colours % 256, 0, 1, bits, len(dib),
                               offset + len(data))
        data += dib
    with open(path, "wb") as f:
        f.write(head + entries + data)


def write_png_rgba(path, img):
    size = len(img)
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter: none
        for c in row:
            if c is TRANSPARENT:
                raw += b"\0\0\0\0"
            else:
                raw += bytes(PALETTE16[c]) + b"\xff"

    def chunk(kind, payload):
        crc = zlib.crc32(kind + payload) & 0xFFFFFFFF
        return struct.pack(">I", len(payload)) + kind + payload + \
            struct.pack(">I", crc)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + \
        chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    write_bmp24(os.path.join(HERE, "library_mark.bmp"), library_mark())

    big = slanted_window(32)
    small = slanted_window(16)
    mono = to_mono(big)
    write_ico(os.path.join(HERE, "ludrava.ico"), [
        (32, 1, 2, dib_for_icon(mono, 1, [(0, 0, 0), (255, 255, 255)])),
        (32, 4, 16, dib_for_icon(big, 4, PALETTE16)),
        (16, 4, 16, dib_for_icon(small, 4, PALETTE16)),
    ])
    for size, img in ((16, small), (32, big)):
        d = os.path.join(HERE, "icons", str(size))
        os.makedirs(d, exist_ok=True)
        write_png_rgba(os.path.join(d, "ludrava.png"), img)
    return 0


if __name__ == "__main__":
    sys.exit(main())
