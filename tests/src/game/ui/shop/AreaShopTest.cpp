// The area shop window over the sample data: its main tabs by area type, the sub-tab rows, the product
// lists with their filters, sorts and special sub-tabs, the rebuild rules on entry, the focus entry
// points, the information line and the bottom buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/ui/FilterLayer.h"
#include "base/ui/ScrollMenu.h"
#include "base/ui/SortLayer.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/ShopRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"
#include "game/ui/shop/AreaShopTabLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "platform/IgawManager.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Sub-tab 12403 under main tab 124 with six items of known prices, badges, levels and orders. The
// player holds 1000 gold and 5 rubies at level 30.
//   no      price      badge level update cost-order
//   109101  gold 1000  0     1     3      3
//   109102  gold 1001  1     3     1      6
//   109103  ruby 5     2     5     6      1
//   109104  ruby 6     3     2     2      5
//   109105  kind 1 7   4     4     5      2
//   109106  gold 10    5     99    4      4   (level-locked)
const char* kListRows = R"SQL(
INSERT INTO t_shop_area_category VALUES (12403, 'test list', 124, 0, 1, 1, 0, 2);
INSERT INTO t_product_item VALUES
    (109101, 'A', 10, 0, 1, 0, 0, 2, 0, 1000, 10, 1001, 1, 1, 0, '', '', '', '', 'item_icon/item_1001.png', 0, '', 3, 3),
    (109102, 'B', 10, 0, 1, 0, 0, 2, 0, 1001, 10, 1001, 1, 3, 0, '', '', '', '', 'item_icon/item_1001.png', 1, '', 1, 6),
    (109103, 'C', 10, 0, 1, 0, 0, 4, 0, 5, 10, 1001, 1, 5, 0, '', '', '', '', 'item_icon/item_1001.png', 2, '', 6, 1),
    (109104, 'D', 10, 0, 1, 0, 0, 4, 0, 6, 10, 1001, 1, 2, 0, '', '', '', '', 'item_icon/item_1001.png', 3, '', 2, 5),
    (109105, 'E', 10, 0, 1, 0, 0, 1, 0, 7, 10, 1001, 1, 4, 0, '', '', '', '', 'item_icon/item_1001.png', 4, '', 5, 2),
    (109106, 'F', 10, 0, 1, 0, 0, 2, 0, 10, 10, 1001, 1, 99, 0, '', '', '', '', 'item_icon/item_1001.png', 5, '', 4, 4);
INSERT INTO t_shop_area VALUES
    (124, 12403, 1, 0, 10, 109101, 0, 2), (124, 12403, 2, 0, 10, 109102, 0, 2),
    (124, 12403, 3, 0, 10, 109103, 0, 2), (124, 12403, 4, 0, 10, 109104, 0, 2),
    (124, 12403, 5, 0, 10, 109105, 0, 2), (124, 12403, 6, 0, 10, 109106, 0, 2);
)SQL";

// The picture a toggle shows: 0 plain, 1 selected. Anything that is not a toggle, a null pointer
// included, gives -1, which matches neither, so a failed cast in the caller fails the check
// instead of crashing.
int toggleState(MenuItem* item) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(item);
    return toggle ? static_cast<int>(toggle->getSelectedIndex()) : -1;
}

// The product numbers now in the list view, in display order, thus after filter and sort. A null
// list gives an empty result, and entries that hold no ShopItem are passed over.
std::vector<int> shown(AreaShopSubTabLayer* list) {
    std::vector<int> out;
    if (!list) return out;
    for (ui::Widget* entry : list->getListView()->getItems())
        if (auto* cell = dynamic_cast<ShopItem*>(ShopListFrame::cellOf(entry)))
            out.push_back(cell->getProductNo());
    return out;
}

// The cells a list has built, whether or not the filters let them show. Tests keep the pointers
// and compare them later: equal pointers mean the cells were kept, different ones that the list
// was rebuilt. The list must not be null.
std::vector<ShopItem*> cells(AreaShopSubTabLayer* list) {
    std::vector<ShopItem*> out;
    for (ui::Layout* entry : list->getList().getProductEntries())
        out.push_back(dynamic_cast<ShopItem*>(ShopListFrame::cellOf(entry)));
    return out;
}

class AreaShopTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The rows go in before a test opens a window, so that main tab 124 finds sub-tab 12403
        // when its row of sub-tabs is made.
        addDataRows(kListRows);
        // Filters, sort, cash bonus and ad flag sit in shared managers, so a choice made by one
        // test would still hold in the next; the starting values are set again here.
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        ShopSortManager::getInstance()->setType(0);
        CashBonusManager::getInstance()->set(0, 0, 0);
        IgawManager::getInstance()->setAd(false);
        // Gold and rubies lie exactly on the price edges of the rows above: 1000 pays for 109101
        // but not for 109102 at 1001, and 5 rubies pay for 109103 but not for 109104 at 6.
        PlayerUser::getInstance()->setGold(1000);
        PlayerUser::getInstance()->setRuby(5);
    }
    void TearDown() override {
        // Each window in the list still has the reference taken by open(). Some tests have already
        // taken theirs off the scene, and removing a node without a parent does nothing in this
        // engine, so the loop treats both alike.
        for (AreaShop* shop : kept) {
            shop->removeFromParent();
            shop->release();
        }
        kept.clear();
        // The tutorial number is shared as well; left set, it would make windows of later tests
        // report to the mission menu when they leave.
        LevelMissionTutorialManager::getInstance()->clear();
        ShopFixture::TearDown();
    }
    // A window kept as the game scene keeps it, shown on the scene.
    AreaShop* open(int areaType) {
        // The fixture's owner is passed in and records what the window asks of it.
        AreaShop* shop = AreaShop::create(&owner, areaType);
        if (!shop) return nullptr;
        // Without this reference, taking the window off the scene would free it, and the tests
        // that close and reopen one window would work on a dead pointer. TearDown() gives it back.
        shop->retain();
        kept.push_back(shop);
        scene->addChild(shop);
        TestDriver::step();
        return shop;
    }
    // The sub-tab made current and shown for a frame.
    static AreaShopSubTabLayer* showSubTab(AreaShop* shop, int subTab) {
        // focusCategory() finds the main tab through the shop rows of the sub-tab, so it suits
        // sub-tabs that list their products there; showJoined() serves the others.
        shop->focusCategory(subTab);
        TestDriver::step();
        return current(shop);
    }
    // A sub-tab whose products are joined by badge or theme (no t_shop_area rows name it): through
    // the main tab, then the tab layer.
    static AreaShopSubTabLayer* showJoined(AreaShop* shop, int subTab) {
        // The main tab's number is the sub-tab's without its last two digits: 15201 / 100 = 152.
        // It is switched first because the next line asks for the current tab layer, which must
        // already be the one that holds the sub-tab.
        shop->switchTab(subTab / 100);
        shop->getCurrentTabLayer()->switchTab(subTab);
        TestDriver::step();
        return current(shop);
    }
    // Gives null when there is no window or no tab layer, so a test can check the result once with
    // ASSERT_NE.
    static AreaShopSubTabLayer* current(AreaShop* shop) {
        AreaShopTabLayer* tab = shop ? shop->getCurrentTabLayer() : nullptr;
        return tab ? tab->getSelectedTabLayer() : nullptr;
    }
    // The window on the test list.
    AreaShopSubTabLayer* openTestList() {
        AreaShop* shop = open(2);
        if (!shop) return nullptr;
        shop->focusCategory(12403);
        TestDriver::step();
        return current(shop);
    }
    // A main tab item's tag is its index among the tab layers. The result is that layer's number,
    // for example 121, or 0 if the entry is of another type.
    static int categoryOf(MenuItem* tabItem, AreaShop* shop) {
        auto* layer =
            dynamic_cast<AreaShopTabLayer*>(shop->getTabLayers().at(static_cast<size_t>(tabItem->getTag())));
        return layer ? layer->getCategoryNo() : 0;
    }
    // Windows made by open(), each with one reference held for the test.
    std::vector<AreaShop*> kept;
};

// ---- main tabs ----

TEST_F(AreaShopTest, MainTabsFollowTheAreaTypeWithTheSecondSelected) {
    struct Case {
        int areaType;
        std::vector<int> tabs;
        int selected;
    } cases[] = {{1, {100, 101, 102, 103, 141, 151, 181}, 101},
                 {2, {120, 121, 122, 123, 124, 142, 152, 181}, 121}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaType);
        AreaShop* shop = open(c.areaType);
        ASSERT_NE(shop, nullptr);
        std::vector<int> tabs;
        for (Layer* layer : shop->getTabLayers())
            tabs.push_back(static_cast<AreaShopTabLayer*>(layer)->getCategoryNo());
        // Compared as whole vectors, so the order of the tabs counts as well as their numbers.
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(shop->getTabMenu()->getChildrenCount(), c.tabs.size());
        EXPECT_EQ(categoryOf(shop->getCurrentTabItem(), shop), c.selected);
        EXPECT_EQ(toggleState(shop->getCurrentTabItem()), 1);
        // The first tab must be plain, since the window starts on the second one.
        EXPECT_EQ(toggleState(dynamic_cast<MenuItem*>(shop->getTabMenu()->getChildren().at(0))), 0);
        ASSERT_NE(shop->getCurrentTabLayer(), nullptr);
        EXPECT_EQ(shop->getCurrentTabLayer()->getParent(), shop) << "only the current tab is shown";
        int shownTabs = 0;
        // The layers of the other tabs exist but have no parent, so counting those whose parent is
        // the window gives 1.
        for (Layer* layer : shop->getTabLayers()) shownTabs += layer->getParent() == shop;
        EXPECT_EQ(shownTabs, 1);
        // The main tab row ends at W - 170.
        const Vec2 menuAt = shop->getTabMenu()->getPosition();
        // Tabs are 184 wide: seven of them start at 1750 - 1288 = 462, eight at 1750 - 1472 = 278,
        // and both rows end at 1750.
        EXPECT_FLOAT_EQ(menuAt.x, 1920 - 170 - 184.0f * c.tabs.size());
        EXPECT_FLOAT_EQ(menuAt.y, 829);
        EXPECT_EQ(shop->getStatusBars().size(), 5u);
        // Takes the window off the scene before the next type opens; the reference in kept is
        // released in TearDown().
        shop->removeFromParent();
    }
}

TEST_F(AreaShopTest, AnAreaTypeWithoutMainTabsHasNoWindow) {
    for (int type : {0, 3, -1}) {
        SCOPED_TRACE(type);
        // The farm is type 1 and the store type 2. For any other number here create() must give
        // null, not a window without tabs, and callers such as open() test for that.
        EXPECT_EQ(AreaShop::create(&owner, type), nullptr);
    }
}

TEST_F(AreaShopTest, TappingTheSelectedMainTabPlays23AndKeepsIt) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    MenuItem* selected = shop->getCurrentTabItem();
    AreaShopTabLayer* layer = shop->getCurrentTabLayer();
    TestDriver::clearJournal();
    // The callback is called directly with the tab that is already selected. It has to leave the
    // toggle at 1 and the layer on the window, so a second tap does not blank the shop.
    shop->menuTabCallback(selected);
    EXPECT_EQ(sounds(23), 1);
    EXPECT_EQ(shop->getCurrentTabItem(), selected);
    EXPECT_EQ(toggleState(selected), 1);
    EXPECT_EQ(shop->getCurrentTabLayer(), layer);
    EXPECT_EQ(layer->getParent(), shop);
    // Another tab: the old one goes to state 0 and leaves the window.
    auto* other = dynamic_cast<MenuItem*>(shop->getTabMenu()->getChildren().at(3));
    // Index 3 of the store's tabs 120, 121, 122, 123 is 123.
    shop->menuTabCallback(other);
    EXPECT_EQ(sounds(23), 2);
    EXPECT_EQ(toggleState(selected), 0);
    // The old layer is taken off but stays alive in the window's list of layers, so the pointer
    // can still be read here.
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(shop->getCurrentTabLayer()->getCategoryNo(), 123);
}

TEST_F(AreaShopTest, ReopeningKeepsTheMainTabAndTheSubTab) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // 12302 lies under 123 while a new store window starts on 121, so finding 123 after reopening
    // shows that the choice was kept and not made afresh.
    AreaShopSubTabLayer* list = showSubTab(shop, 12302);
    ASSERT_NE(list, nullptr);
    const size_t built = list->getList().getProductEntries().size();
    EXPECT_GT(built, 0u);
    shop->removeFromParent();
    // The closed window still knows its current tab layer; the layer just has no parent until the
    // window is entered again.
    EXPECT_EQ(shop->getCurrentTabLayer()->getParent(), nullptr) << "leaving takes the tab layer off";
    scene->addChild(shop);
    TestDriver::step();
    EXPECT_EQ(shop->getCurrentTabLayer()->getCategoryNo(), 123);
    // Compares pointers: the very same list is current again, not a new one of the same number.
    EXPECT_EQ(current(shop), list);
    EXPECT_EQ(list->getParent(), shop->getCurrentTabLayer());
    EXPECT_EQ(list->getList().getProductEntries().size(), built) << "the cells were kept";
}

TEST_F(AreaShopTest, FocusCategoryOfAnotherMainTabSwitchesBoth) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    MenuItem* before = shop->getCurrentTabItem();
    TestDriver::clearJournal();
    // Goes past the tap callbacks, which play 23 for a main tab and 24 for a sub-tab, and must
    // still keep the toggles of both rows in step with the layers.
    shop->focusCategory(12302);
    EXPECT_EQ(sounds(23) + sounds(24), 0) << "focusing plays nothing";
    EXPECT_EQ(toggleState(before), 0);
    EXPECT_EQ(categoryOf(shop->getCurrentTabItem(), shop), 123);
    EXPECT_EQ(toggleState(shop->getCurrentTabItem()), 1);
    AreaShopTabLayer* tab = shop->getCurrentTabLayer();
    ASSERT_NE(current(shop), nullptr);
    EXPECT_EQ(current(shop)->getCategory2No(), 12302);
    MenuItem* subItem = tab->getSubTabs().getCurrentItem();
    // Tags count from 0, so 1 is the second sub-tab, 12302.
    EXPECT_EQ(subItem->getTag(), 1);
    EXPECT_EQ(toggleState(subItem), 1);
    EXPECT_EQ(toggleState(dynamic_cast<MenuItem*>(tab->getSubTabs().getMenu()->getChildren().at(0))), 0);
    // A sub-tab no row names: an assertion (its message and its place), nothing changed.
    const int lines = asserts();
    // An unknown number must be turned down before anything is switched, or the window would be
    // left between two tabs.
    shop->focusCategory(99999);
    EXPECT_EQ(asserts(), lines + 2);
    EXPECT_TRUE(TestDriver::journalContains("assert", "Assert failed: no shop row of this sub-tab"));
    EXPECT_EQ(current(shop)->getCategory2No(), 12302);
}

TEST_F(AreaShopTest, SubTabTapPlays24AndTheSameTabAgainReaddsItsList) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    AreaShopTabLayer* tab = shop->getCurrentTabLayer();
    ASSERT_EQ(tab->getCategoryNo(), 121);
    // The second sub-tab of 121, which has not been shown yet; its cells are built when it first
    // is, as the isBuilt() check shows.
    auto* second = dynamic_cast<MenuItem*>(tab->getSubTabs().getMenu()->getChildren().at(1));
    TestDriver::clearJournal();
    tab->menuTabCallback(second);
    EXPECT_EQ(sounds(24), 1);
    EXPECT_EQ(current(shop)->getCategory2No(), 12102);
    EXPECT_TRUE(current(shop)->getList().isBuilt());
    // A repeated tap plays the sound again and must end with the list still a child of the tab
    // layer.
    tab->menuTabCallback(second);
    EXPECT_EQ(sounds(24), 2);
    EXPECT_EQ(current(shop)->getParent(), tab);
}

// ---- focusProduct ----

TEST_F(AreaShopTest, ScrollPercentOfTheFocusJump) {
    // The values fit index * 100 / (count - 1) cut to a whole number: 1 of 4 gives 100 / 3 = 33, 1
    // of 12 gives 100 / 11 = 9, the last of 12 gives 100. One single entry must give 0, as the
    // divisor would be zero.
    struct Case {
        int count, index, percent;
    } cases[] = {{4, 1, 33}, {1, 0, 0}, {12, 11, 100}, {12, 1, 9}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopProductList::scrollPercent(c.index, c.count), c.percent) << c.count << " " << c.index;
}

TEST_F(AreaShopTest, FocusProductHiddenByTheFiltersClearsThemAndJumps) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // Shows the test list once, so its cells exist when the filter is set and the list follows the
    // change.
    shop->focusCategory(12403);
    TestDriver::step();
    // Ruby only: the gold-priced 109102 is hidden.
    ShopFilterManager::getInstance()->set(false, false, true, false, false, false, false, false);
    EXPECT_EQ(shown(current(shop)), (std::vector<int>{109103, 109104}));
    // Moves to another main tab, so that focusProduct() has to bring back both tabs as well as
    // undo the filter.
    shop->focusCategory(12101);
    shop->focusProduct(109102);
    AreaShopSubTabLayer* list = current(shop);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCategory2No(), 12403);
    // A hidden product has no entry to jump to, so the filters are dropped for all lists, not just
    // for the focused one.
    EXPECT_TRUE(ShopFilterManager::getInstance()->isAll()) << "every filter off";
    EXPECT_EQ(shown(list).size(), 6u);
    ASSERT_NE(list->getList().getFocusedCell(), nullptr);
    EXPECT_EQ(list->getList().getFocusedCell()->getProductNo(), 109102);
    EXPECT_NE(list->getList().getFocusedCell()->getFocusArrow(), nullptr);
    // Entry 1 of 6 is 20 %: the inner container moved a fifth of its overhang.
    ui::ListView* view = list->getListView();
    // How far the content is wider than the view, that is the whole way the list can scroll. At 0
    // or less the position check would say nothing, hence the assertion after it.
    const float overhang = view->getInnerContainerSize().width - view->getContentSize().width;
    ASSERT_GT(overhang, 0);
    // The inner container moves left as the list scrolls, so its x is negated. 1 * 100 / 5 gives
    // the 20 per cent; one unit of tolerance allows for rounding.
    EXPECT_NEAR(-view->getInnerContainerPosition().x, overhang * 20 / 100, 1);
    // Updating the list clears the focus.
    list->updateList();
    EXPECT_EQ(list->getList().getFocusedCell(), nullptr);
}

TEST_F(AreaShopTest, FocusProductOnALongListJumpsToItsPercentage) {
    AreaShop* shop = open(1);
    ASSERT_NE(shop, nullptr);
    // The farm's field list has twelve products.
    AreaShopSubTabLayer* list = showSubTab(shop, 10101);
    ASSERT_NE(list, nullptr);
    const std::vector<int> products = shown(list);
    // Six at least, so that index 3 exists and the row is long enough to scroll.
    ASSERT_GE(products.size(), 6u);
    // The count is read from the list, so the expected jump follows the data; with twelve products
    // index 3 gives 300 / 11 = 27 per cent.
    const int c = static_cast<int>(products.size());
    shop->focusProduct(products[3]);
    ui::ListView* view = list->getListView();
    const float overhang = view->getInnerContainerSize().width - view->getContentSize().width;
    ASSERT_GT(overhang, 0);
    EXPECT_NEAR(-view->getInnerContainerPosition().x, overhang * ShopProductList::scrollPercent(3, c) / 100,
                1);
    EXPECT_EQ(list->getList().getFocusedCell()->getProductNo(), products[3]);
    // Leaving the scene removes the arrow.
    shop->removeFromParent();
    // The list pointer is still valid here because the test's reference keeps the closed window
    // and its layers alive.
    EXPECT_EQ(list->getList().getFocusedCell(), nullptr);
}

TEST_F(AreaShopTest, FocusProductOfAnUnknownProductLogsAndDoesNothing) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // Taken before the call, since the journal may already hold assertion lines; the check below
    // counts the two that one assertion writes.
    const int lines = asserts();
    shop->focusProduct(987654);
    EXPECT_EQ(asserts(), lines + 2);  // the message and the place
    EXPECT_TRUE(TestDriver::journalContains("assert", "Assert failed: no shop row of this product"));
    // 121 is the tab a store window opens on, so nothing was switched.
    EXPECT_EQ(shop->getCurrentTabLayer()->getCategoryNo(), 121);
}

// ---- special sub-tabs ----

TEST_F(AreaShopTest, SpecialSubTabsShowTheirFixedBadgesWhateverTheFilters) {
    // Badged object products of the areas other than 1 (the store is current): 5300201 and 5400101
    // new, 7300201 and 7700201 hot, 7600201 and 8000201 event.
    struct Case {
        int areaType, subTab;
        std::vector<int> badges;
    } cases[] = {{2, 12000, {1, 2, 3}}, {2, 12001, {1}}, {2, 12002, {3}},
                 {1, 10000, {1, 2, 3}}, {1, 10001, {1}}, {1, 10002, {3}}};
    // The player's choice would hide every gold product.
    ShopFilterManager::getInstance()->set(false, false, true, false, false, false, false, true);
    // Numbers ending in 00 admit new, hot and event together, those ending in 01 just new and
    // those ending in 02 just event, on the store and the farm alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTab);
        AreaShop* shop = open(c.areaType);
        ASSERT_NE(shop, nullptr);
        AreaShopSubTabLayer* list = showJoined(shop, c.subTab);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getCategory2No(), c.subTab);
        EXPECT_TRUE(list->isSpecialCategory2());
        const std::vector<int> products = shown(list);
        EXPECT_FALSE(products.empty());
        // This loop shows that nothing foreign is listed. It would also pass if products were
        // missing, which the count further down rules out.
        for (int no : products) {
            ProductData* p = DataDB::getInstance()->getProductData(no);
            ASSERT_NE(p, nullptr);
            EXPECT_NE(std::find(c.badges.begin(), c.badges.end(), p->getBadgeType()), c.badges.end()) << no;
            EXPECT_NE(p->getAreaNo(), 1) << "objects of the other areas while the store is current";
        }
        // Every badged product of the query with an admitted badge shows.
        int expected = 0;
        // Walks all the cells the list built, including those it does not show, and counts the
        // ones with an admitted badge; the number shown has to be the same although ruby and bonus
        // filters are set.
        for (ui::Layout* entry : list->getList().getProductEntries()) {
            auto* cell = dynamic_cast<ShopItem*>(ShopListFrame::cellOf(entry));
            const int badge = cell->getProductData()->getBadgeType();
            expected += std::find(c.badges.begin(), c.badges.end(), badge) != c.badges.end();
        }
        EXPECT_EQ(static_cast<int>(products.size()), expected);
        shop->removeFromParent();
    }
}

TEST_F(AreaShopTest, ThemeSubTabsListTheirThemeOfTheOtherAreas) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // No shop rows name theme sub-tabs, so the way goes through main tab 15201 / 100 = 152.
    AreaShopSubTabLayer* list = showJoined(shop, 15201);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isThemaCategory2());
    const std::vector<int> products = shown(list);
    ASSERT_FALSE(products.empty());
    // A theme sub-tab has the same number as its theme, so the two are compared directly.
    for (int no : products) EXPECT_EQ(DataDB::getInstance()->getProductData(no)->getThemaNo(), 15201) << no;
}

// ---- filters and sorts ----

TEST_F(AreaShopTest, FiltersAdmitByPriceBadgeAndWhatCanBeBought) {
    // Flags of one group widen the choice and the groups narrow each other. Gold and ruby together
    // show all but the kind 1 price; gold with new leaves 109102, the one gold item that is also
    // new; buy enable with ruby leaves 109103, as 109104 costs one ruby too many.
    struct Case {
        const char* name;
        // In the order of the parameters of set(), to which the values are passed one by one
        // below.
        bool f[8];  // buy enable, gold, ruby, new, hot, event, sale, bonus
        std::vector<int> shown;
    } cases[] = {
        {"none", {0, 0, 0, 0, 0, 0, 0, 0}, {109101, 109102, 109103, 109104, 109105, 109106}},
        // Gold held 1000 and rubies 5: one more is hidden; another price kind is not tested; the
        // level-locked cell is hidden.
        {"buy enable", {1, 0, 0, 0, 0, 0, 0, 0}, {109101, 109103, 109105}},
        {"gold", {0, 1, 0, 0, 0, 0, 0, 0}, {109101, 109102, 109106}},
        {"ruby", {0, 0, 1, 0, 0, 0, 0, 0}, {109103, 109104}},
        {"gold and ruby", {0, 1, 1, 0, 0, 0, 0, 0}, {109101, 109102, 109103, 109104, 109106}},
        {"new", {0, 0, 0, 1, 0, 0, 0, 0}, {109102}},
        {"hot", {0, 0, 0, 0, 1, 0, 0, 0}, {109103}},
        {"event", {0, 0, 0, 0, 0, 1, 0, 0}, {109104}},
        {"sale", {0, 0, 0, 0, 0, 0, 1, 0}, {109105}},
        {"bonus", {0, 0, 0, 0, 0, 0, 0, 1}, {109106}},
        {"new or bonus", {0, 0, 0, 1, 0, 0, 0, 1}, {109102, 109106}},
        {"gold and new", {0, 1, 0, 1, 0, 0, 0, 0}, {109102}},
        {"buy enable and ruby", {1, 0, 1, 0, 0, 0, 0, 0}, {109103}},
    };
    AreaShopSubTabLayer* list = openTestList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCategory2No(), 12403);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the filters is enough: the list on the scene is refilled by the change itself,
        // without a call to updateList().
        ShopFilterManager::getInstance()->set(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5], c.f[6], c.f[7]);
        EXPECT_EQ(shown(list), c.shown);
        // A filter decides which cells go into the view. The six built cells remain, so a later
        // case can show one again that this case hides.
        EXPECT_EQ(list->getList().getProductEntries().size(), 6u) << "the cells stay";
    }
}

TEST_F(AreaShopTest, BuyEnableAdmitsOnlyTheNextExpansionOfTheCurrentArea) {
    // Plenty to pay with: only the level and sold-out rules remain.
    PlayerUser::getInstance()->setGold(100000000);
    // Rubies as well as gold, since a price in either kind could otherwise hide an expansion and
    // the single result would prove nothing about levels.
    PlayerUser::getInstance()->setRuby(100000);
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    AreaShopSubTabLayer* list = showSubTab(shop, 14201);
    ASSERT_NE(list, nullptr);
    // More than one must show without the filter, or the count of 1 below would not come from the
    // filter.
    ASSERT_GT(shown(list).size(), 1u);
    ShopFilterManager::getInstance()->set(true, false, false, false, false, false, false, false);
    const std::vector<int> products = shown(list);
    ASSERT_EQ(products.size(), 1u);
    // From the product to its reward number, and from there to the expansion row with its level. A
    // store at level 3, say, must be offered level 4 and nothing beyond it.
    ExpandData* expand = DataDB::getInstance()->getExpandData(
        DataDB::getInstance()->getProductData(products[0])->getRewardInfo().no);
    ASSERT_NE(expand, nullptr);
    // Lower steps are sold out and higher ones locked behind this one, so the next level is the
    // one that can be bought.
    EXPECT_EQ(expand->getLevel(), store->getLevel() + 1);
}

TEST_F(AreaShopTest, SortsOrderTheCellsByTheirKey) {
    // Types 1, 3 and 5 sort a key from high to low, and 2, 4 and 6 the same key from low to high.
    // No two rows share a value in a key, so each order is the single correct one; how ties fall
    // is not covered.
    struct Case {
        int type;
        std::vector<int> order;
    } cases[] = {
        {0, {109101, 109102, 109103, 109104, 109105, 109106}},  // show order
        {1, {109103, 109105, 109106, 109101, 109104, 109102}},  // update order, high first
        {2, {109102, 109104, 109101, 109106, 109105, 109103}},
        {3, {109106, 109103, 109105, 109102, 109104, 109101}},  // unlock level, high first
        {4, {109101, 109104, 109102, 109105, 109103, 109106}},
        {5, {109102, 109104, 109106, 109101, 109105, 109103}},  // cost order, high first
        {6, {109103, 109105, 109101, 109106, 109104, 109102}},
        {7, {109101, 109102, 109103, 109104, 109105, 109106}},  // any other keeps the query's
    };
    AreaShopSubTabLayer* list = openTestList();
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The list reorders as soon as the type is set. Type 7 comes after six other orders and
        // must give the query's order again, so a sort may not change the stored one.
        ShopSortManager::getInstance()->setType(c.type);
        EXPECT_EQ(shown(list), c.order);
    }
}

TEST_F(AreaShopTest, AFilterChangeRefillsEveryBuiltListAndSkipsTheUnbuilt) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // Both lists are shown once, the test list first, so at the filter change it is built but no
    // longer on the window while 12101 is.
    AreaShopSubTabLayer* test = showSubTab(shop, 12403);
    AreaShopSubTabLayer* cooking = showSubTab(shop, 12101);
    ASSERT_NE(test, cooking);
    ShopFilterManager::getInstance()->set(false, false, true, false, false, false, false, false);
    EXPECT_EQ(shown(test), (std::vector<int>{109103, 109104})) << "a built list not shown follows too";
    // 12102 was never shown.
    auto* display =
        static_cast<AreaShopSubTabLayer*>(shop->getCurrentTabLayer()->getSubTabs().getLists().at(1));
    // The second sub-tab of 121. Its list object exists from the start, but without cells.
    EXPECT_EQ(display->getCategory2No(), 12102);
    EXPECT_FALSE(display->getList().isBuilt());
    // With all filters off a list that reacted would fill up, so an empty view shows that the
    // unbuilt one did not take part.
    ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
    EXPECT_TRUE(display->getListView()->getItems().empty()) << "an unbuilt list ignores the change";
}

// ---- sub-tab rows ----

TEST_F(AreaShopTest, BackgroundSubTabsOnlyWhenTheDictionarySaysSo) {
    // The value has to be exactly "1". The case "11" rules out a test of the first character, and
    // the empty string counts as no.
    struct Case {
        const char* value;
        bool backgrounds;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"11", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        writeDictionary({{"is_product_bg", c.value}});
        const std::vector<int> farm =
            c.backgrounds ? std::vector<int>{14101, 14102} : std::vector<int>{14101};
        const std::vector<int> store =
            c.backgrounds ? std::vector<int>{14201, 14202} : std::vector<int>{14201};
        EXPECT_EQ(AreaShopTabLayer::subTabNumbers(141), farm);
        EXPECT_EQ(AreaShopTabLayer::subTabNumbers(142), store);
        // A tab layer made without a window, with a callback that does nothing, since just its row
        // of sub-tabs is read.
        AreaShopTabLayer* tab = AreaShopTabLayer::create(142, [](Ref*) {});
        ASSERT_NE(tab, nullptr);
        // Menu items and lists are paired by index, so both counts must change together when the
        // background sub-tab is left out.
        EXPECT_EQ(tab->getSubTabs().getMenu()->getChildrenCount(), c.backgrounds ? 2u : 1u);
        EXPECT_EQ(tab->getSubTabs().getLists().size(), c.backgrounds ? 2u : 1u);
    }
}

TEST_F(AreaShopTest, ASubTabRowWiderThanTheRoomScrolls) {
    // Six more sub-tabs for 124. With 12403 from SetUp() and the one in the sample data that makes
    // eight, enough to overflow the row.
    addDataRows(
        "INSERT INTO t_shop_area_category VALUES (12404, 'a', 124, 0, 1, 1, 0, 2), (12405, 'b', 124, 0, 1, "
        "1, 0, 2),"
        " (12406, 'c', 124, 0, 1, 1, 0, 2), (12407, 'd', 124, 0, 1, 1, 0, 2), (12408, 'e', 124, 0, 1, 1, 0, "
        "2),"
        " (12409, 'f', 124, 0, 1, 1, 0, 2);");
    // Sub-tabs are 148 wide. Two or three fit, so the view is as wide as they are, 296 or 444;
    // eight would need 1184, more than the room of 1920 - 866 = 1054, so the view stops there and
    // the rest is scrolled to.
    struct Case {
        int category;
        int items;
        float width;
    } cases[] = {{123, 3, 3 * 148.0f}, {121, 2, 2 * 148.0f}, {124, 8, 1920 - 866.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        AreaShopTabLayer* tab = AreaShopTabLayer::create(c.category, [](Ref*) {});
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(static_cast<int>(tab->getSubTabs().getMenu()->getChildrenCount()), c.items);
        auto* row = tab->getSubTabs().getRow();
        EXPECT_FLOAT_EQ(row->getViewSize().width, c.width);
        // For the full row that is x = 1920 - 60 - 1054 = 806, for three items 1920 - 60 - 444 =
        // 1416.
        EXPECT_FLOAT_EQ(row->getPosition().x, 1920 - 60 - c.width) << "flush right, 60 from the edge";
        EXPECT_FLOAT_EQ(row->getPosition().y, 697);
        // The container keeps the full width of the items even when the view is narrower; the
        // difference is what can be scrolled.
        EXPECT_FLOAT_EQ(row->getContainer()->getContentSize().width, c.items * 148.0f);
        for (int i = 0; i < c.items; ++i) {
            auto* item = dynamic_cast<MenuItem*>(
                tab->getSubTabs().getMenu()->getChildren().at(static_cast<size_t>(i)));
            // The tag is the item's index, by which a tap finds the list that belongs to it.
            EXPECT_EQ(item->getTag(), i);
            EXPECT_FLOAT_EQ(item->getPosition().x, 148.0f * i);
        }
    }
}

// ---- rebuild rules ----

TEST_F(AreaShopTest, CashBonusListsRebuildOnlyWhenShownAgain) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    // All three sub-tabs are shown once so that their cells exist, with 18101 last, so it is the
    // one on the window when the bonus changes.
    AreaShopSubTabLayer* packages = showSubTab(shop, 18103);
    AreaShopSubTabLayer* gold = showSubTab(shop, 18102);
    AreaShopSubTabLayer* ruby = showSubTab(shop, 18101);
    EXPECT_EQ(shown(ruby), (std::vector<int>{50001, 50002, 50003}));
    const std::vector<ShopItem*> goldCells = cells(gold);
    const std::vector<ShopItem*> packageCells = cells(packages);

    // Sets bonus type 1 while the ruby list is on the window. The check runs when a list is
    // entered, so even the visible one stays as it is.
    CashBonusManager::getInstance()->set(0, 0, 1);
    EXPECT_EQ(shown(ruby), (std::vector<int>{50001, 50002, 50003})) << "nothing until shown again";
    // Shown again: the bonus list of type 1.
    shop->focusCategory(18102);
    // Leaves and comes back, as 18101 was still current. On the way 18102 was entered too, and it
    // must not rebuild.
    shop->focusCategory(18101);
    TestDriver::step();
    // 50011 and 50012 take the places of 50001 and 50002, while 50003 has no bonus version here
    // and stays.
    EXPECT_EQ(shown(ruby), (std::vector<int>{50011, 50012, 50003}));
    EXPECT_EQ(ruby->getCashBonusType(), 1);
    EXPECT_EQ(cells(gold), goldCells) << "another sub-tab of 181 keeps its cells";
    EXPECT_EQ(cells(packages), packageCells) << "18103 checks when it is next shown";
    shop->focusCategory(18103);
    TestDriver::step();
    // Pointers differ, so the cells were made anew on this entry and not at the change or when
    // 18101 was rebuilt.
    EXPECT_NE(cells(packages), packageCells);
    EXPECT_EQ(packages->getCashBonusType(), 1);
}

TEST_F(AreaShopTest, TheStoreExpansionListRebuildsAfterAnAreaChangeOthersRefresh) {
    PlayerUser::getInstance()->setGold(100000000);
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    AreaShopSubTabLayer* expansions = showSubTab(shop, 14201);
    ASSERT_NE(expansions, nullptr);
    const std::vector<ShopItem*> before = cells(expansions);
    ASSERT_GT(before.size(), 1u);
    // Built and scrolled to the first cell not sold out.
    ui::ListView* view = expansions->getListView();
    // Index of the first cell that can still be bought. The loop ends as soon as it is found, and
    // -1 stays if all are sold out.
    int firstOpen = -1;
    for (size_t i = 0; i < view->getItems().size() && firstOpen < 0; ++i)
        if (!dynamic_cast<ShopItem*>(ShopListFrame::cellOf(view->getItem(i)))->isSoldout())
            firstOpen = static_cast<int>(i);
    // Above 0, not just found: at index 0 the expected scroll would be 0 and the position check
    // would pass without any jump.
    ASSERT_GT(firstOpen, 0) << "the store's reached steps are sold out";
    const float overhang = view->getInnerContainerSize().width - view->getContentSize().width;
    const int c = static_cast<int>(view->getItems().size());
    EXPECT_NEAR(-view->getInnerContainerPosition().x,
                overhang * ShopProductList::scrollPercent(firstOpen, c) / 100, 1);
    // The list notes the number of the area it was built for; that number is compared with the
    // current area when it is entered again.
    EXPECT_EQ(expansions->getAreaNo(), 2);

    // A second list that does not depend on the area's expansions, built under area 2 as well, for
    // comparison after the change.
    AreaShopSubTabLayer* cooking = showSubTab(shop, 12101);
    const std::vector<ShopItem*> cookingCells = cells(cooking);

    // Another store of number 3 becomes current: its expansions are not the listed ones.
    StoreArea* other = StoreArea::create(nullptr, 3, 1, 201, 0);
    ASSERT_NE(other, nullptr);
    // The scene holds the new area, which keeps it alive while the manager refers to it.
    scene->addChild(other);
    AreaManager::getInstance()->addArea(other);
    // Made current after it was added to the manager. Nothing happens to the lists yet; they look
    // at the area on their next entry.
    AreaManager::getInstance()->setCurrArea(other);
    shop->focusCategory(14201);
    TestDriver::step();
    EXPECT_EQ(expansions->getAreaNo(), 3);
    EXPECT_NE(cells(expansions), before) << "rebuilt";
    shop->focusCategory(12101);
    TestDriver::step();
    EXPECT_EQ(cells(cooking), cookingCells) << "refreshed, not rebuilt";
    // The kept list takes over the new number too, so it does not treat the area as changed at
    // each later entry.
    EXPECT_EQ(cooking->getAreaNo(), 3);
}

TEST_F(AreaShopTest, TheOfferWallCellGoesFirstOnlyWhileTheAdFlagIsOn) {
    // The flag counts twice. The cell is made when the list is built, so turning it on afterwards
    // adds none; and it is asked again at each refill, so turning it off hides a cell already
    // made.
    struct Case {
        bool adAtBuild, adLater;
        bool first;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.adAtBuild) + " " + std::to_string(c.adLater));
        // Set before the window opens and the list is built, as this is the moment that decides
        // whether the cell exists.
        IgawManager::getInstance()->setAd(c.adAtBuild);
        AreaShop* shop = open(2);
        ASSERT_NE(shop, nullptr);
        AreaShopSubTabLayer* list = showSubTab(shop, 18101);
        IgawManager::getInstance()->setAd(c.adLater);
        // A filter that every ruby product fails: the offer wall is never filtered.
        ShopFilterManager::getInstance()->set(false, true, false, false, false, false, false, false);
        const std::vector<int> products = shown(list);
        // The empty test comes first, because front() may not be called on an empty vector. 160001
        // is the offer wall's product number.
        EXPECT_EQ(!products.empty() && products.front() == 160001, c.first);
        // The gold filter hides all the ruby products, so the offer wall is either alone in the
        // list or nothing is.
        EXPECT_EQ(products.size(), c.first ? 1u : 0u);
        // Filters off again, so that the next window is built without the gold filter in force.
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        shop->removeFromParent();
    }
}

// ---- information line ----

TEST_F(AreaShopTest, TheInformationLineFollowsTheInfoType) {
    DownDic* dic = DownDic::getInstance();
    const std::string purify =
        std::string(dic->get("mnginfo_purify")) + " : " + commifyStr(store->getPurify());
    struct Case {
        int areaType, subTab, infoType;
        std::string text;
    } cases[] = {
        {1, 10101, 1, purify},
        {1, 14101, 2, purify},
        // The cash tab shows the line of the area's other tabs, on a farm and on a store alike.
        {1, 18101, 1, purify},
        {2, 18101, 1, purify},
        {2, 18103, 1, purify},
        {2, 12000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTab);
        AreaShop* shop = open(c.areaType);
        ASSERT_NE(shop, nullptr);
        // Works for ordinary sub-tabs too, since the main tab comes from the number: 18103 / 100 =
        // 181.
        AreaShopSubTabLayer* list = showJoined(shop, c.subTab);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getCategory2No(), c.subTab);
        ASSERT_NE(list->getFrame().getRecord(), nullptr);
        // Confirms that the data gives the type the case is meant for; without it a changed row
        // could make the text check pass for another type.
        EXPECT_EQ(list->getFrame().getRecord()->getInfoType(), c.infoType);
        EXPECT_EQ(list->getFrame().getInfoLabel()->getString(), c.text);
        EXPECT_EQ(list->getFrame().getCaption()->getString(), list->getFrame().getRecord()->getName());
        shop->removeFromParent();
    }
    // Types 3, 4 and 5 on records made for the case.
    addDataRows(
        "INSERT INTO t_shop_area_category VALUES (12410, 'cook', 124, 3, 1, 1, 0, 2), (12411, 'pop', 124, 5, "
        "1, 1, 0, 2), (12412, 'keep', 124, 4, 1, 1, 0, 2);");
    // In the rows above the fourth value is the information type: 3 shows the cook stands in use
    // and their limit, 5 the popularity, 4 the keep stands in use and their limit.
    const struct {
        int subTab;
        std::string text;
    } more[] = {
        {12410, std::string(dic->get("mnginfo_cooktable")) + " : " + commifyStr(store->getCookStandNum()) +
                    " / " + commifyStr(store->getMaxCookStandNum())},
        {12411, std::string(dic->get("mnginfo_popular")) + " : " + commifyStr(store->getPopular())},
        {12412, std::string(dic->get("mnginfo_keeptable")) + " : " + commifyStr(store->getKeepStandNum()) +
                    " / " + commifyStr(store->getMaxKeepStandNum())}};
    for (const auto& c : more) {
        // Made without a window, because the line depends on the sub-tab's record and the current
        // area alone.
        AreaShopSubTabLayer* list = AreaShopSubTabLayer::create(c.subTab, [](Ref*) {});
        // The text is read while the layer is on the scene, as it would be in the shop.
        scene->addChild(list);
        EXPECT_EQ(list->getFrame().getInfoLabel()->getString(), c.text) << c.subTab;
        list->removeFromParent();
    }
}

// ---- taps and buttons ----

TEST_F(AreaShopTest, ATapOnACellAtTheSelectionEndOpensTheBuyFlow) {
    AreaShopSubTabLayer* list = openTestList();
    ASSERT_NE(list, nullptr);
    ui::ListView* view = list->getListView();
    // One more frame, so that the list has laid out its entries before a screen position is taken
    // from one.
    TestDriver::step();
    ui::Widget* entry = view->getItem(0);
    ASSERT_NE(entry, nullptr);
    // A touch on the screen and not a callback, so the way through the list view's selection event
    // is tested as well.
    TestDriver::tap(centreOf(entry));
    TestDriver::step();
    // The window is opened from inside the shop and not returned, so it is looked up in the scene
    // by its type.
    auto* select = testsupport::findInRunningScene<ProductSelectLayer>();
    ASSERT_NE(select, nullptr) << "the product selection window opened";
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(AreaShopTest, TheInventoryButtonAsksTheOwnerAndCloses) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    TestDriver::clearJournal();
    shop->menuInvenCallback(nullptr);
    // The shop does not open the inventory itself; it asks its owner, whose calls the fixture
    // records, and then closes.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"inven"}));
    EXPECT_EQ(sounds(32), 1);
    TestDriver::step();
    EXPECT_FALSE(onScene(shop));
    // The scene has let go and the one reference left is the one from open(), so closing leaks
    // nothing and the window can be shown again.
    EXPECT_EQ(shop->getReferenceCount(), 1u) << "the owner's reference keeps it";
}

TEST_F(AreaShopTest, SortAndFilterButtonsOpenTheirPopups) {
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    TestDriver::clearJournal();
    // Both are called in the same frame: the second popup must open although the first is already
    // there, with one sound for each.
    shop->menuSortBarCallback(nullptr);
    shop->menuFilterBarCallback(nullptr);
    EXPECT_NE(testsupport::findInRunningScene<ShopSortLayer>(), nullptr);
    EXPECT_NE(testsupport::findInRunningScene<ShopFilterLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 2);
}

// Writes each update down as text, such as "110001 on", so that a test can compare the number, the
// direction and the order of all calls at once.
class MissionFocusRecorder : public ILevelMissionMenuObserver {
public:
    void onLevelMissionMenuUpdate(int no, bool focus) override {
        calls.push_back(std::to_string(no) + (focus ? " on" : " off"));
    }
    std::vector<std::string> calls;
};

TEST_F(AreaShopTest, LeavingDuringTheTutorialPointsTheMissionMenuBackUnlessABuyStarted) {
    // The tutorial rows are the global edition's.
    useEdition(edition::Global);
    MissionFocusRecorder recorder;
    // The manager keeps a pointer to this local object, so it has to be detached before the test
    // ends.
    LevelMissionMenuManager::getInstance()->attach(&recorder);
    // The tutorial without a buy points the menu back with "on"; a buy gives one "off" and no
    // "on"; without a tutorial there is no call at all.
    struct Case {
        int tutorial;
        bool buy;
        std::vector<std::string> calls;
    } cases[] = {{110001, false, {"110001 on"}}, {110001, true, {"110001 off"}}, {0, false, {}}};
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorial) + (c.buy ? " buy" : ""));
        // Emptied before the window is entered, so a call made on entry would show up in the
        // comparison as an extra line.
        recorder.calls.clear();
        if (c.tutorial)
            LevelMissionTutorialManager::getInstance()->setNo(c.tutorial);
        else
            LevelMissionTutorialManager::getInstance()->clear();
        // On the first pass the window is still on the scene from open(); afterwards the previous
        // pass has removed it.
        if (!onScene(shop)) scene->addChild(shop);
        TestDriver::step();
        // This has its weight in the last case: the one before it left 109101 selected, and a
        // selection carried over would pass for a buy that has started.
        EXPECT_EQ(shop->getSelectedProductNo(), 0) << "the entry resets the selection";
        if (c.buy) {
            // Stands for the buy being started from the selection window; it sets the product
            // number that the check on leaving depends on.
            shop->productSelectItemCallback(109101, -1);
            EXPECT_EQ(shop->getSelectedProductNo(), 109101);
        }
        shop->removeFromParent();
        EXPECT_EQ(recorder.calls, c.calls);
    }
    // Must come before the recorder goes out of scope, or the manager would call into a destroyed
    // object at the next update.
    LevelMissionMenuManager::getInstance()->detach(&recorder);
    // The edition is a global setting, so it is put back for the tests that follow.
    edition::set(edition::Korea);
}

TEST_F(AreaShopTest, ClosingInTheFreeEditionAsksForInterstitial3) {
    // Level 0 and 100 per cent, with no purchases counted below, are the same for both cases, so
    // the edition is the one thing that differs between them.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    struct Case {
        edition::Type edition;
        bool interstitial;
    } cases[] = {{edition::Korea, false}, {edition::KoreaFree, true}};
    AreaShop* shop = open(2);
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        // Set before closing, as the edition is asked when the close button is handled; the window
        // itself was made once, before the loop.
        edition::set(c.edition);
        TestDriver::clearJournal();
        // The close button took the window off in the first pass, so it is put back for the
        // second; this works because the test holds a reference.
        if (!onScene(shop)) scene->addChild(shop);
        TestDriver::step();
        shop->menuCloseCallback(nullptr);
        EXPECT_FALSE(onScene(shop));
        // The request is recognised by its line in the log, which is why the journal is cleared at
        // the start of each pass.
        EXPECT_EQ(TestDriver::journalContains("log", "[AdMobManager] showInterstitialAd"), c.interstitial);
    }
    edition::set(edition::Korea);
}

}  // namespace
