#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (fuzz/corpus/<target>/) from the project's sample content
and test data, plus small hand-made inputs for the formats that have no sample file. Run from the
repository root; existing seeds (found crashes among them) are kept."""
import glob
import os
import shutil
import struct
import zipfile
import zlib
import io

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
RES = os.path.join(ROOT, "content", "res")
DATA = os.path.join(ROOT, "tests", "data")


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def copy(target, pattern):
    for path in sorted(glob.glob(pattern, recursive=True)):
        with open(path, "rb") as f:
            put(target, os.path.basename(path), f.read())


def plist(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">' + body + "</plist>\n")


# Property lists of every kind the game reads.
copy("plist", RES + "/**/*.plist")
copy("plist", DATA + "/**/*.plist")
put("plist", "array.plist", plist("<array><string>a</string><integer>-3</integer><real>1.5e3</real>"
                                  "<true/><false/><dict><key>k</key><date>2020-01-01T00:00:00Z</date></dict>"
                                  "<array/><data>AAEC</data></array>"))

# Sprite sheets, formats 0 to 3.
copy("spritesheet", DATA + "/armature/hero_sheet.plist")
put("spritesheet", "format0.plist", plist(
    "<dict><key>frames</key><dict><key>a.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real>"
    "<key>width</key><real>10</real><key>height</key><real>12</real><key>offsetX</key><real>0.5</real>"
    "<key>offsetY</key><real>-1</real><key>originalWidth</key><integer>12</integer>"
    "<key>originalHeight</key><integer>14</integer></dict></dict>"
    "<key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict>"))
put("spritesheet", "format1.plist", plist(
    "<dict><key>frames</key><dict><key>b.png</key><dict><key>frame</key><string>{{2,2},{20,30}}</string>"
    "<key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{22,32}</string></dict></dict>"
    "<key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict>"))
put("spritesheet", "format3.plist", plist(
    "<dict><key>frames</key><dict><key>c.png</key><dict><key>spriteSize</key><string>{16,8}</string>"
    "<key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{16,8}</string>"
    "<key>textureRect</key><string>{{40,40},{16,8}}</string><key>textureRotated</key><true/>"
    "<key>aliases</key><array><string>c_alias.png</string></array></dict></dict>"
    "<key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict>"))

copy("tmx", DATA + "/tmx/*.tmx")
copy("armature", DATA + "/armature/*.ExportJson")
copy("particle", DATA + "/particle/*.plist")
copy("fnt", RES + "/**/*.fnt")

# Pictures: the sample PNGs, and a PVR (both header versions) and .ccz of a small RGBA picture.
copy("image", RES + "/**/*.png")
copy("image", DATA + "/**/*.png")
w, h = 4, 3
pixels = bytes((x * 40, y * 60, 128, 255)[c] for y in range(h) for x in range(w) for c in range(4))
pvr3 = struct.pack("<IIQIIIIIIII", 0x03525650, 0, 0x0808080861626772, 0, 0, h, w, 1, 1, 1, 1) + \
    struct.pack("<I", 0) + pixels
put("image", "rgba_v3.pvr", pvr3)
pvr2 = struct.pack("<IIIIIIIIIIII", 52, h, w, 0, 0x12, 32, len(pixels), 32, 0xff, 0xff00, 0xff0000,
                   0xff000000) + b"PVR!" + struct.pack("<I", 1) + pixels
put("image", "rgba_v2.pvr", pvr2)
# An old header whose pixels would start inside it: its length field says 1.
put("image", "old_pvr_pixels_inside_its_header.pvr", struct.pack("<I", 1) + pvr2[4:])
put("image", "rgba.pvr.ccz", b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(pvr3)) + zlib.compress(pvr3))
with open(glob.glob(RES + "/**/icon_ui_gold.png", recursive=True)[0], "rb") as f:
    png = f.read()
put("image", "png.ccz", b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(png)) + zlib.compress(png))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)


# PNGs holding what is not their rows: zeros inflated past the last row, compressed text, a second
# run of IDAT after another chunk, bytes after IEND.
head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0))
put("image", "rows_past_the_picture.png",
    head + chunk(b"IDAT", zlib.compress(b"\x00\xc8\x64\x32\xff" + bytes(65536), 9)) + chunk(b"IEND", b""))
put("image", "text_second_idat_tail.png",
    head + chunk(b"zTXt", b"Comment\x00\x00" + zlib.compress(bytes(4096))) +
    chunk(b"iTXt", b"Title\x00\x01\x00\x00\x00" + zlib.compress(b"words")) +
    chunk(b"IDAT", zlib.compress(b"\x00\xc8\x64\x32\xff")) + chunk(b"tEXt", b"a\x00b") +
    chunk(b"IDAT", zlib.compress(bytes(64))) + chunk(b"IEND", b"") + b"after the picture")

# JSON texts the game and host read.
copy("json", RES + "/**/*.json")
copy("json", DATA + "/**/*.json")
copy("json", DATA + "/**/*.ExportJson")
put("json", "reply.json", '{"result":"1","list":[{"no":12,"name":"a\\u00e9"},null,true,-1.5e300],'
    '"big":"99999999999999999999","neg":-2147483649}')

# Reply texts for the count before a reply's parse: the shapes the count and the reader could read
# apart (comments, a line comment ended by a carriage return among them, single quotes, numeric keys,
# dropped and trailing elements, byte-order marks, NULs, text after the value, the depth's edge).
put("json_reply", "records", '{"result":"1","list":[{"store_no":"2","x_no":"3","obj_no":"740010100"},'
    '{"store_no":"2","x_no":"4","obj_no":"740010100","items":[1,2.5,-3e2,true,false,null]}]}')
put("json_reply", "cr_comment", '//\r{"a":[[],[],[],[],[],[],[],[],[],[]]}')
put("json_reply", "cr_comment_deep", "//\r{\"a\":" + "[" * 80 + "]" * 80 + "}")
put("json_reply", "lf_comment", '//\n[1,2,3]')
put("json_reply", "block_comment", '[1,/* ,,, */2] // ,,,')
put("json_reply", "object_comments", '{//\r"a":[1,2] /* x */ ,"b":{}}')
put("json_reply", "single_quotes", "['\"',[1,2],'\"']")
put("json_reply", "numeric_key", '{1:[2],"b":3}')
put("json_reply", "dropped", '[1,,2,,]')
put("json_reply", "trailing", '{"a":[1,2,],}')
put("json_reply", "bom", b'\xef\xbb\xbf{"a":[1]}')
put("json_reply", "two_boms", b'\xef\xbb\xbf\xef\xbb\xbf{"a":[1]}')
put("json_reply", "nul_after", b'{"a":1}\x00[[[[1,2,3]]]]')
put("json_reply", "nul_in_string", b'["a\x00b",{"c":"\\\\"}]')
put("json_reply", "after_value", '{"a":1} [1,2,3] {"b":[]}')
put("json_reply", "nan_and_infinity", '[NaN,Infinity,-Infinity,+1]')
put("json_reply", "duplicate_keys", '{"a":[1,2,3],"a":{"b":[]},"a":4}')
put("json_reply", "left_open", '{"a":[[')
put("json_reply", "crossed", '[}{]')
put("json_reply", "depth_64", "[" * 64 + "]" * 64)
put("json_reply", "depth_65", "[" * 63 + "1" + "]" * 62 + "," + "[" * 64 + "]" * 65)
put("json_reply", "escapes", '["\\"\\\\,[{", "\\u005b\\u007b", "//\\r"]')
put("json_reply", "root_past_a_tiny_bound", "[]")  # a cap under 8 bytes allows no value

# App-login style replies carrying the configuration records.
put("config_records", "login.json", """{
  "result": "1",
  "notify": [{"notify_no": "3", "notify_url": "http://n/3"}, {"notify_no": "1x", "notify_url": ""}],
  "cfg_game": [{"type": "14", "value": "1"}, {"type": " -7", "value": "2147483648"}],
  "cfg_date": [{"type": "1", "value": "1", "start": "1700000000", "end": "1800000000"}],
  "cfg_svr_date": [{"type": "2", "value": "3", "url": "http://s", "start": "1", "end": "2"}],
  "cfg_popup": [{"type": "1", "level_min": "1", "level_max": "99", "view": "1", "store_no": "4",
                 "popup_cnt": "2", "bgimg_url": "http://p.png", "date_start": "1", "date_end": "2"}],
  "comeback": [{"type": "2", "object": "0", "qty": "500", "count": "1"}],
  "continue_count": "3", "weekly_count": "1",
  "weekly": [{"type": "1", "object": "2", "qty": "3", "count": "1"}],
  "daily_count": "2", "daily": [{"type": "3", "object": "1", "qty": "10", "count": "2"}],
  "list": [{"msg_no": "5", "id": "u1", "nick": "N", "content": "hi", "isread": "0", "date": "d",
            "del_flag": "0", "block_flag": "1", "type": "2"}]
}""")
put("config_records", "numbers.json", '{"notify":[{"notify_no":3}],"cfg_game":[{"type":1e30,"value":[]}],'
    '"weekly":{"a":1},"daily":"x","list":[1,"a",{}]}')


# Settings store runs: a file first, then op records (op, key length, key, value length, value).
def record(op, key, value):
    key = key.encode() if isinstance(key, str) else key
    value = value.encode() if isinstance(value, str) else value
    return bytes([op, len(key)]) + key + bytes([len(value)]) + value


file_text = b'{"sound":true,"level":12,"name":"cook","rate":0.25,"nested":{"a":[1]}}'
put("settings", "file_then_sets", bytes([1]) + struct.pack(">H", len(file_text)) + file_text +
    record(0, "name", "chef") + record(1, "level", struct.pack("<i", -5)) + record(5, "sound", ""))
put("settings", "every_kind", bytes([0]) + record(0, "s", "a\x9cb".encode("latin-1")) +
    record(0, b"k\xffy", "v") + record(1, "i", struct.pack("<i", 2147483647)) +
    record(2, "f", struct.pack("<f", 1.5)) + record(3, "d", struct.pack("<d", -1e300)) +
    record(4, "b", "\x01") + record(6, "", "") + record(0, "", "empty key") + record(5, "s", ""))
put("settings", "corrupt_file", bytes([1, 0, 9]) + b'{"a":"b"' + record(0, "a", "c"))

# Host scripts: the desktop program's sample, one using every key, and the refused shapes.
copy("hostscript", DATA + "/host/*.json")
put("hostscript", "every_key.json", """{
  "answerFrames": 1,
  "ridiv": {"login": {"id": "r1", "nickname": "n"}, "friends": ["f1", "f2"]},
  "facebook": {"login": false}, "google": {"login": {"id": "g1"}},
  "guest": {"id": "guest-7", "gameId": "user-7"}, "pushId": "p",
  "purchase": "fail", "orderId": "o-1", "purchaseMessage": "m",
  "ownList": [{"pid": "item1", "orderId": "o-0", "data": "{}", "sign": "s"}],
  "device": {"getModel": "M", "getNetworkState": 0, "getAvailableMemory": 6000000000},
  "push": [{"frame": 1, "message": {"type": "2"}}], "deepLinks": [{"frame": 2, "link": {"type": 102}}],
  "missing": ["gamecenter/jni/ShareJNI", "jni/MyDeviceJNI.getModel"],
  "methods": {"jni/MyDeviceJNI.getLocale": {"return": "ko",
    "answers": [{"entry": "Java_util_c2dm_PushJNI_nativePushJson", "args": [{"type": "1"}], "frames": 1}]}}
}""")
for i, text in enumerate(['{"answerFrames":"x"}', '{"methods":{"a.b":1}}', '{"push":[1]}',
                          '{"push":[{"frame":1e20}]}', '{"guest":{"id":[]}}', '{"purchase":{}}',
                          '{"missing":[{}]}', '{"device":{"getNetworkState":1e20}}']):
    put("hostscript", "refused_%d.json" % i, text)

# Native answers: entry index (order of the host's entry list), then (kind, length, bytes) args.
def native(index, *args):
    out = bytes([index])
    for kind, text in args:
        text = text.encode() if isinstance(text, str) else text
        out += bytes([kind, len(text)]) + text
    return out


login = '{"type":1,"result":1,"id":"r1","nickname":"n","accessToken":"t"}'
for i in range(13):
    put("native", "entry_%02d" % i, native(i, (0, login), (0, '{"result":0,"message":"m"}')))
put("native", "purchase", native(4, (0, '{"orderId":"o-1","productId":"item1","purchaseData":"{}","signature":"s"}')))
put("native", "picked_image", native(11, (1, b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")))


# Zip updates: plain, nested folders, stored and deflated, a bad CRC, a climbing name, a large one.
def zipped(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data in entries:
            z.writestr(name, data)
    return buf.getvalue()


put("unzip", "update.zip", zipped([("keep.txt", "new"), ("gm/a.txt", "a" * 100), ("gm/sub/", ""),
                                    ("gm/sub/b.bin", bytes(range(256)))]))
put("unzip", "stored.zip", zipped([("one.txt", "1"), ("two/two.txt", "2")], zipfile.ZIP_STORED))
bad = bytearray(zipped([("a.txt", "first"), ("b.txt", "second"), ("c.txt", "third")], zipfile.ZIP_STORED))
at = bad.find(b"second")
bad[at] ^= 0xff
put("unzip", "bad_crc.zip", bytes(bad))
put("unzip", "climbs.zip", zipped([("ok.txt", "x"), ("../outside.txt", "y")]))
put("unzip", "file_over_folder.zip", zipped([("aa.txt", "x"), ("sub", "now a file")]))
put("unzip", "large.zip", zipped([("zero.bin", b"\0" * (2 << 20))]))


# Framework replies: "ret=%d,size=%d,data=%s" with the servers' own Base64 table (URL-safe), and
# the broken lines the transport refuses. Byte 0: bit 0 succeeded; bytes 1-2 the HTTP status.
def gc_reply(text, ok=True, status=200):
    import base64
    data = base64.urlsafe_b64encode(text.encode()).decode()
    return gc_raw("ret=0,size=%d,data=%s" % (len(data), data), ok, status)


def gc_raw(body, ok=True, status=200):
    return bytes([1 if ok else 0, status >> 8, status & 0xff]) + body.encode()


profile = ('{"user_id":"u1","nickname":"n","level":"12abc","exp":"99999999999","gold":" 7","ruby":"-3",'
           '"session":"s3cret","is_friend":"1","point":"12345678901"}')
put("gcreply", "profile", gc_reply(profile))
put("gcreply", "friend_list", gc_reply('{"result":"1","list":[' + ",".join(
    '{"user_id":"u%d","nick":"n%d","level":"%d","point":"%d","type":"2","isread":"3x"}' % (i, i, i, i * 7)
    for i in range(6)) + ',null,"x",5]}'))
put("gcreply", "board", gc_reply('{"result":"1","board":{"idx_no":"4","id":"a","contents":"c","msg_count":"2.9"},'
                                 '"comment":[{"idx_no":"1"}],"invite":[{"uuid":"x","reward_type":"2"}]}'))
put("gcreply", "not_object", gc_reply('[1,2,{"a":null}]'))
put("gcreply", "empty_data", gc_raw("ret=0,size=0,data="))
put("gcreply", "no_commas", gc_raw("ret=1 size=3 data=abc"))
put("gcreply", "short_fields", gc_raw("re,size=1,dat"))
put("gcreply", "html", gc_raw("<html><body>busy</body></html>"))
put("gcreply", "bad_symbols", gc_raw("ret=0,size=4,data=e+/!"))
put("gcreply", "failed", gc_reply('{"result":"1"}', ok=False, status=500))

# Visit replies: byte 0 picks the scene (0 buddy, 1 promotion), then the reply text.
def visit(scene, text):
    return bytes([scene]) + (text.encode() if isinstance(text, str) else text)


for name, scene in (("buddy_visit", 0), ("promo_visit", 1)):
    with open(os.path.join(DATA, "visit", name + ".json"), "rb") as f:
        put("visit_reply", name, visit(scene, f.read()))
put("visit_reply", "refused", visit(0, '{"result":"41"}'))
put("visit_reply", "no_area", visit(1, '{"result":"0","help":"3","alba":"9","gacha":"-4"}'))
put("visit_reply", "odd_values", visit(0, '{"result":"0","level":"99999999999","relation":"3",'
    '"farm_info":[{"level":"-1","obj_no":"x"}],"store_info":[{"no":"2","level":"7"},{"no":"-5"},null,"x"],'
    '"farm_factory":[{"x_no":"-3","y_no":"999","obj_no":"110010100","obj_state":"9","grow_end":"-1"}],'
    '"store_factory":[{"store_no":"2","x_no":"1e9","y_no":"2","obj_no":"510010100","obj_state":"2",'
    '"cook_end":"1","alba_state":"1","alba_type":"7"}],"store_object":7}'))


# Database files: small SQLite files (512-byte pages) built from the content SQL or by hand. The low
# byte of the header's user version picks the reader's mode in each target (see the target's file).
import re
import sqlite3
import tempfile


def sqlite_file(scripts, version=0, keep_rows=None, tables=None):
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "seed.sqlite")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        for script in scripts:
            db.executescript(script)
        names = [n for (n,) in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
        for name in names:
            if tables is not None and name not in tables:
                db.execute('DROP TABLE "%s"' % name)
            elif keep_rows is not None:
                db.execute('DELETE FROM "%s" WHERE rowid NOT IN (SELECT rowid FROM "%s" ORDER BY rowid '
                           'LIMIT %d)' % (name, name, keep_rows))
        db.execute("PRAGMA user_version=%d" % version)
        db.commit()
        db.execute("VACUUM")
        db.close()
        with open(path, "rb") as f:
            return f.read()


def sql_of(pattern):
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "content", pattern))):
        with open(path, encoding="utf-8") as f:
            out.append((os.path.basename(path), f.read()))
    return out


# The static data file: the whole schema with a few rows of each table (user version: bit 0 a packaged
# file to fall back on, bits 1-2 the edition less one), and each SQL file's own tables.
data_sql = sql_of("db/*.sql")
all_data = [text for _, text in data_sql]
put("data_db", "all_ed2.sqlite", sqlite_file(all_data, 2, keep_rows=6))
for i, (name, text) in enumerate(data_sql):
    own = set(re.findall(r"CREATE TABLE(?: IF NOT EXISTS)?\s+\"?(\w+)", text))
    version = 2 if "jpevent" in name else (i % 4) << 1 | (i // 4) % 2
    put("data_db", name.replace(".sql", ".sqlite"), sqlite_file(all_data, version, keep_rows=12, tables=own))
put("data_db", "no_data_table.sqlite", sqlite_file(["CREATE TABLE t_other(no); INSERT INTO t_other VALUES(1);"], 1))
put("data_db", "cut.sqlite", sqlite_file(all_data, 1, keep_rows=6)[:20000])
put("data_db", "empty", b"")

# The framework text databases: "GCDownDb" in each mode (0 alone, 1 beside a packaged copy, 2 as the
# packaged copy) and "GameCenterDb" (3).
down = [text for _, text in sql_of("gcdb/down/*.sql")]
for version in range(3):
    put("text_db", "down_%d.sqlite" % version, sqlite_file(down, version))
put("text_db", "client.sqlite", sqlite_file([text for _, text in sql_of("gcdb/client/*.sql")], 3))
put("text_db", "down_cut.sqlite", sqlite_file(down, 1)[:3000])

# The franchise data file in each mode (0 downloaded alone, 1 beside a packaged copy, 2 packaged).
fran = [text for _, text in sql_of("fran_db/*.sql")]
for version in range(3):
    put("franchise_db", "fran_%d.sqlite" % version, sqlite_file(fran, version))
put("franchise_db", "fran_cut.sqlite", sqlite_file(fran, 1)[:2048])
put("franchise_db", "unsafe_paths.sqlite", sqlite_file([
    "CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER, path TEXT);"
    "INSERT INTO t_mark_info VALUES (1, 1, '../up.png'), (2, 1, '/abs.png'), (1, 2, 'a\\b.png'), (1, 3, '.'),"
    " (2, 3, 'ok/b.png'), ('x', 1, 'ok/x.png');"
    "CREATE TABLE t_quest (no, license);INSERT INTO t_quest VALUES (1, 2), (1, 3);"
    "CREATE TABLE t_subquest (no, foodNo, extra1, extra2, more);INSERT INTO t_subquest VALUES (4, 1, 2, 3, 9);"], 0))

# The picture caches (user version bit 0: 0 pictures in the rows, 1 picture files).
png = bytes([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]) + struct.pack(">I", 13) + b"IHDR" + \
    struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
png += struct.pack(">I", zlib.crc32(png[12:]) & 0xffffffff)
idat = zlib.compress(b"\x00\xff\x00\x00\xff")
png += struct.pack(">I", len(idat)) + b"IDAT" + idat + struct.pack(">I", zlib.crc32(b"IDAT" + idat) & 0xffffffff)
png += struct.pack(">I", 0) + b"IEND" + struct.pack(">I", zlib.crc32(b"IEND") & 0xffffffff)
rows_create = ("CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT 0,"
               "time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP);")
files_create = ("CREATE TABLE data(key TEXT PRIMARY KEY,update_time INTEGER DEFAULT 0,time_stamp TIMESTAMP "
                "DEFAULT CURRENT_TIMESTAMP);")
png_hex = png.hex()
put("picture_db", "rows.sqlite", sqlite_file([
    rows_create + "INSERT INTO data VALUES ('a', x'%s', 5, '2020-01-01 00:00:00'), ('b', x'00', 6, "
    "'2020-01-02 00:00:00'), ('c', NULL, -1, 'x'), ('fuzz-new', x'%s', 1, '1999-01-01');" % (png_hex, png_hex)], 0))
put("picture_db", "rows_full.sqlite", sqlite_file([
    rows_create + "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
    "INSERT INTO data SELECT 'k' || i, NULL, i, datetime(1577836800 + i, 'unixepoch') FROM n;"], 0))
put("picture_db", "files.sqlite", sqlite_file([
    files_create + "INSERT INTO data VALUES ('a.png', 5, '2020-01-01'), ('../keep.txt', 6, '2020-01-02'), "
    "('keep.txt', 7, '2020-01-03'), ('', 8, '2020-01-04'), ('..', 9, '2020-01-05');"], 1))
put("picture_db", "files_full.sqlite", sqlite_file([
    files_create + "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
    "INSERT INTO data SELECT 'k' || i, i, datetime(1577836800 + i, 'unixepoch') FROM n;"
    "INSERT INTO data VALUES ('../keep.txt', 1, '2000-01-01');"], 1))
put("picture_db", "other_schema.sqlite", sqlite_file(["CREATE TABLE data(key TEXT, image BLOB);"
                                                      "INSERT INTO data VALUES ('a', x'00');"], 0))
put("picture_db", "cut.sqlite", sqlite_file([rows_create + "INSERT INTO data VALUES ('a', x'%s', 5, '2020');"
                                             % png_hex], 0)[:1024])
put("picture_db", "no_time_stamp.sqlite", sqlite_file([
    "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT 0);"
    "INSERT INTO data VALUES ('old', x'00', 4);"], 0))

# Login replies: byte 0 bit 0 picks the reply (0 before-login, 1 game-login), bits 1-2 the edition
# (0 Korea, 1 Japan, 2 Global, 3 Korea free), then the reply text.
def login_seed(which, edition, text):
    return bytes([which | (edition << 1)]) + (text.encode() if isinstance(text, str) else text)


for name, which in (("before_login", 0), ("game_login", 1), ("cook_cycle", 1)):
    with open(os.path.join(DATA, "login", name + ".json"), "rb") as f:
        text = f.read()
    put("login_reply", name, login_seed(which, 0, text))
    if which:
        put("login_reply", name + "_global", login_seed(which, 2, text))
with open(os.path.join(DATA, "login", "game_login.json"), "rb") as f:
    put("login_reply", "game_login_krfree", login_seed(1, 3, f.read().replace(
        b'"result"', b'"ad_video":[{"next_no":"2","next_time":"1700000900"}],'
        b'"ad_main":[{"next_no":"1","next_time":"1700000100"}],'
        b'"levelup_shop":[{"level":"10","time":"1700003600"}],"result"', 1)))
put("login_reply", "refused", login_seed(1, 0, '{"result":"41"}'))
put("login_reply", "jp_groups", login_seed(1, 1, '{"result":"0","jp_event":[{"event_no":"3","start":"1",'
    '"end":"2","reward":"3","state":"0"}],"jp_group":[{"event_no":"9","event_start":"1","event_end":"2",'
    '"event_reward":"3","state":"1","entry_start":"1","entry_end":"2"}],"store_info":[{"no":"2"}],'
    '"store_factory":[{"store_no":"7","obj_no":"510010100"}],"farm_object":[{"obj_no":"1"}]}'))

# The text dictionary over its packaged copy: the packaged one, nested values, a cut transfer.
copy("downdic", RES + "/**/code_fix/text/text.plist")
put("downdic", "nested.plist", plist("<dict><key>title</key><string>t</string><key>n</key><integer>3</integer>"
                                     "<key>deep</key><dict><key>a</key><string>b</string></dict>"
                                     "<key>list</key><array><string>x</string></array><key>no</key><false/>"
                                     "<key>r</key><real>0.5</real></dict>"))
put("downdic", "cut.plist", plist("<dict><key>title</key><string>cut")[:60])
put("downdic", "array.plist", plist("<array><string>a</string></array>"))

# The advertising settings: byte 0 picks the edition (0 Japan, 1 Korea free), then the file.
with open(os.path.join(RES, "settings", "advertising.json"), "rb") as f:
    ads = f.read()
put("ad_settings", "japan.json", b"\0" + ads)
put("ad_settings", "krfree.json", b"\1" + ads)
put("ad_settings", "odd_values.json", b'\1{"krfree_admob_application_id":7,"krfree_mobvista_app_id":{"a":1},'
    b'"krfree_unityads_game_id":[1],"jp_admob_application_id":null,"krfree_admob_ad_unit_id":true}')
put("ad_settings", "not_object.json", b"\0[1,2]")
put("ad_settings", "empty", b"\1")

# The data-version rows: "db_version|data_size|downLoadKey|errorKey|db_url", then one row a line
# "no|title|memorySize|version|url|versionKey|folder|installed".
put("data_version", "two_rows", "3|100|1|0|http://h/list.zip\n"
    "1|data|10|7|http://h/d.zip|ver_1|gm/code_fix/data_db/|2\n"
    "8|text|30|4|http://h/t.zip|ver_8|gm/code_fix/text/|4\n")
put("data_version", "fresh", "2|10|0|0|http://h/list.zip\n"
    "22|texts|5|1|http://h/g.zip|ver_22|gm/code_fix/gc_db/|\n3|fran|5|2|http://h/f.zip|ver_3|gm/fran/|\n")
put("data_version", "missing_package", "5|1|0|1|http://h/list.zip\n1|data|1|9|http://h/missing.zip|k|gm/d/|0\n")
put("data_version", "missing_list", "5|1|0|0|http://h/missing_list.zip\n")
put("data_version", "up_to_date", "4|1|4|0|http://h/list.zip\n1|data|1|9|http://h/d.zip|k|gm/d/|0\n")
put("data_version", "refused_folder", "6|1|0|0|http://h/list.zip\n"
    "2|x|1|3|http://h/x.zip|kx|../outside/|0\n4|y|1|3|http://h/noarchive|ky|gm/y/|0\n")
put("data_version", "odd_columns", "7|1|0|0|http://h/list.zip\n"
    "x1|t|big|99999999999|http://h/a.zip|ka|gm/a/|1\n1|t|1|1.5|http://h/a.zip|ka|gm/a/|\n1\n")

# The framework's buddy records.
put("buddy_record", "every_key.json", '{"id":"b1","nick":"Kim","type":"5","level":"12","relation":"3",'
    '"point":"77","login_time":"1700000500","visit":"0","help":"2","alba":"1","minigame":"0",'
    '"photo_time":"1699999999"}')
put("buddy_record", "numbers.json", '{"id":"b2","level":7,"login_time":1700000500,"photo_time":0}')
put("buddy_record", "late_times.json", '{"id":"b3","login_time":"4102444800","photo_time":"4102444800"}')
put("buddy_record", "no_id.json", '{"nick":"x","level":"1e3","point":"-5"}')
put("buddy_record", "broken.json", '{not json')
put("buddy_record", "array.json", '[{"id":"b4"}]')

# Play scripts: the packaged main road, the test scripts, one of every step.
copy("play_script", RES + "/play/*.txt")
copy("play_script", DATA + "/play/*.txt")
put("play_script", "every_step.txt", "wait 0.5\n?tap share_btn_skip\ntap object 110010100\n"
    "tap product 1200101\ntap design 310010100 # a comment\nbuy 1200101\nmove -3, 12\narea 2\n"
    "type 가게 주인\n"
    "screenshot shop_1\n\n  # only a comment\n")
