// Writes the play area's tile maps and their tiles picture from the built data file: one isometric
// map per t_expand row under code_fix/tilemap/tilemap_map/ of the packaged tree, and, when asked,
// the 52 x 52 store map of the area benchmark. Every file goes through a temporary file and a
// rename; the same data gives the same bytes. Any error ends the program with status 1.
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

// The tiles picture: flat diamonds side by side, one per tile number.
void writeTilesPicture(const fs::path& path) {
    fs::create_directories(path.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTileWidth * kTileCount, kTileHeight);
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
    const fs::path tmp = path.string() + ".tmp";
    const cairo_status_t st = cairo_surface_write_to_png(s, tmp.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) fail("cannot write " + tmp.string());
    commit(tmp, path);
}

// A W x H map: the farm all grass; the store floor inside and pavement on its two outer rows and
// columns (the cells with x >= W - 2 or y >= H - 2).
std::string mapText(int w, int h, bool store) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"isometric\" renderorder=\"right-down\" width=\""
      << w << "\" height=\"" << h << "\" tilewidth=\"" << kTileWidth << "\" tileheight=\"" << kTileHeight
      << "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
      << " <tileset firstgid=\"1\" name=\"area_tiles\" tilewidth=\"" << kTileWidth << "\" tileheight=\""
      << kTileHeight << "\" tilecount=\"" << kTileCount << "\" columns=\"" << kTileCount << "\">\n"
      << "  <image source=\"area_tiles.png\" width=\"" << kTileWidth * kTileCount << "\" height=\"" << kTileHeight
      << "\"/>\n"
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

std::vector<ExpandRow> readExpandRows(const std::string& dbPath) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        fail("cannot open " + dbPath);
    }
    const char* sql =
        "SELECT e.area_no, e.level, e.width, e.height, a.type FROM t_expand e JOIN t_area a ON a.no = e.area_no "
        "ORDER BY e.area_no, e.level";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        const std::string err = sqlite3_errmsg(db);
        sqlite3_close(db);
        fail("cannot read the expansion rows: " + err);
    }
    std::vector<ExpandRow> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                        sqlite3_column_int(st, 3), sqlite3_column_int(st, 4)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) fail("reading the expansion rows failed");
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dbPath, outDir, benchDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) fail("missing value after " + a);
        if (a == "--db") dbPath = argv[++i];
        else if (a == "--out") outDir = argv[++i];
        else if (a == "--bench") benchDir = argv[++i];
        else fail("unknown argument " + a);
    }
    if (dbPath.empty() || outDir.empty()) fail("usage: mkarea --db <data file> --out <packaged tree> [--bench <folder>]");

    const fs::path mapDir = fs::path(outDir) / "download/files/gm/code_fix/tilemap/tilemap_map";
    const std::vector<ExpandRow> rows = readExpandRows(dbPath);
    if (rows.empty()) fail("the data file has no expansion rows");
    writeTilesPicture(mapDir / "area_tiles.png");
    for (const ExpandRow& r : rows) {
        if (r.width < 1 || r.height < 1 || r.width > 52 || r.height > 52)
            fail("expansion of area " + std::to_string(r.area) + " level " + std::to_string(r.level) +
                 " has a size the area cannot hold");
        const std::string name = "area_field_" + std::to_string(r.area) + "_" + std::to_string(r.level) + ".tmx";
        writeText(mapDir / name, mapText(r.width, r.height, r.areaType == 2));
    }
    if (!benchDir.empty()) {
        writeTilesPicture(fs::path(benchDir) / "area_tiles.png");
        writeText(fs::path(benchDir) / "area_field_bench_52.tmx", mapText(52, 52, true));
    }
    return 0;
}
