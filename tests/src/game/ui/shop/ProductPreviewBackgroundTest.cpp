// The background preview: a copy of the area on screen (a farm or a store) wearing the previewed
// background, with every object that has a class at its tile and facing and the outer wall hidden;
// and the kinds of object the copy can make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/DownDic.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/area/AreaBackground.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectAdReward.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectBuildingNormal.h"
#include "game/object/FixedObjectDoor.h"
#include "game/object/FixedObjectStaff.h"
#include "game/object/FixedObjectTable.h"
#include "game/ui/shop/ProductPreviewLayer.h"
#include "src/game/GameTestSupport.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

using namespace engine;
using objecttest::Row;

namespace {

// The background product 110001 (background 203) with its row, and the farm's expansion row.
const char* const kProductSql = R"SQL(
INSERT INTO t_product_background VALUES
    (110001, 'Winter street', 11, 0, 1, 2, 1, 4, 0, 50, 11, 203, 1, 0, 0, 'Snow', '', '', '', 'bg.png', 0, '', 1, 1);
INSERT INTO t_expand VALUES (9, 'e', 1, 1, 20, 20, 2, 1, 3, 4);
CREATE TABLE t_background (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, is_default INTEGER,
    is_keep INTEGER, is_sell INTEGER, sell_cost_gold INTEGER, limit_days INTEGER, image_resource_top TEXT,
    image_resource_bottom TEXT, image_scale INTEGER, icon_resource TEXT, inven_category_1 INTEGER,
    inven_category_2 INTEGER, sort_level INTEGER);
INSERT INTO t_background VALUES (203, 'Winter street', 2, 0, 1, 1, 0, 30, '', '', 1, 'bg_icon/203.png', 142, 1, 1);
)SQL";

// Builds one object row for the fixture from the four fields these tests vary. A field not set
// here keeps whatever Row gives it by default, so a new test that depends on another field has to
// set it on the returned row.
Row row(int no, int type, int functionType = 0, int directions = 1) {
    Row r;
    r.no = no;
    r.type = type;
    r.functionType = functionType;
    r.directionNum = directions;
    return r;
}

// The object kinds the tests can place or create. The three rows of type 31 differ in functionType
// (5, 15 and 0), which is what selects their class. 8601 has a row but no class, and 4242 is left
// out on purpose, because CreateObjectMakesTheClassOfTheKind uses it as a number without a row.
std::vector<Row> previewRows() {
    return {row(7201, 72, 0, 2), row(8201, 82), row(3105, 31, 5), row(3115, 31, 15),
            row(3101, 31, 0),    row(8301, 83), row(8601, 86),    row(1101, 11)};
}

// An area of the store that no map serves.
class UnbuildableStore : public Area {
public:
    // Fills in only the number and level and runs the plain layer init, so the object is a usable
    // node without going through an area's normal creation. Level 7 is the part that matters: the
    // copy cannot be built for it, which is the path the test wants.
    UnbuildableStore() {
        no = 2;
        level = 7;
        engine::Layer::init();
    }
    int getType() override { return 2; }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
};

class ProductPreviewBackgroundTest : public objecttest::ObjectTest {
protected:
    // kProductSql inserts into t_product_background and t_expand without creating them, so it has
    // to follow the shared table SQL; t_background it creates itself. The std::string around the
    // first part makes the plus a string concatenation, which two raw C strings do not have.
    ProductPreviewBackgroundTest()
        : ObjectTest(previewRows(), std::string(selecttest::kProductTablesSql) + kProductSql) {}
    // Gives back the reference that open() took on each preview. This comes before the base
    // TearDown so that no preview is still held by the test when the fixture dismantles what it
    // was built on.
    void TearDown() override {
        for (Node* n : previews) n->release();
        previews.clear();
        ObjectTest::TearDown();
    }
    // Creates the preview of product 110001 over the given area, shows it and runs one step. The
    // extra retain keeps the pointer valid for the test even if the preview leaves the scene.
    // EXPECT with a null return is used because a gtest ASSERT cannot stand in a function that
    // returns a value.
    ProductPreviewLayerBackground* open(Area* source) {
        ProductPreviewLayerBackground* p = ProductPreviewLayerBackground::create(110001, source, nullptr);
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        p->retain();
        previews.push_back(p);
        scene->addChild(p);
        TestDriver::step();
        return p;
    }
    std::vector<Node*> previews;
};

TEST_F(ProductPreviewBackgroundTest, AStoreIsCopiedWithEveryObjectAtItsTileAndFacing) {
    FixedObject* table = place(7201, Vec2(4, 5));
    ASSERT_NE(table, nullptr);
    // Row 7201 is declared with two directions, so facing 1 is valid and differs from 0. A copy
    // that forgot the facing and left the table at 0 would fail the check on seen[0].
    table->setDirection(1);
    ASSERT_NE(place(8201, Vec2(8, 2)), nullptr);
    ASSERT_NE(place(8601, Vec2(12, 12)), nullptr) << "a kind without a class";
    ProductPreviewLayerBackground* p = open(area);
    ASSERT_NE(p, nullptr);
    auto* copy = dynamic_cast<StoreArea*>(p->getPreviewArea());
    ASSERT_NE(copy, nullptr) << "a store area for a store";
    EXPECT_NE(copy, area);
    EXPECT_EQ(copy->getNo(), 2);
    EXPECT_EQ(copy->getLevel(), 1);
    // The fixture's background has no armature files: the copy asked for 203 and shows none.
    bool asked = false;
    // The journal line is the evidence that the copy tried to wear background 203. With no
    // armature files there is nothing to see on screen, so the test searches the logged text
    // instead of looking at a node.
    for (const std::string& line : gametest::journal("log"))
        if (line.find("background 203 has no armature") != std::string::npos) asked = true;
    EXPECT_TRUE(asked) << "wearing the previewed background";
    EXPECT_FALSE(copy->isOuterWallVisible());
    struct Seen {
        int no;
        Vec2 tile;
        int direction;
    };
    std::vector<Seen> seen;
    for (FixedObject* o : copy->getObjectList()) {
        EXPECT_EQ(std::find(area->getObjectList().begin(), area->getObjectList().end(), o),
                  area->getObjectList().end())
            << "new objects, not the shown ones";
        seen.push_back({o->getNo(), o->getTileCoord(), o->getDirection()});
    }
    // Three objects were placed but two are expected: 8601 has no class, so the copy leaves it
    // out. The check is an ASSERT because the lines below index seen[0] and seen[1].
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].no, 7201);
    EXPECT_EQ(seen[0].tile, Vec2(4, 5));
    EXPECT_EQ(seen[0].direction, 1);
    EXPECT_EQ(seen[1].no, 8201);
    EXPECT_EQ(seen[1].tile, Vec2(8, 2));
    EXPECT_EQ(seen[1].direction, area->getObjectList().back()->getDirection());
    // The background preview has a single view, so nextView() has nowhere to go and the index
    // stays 0.
    EXPECT_EQ(p->getViewCount(), 1);
    p->nextView();
    EXPECT_EQ(p->getViewIndex(), 0) << "a tap changes nothing";
}

TEST_F(ProductPreviewBackgroundTest, AFarmIsCopiedAsAFarm) {
    areatest::writeMap(1, 1, 20, 20);
    FarmArea* farm = FarmArea::create(nullptr, 1, 1, 0, 0);
    ASSERT_NE(farm, nullptr);
    // The farm is created by the test and not by open(), so it is not in the previews list. The
    // test holds its own reference and gives it back at the end, after taking the farm out of the
    // scene.
    farm->retain();
    scene->addChild(farm);
    FixedObject* bed = make(1101);
    farm->placeObjectWithTileCoord(bed, Vec2(3, 3));
    ProductPreviewLayerBackground* p = open(farm);
    ASSERT_NE(p, nullptr);
    auto* copy = dynamic_cast<FarmArea*>(p->getPreviewArea());
    ASSERT_NE(copy, nullptr) << "a farm area for a farm";
    EXPECT_EQ(copy->getNo(), 1);
    ASSERT_EQ(copy->getObjectList().size(), 1u);
    EXPECT_EQ(copy->getObjectList().front()->getNo(), 1101);
    EXPECT_EQ(copy->getObjectList().front()->getTileCoord(), Vec2(3, 3));
    farm->removeFromParent();
    farm->release();
}

TEST_F(ProductPreviewBackgroundTest, AnAreaThatCannotBeBuiltIsLeftOut) {
    // A store at a level without an expansion row: the play area refuses it.
    UnbuildableStore odd;
    ProductPreviewLayerBackground* p = open(&odd);
    ASSERT_NE(p, nullptr) << "the preview still shows";
    EXPECT_EQ(p->getPreviewArea(), nullptr);
    EXPECT_NE(p->getCloseItem(), nullptr);
    // A null source is accepted as well: create() still returns a preview, just without an area.
    // Callers therefore have to check getPreviewArea() before using it.
    ProductPreviewLayerBackground* none = open(nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getPreviewArea(), nullptr);
}

TEST_F(ProductPreviewBackgroundTest, CreateObjectMakesTheClassOfTheKind) {
    // Each case carries its own type test. A type cannot be stored in a table, but a lambda
    // without captures converts to a plain function pointer, so the dynamic_cast is wrapped in
    // one. The last two cases expect null, which is why the loop guards its further checks with if
    // (o).
    struct Case {
        int no;
        const char* kind;
        bool (*is)(FixedObject*);
    };
    const Case cases[] = {
        {3105, "batch harvest",
         [](FixedObject* o) { return dynamic_cast<FixedObjectBuildingBatchHarvest*>(o) != nullptr; }},
        {3115, "ad reward", [](FixedObject* o) { return dynamic_cast<FixedObjectAdReward*>(o) != nullptr; }},
        {3101, "plain building",
         [](FixedObject* o) { return dynamic_cast<FixedObjectBuildingNormal*>(o) != nullptr; }},
        {7201, "table", [](FixedObject* o) { return dynamic_cast<FixedObjectTable*>(o) != nullptr; }},
        {8201, "door", [](FixedObject* o) { return dynamic_cast<FixedObjectDoor*>(o) != nullptr; }},
        {8301, "staff", [](FixedObject* o) { return dynamic_cast<FixedObjectStaff*>(o) != nullptr; }},
        {8601, "none", [](FixedObject* o) { return o == nullptr; }},
        {4242, "no row", [](FixedObject* o) { return o == nullptr; }},
    };
    for (const Case& c : cases) {
        FixedObject* o = ProductPreviewLayerBackground::createObject(c.no);
        EXPECT_TRUE(c.is(o)) << c.no << " " << c.kind;
        if (o) {
            EXPECT_EQ(o->getNo(), c.no);
            EXPECT_FALSE(o->getIsFromStorage());
        }
    }
}

TEST_F(ProductPreviewBackgroundTest, ScreenshotOfTheStoreWearingTheBackground) {
    ASSERT_NE(place(7201, Vec2(6, 6)), nullptr);
    ASSERT_NE(place(8201, Vec2(10, 4)), nullptr);
    // The title's text and font and the close button's frame.
    FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/");
    objecttest::writeDownload("code_fix/text/text.plist",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>preview</key><string>Preview</string></dict></plist>\n");
    // Drops the dictionary singleton after the plist has been written. The next use builds a new
    // instance, which can pick up the title text "Preview"; an instance made earlier would not
    // have known the file.
    DownDic::destroyInstance();
    const Color4B closeColor(90, 90, 200, 255);
    // A frame in one flat colour, 200 by 80, registered under the name the close button uses. Its
    // centre is the local point (100, 40), which is where the button's pixel is sampled further
    // down.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(testsupport::makeTexture(200, 80, closeColor), Rect(0, 0, 200, 80)),
        "popup_btn_close.png");
    ProductPreviewLayerBackground* p = open(area);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getPreviewArea(), nullptr);
    const std::string dir = std::string(GAME_RES_DIR) + "/../screenshots";
    FileUtils::getInstance()->createDirectory(dir);
    TestDriver::step();
    ASSERT_TRUE(TestDriver::screenshot(dir + "/preview_background.png"));
    const Color4B body(40, 120, 200, 255);
    for (FixedObject* o : p->getPreviewArea()->getObjectList()) {
        // The copy's object draws undimmed over the dimmed store.
        const Vec2 at = o->convertToWorldSpace(Vec2(20, 40));
        EXPECT_EQ(TestDriver::pixelAt(at), body) << o->getNo();
    }
    EXPECT_EQ(TestDriver::pixelAt(p->getCloseItem()->convertToWorldSpace(Vec2(100, 40))), closeColor)
        << "the close button, alone and centred, over the copy";
    ASSERT_NE(p->getTitleLabel(), nullptr);
    EXPECT_EQ(p->getTitleLabel()->getString(), "Preview");
    // The three channels are added as ints, so the sum cannot wrap at 255. The limit 3 * 80 = 240
    // means an average below 80 per channel: (70, 80, 85) adds up to 235 and passes, (80, 80, 80)
    // does not.
    const Color4B backdrop = TestDriver::pixelAt(Vec2(4, 4));
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 3 * 80) << "the dimmed backdrop outside the copy";
}

}  // namespace
