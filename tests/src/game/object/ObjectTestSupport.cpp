/*
 * Builds the small game world the object tests run in: database tables, a map, an armature,
 * pictures and a scene holding a StoreArea. ObjectTest::SetUp resets the state with the test's
 * SQL, writes the files and registers the frames, and shows the store last, so all of it is there
 * when the area is created. Objects made by the helpers are retained in a list that TearDown
 * releases before it lets go of the area and the scene.
 */
#include "ObjectTestSupport.h"

#include <fstream>
#include <sstream>

#include "../GameTestSupport.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/Value.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObjectFactory.h"
#include "src/support/Pictures.h"

using namespace engine;

namespace objecttest {

namespace {

// Gives one movement as JSON, with its length in frames, its loop flag and no bone data, so
// playing it moves nothing but still runs its time.
std::string movement(const std::string& name, int frames, bool loop) {
    return "{\"name\": \"" + name + "\", \"dr\": " + std::to_string(frames) +
           ", \"lp\": " + (loop ? "true" : "false") + ", \"to\": 0, \"mov_bone_data\": []}";
}

// The display names of the bones must match the frames ObjectTest::SetUp registers. The "enchant"
// bone has no display of its own.
void writeObjectArmature() {
    std::ostringstream o;
    o << "{\"armature_data\": [{\"name\": \"obj_test\", \"bone_data\": ["
         "{\"name\": \"body\", \"x\": 20, \"y\": 40, \"z\": 0, \"display_data\": [{\"name\": "
         "\"obj_test_body.png\"}]},"
         "{\"name\": \"hole\", \"x\": 20, \"y\": 30, \"z\": 1, \"display_data\": [{\"name\": "
         "\"obj_test_hole.png\"}]},"
         "{\"name\": \"enchant\", \"x\": 20, \"y\": 60, \"z\": 7, \"display_data\": []}]}],"
         "\"animation_data\": [{\"name\": \"obj_test\", \"mov_data\": [";
    const std::vector<std::string>& names = movements();
    // "touch" is the one movement that ends by itself, after 10 frames; the others loop over 20.
    // The comma is put before all entries but the first to keep the JSON valid.
    for (size_t i = 0; i < names.size(); ++i)
        o << (i ? "," : "") << movement(names[i], names[i] == "touch" ? 10 : 20, names[i] != "touch");
    o << "]}]}";
    writeDownload("obj_anim/obj_test.ExportJson", o.str());
}

// The frame spans the whole texture and is found by this name, so the name has to equal the
// display name in the armature.
void addFrame(const std::string& name, int w, int h, Color4B color, int hole = 0) {
    Texture2D* texture = testsupport::makeTexture(w, h, color, 0, 0, hole);
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

}  // namespace

// Most property columns have defaults, so a test's insert can name just the ones it cares about.
std::string objectTablesSql() {
    return R"SQL(
CREATE TABLE t_object (no INTEGER PRIMARY KEY, property_no INTEGER, icon_resource TEXT, image_resource TEXT,
                       sound_resource TEXT, buy_particle_no INTEGER, buy_sound_no INTEGER);
CREATE TABLE t_object_property (
    no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_num INTEGER DEFAULT 1, width INTEGER DEFAULT 1,
    height INTEGER DEFAULT 1, is_keep INTEGER DEFAULT 1, is_sell INTEGER DEFAULT 1,
    sell_cost_gold INTEGER DEFAULT 0, purify INTEGER DEFAULT 0, popularity INTEGER DEFAULT 0,
    limit_days INTEGER DEFAULT 0, is_install_required INTEGER DEFAULT 0, function_type INTEGER DEFAULT 0,
    ability_type INTEGER DEFAULT 0, ability_value INTEGER DEFAULT 0, fixed_type INTEGER,
    direction_num INTEGER DEFAULT 2, direction_image_num INTEGER DEFAULT 2, is_standby_anim INTEGER DEFAULT 0,
    is_touch_anim INTEGER DEFAULT 0, is_collision INTEGER DEFAULT 1, inven_category_1 INTEGER,
    inven_category_2 INTEGER, info_desc TEXT DEFAULT '', info_num_1 TEXT DEFAULT '', info_num_2 TEXT DEFAULT '',
    balloon_offset_x INTEGER DEFAULT 0, balloon_offset_y INTEGER DEFAULT 20, ingredient_no INTEGER DEFAULT 0,
    ingredient_output INTEGER DEFAULT 0, ingredient_produce_time_per_unit INTEGER DEFAULT 0,
    ingredient_produce_reward_xp_per_unit INTEGER DEFAULT 0, help_bonus_output INTEGER DEFAULT 0,
    food_no INTEGER DEFAULT 0, food_output INTEGER DEFAULT 0, food_produce_time INTEGER DEFAULT 0,
    food_produce_reward_xp INTEGER DEFAULT 0, food_employee_ani_type INTEGER DEFAULT 0, is_alba INTEGER DEFAULT 0,
    alba_produce_time INTEGER DEFAULT 0, alba_reward_gold INTEGER DEFAULT 0, alba_reward_xp INTEGER DEFAULT 0,
    sort_level INTEGER DEFAULT 1, group_no INTEGER DEFAULT 1, area_no INTEGER DEFAULT 2);
)SQL";
}

void writeDownload(const std::string& relative, const std::string& text) {
    const std::string path = gametest::writableDir() + "files/gm/" + relative;
    // An ofstream does not create directories, so the folder is made first. The + 1 keeps the
    // closing slash: "obj_anim/obj_test.ExportJson" creates ".../obj_anim/".
    FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/') + 1));
    std::ofstream(path) << text;
}

void StoreTest::resetStore(const std::string& sql) {
    // The area row and the map file carry the same numbers, area 2, 1 with 20 x 20 tiles, and
    // showStore creates that same area. They have to be changed together.
    gametest::resetState(1700000000, areatest::areaSql({{2, 1, 20, 20}}) + sql);
    areatest::writeMap(2, 1, 20, 20);
}

void StoreTest::showStore(float scale) {
    scene = Scene::create();
    // The fixture holds its own reference to the scene and the area, matched by the releases in
    // TearDown.
    scene->retain();
    Director::getInstance()->runWithScene(scene);
    area = StoreArea::create(&recorder, 2, 1, 0, 0);
    // A failure returns from this method alone and leaves area null, which TearDown allows for.
    ASSERT_NE(area, nullptr);
    area->retain();
    scene->addChild(area);
    if (scale != 1) area->setScale(scale);
    TestDriver::step();
    // Start-up asserts and recorded calls are dropped after the first step, so a test counts only
    // what it causes itself.
    Journal::instance().clear("assert");
    recorder.calls.clear();
}

void StoreTest::TearDown() {
    // Matches the retain in make; the list is cleared so that no released pointer stays in it.
    for (FixedObject* o : held) o->release();
    held.clear();
    if (area) {
        area->removeFromParent();
        area->release();
    }
    if (scene) scene->release();
    gametest::resetState();
}

// Returns null if the factory makes nothing, and then puts nothing in the list. Otherwise the
// object lives until TearDown, even if the area drops it earlier.
FixedObject* StoreTest::make(int no, int gameType) {
    FixedObject* o = FixedObjectFactory::create(no, gameType, false, 0);
    if (o) {
        o->retain();
        held.push_back(o);
    }
    return o;
}

int StoreTest::asserts(const std::string& what) const {
    const std::string prefix = "Assert failed: " + what;
    int n = 0;
    // Compares the start of the line only, so a test can give the first words of a message; an
    // empty text counts all lines with the assert prefix.
    for (const std::string& line : gametest::journal("assert"))
        if (line.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

// The one list of movement names, built on first use and returned by reference. Adding a name here
// also adds it to the armature file.
const std::vector<std::string>& movements() {
    static const std::vector<std::string> names = {
        "build",  "ready",         "ready_r",      "ready_rb",       "ready_b",
        "grow",   "grow_r",        "grow_2",       "grow_complete",  "cook",
        "cook_r", "cook_complete", "touch_enable", "touch_enable_r", "touch"};
    return names;
}

std::string objectSql(const std::vector<Row>& rows) {
    std::ostringstream o;
    o << objectTablesSql()
      << "CREATE TABLE t_object_touch_reward (property_no INTEGER PRIMARY KEY, delay_time INTEGER, "
         "icon_resource TEXT);\n";
    for (const Row& r : rows) {
        // The object and its property share one number, so a test can use the same number for
        // both. The values follow the column order of t_object, and the image name goes in
        // unescaped, so it must not contain a single quote.
        o << "INSERT INTO t_object VALUES (" << r.no << ", " << r.no << ", 'icon.png', '" << r.image
          << "', 'null', " << r.buyParticleNo << ", " << r.buySoundNo << ");\n";
        o << "INSERT INTO t_object_property (no, name, type, width, height, limit_days, is_install_required, "
             "function_type, fixed_type, direction_num, direction_image_num, is_touch_anim, "
             "balloon_offset_x, "
             "balloon_offset_y, group_no, area_no) VALUES ("
          << r.no << ", 'o', " << r.type << ", " << r.width << ", " << r.height << ", " << r.limitDays << ", "
          << r.installRequired << ", " << r.functionType << ", " << r.fixedType << ", " << r.directionNum
          << ", " << r.directionImageNum << ", " << r.touchAnim << ", " << r.balloonOffsetX << ", "
          << r.balloonOffsetY << ", 1, 2);\n";
        // Function type 3 also needs its touch reward row, here with a delay of 3600.
        if (r.functionType == 3)
            o << "INSERT INTO t_object_touch_reward VALUES (" << r.no << ", 3600, 'reward.png');\n";
    }
    return o.str();
}

// One bone and one movement, "puff"; length and looping are parameters, so a test can replace the
// looping default of SetUp with a dust that ends.
void writeDust(bool loop, int frames) {
    writeDownload(
        "code_fix/ui/effect_anim/object-place2.ExportJson",
        "{\"armature_data\": [{\"name\": \"object-place2\", \"bone_data\": [{\"name\": \"dust\", "
        "\"display_data\": [{\"name\": \"obj_test_dust.png\"}]}]}], \"animation_data\": [{\"name\": "
        "\"object-place2\", \"mov_data\": [" +
            movement("puff", frames, loop) + "]}]}");
}

void writeParticle(const std::string& relative, float seconds) {
    const std::string path = gametest::writableDir() + "files/gm/" + relative;
    // The folder has to exist before the dictionary is written into it.
    FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/') + 1));
    ValueMap dict;
    dict["maxParticles"] = Value(5);
    dict["duration"] = Value(seconds);
    dict["particleLifespan"] = Value(seconds);
    FileUtils::getInstance()->writeValueMapToFile(dict, path);
}

void ObjectTest::SetUp() {
    // Reads rows and extraSql, so a test class must have filled them before this runs. The extra
    // SQL comes after the tables and may refer to them.
    resetStore(objectSql(rows) + extraSql);
    writeObjectArmature();
    writeDust(true, 30);
    addFrame("obj_test_body.png", static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight),
             Color4B(40, 120, 200, 255), static_cast<int>(kCorner));
    addFrame("obj_test_hole.png", 30, 40, Color4B(0, 0, 0, 255));
    addFrame("obj_test_dust.png", 40, 20, Color4B(200, 200, 200, 255));
    addFrame("objectprogress_table.png", 80, 80, Color4B(90, 60, 40, 255));
    addFrame("objectprogress_gauge.png", 60, 60, Color4B(250, 200, 40, 255));
    addFrame("shop_itemfocus.png", 30, 40, Color4B(250, 80, 80, 255));
    showStore();
}

FixedObject* ObjectTest::make(int no, int gameType) {
    // Tries the factory first and falls back to a plain FixedObject for numbers it makes nothing
    // for. The base make has already retained its object, so only the fallback retains here; doing
    // both would leak a reference.
    if (FixedObject* o = StoreTest::make(no, gameType)) return o;
    FixedObject* o = FixedObject::create(no, gameType, false, 0);
    if (o) {
        o->retain();
        held.push_back(o);
    }
    return o;
}

FixedObject* ObjectTest::place(int no, const Vec2& tile, int gameType) {
    FixedObject* o = make(no, gameType);
    // The returned pointer tells that the object was made, not that the area accepted the tile.
    if (o) area->placeObjectWithTileCoord(o, tile);
    return o;
}

}  // namespace objecttest
