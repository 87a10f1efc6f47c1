// The packaged art of the shops: the cell, selection-window, area, cash and staff shop frames in their
// sheets (every tab and sub-tab of the data file, each toggle with its selected face, tabs told apart
// by their pixels), the product icons and package pictures the records name, the list backs, the
// part-timer toggle's armature, the product window's icon-font letters and the dollar store row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "src/support/PackagedDataRows.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kGm = std::string(GAME_RES_DIR) + "/download/files/gm/";
const std::string kUi = std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/ui/";

using Row = testsupport::DataRow;
using testsupport::packagedDataRows;

std::vector<std::string> toggle(const std::string& name) {
    return {name + ".png", name + "_p.png"};
}

class ShopContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& f : _loaded) engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(f);
    }
    // Loads the sheet; checks every frame is in it.
    void loadSheet(const std::string& base, const std::vector<std::string>& frames) {
        auto* cache = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(kUi + "ui_image/" + base + ".plist")) << base;
        for (const auto& f : frames) EXPECT_TRUE(cache->hasSpriteFrame(f)) << base << " " << f;
    }
    // The frame's pixel at (fx, fy) of the frame, from the top left, on the frame's sheet page.
    engine::Color4B pixel(const std::string& frame, float fx, float fy) {
        const engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        if (!f || !f->getTexture()) return {};
        const engine::Rect& r = f->getRect();
        return f->getTexture()->getPixel(static_cast<int>(r.origin.x + fx),
                                         static_cast<int>(r.origin.y + fy));
    }
    // Whether the frame carries white marks (digits or a word) between `top` and `bottom`
    // (fractions of its height; by default across its middle).
    bool marked(const std::string& frame, float top = 0.3f, float bottom = 0.7f) {
        const engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        if (!f) return false;
        const engine::Rect& r = f->getRect();
        for (float y = r.size.height * top; y < r.size.height * bottom; y += 1)
            for (float x = 8; x < r.size.width - 8; x += 1) {
                const engine::Color4B c = pixel(frame, x, y);
                if (c.r > 245 && c.g > 245 && c.b > 245 && c.a > 245) return true;
            }
        return false;
    }
    static bool differs(const engine::Color4B& a, const engine::Color4B& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
    std::vector<std::string> _loaded;
};

TEST_F(ShopContentTest, TheShopFramesAreInTheirSheets) {
    std::vector<std::string> shop = {
        "shop_itemstatetable.png", "shop_itemstatetable_pkg.png", "shop_itemstatemark_locked.png",
        "shop_itemmark_star.png", "shop_itemmark_star_empty.png", "shop_itemprivew.png",
        "popup_listitem_table.png", "shopinfo_table.png", "shopinfo_btn_alba_p.png",
        "shop_icon_collection.png", "mainareashop_bg_top.png",
        // Drawn with the game popups, referenced by the cells.
        "shop_itemtable.png", "shop_itemtable_small.png"};
    for (int area = 2; area <= 6; ++area)
        shop.push_back("shop_itemmark_area_" + std::to_string(area) + ".png");
    std::vector<std::string> lang = {"shop_itemstatemark_soldout.png", "shop_itemstatemark_completed.png",
                                     "mainareashop_title.png"};
    for (const char* b : {"new", "hot", "event", "sale", "bonus"})
        lang.push_back(std::string("shop_itemmark_") + b + ".png");
    // The main tabs of the farm and the store, and the cash shop's own.
    const std::set<std::string> tabs = {"100", "101", "102", "103", "141", "151", "181", "120",
                                        "121", "122", "123", "124", "142", "152", "12"};
    for (const Row& r : packagedDataRows("SELECT DISTINCT category_1 FROM t_shop_area"))
        EXPECT_TRUE(tabs.count(r[0])) << r[0];
    for (const auto& t : tabs)
        for (const auto& f : toggle("areashop_tap_" + t)) lang.push_back(f);
    const auto subTabs = packagedDataRows("SELECT no FROM t_shop_area_category");
    ASSERT_FALSE(subTabs.empty());
    for (const Row& r : subTabs)
        for (const auto& f : toggle("areashop_subtap_" + r[0])) lang.push_back(f);
    for (const auto& f : toggle("shop_btn_inven")) lang.push_back(f);
    std::vector<std::string> staffLang = {"employeeshop_title.png"};
    for (const char* n : {"employeeshop_tap_0", "employeeshop_tap_1", "employeeshop_subtap_20201",
                          "employeeshop_subtap_12305", "employeeshop_btn_remove_timeover"})
        for (const auto& f : toggle(n)) staffLang.push_back(f);

    loadSheet("ui_shop", shop);
    loadSheet("ui_shop_lang", lang);
    loadSheet("ui_employeeshop", {"employeeshop_bg_top.png"});
    loadSheet("ui_employeeshop_lang", staffLang);
    loadSheet("ui_share", {"share_listtable9.png", "share_listtableinner9.png"});
    loadSheet("ui_main", {"shop_itemfocus.png"});
    loadSheet("ui_popupetc", {"shop_iteminfo.png", "shop_itemstatemark_timeover.png"});

    // The state table covers a whole cell; the marks and the selected faces are their own pictures.
    const engine::SpriteFrame* table =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("shop_itemstatetable_pkg.png");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRect().size, engine::Size(340, 535));
    EXPECT_LT(pixel("shop_itemstatetable.png", 170, 267).a, 250) << "the cell shows through";
    for (const char* t : {"areashop_tap_101", "areashop_tap_121", "areashop_subtap_14201",
                          "employeeshop_tap_0", "employeeshop_subtap_20201"}) {
        const std::string name = t;
        // A sub-tab's face starts below a clear strip at its top, which keeps it off the main tabs.
        const bool sub = name.find("_subtap_") != std::string::npos;
        const int y = sub ? 24 : 12;
        if (sub) {
            EXPECT_LT(pixel(name + ".png", 72, 4).a, 10) << name;
        }
        EXPECT_TRUE(differs(pixel(name + ".png", 12, y), pixel(name + "_p.png", 12, y))) << name;
        EXPECT_TRUE(marked(name + ".png")) << name << " shows its number or word";
        EXPECT_TRUE(marked(name + "_p.png")) << name;
    }
    for (const char* f :
         {"mainareashop_title.png", "employeeshop_title.png", "shop_itemstatemark_soldout.png"})
        EXPECT_TRUE(marked(f)) << f;
    // An area mark's tag, clear of the award stars the cell runs across the frame's lower part,
    // names its shop; below it the frame is clear.
    EXPECT_TRUE(marked("shop_itemmark_area_3.png", 0.05f, 0.4f));
    EXPECT_LT(pixel("shop_itemmark_area_3.png", 48, 100).a, 10);
    // Neighbouring tabs and the two shops' titles differ.
    EXPECT_TRUE(differs(pixel("areashop_tap_101.png", 12, 12), pixel("areashop_tap_102.png", 12, 12)));
    EXPECT_TRUE(
        differs(pixel("areashop_subtap_18101.png", 12, 24), pixel("areashop_subtap_18102.png", 12, 24)));
    EXPECT_TRUE(differs(pixel("shop_itemstatemark_soldout.png", 20, 50),
                        pixel("shop_itemstatemark_completed.png", 20, 50)));
}

TEST_F(ShopContentTest, EveryProductIconAndPackagePictureTheRecordsNameExists) {
    std::string sql;
    for (const char* t : {"t_product_item", "t_product_adbrixofferwall", "t_product_background",
                          "t_product_costume", "t_product_expand", "t_product_iap", "t_product_object",
                          "t_product_package", "t_product_package_area", "t_product_package_event",
                          "t_product_package_levelup", "t_product_package_package_n_levelup"}) {
        if (!sql.empty()) sql += " UNION ALL ";
        sql += std::string("SELECT icon_resource, type FROM ") + t;
    }
    const auto icons = packagedDataRows(sql);
    ASSERT_GT(icons.size(), 100u);
    std::set<std::string> types;
    for (const Row& r : icons) {
        engine::Image picture;
        EXPECT_TRUE(picture.initWithImageFile(kGm + r[0])) << r[0];
        types.insert(r[1]);
    }
    EXPECT_EQ(types.size(), 10u) << "every product type has icons";
    for (const Row& r :
         packagedDataRows("SELECT fullicon_resource, reward_resource FROM t_package UNION ALL "
                          "SELECT fullicon_resource, reward_resource FROM t_package_etcshop")) {
        EXPECT_TRUE(fs::exists(kGm + r[0])) << r[0];
        if (!r[1].empty()) {
            EXPECT_TRUE(fs::exists(kGm + r[1])) << r[1];
        }
    }
    // Cards in their type's colour (probed above the number): an item and a gift box differ, two
    // items share it, gold and ruby differ; a package and
    // the offer wall are cell-sized.
    auto edge = [](const std::string& path) {
        engine::Image picture;
        EXPECT_TRUE(picture.initWithImageFile(kGm + path)) << path;
        return picture.getPixel(picture.getWidth() / 2, 10);
    };
    EXPECT_TRUE(differs(edge("item_icon/item_1001.png"), edge("giftbox_icon/giftbox_1401.png")));
    EXPECT_FALSE(differs(edge("item_icon/item_1001.png"), edge("item_icon/item_5002.png")));
    EXPECT_TRUE(differs(edge("shop_icon/gold_01.png"), edge("shop_icon/ruby_01.png")));
    for (const char* cell :
         {"package_icon/package_01.png", "shop_icon/offerwall.png", "package_full/package_01.png"}) {
        engine::Image picture;
        ASSERT_TRUE(picture.initWithImageFile(kGm + cell)) << cell;
        EXPECT_EQ(picture.getWidth(), 340) << cell;
        EXPECT_EQ(picture.getHeight(), 535) << cell;
    }
    for (const char* back :
         {"icon_listback_productinfo.png", "icon_listback_shop.png", "icon_listback_employee_shop.png"})
        EXPECT_TRUE(fs::exists(kUi + "listback_icon/" + back)) << back;
}

TEST_F(ShopContentTest, ThePartTimerToggleArmatureLoopsItsFirstMovement) {
    const std::string path = kUi + "effect_anim/alba_activate.ExportJson";
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
    _loaded.push_back(path);
    engine::Armature* a = engine::Armature::create("alba_activate");
    ASSERT_NE(a, nullptr);
    const auto data = engine::ArmatureDataManager::getInstance()->getAnimationData("alba_activate");
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(data->movements.empty());
    EXPECT_TRUE(data->movements.front().loop);
    for (engine::Bone* b : a->getBones())
        for (const auto& d : b->getBoneData()->displays)
            EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(d.displayName))
                << d.displayName;
}

TEST_F(ShopContentTest, TheIconFontHasTheProductWindowsLetters) {
    std::ifstream fnt(kGm + "code_fix/font/bmfonticon_b43.fnt");
    ASSERT_TRUE(fnt.good());
    std::set<int> ids;
    std::string line;
    while (std::getline(fnt, line)) {
        const auto at = line.find("char id=");
        if (line.rfind("char ", 0) == 0 && at != std::string::npos)
            ids.insert(std::stoi(line.substr(at + 8)));
    }
    for (char letter : std::string("L#ACBVYZTUGXpqrstuw*")) EXPECT_TRUE(ids.count(letter)) << letter;
}

TEST_F(ShopContentTest, TheDollarStoreRowDeliversARubyProductInHundredths) {
    const auto rows = packagedDataRows(
        "SELECT i.no, i.product_no, i.cost_google, i.currency_google, p.type, p.reward_type, p.cost_type, "
        "p.cost_no, "
        "p.cost_count FROM t_iap AS i JOIN t_product_iap AS p ON p.no = i.product_no "
        "WHERE i.isFloatCost_google = 1 AND i.isFloatCost_apple = 1");
    ASSERT_EQ(rows.size(), 1u);
    const Row& r = rows.front();
    EXPECT_EQ(r[2], "1099");
    EXPECT_EQ(r[3], "USD");
    EXPECT_EQ(r[4], "5");
    EXPECT_EQ(r[5], "4");
    EXPECT_EQ(r[6], "13");
    EXPECT_EQ(r[7], r[0]) << "priced by its own store row";
    EXPECT_EQ(r[8], "1099");
}

}  // namespace
