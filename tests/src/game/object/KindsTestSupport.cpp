/*
 * Builds a store whose objects, recipes, pictures and armature are all made up on the spot, and
 * records what the objects ask of their balloons and employees. Row tables are turned into SQL,
 * and the downloads and pictures are written to disk under the names those rows use. SetUp puts
 * the database, files, sprite frame and hooks in place before it shows the store. The hooks append
 * to lists on the fixture, which tests read back as tags or short strings, and TearDown takes the
 * hooks away again.
 */
#include "KindsTestSupport.h"

#include <cairo.h>

#include <fstream>
#include <sstream>

#include "../GameTestSupport.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "src/support/Pictures.h"

using namespace engine;

namespace kindstest {

namespace {

// The inserts name no columns, so each row must give a value for every column in the declared
// order. Numbers used here have to agree with the object rows below and with the files that SetUp
// writes.
const char* kTables = R"SQL(
CREATE TABLE t_object_food (property_no INTEGER PRIMARY KEY, food_no INTEGER, output INTEGER, produce_time INTEGER,
    reward_xp INTEGER, is_alba INTEGER, alba_produce_time INTEGER, alba_reward_gold INTEGER, alba_reward_xp INTEGER,
    employee_anim_type INTEGER, ct1 INTEGER, cn1 INTEGER, cc1 INTEGER, ct2 INTEGER, cn2 INTEGER, cc2 INTEGER,
    ct3 INTEGER, cn3 INTEGER, cc3 INTEGER, ct4 INTEGER, cn4 INTEGER, cc4 INTEGER, ct5 INTEGER, cn5 INTEGER,
    cc5 INTEGER, d1 INTEGER, d2 INTEGER, d3 INTEGER, d4 INTEGER);
CREATE TABLE t_object_ingredient (property_no INTEGER PRIMARY KEY, ingredient_no INTEGER, max_output INTEGER,
    help_bonus_output INTEGER, unit_produce_time INTEGER, unit_xp INTEGER);
CREATE TABLE t_food (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, object_type_keepstand INTEGER,
    sell_cost_gold INTEGER, icon_resource TEXT, icon_resource_keepstand TEXT, icon_resource_keepstand_empty TEXT,
    award_no INTEGER);
CREATE TABLE t_popup (no INTEGER, output_type INTEGER, title TEXT, msg TEXT, icon TEXT, button_msg1 TEXT,
    button_msg2 TEXT, button_func_type1 INTEGER, button_func_type2 INTEGER, is_close_limit INTEGER);
CREATE TABLE t_particle (no INTEGER PRIMARY KEY, resource TEXT);
INSERT INTO t_object_food VALUES
    (5101, 101, 10, 600, 5, 1, 100, 10, 1, 2, 8, 1, 2, 8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5102, 101, 10, 600, 5, 0, 100, 10, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5103, 101, 10, 600, 5, 0, 100, 10, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO t_object_ingredient VALUES (1101, 1, 10, 3, 60, 1);
INSERT INTO t_food VALUES
    (101, 'burger', 1, 61, 12, 'food_icon/food_101.png', 'food_keep/keep_101.png', 'food_keep/keep_empty.png', 0),
    (105, 'cola', 3, 63, 3, 'food_icon/food_105.png', 'food_keep/keep_105.png', 'food_keep/keep_empty.png', 0),
    (109, 'odd', 7, 63, 1, 'food_icon/food_105.png', 'food_keep/keep_105.png', 'food_keep/keep_empty.png', 0);
INSERT INTO t_popup VALUES
    (5507, 0, 'Sell cook', 'It is cooking', '', 'no', 'yes', 0, 0, 0),
    (5508, 0, 'Income', 'Collect first', '', 'ok', '', 0, 0, 0),
    (5509, 0, 'Sell keep', 'Food is left', '', 'no', 'yes', 0, 0, 0),
    (5510, 0, 'Part-timer', 'Someone works here', '', 'no', 'yes', 0, 0, 0);
INSERT INTO t_particle VALUES (400, 'particle/p400.plist'), (401, 'particle/p401.plist'),
    (402, 'particle/p402.plist'), (403, 'particle/p403.plist');
)SQL";

// The fields follow the order in which kRows is written; a new field belongs in both places and in
// the insert statement of rowsSql().
struct Row {
    int no, type, fixedType, functionType, width, height, directionNum, isAlba, albaTime;
};
const Row kRows[] = {
    {kCook, 51, 8, 2, 1, 1, 2, 1, 100},     {kCookNoAlba, 51, 8, 2, 1, 1, 2, 0, 0},
    {kKeep61, 61, 8, 0, 1, 1, 2, 0, 0},     {kKeep63, 63, 8, 0, 1, 1, 2, 0, 0},
    {kField, 11, 3, 1, 2, 2, 1, 0, 0},      {kStand, 71, 8, 0, 1, 1, 2, 0, 0},
    {kTable, 72, 8, 0, 1, 1, 1, 0, 0},      {kTable2x3, 72, 8, 0, 2, 3, 1, 0, 0},
    {kChair, 73, 8, 0, 1, 1, 4, 0, 0},      {kDoor, 82, 10, 0, 4, 4, 2, 0, 0},
    {kDoorWrong, 82, 10, 0, 3, 4, 2, 0, 0}, {kPromoCook, 51, 8, 2, 1, 1, 2, 0, 0},
};

// Table definitions come first because the inserts depend on them. Each Row then yields two
// inserts, one for the object and one for its property, under the same number.
std::string rowsSql() {
    std::ostringstream o;
    o << objecttest::objectTablesSql() << kTables;
    for (const Row& r : kRows) {
        // All kinds name the same armature file, so writeArmature() has to write only one.
        o << "INSERT INTO t_object VALUES (" << r.no << ", " << r.no
          << ", 'icon.png', 'obj_anim/obj_kinds.ExportJson', 'null', 0, 0);\n";
        o << "INSERT INTO t_object_property (no, name, type, width, height, function_type, fixed_type, "
             "direction_num, is_alba, alba_produce_time) VALUES ("
          << r.no << ", 'station " << r.no << "', " << r.type << ", " << r.width << ", " << r.height << ", "
          << r.functionType << ", " << r.fixedType << ", " << r.directionNum << ", " << r.isAlba << ", "
          << r.albaTime << ");\n";
    }
    return o.str();
}

// Built on first use and then kept. It ends in a slash, so relative paths can be appended
// directly.
const std::string& root() {
    static const std::string r = gametest::writableDir() + "files/gm/";
    return r;
}

void writePng(const std::string& relative, int w, int h) {
    const std::string path = root() + relative;
    // Cuts the path after its last slash, so "food_keep/keep_101.png" creates the food_keep
    // directory; cairo does not create missing directories when it writes the picture.
    FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/') + 1));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.8, 0.4, 0.1, 1);
    cairo_paint(cr);
    // The drawing context can go before the file is written, but the surface holds the pixels and
    // has to live until after the write.
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

void writeParticles() {
    // The same four numbers as in the t_particle rows, whose resource paths these files must
    // match.
    for (int no : {400, 401, 402, 403})
        objecttest::writeParticle("particle/p" + std::to_string(no) + ".plist", 0.5f);
}

// Bones at distinct places so a test can tell where a node hangs.
struct Bone {
    const char* name;
    int x, y, z;
};
// Tests check these numbers: the seller's node is expected at x -30 and food on side 3 at x 20.
// Changing a place here means changing those tests.
const Bone kBones[] = {
    {"employee", -30, 10, 3}, {"guest", 0, 20, 4},  {"food1", -10, 50, 5},  {"food2", 10, 50, 6},
    {"food_t", 0, 40, 7},     {"food_b", 0, 10, 8}, {"food_l", -20, 25, 9}, {"food_r", 20, 25, 10},
};

// Writes the armature as JSON by hand. Only "body" has a picture; the other bones have an empty
// display list and serve as places to hang nodes on.
void writeArmature() {
    std::ostringstream o;
    o << "{\"armature_data\": [{\"name\": \"obj_kinds\", \"bone_data\": ["
         "{\"name\": \"body\", \"x\": 0, \"y\": 40, \"z\": 0, \"display_data\": [{\"name\": "
         "\"obj_kinds.png\"}]}";
    // "body" is already written, so each bone here can begin with a comma.
    for (const Bone& b : kBones)
        o << ", {\"name\": \"" << b.name << "\", \"x\": " << b.x << ", \"y\": " << b.y << ", \"z\": " << b.z
          << ", \"display_data\": []}";
    o << "]}], \"animation_data\": [{\"name\": \"obj_kinds\", \"mov_data\": [";
    // Every movement gets the same length and no bone data, so a test can play it by name without
    // any bone being given a new place.
    const char* names[] = {"build",         "ready", "ready_r", "grow",          "grow_2",
                           "grow_complete", "cook",  "cook_r",  "cook_complete", "cook_complete_r"};
    bool first = true;
    for (const char* n : names) {
        o << (first ? "" : ",") << "{\"name\": \"" << n << "\", \"dr\": 20, \"lp\": true, \"to\": 0, "
          << "\"mov_bone_data\": []}";
        first = false;
    }
    o << "]}]}";
    objecttest::writeDownload("obj_anim/obj_kinds.ExportJson", o.str());
}

}  // namespace

// The order matters: rows and files have to exist, and the hooks have to be set, before
// showStore() runs at the end.
void KindsTest::SetUp() {
    resetStore(rowsSql());
    writeArmature();
    writePng("food_keep/keep_101.png", 30, 20);
    writePng("food_keep/keep_105.png", 30, 20);
    writePng("food_keep/keep_empty.png", 30, 20);
    writePng("food_icon/food_101.png", 40, 40);
    writePng("food_icon/food_105.png", 40, 40);
    writeParticles();
    // Registered under the name that the "body" bone displays; the frame covers the whole 100 x 80
    // texture.
    Texture2D* texture = testsupport::makeTexture(100, 80, Color4B(40, 120, 200, 255));
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 100, 80)), "obj_kinds.png");

    objpeer::Hooks& h = objpeer::hooks();
    // Stands in for a real balloon with an empty node of fixed size and keeps the order beside it,
    // so a test can see what was asked for.
    h.makeBalloon = [this](const objpeer::BalloonOrder& order) -> Node* {
        Node* n = Node::create();
        n->setContentSize(Size(60, 40));
        balloons.push_back({order, n});
        return n;
    };
    h.updateBalloon = [this](Node* n, const objpeer::BalloonOrder& order) {
        // Finds the record by node pointer and changes only count and bonus; the rest of the order
        // stays as it was when the balloon was made.
        for (MadeBalloon& b : balloons)
            if (b.node == n) {
                b.order.count = order.count;
                b.order.bonus = order.bonus;
            }
    };
    h.makeEmployee = [this](objpeer::EmployeeKind kind, int costume, int anim, long end) -> Node* {
        // Returns before anything is recorded, so a failed request leaves `employees` unchanged.
        if (failEmployees) return nullptr;
        // Kind, costume, animation and end time in one string, for example "seller 11002 0
        // 1700500000".
        employees.push_back(std::string(kind == objpeer::EmployeeKind::Cook ? "cook " : "seller ") +
                            std::to_string(costume) + " " + std::to_string(anim) + " " + std::to_string(end));
        return Node::create();
    };
    // The node is ignored: the states of all employees go into one list in the order they are set.
    h.setEmployeeState = [this](Node*, int state) { employeeStates.push_back(std::to_string(state)); };
    showStore();
}

// The hooks capture this fixture, so they have to be reset before it is gone; the guests give up
// the reference held since guest().
void KindsTest::TearDown() {
    for (FakeGuest* g : guests) g->release();
    guests.clear();
    objpeer::resetHooks();
    StoreTest::TearDown();
}

// A null object passes through, so the result of make() can be handed in directly. The direction
// is set first, so the object is placed with its final facing.
FixedObject* KindsTest::place(FixedObject* o, const Vec2& tile, int direction) {
    if (!o) return nullptr;
    o->setDirection(direction);
    area->placeObjectWithTileCoord(o, tile);
    return o;
}

// 0 stands for no balloon, so a balloon whose own tag is 0 could not be told apart.
int KindsTest::shownTag(FixedObject* o) {
    Node* b = o->getCurrBalloon();
    return b ? b->getTag() : 0;
}

std::vector<int> KindsTest::tags(FixedObject* o) {
    std::vector<int> t;
    for (Node* b : o->getBalloons()) t.push_back(b->getTag());
    return t;
}

FakeGuest* KindsTest::guest(int food) {
    // The reference from `new` belongs to the fixture and is released in TearDown, so a guest
    // outlives being removed from a chair.
    auto* g = new FakeGuest();
    // The qualified name calls this very init and bypasses any override in a derived class.
    g->TouchObject::init(TouchObject::kCharacter);
    guests.push_back(g);
    // Food number 0 makes a guest without an order, as the attach test uses.
    if (food) g->addFood(food);
    return g;
}

}  // namespace kindstest
