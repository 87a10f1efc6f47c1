#!/usr/bin/env python3
"""Writes the armature fixtures: a sprite sheet (png + plist) and an .ExportJson with two
armatures, their movements and some keys the reader must ignore."""
import json, os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))

def png(path, w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)

# Sheet 64x64: "hero_body.png" 40x60 red at (0,0); "hole" 20x20 blue at (44,0); "dust.png" 8x8 white at (44,24).
def sheet_pixel(x, y):
    if x < 40 and y < 60:
        return (255, 0, 0, 255)
    if 44 <= x < 64 and y < 20:
        return (0, 0, 255, 255)
    if 44 <= x < 52 and 24 <= y < 32:
        return (255, 255, 255, 255)
    return (0, 0, 0, 0)

png(os.path.join(HERE, "hero_sheet.png"), 64, 64, sheet_pixel)

def frame(x, y, w, h):
    return ("<dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string><key>offset</key><string>{0,0}</string>"
            "<key>rotated</key><false/><key>sourceSize</key><string>{%d,%d}</string></dict>" % (x, y, w, h, w, h))

plist = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>'
         '<key>hero_body.png</key>%s<key>hole</key>%s<key>dust.png</key>%s</dict>'
         '<key>metadata</key><dict><key>format</key><integer>2</integer>'
         '<key>textureFileName</key><string>hero_sheet.png</string></dict></dict></plist>\n'
         % (frame(0, 0, 40, 60), frame(44, 0, 20, 20), frame(44, 24, 8, 8)))
with open(os.path.join(HERE, "hero_sheet.plist"), "w") as f:
    f.write(plist)

def skin():
    return [{"x": 0, "y": 0, "cX": 1, "cY": 1, "kX": 0, "kY": 0, "$type": "ignored"}]

doc = {
    "content_scale": 1.0,
    "editor_version": "ignored",
    "armature_data": [
        {"name": "hero", "strVersion": "1.0", "bone_data": [
            {"name": "body", "parent": "", "x": 0, "y": 30, "z": 0, "cX": 1, "cY": 1, "kX": 0, "kY": 0,
             "arrow_x": 0, "display_data": [{"name": "hero_body.png", "displayType": 0, "skin_data": skin()}]},
            {"name": "hole", "parent": "body", "x": 10, "y": 10, "z": 2,
             "display_data": [{"name": "hole", "displayType": 0, "skin_data": skin()}]},
            {"name": "food1", "parent": "", "x": -5, "y": 70, "z": 5, "display_data": []},
        ]},
        {"name": "dust", "bone_data": [
            {"name": "puff", "x": 0, "y": 0, "z": 0,
             "display_data": [{"name": "dust.png", "displayType": 0}]},
        ]},
    ],
    "animation_data": [
        {"name": "hero", "mov_data": [
            {"name": "touch", "dr": 10, "lp": False, "to": 0, "drTW": 10, "twE": 0, "sc": 1,
             "mov_bone_data": [{"name": "body", "dl": 0, "frame_data": [
                 {"fi": 0, "x": 0, "y": 0, "dI": 0, "tweenFrame": True},
                 {"fi": 9, "x": 18, "y": 0, "dI": 0, "tweenFrame": True}]}]},
            {"name": "ready", "dr": 20, "lp": True, "to": 0, "sc": 1, "mov_bone_data": []},
            {"name": "idle", "dr": 30, "lp": True, "to": 5, "sc": 1,
             "mov_bone_data": [{"name": "hole", "frame_data": [
                 {"fi": 0, "dI": -1}, {"fi": 15, "dI": 0, "color": {"a": 128, "r": 255, "g": 255, "b": 255}}]}]},
        ]},
        {"name": "dust", "mov_data": [{"name": "puff", "dr": 6, "lp": False, "to": 0}]},
    ],
    "texture_data": [{"name": "hero_body", "width": 40, "height": 60, "pX": 0.5, "pY": 0.5, "plistFile": ""}],
    "config_file_path": ["hero_sheet.plist"],
    "config_png_path": ["hero_sheet.png"],
}
with open(os.path.join(HERE, "hero.ExportJson"), "w") as f:
    json.dump(doc, f, indent=1)
with open(os.path.join(HERE, "broken.ExportJson"), "w") as f:
    f.write('{"armature_data": [ {"name": "x", ')
