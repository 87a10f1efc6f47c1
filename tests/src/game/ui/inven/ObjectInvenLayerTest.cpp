// The object storage window: its tab sets by area kind and background flag, the placement checks as a
// table, a place that passes, the enchant success swap, a background apply accepted and refused over
// the loopback game server, focusCategory, the shop button, closing with the interstitial of locale
// type 4, the storage frames in their sheets, and a screenshot with a selected card's menu and a
// time-over card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/area/AreaBackground.h"
#include "game/manager/Award.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// The coop 190010100 has purify -3; the table 720010100 belongs to area 4, the chair 730010100 to
// the unknown area 7; the store's stations and keeps belong to no area; the fryer's food has no
// award, the grill's food award 11.
const char* const kRows = R"SQL(
UPDATE t_object_property SET purify = -3 WHERE no = 190010100;
UPDATE t_object_property SET area_no = 4 WHERE no = 720010100;
UPDATE t_object_property SET area_no = 7 WHERE no = 730010100;
UPDATE t_object_property SET area_no = 1 WHERE type BETWEEN 51 AND 64;
UPDATE t_food SET award_no = 0 WHERE no = 103;
INSERT INTO t_area VALUES (4, 'Third store', 2, 24, 24, 301, 0, NULL, 20, 15);
)SQL";

// Stands in for the scene that owns the window. Callbacks are kept as text in order of arrival, so
// one comparison with a vector checks which callback came, with what id, and that no other came
// with it.
class Scene : public InvenDelegate {
public:
    void invenObjectItemCallback(const std::string& id) override { calls.push_back("place " + id); }
    void invenShopCallback() override { calls.push_back("shop"); }
    std::vector<std::string> calls;
};

class ObjectInvenLayerTest : public storagetest::StorageFixture {
protected:
    // The rows go in after the base set-up because they update and insert into tables that must
    // already be there.
    void SetUp() override {
        StorageFixture::SetUp();
        addDataRows(kRows);
    }
    // Creates the window, puts it in the scene and runs one frame before handing it back. A failed
    // create is reported with EXPECT, because ASSERT cannot be used in a function that returns a
    // value; null then goes back to the caller.
    ObjectInvenLayer* open(int areaType) {
        ObjectInvenLayer* w = ObjectInvenLayer::create(&owner, areaType);
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // Reads the tags in page order, so comparing the result checks the order of the tabs as well
    // as which ones exist.
    static std::vector<int> tabTags(ObjectInvenLayer* w) {
        std::vector<int> out;
        for (Layer* page : w->tabs().layers()) out.push_back(page->getTag());
        return out;
    }
    // Goes down two levels of tabs: the current page of the window, then the current list of that
    // page. The result is null when either level has no current layer or one of another type, so
    // callers assert it before use.
    static ObjectInvenItemLayer* shownList(ObjectInvenLayer* w) {
        auto* page = dynamic_cast<ProductListTabLayer*>(w->tabs().currentLayer());
        return page ? dynamic_cast<ObjectInvenItemLayer*>(page->tabs().currentLayer()) : nullptr;
    }
    // A tapped action button: the unit's id as its name.
    static Node* button(int no, long endTime) {
        // The callbacks get the unit from the node's name, so the name has the form number:end
        // time. For example button(202, 0) is named "202:0".
        Node* b = Node::create();
        b->setName(fmtStr("%d:%ld", no, endTime));
        return b;
    }
    // Each pass removes the box that the search found and then searches again, so several boxes at
    // once are handled too. A box left behind would be found by the next case in place of its own.
    void closeBoxes() {
        while (BasePopupLayer* box = findInRunningScene<BasePopupLayer>()) box->removeFromParent();
    }

    // The window is given this object's address, so it is a fixture member and outlives the test
    // body.
    Scene owner;
};

TEST_F(ObjectInvenLayerTest, TheTabsFollowTheAreaKindAndTheBackgroundFlag) {
    // Only the flag "1" adds the background tab: 141 for area kind 1 and 142 for kind 2. "0",
    // "true" and a missing entry all leave it out. Kind 3 has no tabs at all, even with the flag
    // on.
    struct Case {
        const char* flag;  // null: no entry
        int areaType;
        std::vector<int> tabs;
    } cases[] = {
        {"1", 1, {101, 102, 103, 141}},    {"1", 2, {121, 122, 123, 124, 142}}, {"0", 1, {101, 102, 103}},
        {"true", 2, {121, 122, 123, 124}}, {nullptr, 2, {121, 122, 123, 124}},  {"1", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag ? c.flag : "none") + " " + std::to_string(c.areaType));
        if (c.flag)
            writeDictionary({{"is_product_bg", c.flag}});
        else
            writeDictionary({});
        // Cleared before opening, so the check below sees only what this window reported.
        Journal::instance().clear("assert");
        ObjectInvenLayer* w = open(c.areaType);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(tabTags(w), c.tabs);
        // One check for both directions: an unknown area kind must report an assert, and a known
        // one must not.
        EXPECT_EQ(Journal::instance().contains("assert", "area type"), c.tabs.empty());
        EXPECT_EQ(w->getDelegate(), &owner);
        ASSERT_NE(w->getShopButton(), nullptr);
        EXPECT_EQ(w->getShopButton()->getAnchorPoint(), Vec2(1, 0));
        // With the anchor at the bottom right, the point is the button's corner: x is 1920 - 57 =
        // 1863, which leaves 57 to the right edge of a 1920 wide screen.
        EXPECT_EQ(w->getShopButton()->getPosition(), Vec2(1920 - 57, 23));
        w->removeFromParent();
    }
}

TEST_F(ObjectInvenLayerTest, PlacementChecks) {
    // Each case sets up one placement and names the popup row that must refuse it. Purify is a
    // sum: 2 + -3 = -1 is refused, while 3 + -3 = 0 passes. An object of purify 0 passes even at
    // -10. For the award, level 1 is refused in area 3, level 2 in area 4 and level 3 in area 5,
    // while level 2 passes in area 3 and level 4 in area 5.
    struct Case {
        const char* what;
        int areaNo, areaType;
        int object;
        int purify;
        bool cookFull, keepFull;
        int awardLevel;  // of award 11; 0 none held
        int row;         // the refusing popup row, 0 passes
    } cases[] = {
        {"farm, purify 2 and an object of -3", 1, 1, 190010100, 2, false, false, 0, 5902},
        {"farm, purify 3 and an object of -3: the sum 0", 1, 1, 190010100, 3, false, false, 0, 0},
        {"farm, an object of purify 0 whatever the area's", 1, 1, 110010100, -10, false, false, 0, 0},
        {"store 3, an object of area 4", 3, 2, 720010100, 0, false, false, 0, 5903},
        {"store 3, an object of area 7: no limit", 3, 2, 730010100, 0, false, false, 0, 0},
        {"cook stands full", 2, 2, 510010100, 0, true, false, 5, 31},
        {"level 1 in area 3", 3, 2, 510010100, 0, false, false, 1, 5904},
        {"level 1 in area 2", 2, 2, 510010100, 0, false, false, 1, 0},
        {"level 1 in area 6", 6, 2, 510010100, 0, false, false, 1, 0},
        {"level 2 in area 3", 3, 2, 510010100, 0, false, false, 2, 0},
        {"level 2 in area 4", 4, 2, 510010100, 0, false, false, 2, 5905},
        {"level 3 in area 5", 5, 2, 510010100, 0, false, false, 3, 5906},
        {"level 4 in area 5", 5, 2, 510010100, 0, false, false, 4, 0},
        {"an award not held counts as level 0", 3, 2, 510010100, 0, false, false, 0, 5904},
        {"a food without an award", 5, 2, 520010100, 0, false, false, 0, 0},
        {"keeps full", 2, 2, 610010100, 0, false, true, 0, 32},
        {"keeps full, a chair", 2, 2, 730010100, 0, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useArea(c.areaNo, c.areaType);
        area->setPurify(c.purify);
        area->setFull(c.cookFull, c.keepFull);
        // The award manager is shared by all cases, so it is emptied first. Otherwise a case of
        // level 0 would still hold the award of the case before it.
        AwardManager::getInstance()->setAwardList({});
        if (c.awardLevel > 0)
            AwardManager::getInstance()->setAward(11, Award::create(11, c.awardLevel, 3, 0, 50));
        // After this the storage holds just the unit of this case, which makes the count of 1
        // checked further down meaningful.
        objects()->clear();
        hold(c.object);
        owner.calls.clear();
        // A placement that passes takes the window out of the scene inside the callback, and its
        // parent is read after that, so the window has to be kept alive for the checks.
        ObjectInvenLayer* w = keep(open(c.areaType));
        ASSERT_NE(w, nullptr);
        // Opening the window is not part of the check, so the journal starts empty here and the
        // sound count covers the tap alone.
        TestDriver::clearJournal();
        w->menuObjectPlaceCallback(button(c.object, 0));
        if (c.row == 0) {
            EXPECT_EQ(owner.calls, std::vector<std::string>{"place " + std::to_string(c.object) + ":0"});
            EXPECT_EQ(sounds(32), 1);
            // No frame runs between the tap and this check, so the removal has to happen within
            // the callback itself. The shop button differs: there the window stays until the next
            // frame.
            EXPECT_EQ(w->getParent(), nullptr) << "removed at once";
            EXPECT_EQ(findInRunningScene<BasePopupLayer>(), nullptr);
            EXPECT_EQ(objects()->getNum(c.object, 0), 1) << "the storage is the scene's to change";
            continue;
        }
        EXPECT_TRUE(owner.calls.empty());
        EXPECT_EQ(w->getParent(), scene) << "the window stays";
        EXPECT_EQ(sounds(32), 0);
        BasePopupLayer* box = findInRunningScene<BasePopupLayer>();
        ASSERT_NE(box, nullptr);
        // The expected text is built from the same popup row as the window's. Rows 5902 and 5903
        // hold a format, so their arguments are checked too; for the others it is enough that the
        // row was shown once.
        PopupData* row = DataDB::getInstance()->getPopupData(c.row);
        ASSERT_NE(row, nullptr);
        ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(c.object);
        // The numbers 2 and -3 can be written out because a single case ends in this row: area
        // purify 2 with the coop, whose purify kRows sets to -3.
        if (c.row == 5902)
            EXPECT_EQ(box->getMsgLabel()->getString(),
                      fmtStr(row->getMsg().c_str(), 2, property->getName().c_str(), -3));
        else if (c.row == 5903)
            EXPECT_EQ(box->getMsgLabel()->getString(), fmtStr(row->getMsg().c_str(), "Third store"));
        else
            EXPECT_EQ(popupsShown(c.row), 1);
        // Boxes and window both go before the next case, whose searches look through the whole
        // running scene.
        closeBoxes();
        w->removeFromParent();
    }
}

TEST_F(ObjectInvenLayerTest, AnEnchantSuccessSwapsTheUnitsAtTheSameEndTime) {
    // The same object is held in two stacks, one unit at this end time and two at end time 0. Only
    // the first may be touched, which a lookup by number alone would get wrong.
    const long end = now + 7200;
    hold(510010100, end, 1);
    hold(510010100, 0, 2);
    ObjectInvenLayer* w = open(2);
    // The list has to be the one on screen before the swap, so the page is chosen first and then
    // its sub-tab 12101.
    w->switchTabByTag(121);
    auto* page = dynamic_cast<ProductListTabLayer*>(w->tabs().currentLayer());
    ASSERT_NE(page, nullptr);
    page->switchTabByTag(12101);
    TestDriver::step();
    ObjectInvenItemLayer* list = shownList(w);
    ASSERT_NE(list, nullptr);
    // The first argument is the enchant window. It is null here, so this covers a swap with no
    // window to hand the new unit to.
    w->invenObjectEnchantSuccess(nullptr, objects()->get(510010100, end), 510030100);
    EXPECT_EQ(objects()->get(510010100, end), nullptr) << "its count reached 0";
    EXPECT_EQ(objects()->getNum(510010100, 0), 2);
    EXPECT_EQ(objects()->getNum(510030100, end), 1);
    // No frame or tab change comes between the swap and this check, so the shown list must drop
    // the old card and add the new one within the call.
    EXPECT_EQ(list->getShownCard(510010100, end), nullptr);
    EXPECT_NE(list->getShownCard(510030100, end), nullptr);
}

TEST_F(ObjectInvenLayerTest, TheEnchantButtonOpensTheEnchantWindowWhichGetsTheSwappedUnitBack) {
    const long end = now + 7200;
    // A single unit is held, so the swap brings its count to 0 and removes it from the storage.
    // The enchant window's pointer to it would be stale afterwards unless it were replaced.
    hold(510010100, end, 1);
    ObjectInvenLayer* w = open(2);
    w->menuObjectEnchantCallback(button(510010100, end));
    ObjectEnchantLayer* enchant = findInRunningScene<ObjectEnchantLayer>();
    ASSERT_NE(enchant, nullptr) << "the enchant window opens over the storage";
    EXPECT_EQ(enchant->getDelegate(), w);
    EXPECT_EQ(enchant->getInvenObject(), objects()->get(510010100, end));

    // This time the open enchant window is passed along, and it must come out holding the unit of
    // 510030100 at the same end time.
    w->invenObjectEnchantSuccess(enchant, objects()->get(510010100, end), 510030100);
    InvenUnit* swapped = objects()->get(510030100, end);
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(enchant->getInvenObject(), swapped) << "the window holds the new unit, not the destroyed one";
}

TEST_F(ObjectInvenLayerTest, ABackgroundApplyAcceptedOrRefused) {
    writeDictionary({{"is_product_bg", "1"}});
    // The server's result "0" accepts the change and "7" refuses it. The order matters, because
    // the request count below adds up over both turns.
    for (const char* result : {"0", "7"}) {
        SCOPED_TRACE(result);
        const bool accepted = std::string(result) == "0";
        // Both turns start alike: background 201 is in use and one unit of 202 is in storage. The
        // accepted turn has changed both, so they are set again.
        backgrounds()->clear();
        area->setBackground(201, 0);
        backgrounds()->setNum(202, now + 3600, 1);
        answerResult(result);
        ObjectInvenLayer* w = keep(open(2));
        ASSERT_NE(w, nullptr);
        w->menuBackgroundEquipCallback(button(202, now + 3600));
        // The reply has to come back from the loopback server before anything below can be
        // checked.
        pump();
        const std::vector<Json::Value> sent = bodies("13_bgimg_equip.php");
        // The list of requests is not emptied between turns: one after the accepted turn, two
        // after the refused one. The latest is therefore read with back().
        ASSERT_EQ(sent.size(), accepted ? 1u : 2u);
        EXPECT_EQ(sent.back()["bgimg_no"].asString(), "202");
        EXPECT_EQ(sent.back()["area_no"].asString(), "2");
        // An accepted change takes the unit of 202 out of storage, and a refused one must leave it
        // there with 201 still in use.
        EXPECT_EQ(backgrounds()->getNum(202, now + 3600), accepted ? 0 : 1);
        ASSERT_NE(area->getBackground(), nullptr);
        EXPECT_EQ(area->getBackground()->getNo(), accepted ? 202 : 201);
        EXPECT_EQ(backgrounds()->getNum(201, 0), accepted ? 1 : 0) << "the old one back in storage";
        EXPECT_EQ(popupsShown(7), accepted ? 0 : 1);
        // Accepted, it leaves by an action of the frame that delivered the reply.
        TestDriver::step();
        EXPECT_EQ(w->getParent() == nullptr, accepted);
        closeBoxes();
        // After a refusal the window is still in the scene, so it is removed by hand.
        if (w->getParent()) w->removeFromParent();
    }
}

TEST_F(ObjectInvenLayerTest, FocusCategoryShowsItsTabAndSubTab) {
    ObjectInvenLayer* w = open(2);
    // Sub-tab 12305 belongs to page 123, so one number has to move both levels of tabs.
    w->focusCategory(12305);
    ASSERT_NE(w->tabs().currentLayer(), nullptr);
    EXPECT_EQ(w->tabs().currentLayer()->getTag(), 123);
    ASSERT_NE(shownList(w), nullptr);
    EXPECT_EQ(shownList(w)->getTag(), 12305);
    // A number of the other area kind, or one the table lacks, changes nothing.
    for (int no : {10101, 12399, 99}) {
        w->focusCategory(no);
        EXPECT_EQ(w->tabs().currentLayer()->getTag(), 123) << no;
        EXPECT_EQ(shownList(w)->getTag(), 12305) << no;
    }
}

TEST_F(ObjectInvenLayerTest, TheShopButtonAndTheSellButtons) {
    // The object and the background are both held beforehand, because each sell button looks up
    // its unit by the id in the name.
    hold(510010100, now + 60);
    backgrounds()->setNum(202, 0, 1);
    ObjectInvenLayer* w = keep(open(2));
    TestDriver::clearJournal();
    w->menuObjectSellCallback(button(510010100, now + 60));
    EXPECT_NE(findInRunningScene<ObjectSellLayer>(), nullptr);
    w->menuBackgroundSellCallback(button(202, 0));
    EXPECT_NE(findInRunningScene<BackgroundSellLayer>(), nullptr);
    // The journal was cleared once, before the first tap, so the counts add up: two sell taps make
    // 2, and the shop tap makes 3.
    EXPECT_EQ(sounds(32), 2);
    w->menuShopCallback(nullptr);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"shop"});
    EXPECT_EQ(sounds(32), 3);
    // The delegate has been called already, but the window leaves only in the next frame, so its
    // parent is checked before and after a step.
    EXPECT_EQ(w->getParent(), scene);
    TestDriver::step();
    EXPECT_EQ(w->getParent(), nullptr) << "gone the next frame";
}

TEST_F(ObjectInvenLayerTest, ClosingAsksInterstitial4InLocaleType4Only) {
    // The dictionary values and the in-app count are the same for all three locale types, so the
    // type alone decides the result.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    for (const edition::Type e : {edition::KoreaFree, edition::Korea, edition::Japan}) {
        SCOPED_TRACE(e);
        edition::set(e);
        ObjectInvenLayer* w = keep(open(1));
        ASSERT_NE(w, nullptr);
        // KoreaFree comes first and does log the interstitial, so without this its line would
        // still be found in the two turns that must not have one.
        TestDriver::clearJournal();
        w->menuCloseCallback(nullptr);
        EXPECT_EQ(w->getParent(), nullptr);
        EXPECT_EQ(TestDriver::journalContains("log", "[AdManager] interstitial 4"), e == edition::KoreaFree);
    }
}

TEST_F(ObjectInvenLayerTest, TheStorageFramesAreInTheirSheets) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<std::string> names = {"inven_bg_top.png",      "inven_title.png",
                                      "inven_btn_shop.png",    "inven_btn_shop_p.png",
                                      "inven_btn_enchant.png", "inven_menu_table9.png"};
    // Nine tab pictures, 0 to 8, each with a normal and a pressed frame, add 18 names.
    for (int n = 0; n <= 8; ++n) {
        names.push_back(fmtStr("areainven_tap_%d.png", n));
        names.push_back(fmtStr("areainven_tap_%d_p.png", n));
    }
    // The sub-tab numbers come from the category table, so a category added below 12190 is checked
    // for its pictures without a change here.
    for (int no : DataDB::getInstance()->getDataNoList("SELECT no FROM t_inven_category WHERE no < 12190")) {
        names.push_back(fmtStr("areashop_subtap_%d.png", no));
        names.push_back(fmtStr("areashop_subtap_%d_p.png", no));
    }
    // EXPECT goes on after a failure, so one run names every missing frame.
    for (const std::string& name : names) EXPECT_TRUE(cache->hasSpriteFrame(name)) << name;
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(
        DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_inven.png")));
}

TEST_F(ObjectInvenLayerTest, Screenshot) {
    for (int no : {510010100, 510020100, 530010100}) hold(no);
    hold(520010100, now - 60);  // time-over
    ObjectInvenLayer* w = open(2);
    ASSERT_NE(w, nullptr);
    w->focusCategory(12101);
    TestDriver::step();
    ObjectInvenItemLayer* list = shownList(w);
    ASSERT_NE(list, nullptr);
    auto* selected = dynamic_cast<ObjectInvenMenuItemObject*>(list->getShownCard(510020100, 0));
    InvenListItem* expired = list->getShownCard(520010100, now - 60);
    ASSERT_TRUE(selected && expired);
    // Selects the card as a tap would, which opens its menu; the step after it lets the frame be
    // drawn before pixels are read.
    list->menuItemCallback(selected);
    TestDriver::step();
    screenshot("object_inven");

    // The menu at the card's bottom centre, the overlay over the time-over card, the selected tab.
    Node* menu = selected->getMenuNode();
    ASSERT_NE(menu, nullptr);
    // The menu's position is in its parent's space, so it is converted through the parent to world
    // space. Half the height is added to y, but only x is compared, with a tolerance of 1.
    const Vec2 menuAt = menu->getParent()->convertToWorldSpace(
        Vec2(menu->getPositionX(), menu->getPositionY() + menu->getContentSize().height / 2));
    EXPECT_NEAR(menuAt.x, popuptest::centreOf(selected).x, 1);
    auto* menuNode = dynamic_cast<ObjectInvenMenuItemMenuNode*>(menu);
    ASSERT_NE(menuNode, nullptr);
    ASSERT_FALSE(menuNode->getButtons().empty());
    MenuItem* place = menuNode->getButtons().front();
    const Vec2 buttonAt = popuptest::centreOf(place);
    // The pixel on screen must equal the one the button gives when drawn by itself, which fails if
    // something covers the button at its centre.
    EXPECT_EQ(TestDriver::pixelAt(buttonAt), TestDriver::nodePixelAt(place, buttonAt));
    ASSERT_NE(expired->getTimeOverNode(), nullptr);
    ASSERT_TRUE(expired->getTimeOverNode()->isVisible());
    const Vec2 overAt = popuptest::centreOf(expired);
    // The same comparison at the card's centre shows that the overlay is drawn on top of the
    // expired card and not below it.
    EXPECT_EQ(TestDriver::pixelAt(overAt), TestDriver::nodePixelAt(expired->getTimeOverNode(), overAt));
    auto* page = dynamic_cast<ProductListTabLayer*>(w->tabs().currentLayer());
    MenuItem* subTab = page->tabs().currentButton();
    ASSERT_NE(subTab, nullptr);
    auto* toggle = dynamic_cast<MenuItemToggle*>(subTab);
    ASSERT_NE(toggle, nullptr);
    // Index 1 is the toggle's selected state. The pixel check that follows makes sure that this
    // state's picture is also the one on screen.
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    const Vec2 tabAt = popuptest::centreOf(subTab);
    EXPECT_EQ(TestDriver::pixelAt(tabAt), TestDriver::nodePixelAt(toggle->getSelectedItem(), tabAt));
}

}  // namespace
