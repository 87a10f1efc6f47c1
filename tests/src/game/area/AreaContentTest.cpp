/*
 * Checks the packaged area data against the art it names. The expected sizes and file names come
 * from the packaged SQLite file, read afresh by small query helpers, and each test then loads the
 * matching map or armature and compares what it finds. Maps are read by the engine and also by the
 * Tiled program; backgrounds are drawn into a render texture and judged by their pixels. A change
 * to a table row, a map or a picture alone can therefore fail a test here, and the two sides have
 * to be changed together.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/tilemap/TileMap.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// An expansion with its area's type. Rows are brace-initialised by position, so the field order
// must stay that of the SELECT in expandRows.
struct ExpandRow {
    int area, level, width, height, type;
};

// Root of the maps, the data file and the UI sheets. Background files are named in the table
// relative to the gm folder one level up, so their paths are built from GAME_RES_DIR instead.
const std::string kTree = std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/";

// Gives the expansions in the order of their numbers, or an empty list if the file can't be
// opened. The join leaves out an expansion whose area_no has no row in t_area.
std::vector<ExpandRow> expandRows() {
    std::vector<ExpandRow> rows;
    sqlite3* db = nullptr;
    const std::string path = kTree + "data_db/data_db.sqlite";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT e.area_no, e.level, e.width, e.height, a.type FROM t_expand e "
                       "JOIN t_area a ON a.no = e.area_no ORDER BY e.no",
                       -1, &st, nullptr);
    // A failed prepare leaves st null: the loop is then skipped, and finalizing null does nothing.
    while (st && sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                        sqlite3_column_int(st, 3), sqlite3_column_int(st, 4)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Area 1 at level 2 gives tilemap/tilemap_map/area_field_1_2.tmx under the root.
std::string mapPath(const ExpandRow& r) {
    return kTree + "tilemap/tilemap_map/area_field_" + std::to_string(r.area) + "_" +
           std::to_string(r.level) + ".tmx";
}

TEST(AreaContentTest, EveryExpansionHasAMapTheEngineReads) {
    const std::vector<ExpandRow> rows = expandRows();
    // Without this count an unreadable data file or a row lost in the join would let the loop
    // below pass with too little checked. Adding an expansion means raising the number.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_TRUE(fs::exists(kTree + "tilemap/tilemap_map/area_tiles.png"));
    for (const ExpandRow& r : rows) {
        engine::TileMap* map = engine::TileMap::create(mapPath(r), 52, 52);
        ASSERT_NE(map, nullptr) << mapPath(r);
        map->retain();
        EXPECT_EQ(map->getMapSize(), engine::Size(r.width, r.height)) << mapPath(r);
        EXPECT_EQ(map->getTileSize(), engine::Size(128, 64)) << mapPath(r);
        engine::TileLayer* layer = map->getLayer("Tile Layer 1");
        ASSERT_NE(layer, nullptr) << mapPath(r);
        // The farm is grass; the store floor inside and pavement on the two outer rows and columns.
        const uint32_t grass = 1, floor = 2, pavement = 3;
        for (int x = 0; x < r.width; ++x)
            for (int y = 0; y < r.height; ++y) {
                // Only the far edges count: on a 20 x 20 map an x or y of 18 or 19 is pavement,
                // while row 0 and column 0 are floor up to there. A type 1 area ignores the ring.
                const bool ring = x >= r.width - 2 || y >= r.height - 2;
                const uint32_t want = r.type == 1 ? grass : (ring ? pavement : floor);
                // An ASSERT, so that a wrong map reports its first bad tile and not hundreds of
                // them.
                ASSERT_EQ(layer->getTileGIDAt(engine::Vec2(x, y)), want)
                    << mapPath(r) << " " << x << "," << y;
            }
        map->release();
    }
}

// Exports each map to JSON with the tiled command, so a file that only the engine's own reader
// accepts is caught. A machine without the command fails the test; it is not skipped.
TEST(AreaContentTest, EveryMapOpensInTiled) {
    ASSERT_EQ(std::system("command -v tiled >/dev/null 2>&1"), 0)
        << "tiled is not installed (scripts/setup.sh)";
    char pattern[] = "/tmp/area_tiled_XXXXXX";
    // mkdtemp writes the real name over the X's, so the pattern must be a writable array and is
    // copied to dir only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    for (const ExpandRow& r : expandRows()) {
        const std::string out = dir + "/map.json";
        // The offscreen platform lets this Qt program run without a display.
        const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + dir +
                                " tiled --export-map json '" + mapPath(r) + "' '" + out + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        Json::Value v;
        ASSERT_TRUE(engine::parseJson(text.str(), &v)) << mapPath(r);
        EXPECT_EQ(v["width"].asInt(), r.width);
        EXPECT_EQ(v["height"].asInt(), r.height);
        EXPECT_EQ(v["tilewidth"].asInt(), 128);
        EXPECT_EQ(v["tileheight"].asInt(), 64);
        EXPECT_EQ(v["orientation"].asString(), "isometric");
        // Stops here on any other count, because the next line takes layer 0 as the one to check.
        ASSERT_EQ(v["layers"].size(), 1u) << mapPath(r);
        const Json::Value& layer = v["layers"][0];
        EXPECT_EQ(layer["name"].asString(), "Tile Layer 1");
        EXPECT_EQ(layer["type"].asString(), "tilelayer");
        // One entry for each tile: 400 for a 20 x 20 map.
        EXPECT_EQ(layer["data"].size(), static_cast<unsigned>(r.width * r.height));
        ASSERT_EQ(v["tilesets"].size(), 1u);
        // Tiled writes the picture relative to the exported file: it must be the one beside the maps.
        const fs::path image = fs::path(dir) / v["tilesets"][0]["image"].asString();
        // The paths are spelled differently, so equivalent compares the files themselves. With the
        // error code a missing picture makes it return false where it would otherwise throw.
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(image, kTree + "tilemap/tilemap_map/area_tiles.png", ec)) << image;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Every wall piece and every background armature loads, is made by its name, plays its movement 0
// and shows a frame of its own sheet.
TEST(AreaContentTest, WallAndBackgroundArmaturesLoadAndPlay) {
    engine::TestDriver::reset();
    // Each file is paired with the name its armature is made by. Two more pairs follow for each
    // background row, top and bottom, named by the file's stem: a path ending in a/b.ExportJson is
    // looked up as b.
    std::vector<std::pair<std::string, std::string>> files = {
        {kTree + "tilemap/tilemap_anim/walltile_in_0.ExportJson", "walltile_in_0"},
        {kTree + "tilemap/tilemap_anim/walltile_out_0.ExportJson", "walltile_out_0"},
        {kTree + "tilemap/tilemap_anim/grid.ExportJson", "grid"},
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((kTree + "data_db/data_db.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT image_resource_top, image_resource_bottom FROM t_background", -1, &st,
                       nullptr);
    int backgrounds = 0;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        ++backgrounds;
        for (int c = 0; c < 2; ++c) {
            const std::string rel = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            files.emplace_back(std::string(GAME_RES_DIR) + "/download/files/gm/" + rel,
                               fs::path(rel).stem().string());
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // An empty or unreadable t_background would otherwise leave just the three fixed files
    // checked.
    EXPECT_GT(backgrounds, 0);

    auto* manager = engine::ArmatureDataManager::getInstance();
    for (const auto& [path, name] : files) {
        ASSERT_TRUE(manager->addArmatureFileInfo(path)) << path;
        engine::Armature* armature = engine::Armature::create(name);
        ASSERT_NE(armature, nullptr) << name;
        // Checked first because movement 0 is played next.
        ASSERT_FALSE(armature->getAnimation()->getMovementNames().empty()) << name;
        armature->getAnimation()->playWithIndex(0);
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name + "_0.png")) << name;
        EXPECT_GT(armature->getContentSize().width, 0) << name;
        manager->removeArmatureFileInfo(path);
    }
}

namespace {

struct BackgroundLook {
    std::string top, bottom;
    int areaType, width, height;  // the plate: the largest map of the area and a margin
};

// Gives one entry for each background, although the join yields a row for every level of its area:
// GROUP BY folds them together. MAX takes width and height separately, so they may come from
// different levels.
std::vector<BackgroundLook> backgroundLooks() {
    std::vector<BackgroundLook> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((kTree + "data_db/data_db.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT b.image_resource_top, b.image_resource_bottom, a.type, MAX(e.width), "
                       "MAX(e.height) FROM t_background b JOIN t_area a ON a.no = b.area_no JOIN t_expand e "
                       "ON e.area_no = b.area_no GROUP BY b.no ORDER BY b.no",
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int c) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        };
        // A largest map of 20 x 20 tiles gives a plate of 20 * 128 + 640 = 3200 by 20 * 64 + 480 =
        // 1760.
        rows.push_back({text(0), text(1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3) * 128 + 640,
                        sqlite3_column_int(st, 4) * 64 + 480});
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// The armature of `file` drawn with its lower-left corner on the origin of a target of its size.
engine::RenderTexture* drawArmature(const std::string& file, engine::Size* size) {
    const std::string path = std::string(GAME_RES_DIR) + "/download/files/gm/" + file;
    // A file that doesn't load, a name that isn't known or a target that can't be made gives null,
    // which the caller asserts on.
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path)) return nullptr;
    engine::Armature* a = engine::Armature::create(fs::path(file).stem().string());
    if (!a) return nullptr;
    a->getAnimation()->playWithIndex(0);
    // A step of no time after the movement is started, so that the size read next and the drawing
    // both belong to its beginning.
    a->update(0);
    *size = a->getContentSize();
    engine::RenderTexture* rt = engine::RenderTexture::create(int(size->width), int(size->height));
    if (!rt) return nullptr;
    // With a centred anchor only the upper right quarter would land in the target.
    a->setAnchorPoint(engine::Vec2(0, 0));
    a->setPosition(engine::Vec2(0, 0));
    // Cleared to transparent, so a pixel the armature doesn't cover reads alpha 0 and can't match
    // an opaque colour.
    rt->beginWithClear(0, 0, 0, 0);
    a->visit(rt->getRenderer(), engine::AffineTransform::IDENTITY, 0);
    rt->end();
    return rt;
}

// The tolerance, inclusive, is for red, green and blue; alpha must be equal. With tolerance 2, a
// red of 142 matches 140 and 143 doesn't.
bool nearColour(const engine::Color4B& a, const engine::Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && a.a == b.a;
}

}  // namespace

// The backgrounds are a few pixels stretched to the plate's size; drawn, the plate is the area's
// colour inside an 8-point rim of four fifths of it, edge to edge, and the band fades from the sky
// at its top to the area's colour at its foot, the same in every column.
TEST(AreaContentTest, StretchedBackgroundsDrawTheFullSizePlateAndBand) {
    engine::TestDriver::reset();
    const std::vector<BackgroundLook> rows = backgroundLooks();
    ASSERT_FALSE(rows.empty());
    for (const BackgroundLook& row : rows) {
        SCOPED_TRACE(row.bottom);
        engine::Size size;
        engine::RenderTexture* plate = drawArmature(row.bottom, &size);
        ASSERT_NE(plate, nullptr);
        // The pixel positions below are worked out from the row's size, so a plate of another size
        // must stop the test.
        ASSERT_EQ(size, engine::Size(float(row.width), float(row.height)));
        const int w = row.width, h = row.height;
        const engine::Color4B field = plate->readPixel(w / 2, h / 2);
        EXPECT_EQ(field.a, 255);
        if (row.areaType == 1) {
            EXPECT_GT(field.g, field.r + 20) << "grass green";
        } else {
            EXPECT_GT(field.r, field.b) << "warm grey";
        }
        const engine::Color4B rim = plate->readPixel(0, h / 2);
        // A field channel of 100 should give a rim of 80, and 78 to 82 passes.
        EXPECT_NEAR(rim.r, field.r * 0.8, 2);
        EXPECT_NEAR(rim.g, field.g * 0.8, 2);
        EXPECT_NEAR(rim.b, field.b * 0.8, 2);
        // Rim pixels: the outermost 8 on every side, corners included; field pixels just inside.
        const int rimAt[][2] = {{7, h / 2}, {w - 8, h / 2}, {w / 2, 7}, {w / 2, h - 8},
                                {0, 0},     {w - 1, h - 1}, {3, h - 5}};
        // Compared with no tolerance, since blending while stretching would show as in-between
        // tones at the border. On a plate 3200 wide, column 3192 is the innermost rim pixel on the
        // right and 3191 the outermost field pixel.
        for (const auto& p : rimAt)
            EXPECT_TRUE(nearColour(plate->readPixel(p[0], p[1]), rim, 0)) << p[0] << "," << p[1];
        const int fieldAt[][2] = {{8, h / 2},     {w - 9, h / 2}, {w / 2, 8},
                                  {w / 2, h - 9}, {8, 8},         {w - 9, h - 9}};
        for (const auto& p : fieldAt)
            EXPECT_TRUE(nearColour(plate->readPixel(p[0], p[1]), field, 0)) << p[0] << "," << p[1];

        SCOPED_TRACE(row.top);
        engine::RenderTexture* band = drawArmature(row.top, &size);
        ASSERT_NE(band, nullptr);
        ASSERT_EQ(size, engine::Size(float(row.width), 360.f));
        // Rows count from the bottom: 359 is the top of the band and 0 its foot.
        const engine::Color4B sky = band->readPixel(w / 2, 359), foot = band->readPixel(w / 2, 0);
        EXPECT_TRUE(nearColour(sky, engine::Color4B(140, 199, 242, 255), 2)) << "sky at the top";
        EXPECT_TRUE(nearColour(foot, field, 2)) << "the area's colour at the foot";
        for (int y : {0, 90, 180, 359}) {
            const engine::Color4B mid = band->readPixel(w / 2, y);
            // Both edges and the pixels beside them are included, where stretching would change
            // the colour first.
            for (int x : {0, 1, w / 3, w - 2, w - 1})
                EXPECT_TRUE(nearColour(band->readPixel(x, y), mid, 0)) << x << "," << y;
        }
        // The end colours alone would also fit a band that turns to sky only at its last row.
        EXPECT_GT(band->readPixel(w / 2, 180).b, foot.b) << "bluer half way up";
    }
}

// The placement grid and wall edge frames the store and farm draw, in the main sheet.
TEST(AreaContentTest, GridAndWallEdgeFramesAreInTheMainSheet) {
    engine::TestDriver::reset();
    auto* frames = engine::SpriteFrameCache::getInstance();
    // An ASSERT, because without the sheet the frame lookups below would say nothing about the
    // frames.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(kTree + "ui/ui_image/ui_main.plist"));
    engine::SpriteFrame* grid = frames->getSpriteFrameByName("tilemap_grid_b.png");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getRect().size, engine::Size(128, 64));  // one tile
    EXPECT_TRUE(frames->hasSpriteFrame("tilemap_wall_edge.png"));
}

}  // namespace
