#!/usr/bin/env python3
"""Writes the tile-map fixtures: one small isometric map in each data encoding (all with the same
tiles), maps that must be refused, a 52x52 map for the benchmark and the tileset image."""
import base64, gzip, os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TW, TH = 64, 32

def png(path, w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)

# Tileset: 2 columns x 2 rows of 64x32 tiles, margin 1, spacing 2 -> 1+64+2+64+1 = 132 by 1+32+2+32+1 = 68.
COLOURS = [(200, 60, 60), (60, 200, 60), (60, 60, 200), (200, 200, 60)]
def tile_pixel(x, y):
    col = (x - 1) // (TW + 2) if x >= 1 else -1
    row = (y - 1) // (TH + 2) if y >= 1 else -1
    inx = 1 <= x and (x - 1) % (TW + 2) < TW and col < 2
    iny = 1 <= y and (y - 1) % (TH + 2) < TH and row < 2
    if not (inx and iny):
        return (0, 0, 0, 0)
    lx, ly = (x - 1) % (TW + 2), (y - 1) % (TH + 2)
    # diamond inside the tile rectangle
    if abs(lx - TW / 2 + 0.5) / (TW / 2) + abs(ly - TH / 2 + 0.5) / (TH / 2) > 1:
        return (0, 0, 0, 0)
    return COLOURS[row * 2 + col] + (255,)

def tileset():
    return ('  <tileset firstgid="1" name="floor" tilewidth="%d" tileheight="%d" spacing="2" margin="1">\n'
            '    <image source="floor_tiles.png" width="132" height="68"/>\n  </tileset>\n' % (TW, TH))

def gids(w, h):
    return [((x + 2 * y) % 4) + 1 if (x + y) % 5 else 0 for y in range(h) for x in range(w)]

def data_element(ids, encoding, w):
    raw = b"".join(struct.pack("<I", g) for g in ids)
    if encoding == "csv":
        rows = [",".join(str(g) for g in ids[i:i + w]) for i in range(0, len(ids), w)]
        return '<data encoding="csv">\n' + ",\n".join(rows) + "\n</data>"
    if encoding == "base64":
        return '<data encoding="base64">\n   %s\n</data>' % base64.b64encode(raw).decode()
    if encoding == "zlib":
        return '<data encoding="base64" compression="zlib">\n   %s\n</data>' % base64.b64encode(zlib.compress(raw)).decode()
    if encoding == "gzip":
        return '<data encoding="base64" compression="gzip">\n   %s\n</data>' % base64.b64encode(gzip.compress(raw, mtime=0)).decode()
    raise ValueError(encoding)

def tmx(w, h, data, orientation="isometric", name="Tile Layer 1"):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.0" orientation="%s" width="%d" height="%d" tilewidth="%d" tileheight="%d">\n'
            '%s  <layer name="%s" width="%d" height="%d">\n  %s\n  </layer>\n</map>\n'
            % (orientation, w, h, TW, TH, tileset(), name, w, h, data))

def write(name, text):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(text)

png(os.path.join(HERE, "floor_tiles.png"), 132, 68, tile_pixel)
W, H = 5, 4
ids = gids(W, H)
for enc in ("csv", "base64", "zlib", "gzip"):
    write("small_%s.tmx" % enc, tmx(W, H, data_element(ids, enc, W)))
write("big_52.tmx", tmx(52, 52, data_element(gids(52, 52), "zlib", 52)))
write("too_wide_53.tmx", tmx(53, 52, data_element(gids(53, 52), "zlib", 53)))
write("orthogonal.tmx", tmx(W, H, data_element(ids, "csv", W), orientation="orthogonal"))
# Data shorter than the layer: W*H-1 tiles.
write("short_data.tmx", tmx(W, H, data_element(ids[:-1], "zlib", W)))
# Data longer than the layer (an attempt to write past it).
write("long_data.tmx", tmx(W, H, data_element(ids + [1, 1, 1], "base64", W)))
write("short_csv.tmx", tmx(W, H, data_element(ids[:-2], "csv", W)))
write("bad_base64.tmx", tmx(W, H, '<data encoding="base64" compression="zlib">%%%%not base64</data>'))
write("not_xml.tmx", "<map orientation=\"isometric\" width=\"5\"")
