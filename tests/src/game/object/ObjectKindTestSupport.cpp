/*
 * Builds the small world the object kind tests run in: tables cut from the sample schema files,
 * rows written as SQL from plain structs, and one armature copied to where those rows point. The
 * schema text goes ahead of the rows and both reach the game in one reset, after which the
 * armature is installed. The fixture does the same for a running store, asking the derived test
 * for its rows, and hands out placed objects with a clean delegate record.
 */
#include "ObjectKindTestSupport.h"

#include <fstream>
#include <sstream>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "src/game/GameTestSupport.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace objecttest {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The CREATE TABLE statement of `table` in a schema file of the sample data.
std::string createStatement(const std::string& file, const std::string& table) {
    const std::string text = readFile(std::string(TEST_DATA_DIR) + "/../../content/db/" + file);
    // The " (" after the name makes the match exact: without it, "t_object" would also match
    // "t_object_property".
    const size_t start = text.find("CREATE TABLE " + table + " (");
    if (start == std::string::npos) return std::string();
    const size_t end = text.find(");", start);
    // The + 2 takes in the closing ");": with start 10 and end 50, 42 characters are copied, 10 to
    // 51.
    std::string statement = text.substr(start, end + 2 - start);
    // Drop the "-- ..." comments: they would swallow the rest of each line.
    std::string out;
    std::istringstream lines(statement);
    for (std::string line; std::getline(lines, line);) {
        const size_t dash = line.find("--");
        out += (dash == std::string::npos ? line : line.substr(0, dash)) + "\n";
    }
    return out;
}

}  // namespace

// The directory is made first because an ofstream does not create one. Binary mode keeps the
// picture's bytes unchanged.
void installArmature() {
    auto* fu = engine::FileUtils::getInstance();
    const std::string dir = gametest::writableDir() + "files/gm/obj_anim/";
    fu->createDirectory(dir);
    for (const char* name : {"hero.ExportJson", "hero_sheet.plist", "hero_sheet.png"}) {
        std::ofstream out(dir + name, std::ios::binary);
        out << readFile(std::string(TEST_DATA_DIR) + "/armature/" + name);
    }
}

// Makes a matching pair of rows, with the number filling the first two t_object columns: row 801
// gets the icon 'obj_icon/obj_801.png'. All rows share the hero armature and group 1.
std::string rowSql(const ObjectRow& r) {
    std::ostringstream s;
    s << "INSERT INTO t_object_property (no, name, type, width, height, is_keep, is_sell, "
         "is_install_required,"
         " function_type, fixed_type, direction_num, limit_days, group_no) VALUES ("
      << r.no << ", 'object " << r.no << "', " << r.type << ", " << r.width << ", " << r.height << ", "
      << r.isKeep << ", " << r.isSell << ", " << r.installRequired << ", " << r.functionType << ", "
      << r.fixedType << ", " << r.directionNum << ", " << r.limitDays << ", 1);"
      << "INSERT INTO t_object VALUES (" << r.no << ", " << r.no << ", 'obj_icon/obj_" << r.no
      << ".png', 'obj_anim/hero.ExportJson', 'null', 0, 0);";
    return s.str();
}

std::string schemaSql() {
    return createStatement("20_object.sql", "t_object_property") +
           createStatement("20_object.sql", "t_object") +
           createStatement("60_character.sql", "t_staff_upgrade");
}

void setUp(const std::string& rowsSql) {
    gametest::resetState(1700000000, schemaSql() + rowsSql);
    installArmature();
}

// The frame covers its whole w by h texture, so a sprite made from it has exactly that size.
void addFrame(const std::string& name, int w, int h) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(
            testsupport::makeTexture(w, h, engine::Color4B(90, 90, 200, 255)),
            engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

// rowsSql() is virtual and is asked for here, not in a constructor, where the derived override
// could not be reached yet.
void StoreObjectTest::SetUp() {
    resetStore(schemaSql() + rowsSql());
    installArmature();
    showStore(0.5f);
}

void StoreObjectTest::TearDown() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    StoreTest::TearDown();
}

// A number without a usable row fails the test and gives null, so a caller that goes on must
// expect null.
FixedObject* StoreObjectTest::place(int no, const engine::Vec2& tile) {
    FixedObject* o = FixedObject::create(no, 1, false, 0);
    EXPECT_NE(o, nullptr) << no;
    if (!o) return nullptr;
    area->placeObjectWithTileCoord(o, tile);
    // Placing may itself be reported to the delegate; clearing lets a test compare the record with
    // its own calls alone.
    recorder.calls.clear();
    return o;
}

}  // namespace objecttest
