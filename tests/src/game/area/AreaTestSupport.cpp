/*
 * Builds the world the area tests run in: a small database script, one tile map file per requested
 * expansion, and a fixture holding a live store. setUp ties the script and the maps together from
 * one list, so each listed area and level has both its row and its map. The fixture keeps a
 * reference to the store and to each object it makes until TearDown, so tests may unplace objects
 * and still use the pointers.
 */
#include "AreaTestSupport.h"

#include <fstream>
#include <sstream>

#include "../GameTestSupport.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "src/support/Pictures.h"

namespace areatest {

std::string areaSql(const std::vector<ExpandSize>& expands) {
    std::ostringstream o;
    o << "CREATE TABLE t_area (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, max_width INTEGER, "
         "max_height "
         "INTEGER, base_bg_no INTEGER, is_opened INTEGER, sound_resource TEXT, alba_reduce_time_rate_view "
         "INTEGER, "
         "alba_reduce_time_rate_real INTEGER);\n"
         "INSERT INTO t_area VALUES (1, 'farm', 1, 24, 24, 101, 1, 'null', 10, 10), "
         "(2, 'store', 2, 24, 24, 201, 1, 'null', 20, 15);\n"
         "CREATE TABLE t_expand (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, level INTEGER, width "
         "INTEGER, "
         "height INTEGER, farm_passerby_num INTEGER, alba_limit_num INTEGER, cookware_limit_num INTEGER, "
         "keepstand_limit_num INTEGER);\n";
    // Intervals are in milliseconds. Row 3 holds 0 on purpose for the case of an interval of zero,
    // and the absence of higher rows gives the case of a sum without a row.
    o << "CREATE TABLE t_popularity (popularity INTEGER PRIMARY KEY, customer_interval INTEGER);\n"
         "INSERT INTO t_popularity VALUES (0, 30000), (1, 29000), (2, 28000), (3, 0);\n";
    // The counter gives each expansion its own primary key. The fixed tail means 2 passersby, 1
    // part-timer, 3 cook stations and 4 keeps, and the tests build their expected limits on the
    // last three.
    int no = 1;
    for (const ExpandSize& e : expands)
        o << "INSERT INTO t_expand VALUES (" << no++ << ", 'e', " << e.area << ", " << e.level << ", "
          << e.width << ", " << e.height << ", 2, 1, 3, 4);\n";
    return o.str();
}

void writeMap(int area, int level, int width, int height, const std::string& layerName) {
    const std::string dir = gametest::writableDir() + "files/gm/code_fix/tilemap/tilemap_map/";
    // An output stream does not create folders, and a failed open would pass without notice here,
    // so the directory has to exist first.
    engine::FileUtils::getInstance()->createDirectory(dir);
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"isometric\" "
         "renderorder=\"right-down\" width=\""
      << width << "\" height=\"" << height
      << "\" tilewidth=\"128\" tileheight=\"64\" infinite=\"0\">\n"
         " <tileset firstgid=\"1\" name=\"area_tiles\" tilewidth=\"128\" tileheight=\"64\" tilecount=\"3\" "
         "columns=\"3\">\n  <image source=\"area_tiles.png\" width=\"384\" height=\"64\"/>\n </tileset>\n"
      << " <layer id=\"1\" name=\"" << layerName << "\" width=\"" << width << "\" height=\"" << height
      << "\">\n  <data encoding=\"csv\">\n";
    // Fills the layer with the second tile of the set, as ids start at 1. The last cell ends with
    // a newline, not a comma: a 14 x 14 map has 196 cells and 195 commas.
    for (int i = 0; i < width * height; ++i) o << 2 << (i + 1 < width * height ? "," : "\n");
    o << "</data>\n </layer>\n</map>\n";
    // The stream is a temporary, so the file is flushed and closed when this statement ends. Area
    // 2 at level 1 becomes area_field_2_1.tmx.
    std::ofstream(dir + "area_field_" + std::to_string(area) + "_" + std::to_string(level) + ".tmx")
        << o.str();
}

// Registers a plain one-colour frame under the given name, the size of one map tile, so a lookup
// by that name finds a picture.
void addFrame(const std::string& name) {
    engine::Texture2D* texture = testsupport::makeTexture(128, 64, engine::Color4B(9, 9, 9, 255));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 128, 64)), name);
}

void setUp(const std::vector<ExpandSize>& expands) {
    gametest::resetState(1700000000, areaSql(expands));
    for (const ExpandSize& e : expands) writeMap(e.area, e.level, e.width, e.height);
}

void StoreTest::SetUp() {
    setUp({{2, 1, mapSize, mapSize}});
    area = StoreArea::create(&recorder, 2, 1, 0, 0);
    // A failure here skips the test body, but TearDown still runs, which is why it checks area for
    // null.
    ASSERT_NE(area, nullptr);
    area->retain();
    // Clearing the journal lets a test require that it logged no assert of its own.
    engine::Journal::instance().clear("assert");  // the fixture has no background rows
    recorder.calls.clear();                       // the opening zoom's notice
}

// Detaches the store first, then drops the references to the objects and the store, and resets the
// shared state last, when the fixture no longer holds any of them.
void StoreTest::TearDown() {
    if (area) area->removeFromParent();
    for (FixedObject* o : held) o->release();
    if (area) area->release();
    gametest::resetState();
}

FixedObject* StoreTest::make(int type, int fixedType, int w, int h, bool collision) {
    FixedObject* o = FixedObject::create(type, type, fixedType, w, h, collision);
    o->retain();
    held.push_back(o);
    return o;
}

FixedObject* StoreTest::put(int type, int fixedType, const engine::Vec2& tile, int direction,
                            bool collision) {
    FixedObject* o = make(type, fixedType, 1, 1, collision);
    // The direction is set before placing, so the object already faces the right way when the area
    // takes it in.
    o->setDirection(direction);
    area->placeObjectWithTileCoord(o, tile);
    return o;
}

// Flattens the grids into one list ordered by grid, then x, then y, so comparing two snapshots
// reveals a change in any cell. A cell sits at (g * kGridSize + x) * kGridSize + y.
std::vector<int> StoreTest::snapshot() const {
    std::vector<int> cells;
    for (int g = 0; g < Area::kGridCount; ++g)
        for (int x = 0; x < Area::kGridSize; ++x)
            for (int y = 0; y < Area::kGridSize; ++y) cells.push_back(area->getGrid(g)[x][y]);
    return cells;
}

}  // namespace areatest
