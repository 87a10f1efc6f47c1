// Writes the play area's tile maps and art from the built data file: one isometric map per t_expand
// row under code_fix/tilemap/tilemap_map/ of the packaged tree with its tiles picture, the wall
// pieces under code_fix/tilemap/tilemap_anim/, the top and bottom background armatures of every
// t_background row at the paths the row names, and, when asked, the 52 x 52 store map of the area
// benchmark. Each armature has its own sprite sheet (plist and picture beside it). Every file goes through a
// temporary file and a rename; the same data gives the same bytes. Any error ends the program with status 1.
//
//   mkarea --db data_db.sqlite --out <packaged tree> [--bench <folder>]
#include <cairo.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FlatPng.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;
constexpr int kStoreOuterTiles = 2;

// Tile numbers of the tileset, in picture order.
enum Tile { Grass = 1, Floor = 2, Pavement = 3 };
struct TileLook {
    double r, g, b;     // fill
    double er, eg, eb;  // edge
};
const TileLook kLooks[] = {
    {0.42, 0.70, 0.29, 0.32, 0.56, 0.21},  // grass
    {0.91, 0.80, 0.62, 0.74, 0.62, 0.45},  // store floor
    {0.62, 0.63, 0.66, 0.47, 0.48, 0.52},  // pavement
};
constexpr int kTileCount = sizeof kLooks / sizeof kLooks[0];

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "mkarea: %s\n", what.c_str());
    std::exit(1);
}

void commit(const fs::path& tmp, const fs::path& path) {
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) fail("cannot move " + tmp.string() + " to " + path.string() + ": " + ec.message());
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) fail("cannot write " + tmp.string());
    }
    commit(tmp, path);
}

void writeSurface(cairo_surface_t* s, const fs::path& path);

// The tiles picture: flat diamonds side by side, one per tile number.
void writeTilesPicture(const fs::path& path) {
    fs::create_directories(path.parent_path());
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTileWidth * kTileCount, kTileHeight);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < kTileCount; ++i) {
        const double x0 = i * kTileWidth;
        cairo_move_to(cr, x0 + kTileWidth / 2.0, 0);
        cairo_line_to(cr, x0 + kTileWidth, kTileHeight / 2.0);
        cairo_line_to(cr, x0 + kTileWidth / 2.0, kTileHeight);
        cairo_line_to(cr, x0, kTileHeight / 2.0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, kLooks[i].r, kLooks[i].g, kLooks[i].b);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, kLooks[i].er, kLooks[i].eg, kLooks[i].eb);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    writeSurface(s, path);
    cairo_surface_destroy(s);
}

// Cairo surface written as PNG through a temporary file.
void writeSurface(cairo_surface_t* s, const fs::path& path) {
    fs::create_directories(path.parent_path());
    const fs::path tmp = path.string() + ".tmp";
    std::string error;
    if (!flatpng::write(s, tmp.string(), &error)) fail("cannot write " + tmp.string() + ": " + error);
    commit(tmp, path);
}

using Painter = void (*)(cairo_t*, int w, int h, const double* rgb);

// One bone of an armature: a picture of w x h pixels drawn by `paint`, shown stretched to
// shownW x shownH points and centred `raise` points above the armature's origin. A flat or
// one-way picture stretched along its flat direction looks as it would drawn at full size, at a
// fraction of the pixels.
struct Piece {
    int w, h;
    Painter paint;
    const double* rgb;
    double shownW, shownH;
    double raise;
};

// Copies the outermost pixels of the w x h block at (x, y) one pixel outwards, so that a stretched
// frame sampled at its edge meets its own colour, not its neighbour's.
void extrude(cairo_surface_t* s, int x, int y, int w, int h) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int cx, int cy) { return reinterpret_cast<uint32_t*>(data + cy * stride) + cx; };
    for (int cy = y; cy < y + h; ++cy) {
        *px(x - 1, cy) = *px(x, cy);
        *px(x + w, cy) = *px(x + w - 1, cy);
    }
    for (int cx = x - 1; cx <= x + w; ++cx) {
        *px(cx, y - 1) = *px(cx, y);
        *px(cx, y + h) = *px(cx, y + h - 1);
    }
    cairo_surface_mark_dirty(s);
}

// An armature file named `name` at `jsonPath` with one bone per piece, later pieces drawn over
// earlier ones, and one looping movement "play" of one frame; piece i shows frame <name>_<i>.png
// of the sheet <name>.plist and <name>.png beside the file (frames side by side, each with a
// one-pixel border of its own edge colour).
void writeArmature(const fs::path& jsonPath, const std::string& name, const std::vector<Piece>& pieces) {
    const fs::path dir = jsonPath.parent_path();
    int sheetW = 0, sheetH = 0;
    for (const Piece& p : pieces) {
        sheetW += p.w + 2;
        sheetH = std::max(sheetH, p.h + 2);
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
    std::ostringstream frames, bones, moves, textures;
    bones.precision(12);  // stretch factors of large plates, written in full
    int x = 1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, x, 1);
        cairo_rectangle(cr, 0, 0, p.w, p.h);
        cairo_clip(cr);
        p.paint(cr, p.w, p.h, p.rgb);
        cairo_destroy(cr);
        extrude(s, x, 1, p.w, p.h);

        const std::string frame = name + "_" + std::to_string(i);
        const std::string bone = "layer" + std::to_string(i + 1);
        const char* sep = i ? ", " : "";
        frames << "<key>" << frame << ".png</key><dict><key>frame</key><string>{{" << x << ",1},{" << p.w
               << "," << p.h << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               << "<key>sourceSize</key><string>{" << p.w << "," << p.h << "}</string></dict>";
        bones << sep << "{\"name\": \"" << bone << "\", \"parent\": \"\", \"x\": 0, \"y\": 0, \"z\": " << i
              << ", \"display_data\": [{\"name\": \"" << frame
              << ".png\", \"displayType\": 0, \"skin_data\": "
              << "[{\"x\": 0, \"y\": " << p.raise << ", \"cX\": " << p.shownW / p.w
              << ", \"cY\": " << p.shownH / p.h << "}]}]}";
        moves << sep << "{\"name\": \"" << bone << "\", \"frame_data\": [{\"fi\": 0, \"dI\": 0}]}";
        textures << sep << "{\"name\": \"" << frame << "\", \"width\": " << p.w << ", \"height\": " << p.h
                 << "}";
        x += p.w + 2;
    }
    writeSurface(s, dir / (name + ".png"));
    cairo_surface_destroy(s);

    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
             "version=\"1.0\"><dict><key>frames</key><dict>"
          << frames.str() << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
          << "<key>textureFileName</key><string>" << name << ".png</string></dict></dict></plist>\n";
    writeText(dir / (name + ".plist"), plist.str());

    std::ostringstream j;
    j << "{\n \"armature_data\": [{\"name\": \"" << name << "\", \"bone_data\": [" << bones.str() << "]}],\n"
      << " \"animation_data\": [{\"name\": \"" << name
      << "\", \"mov_data\": [{\"name\": \"play\", \"dr\": 1, \"lp\": true, "
      << "\"to\": 0, \"sc\": 1, \"mov_bone_data\": [" << moves.str() << "]}]}],\n"
      << " \"texture_data\": [" << textures.str() << "],\n"
      << " \"config_file_path\": [\"" << name << ".plist\"],\n \"content_scale\": 1\n}\n";
    writeText(jsonPath, j.str());
}

// An armature of one piece shown at its own size.
void writeArmature(const fs::path& jsonPath, const std::string& name, int w, int h, Painter paint,
                   const double* rgb, double raise = 0) {
    writeArmature(jsonPath, name, {{w, h, paint, rgb, double(w), double(h), raise}});
}

// One wall panel along one tile edge: a parallelogram rising from the edge. Unmirrored it stands on
// an edge that falls to the right (the back wall along the first row, the front wall along the last
// row); mirrored on one that rises to the right.
void paintWallPanel(cairo_t* cr, int w, int h, const double* rgb) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, w / 2.0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h - w / 2.0);
    cairo_close_path(cr);
    if (rgb) {
        cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, rgb[0] * 0.7, rgb[1] * 0.7, rgb[2] * 0.7);
    } else {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A flat field in one colour.
void paintFlat(cairo_t* cr, int w, int h, const double* rgb) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
    cairo_fill(cr);
}

// A band above the field: the area's sky fading into its colour, from top to bottom (the same in
// every column).
void paintBand(cairo_t* cr, int w, int h, const double* rgb) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.78, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, rgb[0], rgb[1], rgb[2]);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A W x H map: the farm all grass; the store floor inside and pavement on its two outer rows and
// columns (the cells with x >= W - 2 or y >= H - 2).
std::string mapText(int w, int h, bool store) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"isometric\" renderorder=\"right-down\" "
         "width=\""
      << w << "\" height=\"" << h << "\" tilewidth=\"" << kTileWidth << "\" tileheight=\"" << kTileHeight
      << "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
      << " <tileset firstgid=\"1\" name=\"area_tiles\" tilewidth=\"" << kTileWidth << "\" tileheight=\""
      << kTileHeight << "\" tilecount=\"" << kTileCount << "\" columns=\"" << kTileCount << "\">\n"
      << "  <image source=\"area_tiles.png\" width=\"" << kTileWidth * kTileCount << "\" height=\""
      << kTileHeight << "\"/>\n"
      << " </tileset>\n"
      << " <layer id=\"1\" name=\"Tile Layer 1\" width=\"" << w << "\" height=\"" << h << "\">\n"
      << "  <data encoding=\"csv\">\n";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int tile = Grass;
            if (store) tile = (x >= w - kStoreOuterTiles || y >= h - kStoreOuterTiles) ? Pavement : Floor;
            o << tile;
            if (x + 1 < w || y + 1 < h) o << ',';
        }
        o << '\n';
    }
    o << "</data>\n </layer>\n</map>\n";
    return o.str();
}

struct ExpandRow {
    int area, level, width, height, areaType;
};
struct BackgroundRow {
    int no, areaType, maxWidth, maxHeight;
    std::string top, bottom;
};

// Every row of `sql`, each column as text.
std::vector<std::vector<std::string>> query(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        fail(std::string("cannot read: ") + sqlite3_errmsg(db));
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(std::string("reading failed: ") + sqlite3_errmsg(db));
    return rows;
}

void readRows(const std::string& dbPath, std::vector<ExpandRow>& expands,
              std::vector<BackgroundRow>& backgrounds) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        fail("cannot open " + dbPath);
    }
    for (const auto& r : query(db,
                               "SELECT e.area_no, e.level, e.width, e.height, a.type FROM t_expand e "
                               "JOIN t_area a ON a.no = e.area_no ORDER BY e.area_no, e.level"))
        expands.push_back(
            {std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), std::stoi(r[4])});
    for (const auto& r :
         query(db,
               "SELECT b.no, a.type, MAX(e.width), MAX(e.height), b.image_resource_top, "
               "b.image_resource_bottom FROM t_background b JOIN t_area a ON a.no = b.area_no "
               "JOIN t_expand e ON e.area_no = b.area_no GROUP BY b.no ORDER BY b.no"))
        backgrounds.push_back(
            {std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), r[4], r[5]});
    sqlite3_close(db);
}

// The armature name of a file: its file name without the extension.
std::string stem(const std::string& path) {
    return fs::path(path).stem().string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dbPath, outDir, benchDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) fail("missing value after " + a);
        if (a == "--db")
            dbPath = argv[++i];
        else if (a == "--out")
            outDir = argv[++i];
        else if (a == "--bench")
            benchDir = argv[++i];
        else
            fail("unknown argument " + a);
    }
    if (dbPath.empty() || outDir.empty())
        fail("usage: mkarea --db <data file> --out <packaged tree> [--bench <folder>]");

    const fs::path mapDir = fs::path(outDir) / "download/files/gm/code_fix/tilemap/tilemap_map";
    std::vector<ExpandRow> rows;
    std::vector<BackgroundRow> backgrounds;
    readRows(dbPath, rows, backgrounds);
    if (rows.empty()) fail("the data file has no expansion rows");
    writeTilesPicture(mapDir / "area_tiles.png");
    for (const ExpandRow& r : rows) {
        if (r.width < 1 || r.height < 1 || r.width > 52 || r.height > 52)
            fail("expansion of area " + std::to_string(r.area) + " level " + std::to_string(r.level) +
                 " has a size the area cannot hold");
        const std::string name =
            "area_field_" + std::to_string(r.area) + "_" + std::to_string(r.level) + ".tmx";
        writeText(mapDir / name, mapText(r.width, r.height, r.areaType == 2));
    }
    // Wall pieces: one panel along one tile edge (half a tile wide), the inner one light, the outer
    // one brick-coloured, the grid a translucent outline.
    const fs::path animDir = fs::path(outDir) / "download/files/gm/code_fix/tilemap/tilemap_anim";
    // The area sets each piece on the middle of its edge: the picture is raised so that the middle
    // of the panel's foot is the origin.
    static const double inner[] = {0.96, 0.93, 0.86}, brick[] = {0.70, 0.33, 0.24};
    const int panelW = kTileWidth / 2, panelH = 192;
    const double raise = panelH / 2.0 - panelW / 4.0;
    writeArmature(animDir / "walltile_in_0.ExportJson", "walltile_in_0", panelW, panelH, paintWallPanel,
                  inner, raise);
    writeArmature(animDir / "walltile_out_0.ExportJson", "walltile_out_0", panelW, panelH, paintWallPanel,
                  brick, raise);
    writeArmature(animDir / "grid.ExportJson", "grid", panelW, panelH, paintWallPanel, nullptr, raise);

    // Backgrounds: the bottom a ground plate wider than the largest map of the area, a flat field in
    // the area's colour with a darker rim, the top a band. Both are a few pixels stretched to size
    // (full-size sheets cost an area tens of megabytes of pixels to decode and hold).
    static const double farm[] = {0.47, 0.66, 0.33}, store[] = {0.58, 0.56, 0.54};
    static const double farmRim[] = {farm[0] * 0.8, farm[1] * 0.8, farm[2] * 0.8};
    static const double storeRim[] = {store[0] * 0.8, store[1] * 0.8, store[2] * 0.8};
    const int flat = 4, rim = 8, bandH = 360;
    const fs::path gm = fs::path(outDir) / "download/files/gm";
    for (const BackgroundRow& b : backgrounds) {
        if (b.top.empty() || b.bottom.empty())
            fail("background " + std::to_string(b.no) + " names no armature");
        const bool isFarm = b.areaType == 1;
        const double* rgb = isFarm ? farm : store;
        const double plateW = b.maxWidth * kTileWidth + 640, plateH = b.maxHeight * kTileHeight + 480;
        writeArmature(gm / b.bottom, stem(b.bottom),
                      {{flat, flat, paintFlat, isFarm ? farmRim : storeRim, plateW, plateH, 0},
                       {flat, flat, paintFlat, rgb, plateW - 2 * rim, plateH - 2 * rim, 0}});
        writeArmature(gm / b.top, stem(b.top), {{flat, bandH, paintBand, rgb, plateW, double(bandH), 0}});
    }

    if (!benchDir.empty()) {
        writeTilesPicture(fs::path(benchDir) / "area_tiles.png");
        writeText(fs::path(benchDir) / "area_field_bench_52.tmx", mapText(52, 52, true));
    }
    return 0;
}
