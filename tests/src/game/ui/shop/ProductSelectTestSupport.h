// Shared set-up of the product selection window tests: a small data file with one product of each
// kind the window tells apart, the popup-table rows of its decisions, solid frames for its pictures,
// an area double made current, a recording delegate and finders for the boxes it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/DownDic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/ProductSelectDelegate.h"
#include "game/ui/shop/ProductSelectItem.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/GameTestSupport.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "support/SeamLog.h"
#include "support/TestPaths.h"

namespace selecttest {

// Products:
//   60001 expansion to 202 (12*12, cook stations 4, keep stands 5, part-timers 2), 500 gold;
//   60002 expansion to 209 with every limit 0;
//   70001 material producer 110010100 (ingredient 3, 4 per 300 s, help bonus 2), 100 gold, level 0;
//   70002 cook station 510010100 of no area (hamburger 101 of award 11, 20 per 600 s, part-timers, drops),
//   200 gold; 70003 two-design table 720010100 (objects 720010100 and 720010200), 300 gold, level 5, 30 days;
//   70004 farm fence 310010100 of purity -3 (farm area 1); 70005 store-3 sign 410010100 (area 3);
//   70006 keep stand 610010100; 70007 cook station 510020100 without part-timers or drops;
//   70008 item-priced decoration 420010100; 70009 material producer 110020100 without object rows;
//   110001 background 203 (30 days); 120001 costume 11005 (+5% +5%, 30 days);
//   100001 item 7001 for 1,500 ruby; 30001 1,000 gold for 50 ruby; 50001 ruby for store row 1;
//   100002 an item of price kind 0.
// The six product tables.
inline const char* kProductTablesSql = R"SQL(
CREATE TABLE t_product_item (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, product_purpose INTEGER,
    is_purchase INTEGER, area_no INTEGER, own_limit INTEGER, cost_type INTEGER, cost_no INTEGER,
    cost_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, unlock_level INTEGER,
    unlock_extra_type INTEGER, info_desc TEXT, info_num_1 TEXT, info_num_2 TEXT, info_num_3 TEXT,
    icon_resource TEXT, badge_type INTEGER, badge_desc TEXT, update_order INTEGER, cost_order INTEGER);
CREATE TABLE t_product_expand AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_background AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_costume AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_iap AS SELECT * FROM t_product_item WHERE 0;
CREATE TABLE t_product_object AS SELECT * FROM t_product_item WHERE 0;
ALTER TABLE t_product_object ADD COLUMN thema_no INTEGER;
)SQL";

// Schemas only; the rows come from kSelectRowsSql. That script also fills t_object,
// t_object_property, t_item and t_popup, which are not created here and must exist before it runs.
// t_object_food keeps a recipe as five type, number and count triples followed by four drop slots,
// so an unused slot still takes its place in a row.
inline const char* kSelectSql = R"SQL(
CREATE TABLE t_object_food (property_no INTEGER PRIMARY KEY, food_no INTEGER, output INTEGER,
    produce_time INTEGER, reward_xp INTEGER, is_alba INTEGER, alba_produce_time INTEGER,
    alba_reward_gold INTEGER, alba_reward_xp INTEGER, employee_anim_type INTEGER,
    cost_type_1 INTEGER, cost_no_1 INTEGER, cost_count_1 INTEGER, cost_type_2 INTEGER, cost_no_2 INTEGER,
    cost_count_2 INTEGER, cost_type_3 INTEGER, cost_no_3 INTEGER, cost_count_3 INTEGER,
    cost_type_4 INTEGER, cost_no_4 INTEGER, cost_count_4 INTEGER, cost_type_5 INTEGER, cost_no_5 INTEGER,
    cost_count_5 INTEGER, drop_item_no_1 INTEGER, drop_item_no_2 INTEGER, drop_item_no_3 INTEGER,
    drop_item_no_4 INTEGER);
CREATE TABLE t_food (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, object_type_keepstand INTEGER,
    sell_cost_gold INTEGER, icon_resource TEXT, icon_resource_keepstand TEXT,
    icon_resource_keepstand_empty TEXT, award_no INTEGER);
CREATE TABLE t_expand (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, level INTEGER, width INTEGER,
    height INTEGER, farm_passerby_num INTEGER, alba_limit_num INTEGER, cookware_limit_num INTEGER,
    keepstand_limit_num INTEGER);
CREATE TABLE t_background (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, is_default INTEGER,
    is_keep INTEGER, is_sell INTEGER, sell_cost_gold INTEGER, limit_days INTEGER, image_resource_top TEXT,
    image_resource_bottom TEXT, image_scale INTEGER, icon_resource TEXT, inven_category_1 INTEGER,
    inven_category_2 INTEGER, sort_level INTEGER);
CREATE TABLE t_costume (no INTEGER PRIMARY KEY, name TEXT, is_default INTEGER, is_keep INTEGER,
    is_sell INTEGER, sell_cost_gold INTEGER, limit_days INTEGER, alba_xp_rate INTEGER, alba_gold_rate INTEGER,
    food_harvest_xp_rate INTEGER, icon_resource TEXT, image_resource TEXT, sort_level INTEGER, type INTEGER);
CREATE TABLE t_area (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, max_width INTEGER, max_height INTEGER,
    base_bg_no INTEGER, is_opened INTEGER, sound_resource TEXT, alba_reduce_time_rate_view INTEGER,
    alba_reduce_time_rate_real INTEGER);
CREATE TABLE t_iap (no INTEGER PRIMARY KEY, product_no INTEGER, pid_google TEXT, pid_apple TEXT,
    cost_google INTEGER, cost_apple INTEGER, currency_google TEXT, currency_apple TEXT,
    currencyUnit_google TEXT, currencyUnit_apple TEXT, isFloatCost_google INTEGER, isFloatCost_apple INTEGER);
)SQL";

// Apart from t_object_property, the inserts name no columns, so values follow the order of the
// CREATE statements and a new column means editing every row of its table. Product 60001 has cost
// type 2 and count 500, then reward type 6 and number 202, which leads to t_expand row 202: 12 by
// 12, 2 part-timers, 4 cook stations, 5 keep stands. Object 110020100 has a property row but
// deliberately no t_object row. The grill's drops 1201, 0, -1, 1203 put two slots without an item
// between real ones. Popups 31 and 32 are deleted first so that these texts replace any earlier
// ones.
inline const char* kSelectRowsSql = R"SQL(
INSERT INTO t_product_expand VALUES
    (60001, 'Bigger store', 6, 0, 1, 2, 1, 2, 0, 500, 6, 202, 1, 3, 0, 'More room', '', '', '', 'shop_icon/expand.png', 0, '', 1, 1),
    (60002, 'Plain store', 6, 0, 1, 2, 1, 2, 0, 500, 6, 209, 1, 0, 0, 'Just room', '', '', '', 'shop_icon/expand.png', 0, '', 1, 1);
INSERT INTO t_product_object VALUES
    (70001, 'Tomato bed', 7, 0, 1, 0, 0, 2, 0, 100, 7, 110010100, 1, 0, 0, 'Grows tomatoes', '', '', '', 'obj_icon/obj_110010100.png', 0, '', 1, 1, 0),
    (70002, 'Grill', 7, 0, 1, 0, 0, 2, 0, 200, 7, 510010100, 1, 2, 0, 'Grills burgers', '', '', '', 'obj_icon/obj_510010100.png', 0, '', 1, 1, 0),
    (70003, 'Table', 7, 0, 1, 0, 0, 2, 0, 300, 7, 720010100, 1, 5, 0, 'Two seats', '', '', '', 'obj_icon/obj_720010100.png', 0, '', 1, 1, 0),
    (70004, 'Fence', 7, 0, 1, 0, 0, 2, 0, 50, 7, 310010100, 1, 0, 0, 'A fence', '', '', '', 'obj_icon/obj_310010100.png', 0, '', 1, 1, 0),
    (70005, 'Sign', 7, 0, 1, 0, 0, 2, 0, 50, 7, 410010100, 1, 0, 0, 'A sign', '', '', '', 'obj_icon/obj_410010100.png', 0, '', 1, 1, 0),
    (70006, 'Keep', 7, 0, 1, 0, 0, 2, 0, 50, 7, 610010100, 1, 0, 0, 'Keeps food', '', '', '', 'obj_icon/obj_610010100.png', 0, '', 1, 1, 0),
    (70007, 'Fryer', 7, 0, 1, 0, 0, 2, 0, 50, 7, 510020100, 1, 0, 0, 'Fries', '', '', '', 'obj_icon/obj_510020100.png', 0, '', 1, 1, 0),
    (70008, 'Vase', 7, 0, 1, 0, 0, 10, 7001, 2, 7, 420010100, 1, 0, 0, 'A vase', '', '', '', 'obj_icon/obj_420010100.png', 0, '', 1, 1, 0),
    (70009, 'Empty bed', 7, 0, 1, 0, 0, 2, 0, 100, 7, 110020100, 1, 0, 0, 'Nothing', '', '', '', 'obj_icon/obj_110020100.png', 0, '', 1, 1, 0);
INSERT INTO t_product_background VALUES
    (110001, 'Winter street', 11, 0, 1, 2, 1, 4, 0, 50, 11, 203, 1, 0, 0, 'Snow', '', '', '', 'shop_icon/bg_203.png', 0, '', 1, 1);
INSERT INTO t_product_costume VALUES
    (120001, 'Santa', 12, 0, 1, 0, 1, 4, 0, 80, 12, 11005, 1, 0, 0, 'Ho ho', '', '', '', 'shop_icon/costume_11005.png', 0, '', 1, 1);
INSERT INTO t_product_item VALUES
    (100001, 'Spoon', 10, 0, 1, 0, 0, 4, 0, 1500, 10, 7001, 1, 0, 0, 'Shiny', '', '', '', 'shop_icon/item_7001.png', 0, '', 1, 1),
    (100002, 'Free spoon', 10, 0, 1, 0, 0, 0, 0, 0, 10, 7001, 1, 0, 0, 'Odd', '', '', '', 'shop_icon/item_7001.png', 0, '', 1, 1);
INSERT INTO t_product_iap VALUES
    (30001, 'Gold pack', 3, 0, 1, 0, 0, 4, 0, 50, 3, 0, 1000, 0, 0, 'Gold', '', '', '', 'shop_icon/gold.png', 0, '', 1, 1),
    (50001, 'Ruby pack', 5, 0, 1, 0, 0, 13, 1, 1200, 5, 0, 10, 0, 0, 'Ruby', '', '', '', 'shop_icon/ruby.png', 0, '', 1, 1);
INSERT INTO t_iap VALUES (1, 50001, 'pid.ruby', 'pid.ios.ruby', 1200, 1200, 'KRW', 'KRW', 'W', 'W', 0, 0);
INSERT INTO t_expand VALUES (202, 'Store 2', 2, 2, 12, 12, 0, 2, 4, 5), (209, 'Store 9', 2, 9, 14, 16, 0, 0, 0, 0);
INSERT INTO t_background VALUES (203, 'Winter street', 2, 0, 1, 1, 0, 30, '', '', 1, 'bg_icon/203.png', 142, 1, 1);
INSERT INTO t_costume VALUES (11005, 'Santa', 0, 1, 0, 0, 30, 5, 5, 0, 'costume_icon/11005.png', '', 1, 3);
INSERT INTO t_area VALUES (1, 'Farm', 1, 24, 24, 101, 1, NULL, 10, 10), (2, 'Store', 2, 24, 24, 201, 1, NULL, 20, 15),
    (3, 'Second store', 2, 24, 24, 301, 0, NULL, 20, 15), (4, 'Third store', 2, 24, 24, 401, 0, NULL, 20, 15),
    (5, 'Fourth store', 2, 24, 24, 501, 0, NULL, 20, 15);
INSERT INTO t_object_property (no, name, type, width, height, purify, popularity, limit_days, function_type,
    ability_type, ability_value, fixed_type, ingredient_no, ingredient_output, ingredient_produce_time_per_unit,
    help_bonus_output, food_no, food_output, food_produce_time, food_produce_reward_xp, area_no) VALUES
    (110010100, 'Tomato bed', 11, 2, 2, 0, 0, 0, 1, 0, 0, 8, 3, 4, 300, 2, 0, 0, 0, 0, 1),
    (110020100, 'Empty bed', 11, 2, 2, 0, 0, 0, 1, 0, 0, 8, 3, 4, 300, 2, 0, 0, 0, 0, 1),
    (510010100, 'Grill', 51, 2, 1, 0, 4, 0, 2, 0, 0, 8, 0, 0, 0, 0, 101, 20, 600, 10, 0),
    (510020100, 'Fryer', 52, 1, 1, 0, 0, 0, 2, 0, 0, 8, 0, 0, 0, 0, 102, 10, 300, 5, 2),
    (720010100, 'Table', 72, 2, 2, 2, 3, 30, 0, 2, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2),
    (310010100, 'Fence', 31, 1, 1, -3, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (410010100, 'Sign', 41, 1, 1, 0, 0, 0, 0, 9, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 3),
    (610010100, 'Keep', 61, 1, 1, 0, 0, 0, 0, 3, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2),
    (420010100, 'Vase', 42, 1, 1, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO t_object VALUES
    (110010100, 110010100, 'obj_icon/obj_110010100.png', '', NULL, 0, 0),
    (510010100, 510010100, 'obj_icon/obj_510010100.png', '', NULL, 0, 0),
    (510010200, 510010100, 'obj_icon/obj_510010200.png', '', NULL, 0, 0),
    (510020100, 510020100, 'obj_icon/obj_510020100.png', '', NULL, 0, 0),
    (720010200, 720010100, 'obj_icon/obj_720010200.png', '', NULL, 0, 0),
    (720010100, 720010100, 'obj_icon/obj_720010100.png', '', NULL, 0, 0),
    (310010100, 310010100, 'obj_icon/obj_310010100.png', '', NULL, 0, 0),
    (410010100, 410010100, 'obj_icon/obj_410010100.png', '', NULL, 0, 0),
    (610010100, 610010100, 'obj_icon/obj_610010100.png', '', NULL, 0, 0),
    (420010100, 420010100, 'obj_icon/obj_420010100.png', '', NULL, 0, 0);
INSERT INTO t_object_food VALUES
    (510010100, 101, 20, 600, 10, 1, 300, 100, 10, 1, 8, 1, 2, 8, 3, 1, 8, 0, 0, 8, 4, 12, 0, 0, 0,
     1201, 0, -1, 1203),
    (510020100, 102, 10, 300, 5, 0, 0, 0, 0, 1, 8, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO t_food VALUES (101, 'Hamburger', 1, 61, 12, 'food_icon/101.png', '', '', 11),
    (102, 'Fries', 5, 62, 7, 'food_icon/102.png', '', '', 0);
INSERT INTO t_item VALUES (1201, 'Pearl', 20, 0, 0, 0, 0, 'item_1201.png'),
    (1203, 'Shell', 20, 0, 0, 0, 0, 'item_1203.png');
DELETE FROM t_popup WHERE no IN (31, 32);
INSERT INTO t_popup VALUES (5201, 0, 'Buy', 'Buy %s?', '', 'no', 'yes', 0, 0, 0),
    (5202, 0, 'Spend', 'Spend %s ruby?', '', 'no', 'yes', 0, 0, 0),
    (5902, 0, 'Purity', 'Purity %d: %s brings %d', '', 'ok', '', 0, 0, 0),
    (5903, 0, 'Other area', 'Only in %s', '', 'ok', '', 0, 0, 0),
    (5904, 0, 'Award', 'Award step 2 needed', '', 'ok', '', 0, 0, 0),
    (5905, 0, 'Award', 'Award step 3 needed', '', 'ok', '', 0, 0, 0),
    (5906, 0, 'Award', 'Award step 4 needed', '', 'ok', '', 0, 0, 0),
    (31, 0, 'Full', 'Cook stations full', '', 'ok', '', 0, 0, 0),
    (32, 0, 'Full', 'Keep stands full', '', 'ok', '', 0, 0, 0);
)SQL";

// An area that says its number, type, purity and whether its stands are full.
class AreaDouble : public Area {
public:
    // The flags are fixed at construction, so a test that needs full stands makes a new area
    // through useArea() instead of changing the current one.
    AreaDouble(int areaNo, int type, int purity, bool cookFull, bool keepFull) : _type(type) {
        // These four are inherited members, written directly so that code reading them from an
        // Area sees the chosen values.
        no = areaNo;
        purify = purity;
        isCookStandFull = cookFull;
        isKeepStandFull = keepFull;
        // The qualified call runs the plain layer set-up and bypasses any init of Area itself, so
        // the double needs no area data.
        engine::Layer::init();
    }
    int getType() override { return _type; }
    // Zero keeps tile arithmetic on the double free of an outer border.
    int getOuterTileCount() override { return 0; }
    // Empty, so a reset asked of the double changes nothing.
    void resetPasserby() override {}

private:
    int _type;
};

// Stands in for the window's owner. Calls are stored in the order they arrive, so a test can check
// their number as well as the product and object passed.
struct RecordingDelegate : ProductSelectDelegate {
    void productSelectItemCallback(int productNo, int objectNo) override {
        calls.emplace_back(productNo, objectNo);
    }
    // Repeated calls are kept as separate entries, and nothing here clears the list; googletest
    // builds a new fixture for each test, which starts it empty.
    std::vector<std::pair<int, int>> calls;
};

// Frame colours the probes tell apart.
inline const engine::Color4B kCellColor(250, 230, 170, 255);
// Probes compare colours for exact equality, so these values are opaque and must stay different
// from one another and from the icon colours below.
inline const engine::Color4B kPanelColor(170, 210, 250, 255);
inline const engine::Color4B kListColor(120, 90, 60, 255);
inline const engine::Color4B kAlbaColor(90, 200, 120, 255);
inline const engine::Color4B kPreviewColor(230, 60, 160, 255);
inline const engine::Color4B kCollectionColor(250, 150, 40, 255);

// The icon colours go into PNG files rather than sprite frames, so they survive a test that
// empties the frame cache.
inline const engine::Color4B kTableIconColor(40, 120, 220, 255);
inline const engine::Color4B kRedTableIconColor(220, 40, 40, 255);
inline const engine::Color4B kGrillIconColor(60, 60, 60, 255);

// The icons of the two table designs and the grill in the download folder.
inline void writeIcons() {
    // The folder and names must match the icon_resource values in kSelectRowsSql:
    // obj_icon/obj_720010100.png there is the file of that path under files/gm/ here.
    const std::string root = gametest::writableDir() + "files/gm/obj_icon/";
    testsupport::writePng(root + "obj_720010100.png", 80, 80, kTableIconColor);
    testsupport::writePng(root + "obj_720010200.png", 80, 80, kRedTableIconColor);
    // Only the grill's first design gets a picture here; the row of 510010200 names a file this
    // function does not write.
    testsupport::writePng(root + "obj_510010100.png", 80, 80, kGrillIconColor);
}

// Registers a solid frame for each picture name the probes rely on. It is separate from SetUp so
// that a test which has emptied the frame cache can call it again. Frames have to be in place
// before a window is created.
inline void addWindowFrames() {
    popuptest::addFrame(ProductSelectItem::kTableFrame, kCellColor, 296, 358);
    popuptest::addFrame(ProductSelectItem::kPreviewFrame, kPreviewColor, 96, 96);
    popuptest::addFrame("shopinfo_table.png", kPanelColor, 600, 340);
    popuptest::addFrame("shopinfo_btn_alba_p.png", kAlbaColor, 220, 240);
    popuptest::addFrame("popup_listtable9.png", kListColor, 30, 30);
    popuptest::addFrame("shop_icon_collection.png", kCollectionColor, 60, 60);
}

// Base of the selection window tests. SetUp leaves a filled data file, known texts, pictures,
// money and a current store area; a test then calls open() and looks at the window, the delegate's
// calls, the boxes on the scene and the log. The fixture owns one reference to each window and
// area it hands out and gives them back in TearDown, so tests must not release them.
class SelectFixture : public popuptest::PopupFixture {
protected:
    void SetUp() override {
        // The base comes first because the steps below add to the environment it prepares,
        // including the scene that boxes() reads.
        PopupFixture::SetUp();
        // One script in dependency order: tables first, rows last. The std::string around the
        // first part is needed because two plain character pointers cannot be joined with a plus
        // sign.
        gametest::execDataSql(std::string(kProductTablesSql) + kSelectSql + objecttest::objectTablesSql() +
                              kSelectRowsSql);
        // The dictionary holds just this one key. With the table's 30 days the format gives "For
        // 30 days", which a test can compare without depending on the packaged wording.
        objecttest::writeDownload("code_fix/text/text.plist",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                  "<key>limitday_desc</key><string>For %d days</string></dict></plist>\n");
        // Dropping the singleton after the file is written keeps texts held by an instance from an
        // earlier test out of this one.
        DownDic::destroyInstance();
        // The packaged tree behind the test's own files, for the fonts.
        engine::FileUtils::getInstance()->addSearchPath(std::string(GAME_RES_DIR) + "/");
        // Each test says whether the part-timer armature exists.
        engine::FileUtils::getInstance()->removeFile(gametest::writableDir() + "files/gm/code_fix/ui/" +
                                                     ProductSelectLayer::kAlbaArmatureFile);
        // Frames and icons are ready before any test can call open(), since a window looks for its
        // pictures while it is built.
        addWindowFrames();
        writeIcons();
        // Both amounts cover the dearest prices in the data, 500 gold and 1,500 ruby, so a
        // purchase fails for lack of money only when a test lowers them.
        PlayerUser::getInstance()->setGold(10000);
        PlayerUser::getInstance()->setRuby(10000);
        // Cleared late, so that entries made by the steps above are not counted by the test's own
        // checks.
        SeamLog::getInstance()->clear();
        // Default surroundings: area 2, a store, purity 10, with neither kind of stand full. A
        // test that needs others calls useArea() again before open().
        useArea(2, 2, 10);
        engine::TestDriver::clearJournal();
    }
    void TearDown() override {
        // Pairs with the retain in open(). A window still on the scene stays alive through the
        // scene's own reference.
        for (ProductSelectLayer* w : windows) w->release();
        windows.clear();
        // The manager lets go of its areas before the fixture releases them, so it never holds a
        // pointer to an area whose last reference is gone.
        AreaManager::getInstance()->clear();
        for (Area* a : areas) a->release();
        areas.clear();
        // Last, in reverse of SetUp, because the base takes down what the steps above still used.
        PopupFixture::TearDown();
    }

    // A current area of that number and type (1 farm, 2 store).
    AreaDouble* useArea(int no, int type, int purity, bool cookFull = false, bool keepFull = false) {
        // A new object starts with one reference, and the areas list owns it until TearDown.
        auto* area = new AreaDouble(no, type, purity, cookFull, keepFull);
        areas.push_back(area);
        // Clearing first leaves the new area as the only one known. An area from an earlier call
        // drops out of the manager but stays alive in the list, so pointers a test kept to it
        // remain valid.
        AreaManager::getInstance()->clear();
        AreaManager::getInstance()->addArea(area);
        // Adding and selecting are separate steps; the area is registered first and then made
        // current.
        AreaManager::getInstance()->setCurrArea(area);
        return area;
    }

    // The window shown over the scene and held by the fixture.
    ProductSelectLayer* open(int productNo, bool buyEnabled = true, bool confirmObjectBuy = false,
                             bool checkAreaLimits = true) {
        // The window is handed the address of the fixture's delegate, so its calls end up in
        // delegate.calls.
        ProductSelectLayer* w =
            ProductSelectLayer::create(&delegate, productNo, buyEnabled, confirmObjectBuy, checkAreaLimits);
        // A non-fatal check, since googletest's fatal ones cannot be used in a function that
        // returns a value. Callers get null after a reported failure and should assert on the
        // result before using it.
        EXPECT_NE(w, nullptr) << productNo;
        if (!w) return nullptr;
        // The extra reference keeps the pointer usable after the window has left the scene, so a
        // test can still inspect it once it has closed.
        w->retain();
        windows.push_back(w);
        show(w);
        // Entries written while the window was created and shown are dropped, so a test sees just
        // what its own actions cause.
        engine::TestDriver::clearJournal();
        return w;
    }

    // The message boxes on the scene, in the order they were added.
    std::vector<BasePopupLayer*> boxes() const {
        // Rebuilt on each call from the scene's direct children. The pointers are not retained, so
        // fetch them again after a step that may close a box.
        std::vector<BasePopupLayer*> found;
        for (engine::Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<BasePopupLayer*>(child)) found.push_back(box);
        return found;
    }
    // The message of the only box, "" when there is not exactly one.
    std::string boxMessage() const {
        const std::vector<BasePopupLayer*> found = boxes();
        // Both no box and two or more boxes give the empty string, as does a box without a message
        // label. A test that needs to tell these apart should look at boxes().size().
        if (found.size() != 1 || !found[0]->getMsgLabel()) return std::string();
        return found[0]->getMsgLabel()->getString();
    }
    // Counts logged plays of the button sound, which lets a test tell a press that was answered
    // from one that was ignored.
    static int buttonSounds() { return popuptest::count("audio", "button.ogg"); }
    // Counts logged assertions matching the given text, so a test can expect a refused call
    // without ending the run.
    static int asserts(const std::string& what) { return popuptest::count("assert", what); }

    // Held by value, so it lives through TearDown and outlasts the references the fixture keeps to
    // the windows that point at it.
    RecordingDelegate delegate;
    // Every entry carries one reference taken in open(); a pointer added by hand must be retained
    // first.
    std::vector<ProductSelectLayer*> windows;
    // Owns the areas made by useArea(), including those no longer current.
    std::vector<Area*> areas;
};

// The texts of a window's bottom column.
inline std::vector<std::string> columnTexts(ProductSelectLayer* w, int column) {
    std::vector<std::string> texts;
    // Nodes that are not labels are left out, so an index into the result counts texts and not the
    // column's nodes. A column of pictures alone gives an empty list.
    for (engine::Node* n : w->getBottomColumn(column))
        if (auto* label = dynamic_cast<engine::Label*>(n)) texts.push_back(label->getString());
    return texts;
}

}  // namespace selecttest
