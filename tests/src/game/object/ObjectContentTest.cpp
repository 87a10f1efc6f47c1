// The packaged art of the shop objects and characters: every armature of the data file loads, is
// named by its file, holds the movements its kind and directions play and the bones its type uses,
// with a picture of its own per state; the balloon, menu and tile frames are in their sheets; the
// pictures and particles the records name exist; after the resource check no object, character or
// background points at a placeholder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"
#include "engine/Value.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/particle/ParticleSystem.h"
#include "game/object/FixedObjectAdReward.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectBuildingNormal.h"
#include "game/object/FixedObjectBuildingStoreLink.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectDoor.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectPlainKinds.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/object/FixedObjectStaff.h"
#include "game/object/FixedObjectTable.h"
#include "src/db/DataFileFixture.h"
#include "src/support/PackagedDataRows.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Ends in a slash so that the relative paths held in the data rows can be appended directly; kUi
// below keeps the same form.
const std::string kGm = std::string(GAME_RES_DIR) + "/download/files/gm/";
const std::string kUi = kGm + "code_fix/ui/";

using Row = testsupport::DataRow;

// Columns come back as strings in the order of the SELECT list, so each caller indexes a row by
// position and converts numbers with std::stoi. Reordering a SELECT means renumbering the indexes
// below it.
std::vector<Row> query(const std::string& sql) {
    return testsupport::packagedDataRows(sql);
}

std::string stem(const std::string& path) {
    // The name is cut at its first dot, not its last: "obj_anim/obj_110010100.ExportJson" gives
    // "obj_110010100". Without a dot, find returns npos and substr keeps the whole file name.
    const std::string file = fs::path(path).filename().string();
    return file.substr(0, file.find('.'));
}

// The movements an object plays: "build"; "ready" (every other state, and after "touch"); its
// function type's states, each also with the suffixes of its direction numbers; "touch" when set.
std::set<std::string> objectMovements(int functionType, int dirNum, int dirImage, bool touch) {
    // A function type outside 1, 2, 3 and 5 keeps this single state. The later assignments replace
    // the list instead of adding to it, so each of them repeats "ready".
    std::vector<std::string> states = {"ready"};
    if (functionType == 1) states = {"ready", "grow", "grow_2", "grow_complete"};
    if (functionType == 2) states = {"ready", "cook", "cook_complete"};
    if (functionType == 3 || functionType == 5) states = {"ready", "touch_enable"};
    // The empty suffix stays in the list, so the plain state name is required whatever the
    // direction numbers are.
    std::vector<std::string> suffixes = {""};
    // An object with one or two directions needs "_r" only when it has two direction images; with
    // one image the plain name serves alone.
    if ((dirNum == 1 || dirNum == 2) && dirImage == 2) suffixes.push_back("_r");
    // Four directions require "_rb" whatever the image number is; the remaining two suffixes are
    // required only when there are four images as well.
    if (dirNum == 4) suffixes.push_back("_rb");
    if (dirNum == 4 && dirImage == 4) {
        suffixes.push_back("_b");
        suffixes.push_back("_r");
    }
    // "build" and "touch" are added outside the state and suffix product, so they never carry a
    // direction suffix. Function type 1 with four directions and four images gives 4 x 4 names
    // plus "build", 17 in all, or 18 with touch.
    std::set<std::string> names = {"build"};
    for (const auto& s : states)
        for (const auto& x : suffixes) names.insert(s + x);
    if (touch) names.insert("touch");
    return names;
}

// The bones the object kinds attach to, by object type.
std::vector<std::string> objectBones(int type) {
    // Both ends of a range are inclusive, so a single type is written with from equal to to.
    struct Entry {
        int from, to;
        const char* bone;
    };
    // Ranges may overlap and every matching row adds its bone: type 61 needs "food1" and "food2",
    // while 62 to 64 need only "food1", and 51 to 54 need both "enchant" and "employee".
    static const Entry kBones[] = {
        {11, 22, "enchant"}, {51, 54, "enchant"}, {51, 54, "employee"}, {71, 71, "employee"},
        {73, 73, "guest"},   {61, 64, "food1"},   {61, 61, "food2"},    {72, 72, "food_t"},
        {72, 72, "food_b"},  {72, 72, "food_l"},  {72, 72, "food_r"},   {77, 77, "hole"},
        {81, 82, "hole"},
    };
    // A type that no row matches yields an empty list, which asks nothing of the armature.
    std::vector<std::string> bones;
    for (const Entry& e : kBones)
        if (type >= e.from && type <= e.to) bones.push_back(e.bone);
    return bones;
}

std::set<std::string> characterMovements(int type) {
    // For a type not handled here the list stays empty and so does the result; missing() then
    // reports nothing, which is why the character test checks the type value separately.
    std::vector<std::string> base;
    if (type == 3) base = {"ready", "move", "move_table", "move_angry", "move_takeout", "table_eat"};
    if (type == 4 || type == 5) base = {"ready", "move"};
    // Staff return early because their movements have no "_rb" variants. Type 3 ends with 6 x 2 =
    // 12 names, and types 4 and 5 with 4.
    if (type == 1) return {"ready", "nosell", "sell", "cook_hand", "cook_turner", "cook_tongs"};
    std::set<std::string> names;
    for (const auto& n : base) {
        names.insert(n);
        names.insert(n + "_rb");
    }
    return names;
}

// Shared fixture for the tests that open packaged armatures. Tests go through load(), which
// records each registered file so that TearDown can unregister it, and the static helpers then
// compare the armature with the expected names and pictures.
class ObjectContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The armature manager is a singleton that outlives the test, so data left registered
        // would let a later test find an armature it did not load itself.
        for (const auto& f : _loaded) engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(f);
    }

    // Loads the file and makes its armature, named by the file.
    engine::Armature* load(const std::string& relative) {
        const std::string path = kGm + relative;
        // A file that cannot be registered gives nullptr and is not recorded, so TearDown removes
        // just what was added. Callers assert on the result before using it.
        if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path)) return nullptr;
        _loaded.push_back(path);
        // The armature is asked for by the file's stem, so the name stored inside the data has to
        // match the file name.
        engine::Armature* a = engine::Armature::create(stem(relative));
        if (a) {
            EXPECT_EQ(a->getArmatureName(), stem(relative));
        }
        return a;
    }

    static std::set<std::string> movementsOf(engine::Armature* a) {
        // The names are turned into a set because missing() looks them up with count().
        const auto names = a->getAnimation()->getMovementNames();
        return {names.begin(), names.end()};
    }

    static std::vector<std::string> missing(const std::set<std::string>& want,
                                            const std::set<std::string>& have) {
        // The comparison runs one way: extra movements in the armature are accepted. Returning the
        // absent names, instead of a bool, lets a comparison with an empty vector print exactly
        // which ones are lacking.
        std::vector<std::string> out;
        for (const auto& n : want)
            if (!have.count(n)) out.push_back(n);
        return out;
    }

    // Every display of every bone is a frame of the loaded sheets.
    static void expectDisplaysLoaded(engine::Armature* a) {
        // Only the presence of a name in the shared frame cache is tested, so the armature's file
        // must have been loaded first. The check is non-fatal, so one run lists every display that
        // has no frame.
        for (engine::Bone* b : a->getBones())
            for (const auto& d : b->getBoneData()->displays)
                EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(d.displayName))
                    << a->getArmatureName() << " " << d.displayName;
    }

    // A fingerprint of a frame's pixels on its sheet picture.
    static std::string pixelsOf(const engine::Image& sheet, const engine::Rect& r) {
        // Every second pixel is sampled in both directions and folded into two bytes, which keeps
        // the map keys small. A frame of 100 x 80 gives 50 x 40 samples, a string of 4000 bytes.
        std::string out;
        for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.origin.y + r.size.height); y += 2)
            for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.origin.x + r.size.width);
                 x += 2) {
                // The coordinates are those of the whole sheet, so the rectangle's origin is
                // already part of x and y.
                const engine::Color4B c = sheet.getPixel(x, y);
                out.push_back(static_cast<char>(c.r ^ c.a));
                out.push_back(static_cast<char>(c.g ^ c.b));
            }
        return out;
    }

    // The mean colour of the opaque pixels of an object's ready picture, in `out`.
    void meanColour(const std::string& no, engine::Color4F& out) {
        // The result goes out through a reference because the ASSERT macros return without a value
        // and so need a void function.
        const std::string file = "obj_anim/obj_" + no;
        ASSERT_NE(load(file + ".ExportJson"), nullptr) << no;
        engine::Image sheet;
        // The sheet is read from its file a second time as an Image, since the pixels are needed
        // here; the armature load above supplies the frame rectangle.
        ASSERT_TRUE(sheet.initWithImageFile(kGm + file + ".png")) << no;
        const engine::SpriteFrame* f =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("obj_" + no + "_ready.png");
        ASSERT_NE(f, nullptr) << no;
        double r = 0, g = 0, b = 0, n = 0;
        const engine::Rect& rect = f->getRect();
        for (int y = static_cast<int>(rect.origin.y); y < rect.origin.y + rect.size.height; ++y)
            for (int x = static_cast<int>(rect.origin.x); x < rect.origin.x + rect.size.width; ++x) {
                const engine::Color4B c = sheet.getPixel(x, y);
                // Transparent and half-transparent pixels are left out, since background and soft
                // edges would pull the means of different objects towards each other.
                if (c.a < 250) continue;
                r += c.r, g += c.g, b += c.b, ++n;
            }
        // Guards the division below against zero, and also refuses a mean taken from a mere
        // handful of pixels.
        ASSERT_GT(n, 100) << no;
        // Channel sums become means from 0 to 1: a red sum of 25500 over 200 pixels is 127.5 per
        // pixel, which gives 0.5.
        out = engine::Color4F(r / n / 255, g / n / 255, b / n / 255, 1);
    }

    // The mean colours of the objects' ready pictures differ pairwise.
    void expectApartByColour(const std::vector<std::string>& objects) {
        // Kept parallel to the object list, so that an index names both the colour and the object
        // in the failure message.
        std::vector<engine::Color4F> means(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            meanColour(objects[i], means[i]);
            // A failed ASSERT leaves only meanColour, not its caller. Without this return the
            // pairs would be compared using a colour that was never filled in.
            if (HasFatalFailure()) return;
        }
        for (size_t i = 0; i < means.size(); ++i)
            for (size_t j = i + 1; j < means.size(); ++j) {
                // The inner index starts after the outer one, so each pair is compared once and no
                // object is compared with itself; five objects make ten pairs.
                const engine::Color4F &a = means[i], &b = means[j];
                // The distance is the sum of the channel differences, from 0 to 3. Means of (0.50,
                // 0.40, 0.30) and (0.45, 0.42, 0.28) are 0.09 apart and fail the 0.1 limit.
                const double d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
                EXPECT_GT(d, 0.1) << objects[i] << " and " << objects[j];
            }
    }

    // Full paths of the files registered by load(), in load order; TearDown reads it.
    std::vector<std::string> _loaded;
};

TEST_F(ObjectContentTest, EveryObjectArmatureHoldsItsMovementsBonesAndOwnPictures) {
    // Row positions used below: 0 number, 1 armature path, 2 type, 3 function type, 4 and 5
    // direction numbers, 6 touch flag, 7 fixed type, 8 width, 9 height. The inner join leaves out
    // an object whose property row does not exist.
    const auto rows = query(
        "SELECT o.no, o.image_resource, p.type, p.function_type, p.direction_num, p.direction_image_num, "
        "p.is_touch_anim, p.fixed_type, p.width, p.height FROM t_object o "
        "JOIN t_object_property p ON p.no = o.property_no ORDER BY o.no");
    // A lower bound keeps the loop from passing without having checked anything when the query
    // returns few rows or none.
    ASSERT_GE(rows.size(), 60u);
    for (const Row& r : rows) {
        SCOPED_TRACE("object " + r[0]);
        const int type = std::stoi(r[2]), ft = std::stoi(r[3]), fixedType = std::stoi(r[7]);
        engine::Armature* a = load(r[1]);
        ASSERT_NE(a, nullptr) << r[1];
        // The name must carry the object's own number, because the sheet picture further down is
        // found by that number and not by the path in the row.
        EXPECT_EQ(a->getArmatureName(), "obj_" + r[0]);
        // Any touch flag other than the text "0" makes the "touch" movement compulsory.
        const auto want = objectMovements(ft, std::stoi(r[4]), std::stoi(r[5]), r[6] != "0");
        EXPECT_EQ(missing(want, movementsOf(a)), std::vector<std::string>());
        for (const auto& bone : objectBones(type)) EXPECT_NE(a->getBone(bone), nullptr) << bone;
        expectDisplaysLoaded(a);

        const engine::AnimationData* anim =
            engine::ArmatureDataManager::getInstance()->getAnimationData(a->getArmatureName()).get();
        ASSERT_NE(anim, nullptr);
        // The lookup does not depend on the touch flag: an object without the flag may still have
        // this movement, and then it must not loop either, so that it comes to an end and the
        // object can go back to "ready".
        const engine::MovementData* touch = anim->getMovement("touch");
        if (touch) {
            EXPECT_FALSE(touch->loop);
        }

        // Each state and suffix shows a picture of its own ("touch" plays the ready picture).
        engine::Image sheet;
        // The picture lies beside the armature file: "obj_anim/obj_110010100.ExportJson" leads to
        // "obj_anim/obj_110010100.png".
        ASSERT_TRUE(
            sheet.initWithImageFile(kGm + fs::path(r[1]).parent_path().string() + "/obj_" + r[0] + ".png"));
        // The pictures are compared on the "body" bone alone, so every object armature must have
        // one, although objectBones() does not list it.
        const engine::Bone* body = a->getBone("body");
        ASSERT_NE(body, nullptr);
        std::map<std::string, std::string> seen;  // pixels -> movement
        for (const auto& name : want) {
            // Only "touch" is exempt. "build" stays in the comparison and so needs a picture that
            // differs from every state's.
            if (name == "touch") continue;
            const engine::MovementData* m = anim->getMovement(name);
            ASSERT_NE(m, nullptr) << name;
            const engine::MovementBoneData* track = m->getMovementBoneData("body");
            // The track must have a frame before front() is called on it.
            ASSERT_TRUE(track && !track->frames.empty()) << name;
            // A movement is judged by the first frame of its body track; later frames are not
            // compared.
            const int dI = track->frames.front().displayIndex;
            // The index is checked at both ends before it is used as a subscript: with three
            // displays only 0, 1 and 2 pass.
            ASSERT_GE(dI, 0) << name;
            ASSERT_LT(dI, static_cast<int>(body->getBoneData()->displays.size())) << name;
            const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                body->getBoneData()->displays[static_cast<size_t>(dI)].displayName);
            ASSERT_NE(frame, nullptr) << name;
            const std::string pixels = pixelsOf(sheet, frame->getRect());
            // emplace leaves an existing entry untouched and returns it, so on a repeat fresh is
            // false and the message can name the earlier movement with the same pixels.
            const auto [at, fresh] = seen.emplace(pixels, name);
            EXPECT_TRUE(fresh) << name << " looks the same as " << at->second;
        }

        // The opening of a wall decoration or door: the first display of "hole", opaque.
        if (type == 77 || type == 81 || type == 82) {
            const engine::Bone* hole = a->getBone("hole");
            ASSERT_NE(hole, nullptr);
            ASSERT_FALSE(hole->getBoneData()->displays.empty());
            const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                hole->getBoneData()->displays.front().displayName);
            ASSERT_NE(frame, nullptr);
            // Counts the pixels whose alpha is exactly 255, adding each comparison as 0 or 1. The
            // limit of 500 is about the area of a 20 x 25 opening.
            int opaque = 0;
            const engine::Rect& rect = frame->getRect();
            for (int y = static_cast<int>(rect.origin.y); y < rect.origin.y + rect.size.height; ++y)
                for (int x = static_cast<int>(rect.origin.x); x < rect.origin.x + rect.size.width; ++x)
                    opaque += sheet.getPixel(x, y).a == 255;
            EXPECT_GT(opaque, 500);
        }

        // The origin is the floor point: centred across, the footprint's lower half (or a wall's
        // edge) below it.
        a->getAnimation()->play("ready");
        // The offset is recalculated only after "ready" has been started, and size and origin are
        // read after that, so both belong to the pose being measured.
        a->updateOffsetPoint();
        const engine::Size size = a->getContentSize();
        const engine::Vec2 origin = a->getOffsetPoints();
        EXPECT_NEAR(origin.x, size.width / 2, 1);
        // For these fixed types the height of the footprint does not count; only the width enters
        // the distance below the origin.
        const bool wall = fixedType == 5 || fixedType == 6 || fixedType == 9 || fixedType == 10;
        // A floor object of width 2 and height 3 needs 16 x 5 = 80 below its origin, so origin.y
        // must lie from 80 to 88. A wall object of width 2 needs 32 and may reach 40.
        const double below = wall ? 16.0 * std::stoi(r[8]) : 16.0 * (std::stoi(r[8]) + std::stoi(r[9]));
        EXPECT_GE(origin.y, below);
        EXPECT_LE(origin.y, below + 8);
    }
}

// Each kind has a colour family of its own: the mean colour of the ready pictures of one object of
// every kind differs from every other's.
TEST_F(ObjectContentTest, KindsAreToldApartByColour) {
    // Eighteen objects make 153 pairs, so a new kind added here must stand clear of every colour
    // already in the list.
    const std::vector<std::string> kinds = {"110010100", "310010100", "320010100", "360010100", "370010100",
                                            "380010100", "510010100", "530010100", "610010100", "630010100",
                                            "710010100", "720010100", "730010100", "740010100", "750010100",
                                            "790010100", "820010100", "830010100"};
    expectApartByColour(kinds);
}

// The floor tiles of the demonstration shop and the shop's own tiles look like what their names
// say, each series in a colour of its own (not one ground with a different grey pattern).
TEST_F(ObjectContentTest, FloorTileSeriesAreToldApartByColour) {
    // "740010100" is also in the list of kinds above, so a change to its colour has to satisfy
    // both tests.
    expectApartByColour({"710040100", "720040100", "730040100", "740010100", "740020100"});
}

TEST_F(ObjectContentTest, EveryCharacterArmatureHoldsTheMovementsOfItsKind) {
    // The column order differs from the object query: here the type is at 1 and the armature path
    // at 2.
    const auto rows = query("SELECT no, type, image_resource FROM t_character ORDER BY no");
    ASSERT_GE(rows.size(), 14u);
    std::set<int> kinds;
    for (const Row& r : rows) {
        SCOPED_TRACE("character " + r[0]);
        const int type = std::stoi(r[1]);
        // The types met are collected so that the check after the loop can demand that each of the
        // four occurs at least once, not merely that no other does.
        kinds.insert(type);
        // Staff, guests and passers-by only: another type has no balloon layer for its words.
        EXPECT_TRUE(type == 1 || type == 3 || type == 4 || type == 5) << type;
        engine::Armature* a = load(r[2]);
        ASSERT_NE(a, nullptr) << r[2];
        EXPECT_EQ(missing(characterMovements(type), movementsOf(a)), std::vector<std::string>());
        expectDisplaysLoaded(a);
        // The origin is the feet: centred across, at the bottom.
        a->getAnimation()->play("ready");
        // As with the objects, the offset is measured in the "ready" pose, so the movement has to
        // be started first.
        a->updateOffsetPoint();
        EXPECT_NEAR(a->getOffsetPoints().x, a->getContentSize().width / 2, 1);
        // The origin must lie above the bottom edge, but by no more than 12, which leaves a narrow
        // margin under the feet.
        EXPECT_GT(a->getOffsetPoints().y, 0);
        EXPECT_LE(a->getOffsetPoints().y, 12);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 3, 4, 5}));
    // The seller and every part-timer (one per costume) are staff.
    for (const Row& r : query("SELECT 0 UNION SELECT no FROM t_costume")) {
        // Number 0 stands for the seller; the other numbers are costume numbers, looked up as
        // character numbers. Each must have a character row of its own.
        const auto type = query("SELECT type FROM t_character WHERE no = " + r[0]);
        // Exactly one row is required before type[0][0] is read. The value is compared as text,
        // since query() returns strings.
        ASSERT_EQ(type.size(), 1u) << r[0];
        EXPECT_EQ(type[0][0], "1") << r[0];
    }
}

// Every costume of the data file has its own armature, a staff figure like the part-timer of the
// same number, that plays every movement an employee wearing it shows.
TEST_F(ObjectContentTest, EveryCostumeArmatureHoldsTheStaffMovements) {
    const auto rows = query("SELECT no, image_resource FROM t_costume ORDER BY no");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE("costume " + r[0]);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test:
        // the path must lie in the costume folder.
        EXPECT_EQ(r[1].rfind("costume_anim/", 0), 0u) << r[1];
        engine::Armature* a = load(r[1]);
        ASSERT_NE(a, nullptr) << r[1];
        // The costume is measured against the list of character type 1, so a movement added for
        // staff there becomes compulsory for every costume too.
        EXPECT_EQ(missing(characterMovements(1), movementsOf(a)), std::vector<std::string>());
        expectDisplaysLoaded(a);
        a->getAnimation()->play("ready");
        a->updateOffsetPoint();
        EXPECT_NEAR(a->getOffsetPoints().x, a->getContentSize().width / 2, 1) << "the origin is the feet";
        EXPECT_LE(a->getOffsetPoints().y, 12);
    }
}

TEST_F(ObjectContentTest, EffectsAndPlaceholdersHoldTheirMovements) {
    struct Case {
        std::string file;
        std::vector<std::string> movements;
    };
    std::vector<std::string> rates;
    // The progress icon needs one movement for each whole number from 0 to 99, named by the bare
    // number; there is no "100".
    for (int i = 0; i < 100; ++i) rates.push_back(std::to_string(i));
    // An empty movement list sets no names, so for the placing effect the loop only requires that
    // some movement exists.
    const Case cases[] = {
        {"code_fix/ui/effect_anim/obj_enchant.ExportJson", {"rank1", "rank2", "rank3", "rank4", "rank5"}},
        {"code_fix/ui/effect_anim/object-place2.ExportJson", {}},
        {"code_fix/quest/quest_anim/icon_quest_progress.ExportJson", rates},
    };
    for (const Case& c : cases) {
        engine::Armature* a = load(c.file);
        ASSERT_NE(a, nullptr) << c.file;
        const auto names = a->getAnimation()->getMovementNames();
        // Needed apart from the name comparison, which passes for an empty list. It also ensures
        // that front() on the dust's movements below has an element.
        ASSERT_FALSE(names.empty()) << c.file;
        EXPECT_EQ(missing({c.movements.begin(), c.movements.end()}, movementsOf(a)),
                  std::vector<std::string>());
        expectDisplaysLoaded(a);
    }
    // The placing dust: one puff whose first movement loops, so that its loop end removes it.
    const auto dust = engine::ArmatureDataManager::getInstance()->getAnimationData("object-place2");
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->movements.front().loop);
    // This picture and the progress icon's armature are the two paths that the resource check test
    // below treats as placeholders, so both must exist themselves.
    EXPECT_TRUE(fs::exists(kGm + "code_fix/quest/quest_icon/lmsicon_0.png"));
}

TEST_F(ObjectContentTest, TheFramesOfObjectsBalloonsAndMenusAreInTheirSheets) {
    // The cache is shared, and the frame lookups in the later parts of this test rely on the
    // sheets that the loop below adds to it.
    auto* cache = engine::SpriteFrameCache::getInstance();
    struct Sheet {
        const char* plist;
        std::vector<std::string> frames;
    };
    // The list is completed by the button loop before it is copied into the sheet table; a name
    // appended after that point would not be checked.
    std::vector<std::string> main = {"objectballoon_blank.png",
                                     "objectballoon_bonus_table.png",
                                     "objectballoon_install.png",
                                     "objectballoon_cook_enable.png",
                                     "objectballoon_help_enable.png",
                                     "objectballoon_help_request.png",
                                     "objectballoon_help_proc.png",
                                     "objectballoon_alba_enable_area.png",
                                     "objectballoon_alba_enable_all.png",
                                     "objectballoon_alba_enable_each.png",
                                     "objectballoon_alba_enable_reserved.png",
                                     "objectballoon_alba_request.png",
                                     "objectballoon_alba_proc.png",
                                     "objectballoon_timeover.png",
                                     "objectballoon_batchharvest.png",
                                     "objectballoon_promohelp_enable.png",
                                     "objectballoon_promoalba_enable.png",
                                     "objectballoon_promoadgacha_enable.png",
                                     "objectballoon_ad.png",
                                     "keepfoodballoon_burger.png",
                                     "keepfoodballoon_side.png",
                                     "keepfoodballoon_drink.png",
                                     "keepfoodballoon_special.png",
                                     "objectmenu_bar.png",
                                     "flattile_wall.png",
                                     "flattile_bottom.png",
                                     "edittile_wall_enable.png",
                                     "edittile_wall_disable.png",
                                     "edittile_bottom_enable.png",
                                     "edittile_bottom_disable.png",
                                     "shop_itemfocus.png"};
    // Each button contributes two frames, the plain one and one ending in "_p", so the eight names
    // add sixteen entries.
    for (const char* b : {"close", "rotate", "ok", "all", "store", "sell", "store_all", "buy"}) {
        main.push_back(std::string("objectmenu_btn_") + b + ".png");
        main.push_back(std::string("objectmenu_btn_") + b + "_p.png");
    }
    std::vector<std::string> share;
    // Each of the three tables has one body and four tails, which makes fifteen frames.
    for (const char* k : {"0", "1", "2"}) {
        share.push_back(std::string("share_balloontable9_") + k + ".png");
        for (const char* t : {"t", "b", "l", "r"})
            share.push_back(std::string("share_balloontable9_") + k + "_tail_" + t + ".png");
    }
    const Sheet sheets[] = {
        {"ui_image/ui_main.plist", main},
        {"ui_image/ui_inven.plist", {"objectprogress_table.png", "objectprogress_gauge.png"}},
        {"ui_image/ui_share.plist", share},
        {"ui_image/ui_toast.plist", {"toast_table.png"}},
    };
    for (const Sheet& s : sheets) {
        // Fatal, because a sheet that fails to load would otherwise report every one of its frames
        // as missing.
        ASSERT_TRUE(cache->addSpriteFramesWithFile(kUi + s.plist)) << s.plist;
        for (const auto& f : s.frames) EXPECT_TRUE(cache->hasSpriteFrame(f)) << s.plist << " " << f;
    }
    // Sizes that the balloons' and the menu's positions need.
    struct SizeCase {
        const char* frame;
        float minWidth, minHeight;
    };
    // These are lower limits, so larger art still passes. The menu bar must span 2 x 334 = 668
    // both ways, because its slots lie on either side of the centre.
    const SizeCase sizes[] = {
        {"objectballoon_blank.png", 100, 150},                 // icon of height 80 at y 104, count at y 48
        {"objectballoon_alba_enable_reserved.png", 106, 156},  // a 106 x 105 photo at h - 103
        {"objectmenu_bar.png", 2 * 334, 2 * 334},              // button slots 334 points from the centre
    };
    for (const SizeCase& c : sizes) {
        const engine::SpriteFrame* f = cache->getSpriteFrameByName(c.frame);
        ASSERT_NE(f, nullptr) << c.frame;
        EXPECT_GE(f->getRect().size.width, c.minWidth) << c.frame;
        EXPECT_GE(f->getRect().size.height, c.minHeight) << c.frame;
    }
    // A keep's stock balloon shows its food kind under the count: the middle of its lower half is
    // a picture, not the bare bubble colour found beside it (on the frame's own sheet page).
    for (const char* kind : {"burger", "side", "drink", "special"}) {
        const std::string name = std::string("keepfoodballoon_") + kind + ".png";
        const engine::SpriteFrame* f = cache->getSpriteFrameByName(name);
        ASSERT_NE(f, nullptr) << name;
        ASSERT_NE(f->getTexture(), nullptr) << name;
        const engine::Texture2D& picture = *f->getTexture();
        const engine::Rect& r = f->getRect();
        // The sampled area is a share of the frame, so it follows the art when its size changes.
        // For a 100 x 160 frame at the sheet's origin it covers rows 56 to 119 and columns 30 to
        // 69.
        const int top = static_cast<int>(r.origin.y + r.size.height * 0.35f);
        const int bottom = static_cast<int>(r.origin.y + r.size.height * 0.75f);
        const int left = static_cast<int>(r.origin.x + r.size.width * 0.3f);
        const int right = static_cast<int>(r.origin.x + r.size.width * 0.7f);
        // The reference colour is taken 12 pixels in from the frame's left edge, on the middle row
        // of the sampled area. Art that reaches this point would change what counts as bare.
        const engine::Color4B bare = picture.getPixel(static_cast<int>(r.origin.x + 12), (top + bottom) / 2);
        int drawn = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const engine::Color4B c = picture.getPixel(x, y);
                // A pixel counts once when any of its three colour channels differs from the
                // reference; alpha is not compared.
                drawn += c.r != bare.r || c.g != bare.g || c.b != bare.b;
            }
        // More than a quarter of the area must be drawn: in a 40 x 64 area that is over 640 of
        // 2560 pixels.
        EXPECT_GT(drawn, (right - left) * (bottom - top) / 4) << name;
    }
}

// The UI sheets come in pages of whole rows at most 256 high (a taller row alone on its page), so
// that a screen loads only the pages of the frames it shows; each frame lies on its own page.
TEST_F(ObjectContentTest, TheUiSheetsArePagedAndEachFrameLiesOnItsPage) {
    constexpr float kPageHeight = 256;
    // Number of sheets that have more than one page, checked after the loop so that the paging
    // itself cannot vanish unnoticed.
    int paged = 0;
    for (const auto& entry : fs::directory_iterator(kUi + "ui_image")) {
        if (entry.path().extension() != ".plist") continue;
        const std::string plist = entry.path().string();
        SCOPED_TRACE(plist);
        // The plist is also read as plain data, because the page list and each frame's page number
        // are taken from there; the cache supplies only the rectangles.
        const engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
        const engine::ValueMap& meta = dict.at("metadata").asValueMap();
        ASSERT_EQ(meta.count("pages"), 1u);
        // Page sizes in the order of the page list, so a frame's page number is an index into this
        // vector.
        std::vector<engine::Size> pages;
        for (const engine::Value& page : meta.at("pages").asValueVector()) {
            engine::Image picture;
            ASSERT_TRUE(picture.initWithImageFile(kUi + "ui_image/" + page.asString())) << page.asString();
            pages.emplace_back(float(picture.getWidth()), float(picture.getHeight()));
        }
        ASSERT_FALSE(pages.empty());
        // The first page and the texture name must be the same picture, which agrees with treating
        // a frame without a page number as lying on page 0.
        EXPECT_EQ(meta.at("pages").asValueVector().front().asString(), meta.at("textureFileName").asString());
        paged += pages.size() > 1;
        std::vector<float> tallestTop(pages.size(), 0);  // the lowest row top seen on each page
        // The cache is emptied for each sheet, so that a lookup by name cannot return a frame of
        // the same name left over from another one.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist));
        for (const auto& [name, value] : dict.at("frames").asValueMap()) {
            const engine::ValueMap& f = value.asValueMap();
            // A frame without a "page" entry belongs to page 0. A negative number would turn into
            // a huge size_t and fail the range check that follows.
            const auto page = f.count("page") ? static_cast<size_t>(f.at("page").asInt()) : size_t(0);
            // Must precede the subscripts into pages and tallestTop below.
            ASSERT_LT(page, pages.size()) << name;
            const engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name;
            const engine::Rect& r = frame->getRect();
            // The far edges are compared with the frame's own page, so a frame given the wrong
            // page number shows up when its rectangle does not fit there.
            EXPECT_LE(r.getMaxX(), pages[page].width) << name;
            EXPECT_LE(r.getMaxY(), pages[page].height) << name;
            // Keeps the largest top coordinate. It stays 0 only while every frame on the page
            // starts at the upper edge, which means that the page holds a single row.
            tallestTop[page] = std::max(tallestTop[page], r.origin.y);
        }
        // A page 300 high passes if all its frames start at 0 and fails if one starts at 200.
        // Pages up to 256 high may hold any number of rows.
        for (size_t p = 0; p < pages.size(); ++p)
            EXPECT_TRUE(pages[p].height <= kPageHeight || tallestTop[p] == 0) << "page " << p;
    }
    EXPECT_GE(paged, 5) << "the large sheets have several pages";
}

TEST_F(ObjectContentTest, ThePicturesAndParticlesTheRecordsNameExist) {
    // Foods give three pictures per row and the other tables one. Paths are not made unique, so a
    // picture shared by several records is simply opened again.
    std::vector<std::string> pictures;
    for (const Row& r :
         query("SELECT icon_resource, icon_resource_keepstand, icon_resource_keepstand_empty FROM t_food"))
        pictures.insert(pictures.end(), r.begin(), r.end());
    for (const char* sql :
         {"SELECT icon_resource FROM t_ingredient", "SELECT icon_resource FROM t_object_touch_reward",
          "SELECT icon_resource FROM t_object"})
        for (const Row& r : query(sql)) pictures.push_back(r[0]);
    // Guards against empty tables, with which the loop below would check nothing.
    ASSERT_GT(pictures.size(), 80u);
    for (const auto& p : pictures) {
        engine::Image image;
        // The picture is actually opened and read, so a file that exists but cannot be decoded
        // fails as well.
        EXPECT_TRUE(image.initWithImageFile(kGm + p)) << p;
    }
    const auto particles = query("SELECT no, resource FROM t_particle");
    ASSERT_FALSE(particles.empty());
    for (const Row& r : particles) {
        engine::ParticleSystem* p = engine::ParticleSystemQuad::create(kGm + r[1]);
        ASSERT_NE(p, nullptr) << r[0] << " " << r[1];
        // A short burst that removes itself.
        EXPECT_GT(p->getDuration(), 0) << r[1];
        EXPECT_TRUE(p->isAutoRemoveOnFinish()) << r[1];
    }
}

// Fixture for the tests that go through DataDB, where the others read the packaged rows directly.
// It builds on the data file fixture and makes the packaged resources reachable by relative path.
class ObjectResourceCheckTest : public dbtest::DataFileTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the data path used below comes from the base
        // class.
        dbtest::DataFileTest::SetUp();
        // The records' full paths start at "download/", so this root must be on the search path
        // for the files to be found.
        engine::FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/", false);
        engine::FileUtils::getInstance()->removeFile(_dataPath);
    }
};

TEST_F(ObjectResourceCheckTest, NoObjectCharacterOrBackgroundIsLeftOnAPlaceholder) {
    DataDB* db = DataDB::getInstance();
    // Both placeholder paths must be spelled exactly as the record getters return them. The checks
    // below only test for inequality, so a different spelling would let every one of them pass.
    const std::string image = "download/files/gm/code_fix/quest/quest_icon/lmsicon_0.png";
    const std::string armature = "download/files/gm/code_fix/quest/quest_anim/icon_quest_progress.ExportJson";
    // The placeholders themselves are checked first, since the resource check depends on them as
    // its substitutes.
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(image));
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(armature));
    // Has to come before the records are read, because the paths compared below are those that
    // remain after the check.
    db->replaceErrorToImage();
    const auto objects = db->getDataNoList("SELECT no FROM t_object ORDER BY no");
    ASSERT_FALSE(objects.empty());
    for (int no : objects) {
        // An object has two paths to compare, its armature against the armature placeholder and
        // its icon against the picture placeholder.
        ObjectData* o = db->getObjectData(no);
        ASSERT_NE(o, nullptr) << no;
        EXPECT_NE(o->getImageFullPath(), armature) << "object " << no;
        EXPECT_NE(o->getIconFullPath(), image) << "object " << no;
    }
    for (int no : db->getDataNoList("SELECT no FROM t_character ORDER BY no")) {
        CharacterData* c = db->getCharacterData(no);
        ASSERT_NE(c, nullptr) << no;
        EXPECT_NE(c->getImageFullPath(), armature) << "character " << no;
    }
    for (int no : db->getDataNoList("SELECT no FROM t_costume ORDER BY no")) {
        CostumeData* c = db->getCostumeData(no);
        ASSERT_NE(c, nullptr) << no;
        EXPECT_NE(c->getImageFullPath(), armature) << "costume " << no;
    }
    // Both halves of a background are compared with the armature placeholder, and only its icon
    // with the picture.
    for (int no : db->getDataNoList("SELECT no FROM t_background ORDER BY no")) {
        BackgroundData* b = db->getBackgroundData(no);
        ASSERT_NE(b, nullptr) << no;
        EXPECT_NE(b->getTopImageFullPath(), armature) << "background " << no;
        EXPECT_NE(b->getBottomImageFullPath(), armature) << "background " << no;
        EXPECT_NE(b->getIconFullPath(), image) << "background " << no;
    }
    // The foods, ingredients and touch rewards the objects show keep their own pictures too.
    for (int no : db->getDataNoList("SELECT no FROM t_food ORDER BY no")) {
        // All three icons are compared, the same three columns whose files the picture test above
        // opens.
        FoodData* f = db->getFoodData(no);
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f->getIconFullPath(), image) << "food " << no;
        EXPECT_NE(f->getIconFullPathKeepStand(), image) << "food " << no;
        EXPECT_NE(f->getIconFullPathKeepStandEmpty(), image) << "food " << no;
    }
    for (int no : db->getDataNoList("SELECT no FROM t_ingredient ORDER BY no"))
        EXPECT_NE(db->getIngredientData(no)->getIconFullPath(), image) << "ingredient " << no;
}

}  // namespace

// Every object row of the sample data comes out of the scenes' factory as the class its object
// type (and, for buildings, its function type) names; a class is matched exactly, not by a base.
TEST_F(ObjectResourceCheckTest, TheFactoryBuildsEverySampleObjectAsTheClassOfItsType) {
    using Kind = FixedObjectFactory::Kind;
    // Kind::None has no entry because it is dealt with before the lookup. Every other kind needs
    // one: at() throws for a missing key, so a kind added to the factory must be added here too.
    const std::map<Kind, std::type_index> classes = {
        {Kind::Material, typeid(FixedObjectMaterial)},
        {Kind::BuildingNormal, typeid(FixedObjectBuildingNormal)},
        {Kind::BuildingStoreLink, typeid(FixedObjectBuildingStoreLink)},
        {Kind::BuildingBatchHarvest, typeid(FixedObjectBuildingBatchHarvest)},
        {Kind::AdReward, typeid(FixedObjectAdReward)},
        {Kind::BottomDeco, typeid(FixedObjectBottomDeco)},
        {Kind::BottomTile, typeid(FixedObjectBottomTile)},
        {Kind::Staff, typeid(FixedObjectStaff)},
        {Kind::Cook, typeid(FixedObjectCook)},
        {Kind::Keep, typeid(FixedObjectKeep)},
        {Kind::SellStand, typeid(FixedObjectSellStand)},
        {Kind::Table, typeid(FixedObjectTable)},
        {Kind::Chair, typeid(FixedObjectChair)},
        {Kind::InnerWallTile, typeid(FixedObjectInnerWallTile)},
        {Kind::InnerWallDeco, typeid(FixedObjectInnerWallDeco)},
        {Kind::OuterWallTile, typeid(FixedObjectOuterWallTile)},
        {Kind::OuterWallDeco, typeid(FixedObjectOuterWallDeco)},
        {Kind::Door, typeid(FixedObjectDoor)},
    };
    DataDB* db = DataDB::getInstance();
    const auto rows = query("SELECT no, type, function_type FROM t_object_property ORDER BY no");
    ASSERT_FALSE(rows.empty());
    // Kinds that were really built and passed the fatal checks; compared with the class table at
    // the end.
    std::set<Kind> seen;
    for (const Row& row : rows) {
        const int no = std::stoi(row[0]);
        const int type = std::stoi(row[1]);
        const int function = std::stoi(row[2]);
        // The expected kind comes from the factory's own rule, so the test shows that create() and
        // kindOf() agree and that each kind leads to the class in the table.
        const Kind kind = FixedObjectFactory::kindOf(type, function);
        // The property's number is used as an object number from here on, so an object record with
        // that same number must exist.
        ASSERT_NE(db->getObjectData(no), nullptr) << no;
        FixedObject* object = FixedObjectFactory::create(no, 1, false, 0);
        // A type without a kind must produce no object at all; the loop then moves on before
        // anything is dereferenced.
        if (kind == Kind::None) {
            EXPECT_EQ(object, nullptr) << no;
            continue;
        }
        ASSERT_NE(object, nullptr) << "object " << no << " of type " << type;
        // Applied to the dereferenced pointer, typeid gives the object's real class; applied to
        // the pointer itself it would give the same type for every row.
        EXPECT_EQ(std::type_index(typeid(*object)), classes.at(kind))
            << "object " << no << " of type " << type;
        // The object must also carry the number it was created from, which the class comparison
        // alone would not show.
        EXPECT_EQ(object->getNo(), no);
        seen.insert(kind);
    }
    // The sample data holds every class but the preview-only store link.
    for (const auto& entry : classes)
        if (entry.first != Kind::BuildingStoreLink) {
            // The kind is printed as its number in the failure message, so it has to be looked up
            // in the enumeration.
            EXPECT_TRUE(seen.count(entry.first)) << static_cast<int>(entry.first);
        }
}
