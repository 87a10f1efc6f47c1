#!/usr/bin/env python3
"""Sample number fonts and currency icons for the packaged tree.

Writes the bitmap fonts "bmfonticon_b43.fnt" (dark) and "bmfonticon_w43.fnt" (white) with their
pictures under code_fix/font/, and the interface icons gold, ruby, experience, cash and inventory
under code_fix/ui/ui_icon/. Glyphs are 5 x 7 pixel patterns drawn 5 times larger (the infinity sign
of the basic staff's count, 9 wide, 4 times); the icon letters
G, E, X, P, V, N, T and the product window's (L, #, A, C, B, Y, Z, U, p, q, r, s, t, u, w, z) are
drawn smaller, inside coloured discs, so that they read as badges and not as boxes; a costume's
rates (t, u, w, z) show a star, a coin and a sprout, not their letters. Experience (X) is a star, in the font and as its icon: a white X on a disc reads as a
close button; ruby (E) is a gem and cash (P) the won sign. The won sign itself is a glyph of the font. Run from the repository root:
    python3 content/tools/make_icon_font.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.join("content", "res", "download", "files", "gm", "code_fix")

GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ",": ["00000", "00000", "00000", "00000", "00110", "00100", "01000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "*": ["00000", "10001", "01010", "00100", "01010", "10001", "00000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "%": ["11001", "11010", "00010", "00100", "01000", "01011", "10011"],
    # The basic staff's count in the staff lists: an infinity sign, as the basic staff never runs out.
    "~": ["011000110", "100101001", "100010001", "100101001", "011000110"],
    " ": ["00000"] * 7,
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "S": ["01110", "10001", "10000", "01110", "00001", "10001", "01110"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "N": ["10001", "11001", "10101", "10101", "10011", "10001", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "#": ["01010", "01010", "11111", "01010", "11111", "01010", "01010"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "q": ["00000", "00000", "01111", "10001", "01111", "00001", "00001"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "s": ["00000", "00000", "01111", "10000", "01110", "00001", "11110"],
    "t": ["01000", "01000", "11110", "01000", "01000", "01001", "00110"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "w": ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
    "z": ["00000", "00000", "11111", "00010", "00100", "01000", "11111"],
    # The won sign of the real-money prices ("₩3,300").
    "\u20a9": ["10001", "10001", "11111", "10101", "11111", "01010", "01010"],
}
# The icon letters sit on discs of their currency's colour.
# V ingredients, N the kind-9 rewards, T cooking time.
DISCS = {
    "G": (240, 190, 40),
    "E": (220, 40, 90),
    "X": (60, 160, 230),
    "P": (90, 180, 90),
    "V": (120, 170, 50),
    "N": (160, 90, 200),
    "T": (230, 120, 40),
    # The product window's letters: L unlock level, # footprint, A C B the part-timer, cook-station
    # and keep limits, Y purity, Z popularity, U help bonus, p q r s the four food types, t u w a
    # costume's part-timer experience, part-timer gold and harvest experience rates.
    "L": (70, 110, 200),
    "#": (130, 130, 140),
    "A": (200, 80, 160),
    "C": (200, 60, 40),
    "B": (40, 150, 150),
    "Y": (80, 200, 200),
    "Z": (250, 130, 170),
    "U": (150, 110, 70),
    "p": (180, 100, 40),
    "q": (210, 190, 30),
    "r": (40, 90, 180),
    "s": (240, 150, 200),
    "t": (100, 60, 160),
    "u": (190, 150, 20),
    "w": (60, 140, 60),
    # z the part-timer experience rate of a type-1 costume.
    "z": (120, 90, 220),
}

# What the disc letters show when it is not the letter itself: a star for experience, a gem for
# ruby, the won sign for cash; a costume's rates the star of experience (t, z), a coin of gold (u)
# and a sprout of the harvest (w).
STAR = [
    "000010000",
    "000010000",
    "000111000",
    "111111111",
    "011111110",
    "001111100",
    "011111110",
    "011000110",
    "110000011",
]
BADGES = {
    "t": STAR,
    "z": STAR,
    "u": [
        "001111100",
        "010000010",
        "100111001",
        "101000001",
        "101001101",
        "101000101",
        "100111001",
        "010000010",
        "001111100",
    ],
    "w": [
        "000000000",
        "110000011",
        "111000111",
        "011101110",
        "001111100",
        "000010000",
        "000010000",
        "000010000",
        "001111100",
    ],
    "X": STAR,
    "E": [
        "001111100",
        "011111110",
        "111111111",
        "011111110",
        "001111100",
        "000111000",
        "000010000",
    ],
    "P": [
        "1000001",
        "1000001",
        "1111111",
        "1001001",
        "1111111",
        "0101010",
        "0100010",
    ],
}

SCALE = 5
# Disc letters: the 5 x 7 pattern 4 times larger, a badge 3 times larger, inside a disc of radius 18
# about the cell's middle.
DISC_SCALE, BADGE_SCALE = 4, 3
DISC_CX, DISC_CY, DISC_R = 18, 4 + 35 / 2, 18
CELL_W, CELL_H = 36, 43
LINE, BASE = 43, 38
# Pen advance of the plain glyphs (two pixels past their ink, so figures stand apart) and of the
# blank: at scale 1.5 the cook popup's "T 23H 59M" ends before the figure 328 points to its right.
ADVANCE, BLANK_ADVANCE = 27, 10


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def disc(cx, cy, r, x, y):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rimmed(colour, cx, cy, r, x, y):
    """A disc's pixel: its colour, darker on a 2-pixel rim so the disc shows on any ground."""
    if disc(cx, cy, r - 2, x, y):
        return colour + (255,)
    return tuple(c * 3 // 5 for c in colour) + (255,)


def stamp(pixels, pattern, scale, cx, cy, ox, colour):
    """Draws the pattern's set cells scale times larger, centred on (cx, cy) of a cell at ox. Two set
    cells that touch only at a corner are joined by filling the facing halves of the two empty cells
    beside them, so a curve or a slant reads as one stroke, not as a chain of dots."""
    left = math.floor(cx - len(pattern[0]) * scale / 2)
    top = math.floor(cy - len(pattern) * scale / 2)
    rows, cols = len(pattern), len(pattern[0])

    def on(gx, gy):
        return 0 <= gx < cols and 0 <= gy < rows and pattern[gy][gx] == "1"

    def fill(gx, gy, inside):
        for y in range(scale):
            for x in range(scale):
                if inside(x, y):
                    pixels[top + gy * scale + y][ox + left + gx * scale + x] = colour + (255,)

    last = scale - 1
    for gy in range(rows):
        for gx in range(cols):
            if on(gx, gy):
                fill(gx, gy, lambda x, y: True)
                continue
            # The halves towards a set left or right neighbour and a set neighbour above or below
            # that are not joined through the corner cell between them.
            if on(gx - 1, gy) and on(gx, gy + 1) and not on(gx - 1, gy + 1):
                fill(gx, gy, lambda x, y: x <= y)
            if on(gx + 1, gy) and on(gx, gy + 1) and not on(gx + 1, gy + 1):
                fill(gx, gy, lambda x, y: x + y >= last)
            if on(gx - 1, gy) and on(gx, gy - 1) and not on(gx - 1, gy - 1):
                fill(gx, gy, lambda x, y: x + y <= last)
            if on(gx + 1, gy) and on(gx, gy - 1) and not on(gx + 1, gy - 1):
                fill(gx, gy, lambda x, y: x >= y)


def badge(letter):
    """The pattern and scale a disc shows for a letter."""
    if letter in BADGES:
        return BADGES[letter], BADGE_SCALE
    return GLYPHS[letter], DISC_SCALE


def font(name, ink):
    chars = list(GLYPHS)
    width, height = CELL_W * len(chars), CELL_H
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    lines = []
    for i, ch in enumerate(chars):
        ox = i * CELL_W
        if ch in DISCS:
            for y in range(CELL_H):
                for x in range(CELL_W):
                    if disc(DISC_CX, DISC_CY, DISC_R, x + 0.5, y + 0.5):
                        pixels[y][ox + x] = rimmed(DISCS[ch], DISC_CX, DISC_CY, DISC_R, x + 0.5, y + 0.5)
            pattern, scale = badge(ch)
            stamp(pixels, pattern, scale, DISC_CX, DISC_CY, ox, (255, 255, 255))
        else:
            # A glyph wider than the letters' five cells is drawn smaller, to fit its cell.
            scale = min(SCALE, CELL_W // len(GLYPHS[ch][0]))
            stamp(pixels, GLYPHS[ch], scale, CELL_W / 2, 4 + 7 * SCALE / 2, ox, ink)
        wide = len(GLYPHS[ch][0]) > 5
        advance = CELL_W if ch in DISCS or wide else BLANK_ADVANCE if ch == " " else ADVANCE
        xoff = 0 if ch in DISCS else -((CELL_W - advance) // 2)
        lines.append(
            f"char id={ord(ch)} x={ox} y=0 width={CELL_W} height={CELL_H} xoffset={xoff} yoffset=0 "
            f"xadvance={advance} page=0"
        )
    picture = name + ".png"
    png(os.path.join(ROOT, "font", picture), width, height, pixels)
    text = [
        f'info face="{name}" size=43 bold=0 italic=0',
        f"common lineHeight={LINE} base={BASE} scaleW={width} scaleH={height} pages=1",
        f'page id=0 file="{picture}"',
        f"chars count={len(chars)}",
    ] + lines
    with open(os.path.join(ROOT, "font", name + ".fnt"), "w") as f:
        f.write("\n".join(text) + "\n")


def icon(name, colour, letter):
    size = 64
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if disc(size / 2, size / 2, 30, x + 0.5, y + 0.5):
                pixels[y][x] = rimmed(colour, size / 2, size / 2, 30, x + 0.5, y + 0.5)
    pattern, scale = (BADGES[letter], 5) if letter in BADGES else (GLYPHS[letter], 6)
    stamp(pixels, pattern, scale, size / 2, size / 2, 0, (255, 255, 255))
    png(os.path.join(ROOT, "ui", "ui_icon", name), size, size, pixels)


font("bmfonticon_b43", (60, 40, 20))
font("bmfonticon_w43", (255, 255, 255))
icon("icon_ui_gold.png", DISCS["G"], "G")
icon("icon_ui_ruby.png", DISCS["E"], "E")
icon("icon_ui_xp.png", DISCS["X"], "X")
icon("icon_ui_cash.png", DISCS["P"], "P")
icon("icon_ui_inven.png", (150, 110, 70), "+")
