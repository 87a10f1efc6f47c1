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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    const cairo_status_t st = cairo_surface_write_to_png(s, tmp.c_str());
    if (st != CAIRO_STATUS_SUCCESS) fail("cannot write " + tmp.string());
    commit(tmp, path);
}

using Painter = void (*)(cairo_t*, int w, int h, const double* rgb);

// An armature file named `name` at `jsonPath` with one bone showing one frame of w x h points,
// drawn by `paint` and centred `raise` points above the armature's origin, and one looping movement
// "play" of one frame; its sheet <name>.plist and <name>.png lie beside it.
void writeArmature(const fs::path& jsonPath, const std::string& name, int w, int h, Painter paint,
                   const double* rgb, double raise = 0) {
    const fs::path dir = jsonPath.parent_path();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    paint(cr, w, h, rgb);
    cairo_destroy(cr);
    writeSurface(s, dir / (name + ".png"));
    cairo_surface_destroy(s);

    const std::string frame = name + "_0.png";
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
             "version=\"1.0\"><dict><key>frames</key><dict><key>"
          << frame << "</key><dict><key>frame</key><string>{{0,0},{" << w << "," << h
          << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</"
             "key><string>{"
          << w << "," << h
          << "}</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
          << "<key>textureFileName</key><string>" << name << ".png</string></dict></dict></plist>\n";
    writeText(dir / (name + ".plist"), plist.str());

    std::ostringstream j;
    j << "{\n \"armature_data\": [{\"name\": \"" << name
      << "\", \"bone_data\": [{\"name\": \"layer1\", \"parent\": \"\", "
      << "\"x\": 0, \"y\": 0, \"z\": 0, \"display_data\": [{\"name\": \"" << frame
      << "\", \"displayType\": 0, \"skin_data\": [{\"x\": 0, \"y\": " << raise << "}]}]}]}],\n"
      << " \"animation_data\": [{\"name\": \"" << name
      << "\", \"mov_data\": [{\"name\": \"play\", \"dr\": 1, \"lp\": true, "
      << "\"to\": 0, \"sc\": 1, \"mov_bone_data\": [{\"name\": \"layer1\", \"frame_data\": [{\"fi\": 0, "
         "\"dI\": 0}]}]}]}],\n"
      << " \"texture_data\": [{\"name\": \"" << name << "_0\", \"width\": " << w << ", \"height\": " << h
      << "}],\n"
      << " \"config_file_path\": [\"" << name << ".plist\"],\n \"content_scale\": 1\n}\n";
    writeText(jsonPath, j.str());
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

// A ground plate: a flat field in the area's colour with a darker rim.
void paintPlate(cairo_t* cr, int w, int h, const double* rgb) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
    cairo_fill(cr);
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    cairo_set_source_rgb(cr, rgb[0] * 0.8, rgb[1] * 0.8, rgb[2] * 0.8);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// A band above the field: the area's sky fading into its colour.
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

    // Backgrounds: the bottom a ground plate wider than the largest map of the area, the top a band.
    static const double farm[] = {0.47, 0.66, 0.33}, store[] = {0.58, 0.56, 0.54};
    const fs::path gm = fs::path(outDir) / "download/files/gm";
    for (const BackgroundRow& b : backgrounds) {
        if (b.top.empty() || b.bottom.empty())
            fail("background " + std::to_string(b.no) + " names no armature");
        const double* rgb = b.areaType == 1 ? farm : store;
        const int plateW = b.maxWidth * kTileWidth + 640, plateH = b.maxHeight * kTileHeight + 480;
        writeArmature(gm / b.bottom, stem(b.bottom), plateW, plateH, paintPlate, rgb);
        writeArmature(gm / b.top, stem(b.top), plateW, 360, paintBand, rgb);
    }

    if (!benchDir.empty()) {
        writeTilesPicture(fs::path(benchDir) / "area_tiles.png");
        writeText(fs::path(benchDir) / "area_field_bench_52.tmx", mapText(52, 52, true));
    }
    return 0;
}
