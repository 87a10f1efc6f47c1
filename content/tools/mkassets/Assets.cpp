/*
 * Draws placeholder pictures with cairo, packs them into sprite sheets and writes these with their
 * frame lists and armature JSON. Drawing helpers build a path on the caller's context and mostly
 * finish it with fillOutlined, which consumes the path, so the next shape starts empty. A Sheet
 * collects frames as drawing functions and runs them when it is written, after each has been given
 * its place. Output goes to a temporary file beside the target and is then renamed, and a file
 * that names others is written after them. A separate query helper reads rows from the data file
 * as text.
 */
#include "Assets.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../FlatPng.h"

namespace assets {

// Hashes the name with 32-bit FNV-1a and turns the hash into hue, saturation and value, so a name
// gives the same colour on each run. Bytes are read as unsigned, which keeps names with non-ASCII
// characters independent of the platform's char sign.
Rgb colourFor(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue from the hash; saturation and value kept mid-range so a border reads darker.
    double hue = (h % 360) / 60.0;
    // Saturation lies in 0.55..0.84 and value in 0.70..0.94. The largest channel equals v and the
    // smallest v * (1 - s), so channels stay between about 0.11 and 0.94.
    double s = 0.55 + ((h >> 9) % 30) / 100.0, v = 0.70 + ((h >> 17) % 25) / 100.0;
    // Usual HSV conversion: c is the strongest channel, x the middle one and m the part added to
    // all three. Hue 1.5 (90 degrees) gives x = c / 2, and sector 1 then sets red to x and green
    // to c.
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        // Sector 5; hue stays below 6 because the remainder is at most 359.
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m};
}

Rgb shade(Rgb c, double f) {
    auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
    return {clamp(c.r * f), clamp(c.g * f), clamp(c.b * f)};
}

Rgb mix(Rgb c, Rgb to, double t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t};
}

// Appends to `rows` without clearing it, and rows read before a failing step stay there, so
// callers should use them only when the result is true.
bool queryRows(const Output& out, const std::string& sql, Rows& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(out.db.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mkassets: cannot open the data file %s\n", out.db.c_str());
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            // The text belongs to the statement and is valid only until the next step, so it is
            // copied here.
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        rows.push_back(std::move(row));
    }
    // The loop ends on the end of the data or on an error; only SQLITE_DONE means that all rows
    // were read.
    ok = ok && rc == SQLITE_DONE;
    // The message is read before the statement and connection go away, since it belongs to the
    // connection. The statement is finalized first because sqlite3_close refuses a connection with
    // open statements.
    if (!ok) std::fprintf(stderr, "mkassets: query failed (%s): %s\n", sqlite3_errmsg(db), sql.c_str());
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

void fillOutlined(cairo_t* cr, Rgb fill, double width) {
    // Round joins keep sharp corners, such as star tips, from growing long spikes. The setting
    // stays on the context after the call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlined(cr, fill, shade(fill, 0.35), width);
}

void fillOutlined(cairo_t* cr, Rgb fill, Rgb edge, double width) {
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    // The fill keeps the path so that the stroke can reuse it; the stroke then clears it. The line
    // is centred on the path, so half of `width` falls outside the shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void drawStar(cairo_t* cr, double x, double y, double r, Rgb fill) {
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between r and 0.45 r. The first is at -90 degrees,
        // which is straight up because y runs down; point 5 is the notch at the bottom.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    fillOutlined(cr, fill);
}

void Iso::at(double u, double v, double lift, double& x, double& y) const {
    // One tile along x moves (64, 32) on the picture, one along y (-64, 32).
    x = cx + (u * w - v * h) * kTileW / 2;
    y = cy + (u * w + v * h) * kTileH / 2 - lift;
}

void Iso::corner(int i, double lift, double inset, double& x, double& y) const {
    static const double kU[4] = {-0.5, 0.5, 0.5, -0.5}, kV[4] = {-0.5, -0.5, 0.5, 0.5};
    // An inset of 0.1 scales both fractions by 0.9, so it is relative to the footprint's size and
    // not a width in points. The index wraps, so corner 4 is corner 0.
    const double k = 1 - inset;
    at(kU[i & 3] * k, kV[i & 3] * k, lift, x, y);
}

// Gives each corner its own lift, so one helper serves both flat diamonds and upright walls.
// `corners` and `lifts` must hold at least n entries.
static void isoPolygon(cairo_t* cr, const Iso& f, const int* corners, const double* lifts, int n,
                       double inset) {
    for (int i = 0; i < n; ++i) {
        double x, y;
        f.corner(corners[i], lifts[i], inset, x, y);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void isoDiamond(cairo_t* cr, const Iso& f, double lift, double inset, Rgb fill) {
    const int c[4] = {0, 1, 2, 3};
    const double l[4] = {lift, lift, lift, lift};
    isoPolygon(cr, f, c, l, 4, inset);
    fillOutlined(cr, fill);
}

void isoBox(cairo_t* cr, const Iso& f, double lift, double height, double inset, Rgb fill) {
    const double top = lift + height;
    // Each wall runs along the base and back along the top: left joins corners 3 and 2, right
    // joins 2 and 1. These two face the viewer, so the back walls are not drawn. The top comes
    // last and its outline covers the walls' upper edges.
    const int left[4] = {3, 2, 2, 3}, right[4] = {2, 1, 1, 2};
    const double lifts[4] = {lift, lift, top, top};
    isoPolygon(cr, f, left, lifts, 4, inset);
    fillOutlined(cr, shade(fill, 0.8));
    isoPolygon(cr, f, right, lifts, 4, inset);
    fillOutlined(cr, shade(fill, 0.62));
    isoDiamond(cr, f, top, inset, fill);
}

void isoRoof(cairo_t* cr, const Iso& f, double lift, double height, double inset, Rgb fill) {
    double ax, ay;
    f.at(0, 0, lift + height, ax, ay);
    const double shades[4] = {0.95, 0.75, 0.6, 0.85};
    // Back faces first, so that the front two cover them.
    const int order[4] = {0, 3, 1, 2};
    for (int k = 0; k < 4; ++k) {
        const int i = order[k];
        double x0, y0, x1, y1;
        // Face i spans corner i and the one before it, up to the apex over the centre. Face 2 uses
        // corners 2 and 1, the front right side, with shade 0.6; adding 3 instead of subtracting 1
        // keeps the index positive.
        f.corner(i, lift, inset, x0, y0);
        f.corner((i + 3) % 4, lift, inset, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, ax, ay);
        cairo_close_path(cr);
        fillOutlined(cr, shade(fill, shades[i]));
    }
}

// Paints legs, body, arms and head in that order, so later parts cover the joints of earlier ones:
// the legs reach 42 units up while the body starts at 40. Lengths scale with `height`, but the
// widths given to fillOutlined are in points and do not.
void drawFigure(cairo_t* cr, double x, double y, double height, const FigureLook& look, bool back,
                double stride, double arm) {
    const double u = height / 100;  // the figure is drawn on a 100-point grid
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        const double foot = x + side * (7 + 9 * stride * side) * u;
        cairo_move_to(cr, x + side * 6 * u, y - 42 * u);
        cairo_line_to(cr, foot + 5 * u, y);
        cairo_line_to(cr, foot - 5 * u, y);
        cairo_close_path(cr);
        fillOutlined(cr, look.legs, 1.5);
    }
    // Body.
    cairo_move_to(cr, x - 16 * u, y - 40 * u);
    cairo_line_to(cr, x + 16 * u, y - 40 * u);
    cairo_line_to(cr, x + 13 * u, y - 74 * u);
    cairo_line_to(cr, x - 13 * u, y - 74 * u);
    cairo_close_path(cr);
    fillOutlined(cr, back ? shade(look.body, 0.8) : look.body, 1.5);
    // Arms: the left one down, the right one raised by `arm`.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb edge = shade(look.body, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        const double lift = side > 0 ? arm : 0;
        // Only the arm on the picture's right follows `arm`: its hand goes from 20 units out and
        // 46 up at 0 to 30 out and 74 up at 1.
        const double hx = x + side * (20 + 10 * lift) * u, hy = y - (46 + 28 * lift) * u;
        cairo_move_to(cr, x + side * 14 * u, y - 70 * u);
        cairo_line_to(cr, hx, hy);
        cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
        cairo_set_line_width(cr, 8 * u);
        // Keeps the path so the narrower stroke can run over it, which leaves a dark edge of 1.5
        // units on either side.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, look.body.r, look.body.g, look.body.b);
        cairo_set_line_width(cr, 5 * u);
        cairo_stroke(cr);
        cairo_arc(cr, hx, hy, 3.5 * u, 0, 2 * M_PI);
        fillOutlined(cr, look.skin, 1);
    }
    // Head.
    cairo_arc(cr, x, y - 86 * u, 13 * u, 0, 2 * M_PI);
    fillOutlined(cr, back ? look.hair : look.skin, 1.5);
    if (back) return;
    // With y running down, pi to 2 pi is the upper half circle. The hair tops out at 105 units,
    // slightly above the nominal height.
    cairo_arc(cr, x, y - 93 * u, 12 * u, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, look.hair, 1);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_arc(cr, x - 5 * u, y - 86 * u, 1.8 * u, 0, 2 * M_PI);
    // Both eyes share one fill. The line cairo adds between the arcs is level and encloses no
    // area, so it does not show.
    cairo_arc(cr, x + 5 * u, y - 86 * u, 1.8 * u, 0, 2 * M_PI);
    cairo_fill(cr);
}

void drawBust(cairo_t* cr, double w, double h, const FigureLook& look, double arm,
              const FigureExtras& extras) {
    // The feet lie below the picture at 112 units, which puts the head's centre at 26 and the top
    // of the hair at 7. For h = 200, u is 2, the feet are at 224 and the head's centre at 52.
    // Width only centres the figure, it does not scale it.
    const double x = w / 2, feet = h * 1.12, u = h / 100;
    drawFigure(cr, x, feet, 100 * u, look, false, 0, arm);
    // With y running down this arc is the lower part of a circle, so it reads as a smile. The
    // mouth is drawn after the figure, or the face would cover it.
    cairo_arc(cr, x, feet - 81 * u, 5 * u, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_source_rgb(cr, 0.35, 0.12, 0.10);
    cairo_set_line_width(cr, 1.2 * u);
    cairo_stroke(cr);
    if (extras) extras(cr, x, feet, u);
}

void drawPortrait(cairo_t* cr, double w, double h, double r, Rgb ground, const FigureLook& look, double arm,
                  const FigureExtras& extras) {
    // The inset of 3 leaves room for the outer half of the 4-point outline.
    roundedRectPath(cr, 3, 3, w - 6, h - 6, r);
    fillOutlined(cr, ground, 4);
    cairo_save(cr);
    // The path is built again because fillOutlined consumed the first one. Save and restore keep
    // the clip from limiting what the caller draws afterwards.
    roundedRectPath(cr, 3, 3, w - 6, h - 6, r);
    cairo_clip(cr);
    drawBust(cr, w, h, look, arm, extras);
    cairo_restore(cr);
}

static bool makeParent(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return !ec;
}

// The temporary file sits in the target's folder, so the rename stays on one file system and
// replaces an older file in one step on POSIX. The error is printed before the removal, which
// overwrites `ec`.
static bool commit(const std::string& tmp, const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "mkassets: cannot move %s into place: %s\n", tmp.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    if (!makeParent(path)) return false;
    const std::string tmp = path + ".tmp";
    {
        // The enclosing block ends the stream's life, and so flushes and closes it, before commit
        // renames the file.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f.good()) {
            std::fprintf(stderr, "mkassets: cannot write %s\n", tmp.c_str());
            return false;
        }
    }
    return commit(tmp, path);
}

bool writePng(const std::string& path, cairo_surface_t* surface) {
    if (!makeParent(path)) return false;
    const std::string tmp = path + ".tmp";
    std::string error;
    if (!flatpng::write(surface, tmp, &error)) {
        std::fprintf(stderr, "mkassets: cannot write %s: %s\n", tmp.c_str(), error.c_str());
        return false;
    }
    return commit(tmp, path);
}

void drawFramed(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double border) {
    cairo_set_source_rgb(cr, fill.r * 0.45, fill.g * 0.45, fill.b * 0.45);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    // The border is the part of the darker rectangle left uncovered: 60 x 90 with border 3 leaves
    // an inner 54 x 84. A border of half a side or more leaves no inner area. Nothing is painted
    // outside the box.
    cairo_rectangle(cr, x + border, y + border, std::max(0.0, w - 2 * border), std::max(0.0, h - 2 * border));
    cairo_fill(cr);
}

void drawNumber(cairo_t* cr, int number, double x, double y, double digitHeight, Rgb colour) {
    // Segments a..g of each digit: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    // Negative numbers are drawn as 0, which also keeps a minus sign from indexing outside the
    // table.
    const std::string digits = std::to_string(std::max(0, number));
    const double h = digitHeight, w = h * 0.55, t = h * 0.12;
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    double left = x;
    for (char ch : digits) {
        const unsigned char s = kSegments[ch - '0'];
        const double half = h / 2;
        if (s & 0x01) cairo_rectangle(cr, left, y, w, t);
        if (s & 0x02) cairo_rectangle(cr, left + w - t, y, t, half);
        if (s & 0x04) cairo_rectangle(cr, left + w - t, y + half, t, half);
        if (s & 0x08) cairo_rectangle(cr, left, y + h - t, w, t);
        if (s & 0x10) cairo_rectangle(cr, left, y + half, t, half);
        if (s & 0x20) cairo_rectangle(cr, left, y, t, half);
        if (s & 0x40) cairo_rectangle(cr, left, y + half - t / 2, w, t);
        // The segments of a digit overlap at the corners, and one fill for the whole digit merges
        // them even in a translucent context.
        cairo_fill(cr);
        // A digit takes 0.55 h plus a gap of 0.18 h, so at height 100 the next one starts 73
        // further right. drawNumberCentred relies on the same proportions.
        left += w + t * 1.5;
    }
}

void drawNumberCentred(cairo_t* cr, int number, double w, double h, double digitHeight, Rgb colour) {
    // A digit is 0.55 of the height wide with 0.18 between digits.
    const double digits = static_cast<double>(std::to_string(std::max(0, number)).size());
    // Keeps about 4 points free on each side, so w must be more than 8. Three digits at 60 high in
    // a width of 100 shrink to 92 / 2.19 = 42, are about 84 wide and start near x = 8.
    const double height = std::min(digitHeight, (w - 8) / (digits * 0.73));
    const double width = digits * height * 0.55 + (digits - 1) * height * 0.18;
    drawNumber(cr, number, (w - width) / 2, (h - height) / 2, height, colour);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps cairo from drawing a line from an earlier current point to the first arc. The arcs run
    // clockwise from the top right and cairo joins them with the straight sides; r should be at
    // most half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

bool writePicture(const std::string& path, int w, int h, const DrawFn& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr, w, h);
    cairo_destroy(cr);
    // A failed surface creation gives an object with an error status instead of null, so drawing
    // on it does nothing and the failure is caught here, before a file is written.
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && writePng(path, s);
    cairo_surface_destroy(s);
    return ok;
}

// Rounds to two decimals and trims: 1.50 becomes "1.5" and 4.00 becomes "4". The decimal point
// stops the trimming, so 100.00 keeps its zeros. A tiny negative such as -0.001 ends as "-0" and
// is written as "0".
static std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Adds quotes without escaping, so names must not contain quotes, backslashes or control
// characters.
static std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Writes the sheet under the armature's own name, then builds the JSON in one string and saves it
// last. Each list puts its comma before all items but the first, so empty lists stay valid JSON.
bool writeArmature(const Output& out, const std::string& dir, const ArmatureFile& file, const Sheet& sheet) {
    if (!sheet.write(out, dir, file.name)) return false;
    std::string j = "{\n \"content_scale\": 1,\n \"armature_data\": [{\"name\": " + quoted(file.name) +
                    ", \"bone_data\": [";
    for (size_t i = 0; i < file.bones.size(); ++i) {
        const ArmBone& b = file.bones[i];
        j += std::string(i ? "," : "") + "\n  {\"name\": " + quoted(b.name) +
             ", \"parent\": " + quoted(b.parent) + ", \"x\": " + num(b.x) + ", \"y\": " + num(b.y) +
             ", \"z\": " + std::to_string(b.z) + ", \"display_data\": [";
        for (size_t d = 0; d < b.displays.size(); ++d)
            j += std::string(d ? ", " : "") + "{\"name\": " + quoted(b.displays[d]) +
                 ", \"displayType\": 0, \"skin_data\": [{\"x\": 0, \"y\": 0}]}";
        j += "]}";
    }
    j += "]}],\n \"animation_data\": [{\"name\": " + quoted(file.name) + ", \"mov_data\": [";
    for (size_t m = 0; m < file.movements.size(); ++m) {
        const ArmMovement& mv = file.movements[m];
        j += std::string(m ? "," : "") + "\n  {\"name\": " + quoted(mv.name) +
             ", \"dr\": " + std::to_string(mv.dr) + ", \"lp\": " + (mv.loop ? "true" : "false") +
             ", \"to\": 0, \"sc\": 1, \"mov_bone_data\": [";
        for (size_t t = 0; t < mv.tracks.size(); ++t) {
            const ArmTrack& tr = mv.tracks[t];
            j += std::string(t ? ", " : "") + "{\"name\": " + quoted(tr.bone) + ", \"frame_data\": [";
            for (size_t k = 0; k < tr.keys.size(); ++k) {
                const ArmKey& key = tr.keys[k];
                j += std::string(k ? ", " : "") + "{\"fi\": " + std::to_string(key.fi) +
                     ", \"x\": " + num(key.x) + ", \"y\": " + num(key.y) + ", \"cX\": " + num(key.cX) +
                     ", \"cY\": " + num(key.cY) + ", \"dI\": " + std::to_string(key.dI);
                // Full opacity is left out of the key; other values are written with a white
                // colour.
                if (key.alpha != 255)
                    j += ", \"color\": {\"a\": " + std::to_string(key.alpha) +
                         ", \"r\": 255, \"g\": 255, \"b\": 255}";
                j += "}";
            }
            j += "]}";
        }
        j += "]}";
    }
    j += "]}],\n \"texture_data\": [";
    const auto& frames = sheet.frames();
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string& n = frames[i].name;
        // Drops the last four characters, taken to be ".png", so "head.png" becomes "head". Names
        // of four characters or fewer stay whole.
        const std::string bare = n.size() > 4 ? n.substr(0, n.size() - 4) : n;
        j += std::string(i ? "," : "") + "\n  {\"name\": " + quoted(bare) +
             ", \"width\": " + std::to_string(frames[i].w) + ", \"height\": " + std::to_string(frames[i].h) +
             ", \"pX\": 0.5, \"pY\": 0.5}";
    }
    j += "],\n \"config_file_path\": [" + quoted(file.name + ".plist") + "]\n}\n";
    return writeFile(out.path(dir + "/" + file.name + ".ExportJson"), j);
}

// Only stores the frame; `draw` runs later, in write, so whatever it captures must live until
// then. Names should be unique, as they become keys of the frame list.
void Sheet::add(const std::string& name, int w, int h, DrawFn draw) {
    _frames.push_back({name, w, h, std::move(draw)});
}

DrawFn flatLook(const std::string& name) {
    // At least one character must stand before "9.png" for a name to count as nine-slice.
    const bool nine = name.size() > 5 && name.compare(name.size() - 5, 5, "9.png") == 0;
    const Rgb fill = colourFor(name);
    return [fill, nine](cairo_t* cr, double fw, double fh) {
        // A nine-slice border is a quarter of the shorter side, so a 60 x 40 frame gets 10 points.
        drawFramed(cr, 0, 0, fw, fh, fill, nine ? std::min(fw, fh) / 4 : 3);
    };
}

void Sheet::addFlat(const std::string& name, int w, int h) {
    add(name, w, h, flatLook(name));
}

// Works in four stages: places frames in rows, groups rows into pages, draws the frames, then
// saves the pictures and last the frame list. Size errors return before any file is written.
bool Sheet::write(const Output& out, const std::string& dir, const std::string& base, int pageHeight) const {
    constexpr int kMaxSide = 4096, kGap = 2;
    struct Placed {
        int x, y;
    };
    // Rows are opened tallest frame first, and each frame goes into the first row with room left
    // (its height is the row's first frame's), so short frames fill the ends of taller rows instead
    // of opening rows of their own; the frame list keeps its order.
    std::vector<size_t> order(_frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort is stable, so frames of equal height keep the order they were added in and the
    // layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return _frames[a].h > _frames[b].h; });
    std::vector<Placed> at(_frames.size());
    std::vector<size_t> rowOf(_frames.size());
    // 1024 wide (or as wide as the widest frame needs), or twice as wide while the rows would stand
    // higher than a texture may be.
    int width = 1024, height = 0;
    // A frame 1500 wide raises the width to 2048. Doubling stops at the limit, and a still wider
    // frame is refused while packing.
    for (const Frame& f : _frames)
        while (width < f.w && width < kMaxSide) width *= 2;
    struct Row {
        int y, height, x;  // x: where the next frame would go
    };
    std::vector<Row> rows;
    // Each try packs from the start, overwriting the earlier places and row numbers.
    for (;; width *= 2) {
        rows.clear();
        for (size_t i : order) {
            const Frame& f = _frames[i];
            if (f.w > kMaxSide) {
                std::fprintf(stderr, "mkassets: frame %s wider than a sheet\n", f.name.c_str());
                return false;
            }
            // r.x already includes the gap: two frames 512 wide do not share a row of 1024, as the
            // second would start at 514 and end at 1026.
            auto row = std::find_if(rows.begin(), rows.end(),
                                    [&](const Row& r) { return r.x + f.w <= width && f.h <= r.height; });
            if (row == rows.end()) {
                const int y = rows.empty() ? 0 : rows.back().y + rows.back().height + kGap;
                row = rows.insert(rows.end(), Row{y, f.h, 0});
            }
            at[i] = {row->x, row->y};
            // Stored as an index because adding rows can move the vector's contents and invalidate
            // iterators.
            rowOf[i] = size_t(row - rows.begin());
            row->x += f.w + kGap;
        }
        height = rows.empty() ? 1 : std::max(1, rows.back().y + rows.back().height);
        // With paging the total height may pass the limit, since each page is checked by itself
        // below.
        if (pageHeight > 0 || height <= kMaxSide) break;
        if (width >= kMaxSide) {
            std::fprintf(stderr, "mkassets: sheet %s does not fit one texture\n", base.c_str());
            return false;
        }
    }
    // Pages: runs of whole rows, each as high as the page height allows (one page when unpaged).
    struct Page {
        int top, height;
    };
    std::vector<Page> pages;
    std::vector<size_t> pageOfRow(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const int bottom = rows[r].y + rows[r].height;
        // With a page height of 100 and rows 60, 30 and 30 high, the rows start at 0, 62 and 94.
        // The third ends at 124, so it opens page 1, whose top is 94 and height 30.
        if (pages.empty() || (pageHeight > 0 && bottom - pages.back().top > pageHeight))
            pages.push_back({rows[r].y, 0});
        pages.back().height = bottom - pages.back().top;
        pageOfRow[r] = pages.size() - 1;
    }
    // A sheet without frames still gets one page, 1 point high, so both files are written.
    if (pages.empty()) pages.push_back({0, 1});
    auto pageFile = [&](size_t p) { return base + (p == 0 ? "" : "_page" + std::to_string(p)) + ".png"; };
    std::vector<cairo_surface_t*> surfaces;
    for (const Page& pg : pages) {
        if (pg.height > kMaxSide) {
            std::fprintf(stderr, "mkassets: sheet %s does not fit one texture\n", base.c_str());
            for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
            return false;
        }
        surfaces.push_back(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, pg.height));
    }
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
        "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (size_t i = 0; i < _frames.size(); ++i) {
        const Frame& f = _frames[i];
        const size_t page = pageOfRow[rowOf[i]];
        // Rows are numbered down the whole sheet, so the page's top is taken off to get the place
        // within its picture.
        const int y = at[i].y - pages[page].top;
        cairo_t* cr = cairo_create(surfaces[page]);
        // The clip is set in page coordinates before the origin moves to the frame's corner, so a
        // frame can draw from (0, 0) without touching its neighbours. A new context per frame
        // keeps line and colour settings from carrying over.
        cairo_rectangle(cr, at[i].x, y, f.w, f.h);
        cairo_clip(cr);
        cairo_translate(cr, at[i].x, y);
        f.draw(cr, f.w, f.h);
        cairo_destroy(cr);
        const std::string size = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        plist += "<key>" + f.name + "</key>\n<dict><key>frame</key><string>{{" + std::to_string(at[i].x) +
                 "," + std::to_string(y) + "}," + size +
                 "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>" +
                 size + "</string>" +
                 (page > 0 ? "<key>page</key><integer>" + std::to_string(page) + "</integer>" : "") +
                 "</dict>\n";
    }
    plist +=
        "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer><key>textureFileName</"
        "key><string>" +
        pageFile(0) + "</string>";
    if (pageHeight > 0) {
        plist += "<key>pages</key><array>";
        for (size_t p = 0; p < pages.size(); ++p) plist += "<string>" + pageFile(p) + "</string>";
        plist += "</array>";
    }
    plist += "</dict>\n</dict>\n</plist>\n";
    bool ok = true;
    for (size_t p = 0; p < pages.size(); ++p) {
        // After a failure the remaining pages are not written, but the loop goes on so that each
        // surface is released.
        ok = ok && cairo_surface_status(surfaces[p]) == CAIRO_STATUS_SUCCESS &&
             writePng(out.path(dir + "/" + pageFile(p)), surfaces[p]);
        cairo_surface_destroy(surfaces[p]);
    }
    return ok && writeFile(out.path(dir + "/" + base + ".plist"), plist);
}

}  // namespace assets
