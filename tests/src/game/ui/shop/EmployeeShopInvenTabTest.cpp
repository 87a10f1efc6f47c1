// The staff shop's inventory tab: the first build of the staff list over the editions, the information
// line, the staff cards and their action menus, taps on time-over and unsellable cells, removing every
// time-over staff unit over the loopback game server, the observer updates of both lists, the inventory
// sort, the object cells refreshed when shown again, and a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/ui/SortLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/text/Label.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "game/ui/popup/TimeOverRebuyPopupLayer.h"
#include "game/ui/shop/EmployeeShopInvenItem.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/ui/shop/EmployeeShopSubTabLayerInven.h"
#include "game/ui/shop/EmployeeShopTabLayerInven.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// Sort levels of the sample costumes: 11001 1, 11002 3, 11003 5, 11004 10, 11005 1; 11001 and 11005
// cannot be sold, 11002 sells for 500 gold. The grill 510010100 (its food's award 11 has four steps)
// is listed among the staff objects here.
const char* const kRows = "UPDATE t_object_property SET inven_category_2 = 12305 WHERE no = 510010100;";

// Stands in for both owners the window reports to, so one object is passed twice to create(). Only
// the placement of an object is recorded, because that is the one callback whose argument a test
// compares.
class Owners : public ShopDelegate, public InvenDelegate {
public:
    void shopObjectItemCallback(int, int) override {}
    void shopInvenCallback() override {}
    void invenObjectItemCallback(const std::string& id) override { placed.push_back(id); }
    void invenShopCallback() override {}
    std::vector<std::string> placed;
};

// Units go in through the inventory managers, the window is opened over them, and the tests read
// back the cells, the sounds, the popups and the requests sent. End times are written relative to
// now, so a unit is running or over by a known number of seconds.
class EmployeeShopInvenTabTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The game loads these at its start: the storage cards' menus and the information button.
        for (const char* sheet : {"ui_image/ui_inven.plist", "ui_image/ui_popupetc.plist"})
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        // The changed row has to be in place before a window is built, since the object list picks
        // its units by this sub-category.
        addDataRows(kRows);
        store->setVisible(false);
        InvenSortManager::getInstance()->setType(0);
        now = static_cast<long>(Clock::now());
        // The handler reads reply at the moment of a request, not here, so a test can change the
        // result after SetUp and the next request gets the new one. It also notes the script names
        // in the order they arrive.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            scripts.push_back(script);
            return reply;
        });
        reply["result"] = "0";
    }
    void TearDown() override {
        // A test that made no window, or that released its own and set the pointer to null, has
        // nothing to give back here.
        if (window) window->release();
        ShopFixture::TearDown();
    }
    // The window with both owners, on its inventory tab.
    void openInventory() {
        // Units a test holds before this call are read by the first build; units held after it
        // reach the lists through the observers instead.
        window = EmployeeShopLayer::create(&owners, &owners);
        ASSERT_NE(window, nullptr);
        // The fixture keeps its own reference, so the pointer stays valid after
        // removeFromParent(). Each retain needs exactly one release, in TearDown or at the end of
        // a loop pass.
        window->retain();
        scene->addChild(window);
        // Showing the inventory tab is what builds the staff list; until then it has no entries.
        window->switchTabByIndex(1);
        TestDriver::step();
        // Emptied last, so that sounds and popups counted later come from the test's own actions
        // and not from opening the window.
        SeamLog::getInstance()->clear();
        TestDriver::clearJournal();
    }
    // The staff list is the first sub-tab of the inventory tab. A list of another type gives null,
    // which most tests check before going on.
    EmployeeShopSubTabLayerInvenEmployee* staffList() const {
        return dynamic_cast<EmployeeShopSubTabLayerInvenEmployee*>(
            window->getTabLayer(1)->getSubTabs().getLists().at(0));
    }
    EmployeeShopSubTabLayerInvenObject* objectList() const {
        return dynamic_cast<EmployeeShopSubTabLayerInvenObject*>(
            window->getTabLayer(1)->getSubTabs().getLists().at(1));
    }
    // The numbers of the cells in the list view, in order.
    static std::vector<int> shown(EmployeeShopSubTabLayerInven* list) {
        // Read from the list view, so the result is the order on screen after sorting. That can
        // differ from getEntries(), where a new unit is at the back wherever the sort shows it.
        // Items that hold no inventory cell are skipped.
        std::vector<int> out;
        for (ui::Widget* entry : list->getFrame().getListView()->getItems())
            if (auto* cell = dynamic_cast<InvenListItem*>(ShopListFrame::cellOf(entry)))
                out.push_back(cell->getNo());
        return out;
    }
    // A cell is found by number and end time together: 11002 without a limit and 11002 ending at
    // now + 100 are two cells. The result is null when no such cell is shown.
    static EmployeeShopInvenItem* staffCell(EmployeeShopSubTabLayerInven* list, int no, long endTime) {
        return dynamic_cast<EmployeeShopInvenItem*>(list->getShownCell(no, endTime));
    }
    // A cell has no menu node until it needs one, so both a missing node and a hidden one count as
    // not shown.
    static bool menuShown(EmployeeShopInvenItem* cell) {
        return cell->getMenuNode() && cell->getMenuNode()->isVisible();
    }
    // Sets the count rather than adding to it, and a count of 0 removes the unit. Once the list is
    // built, the change shows in it before this call returns.
    static void hold(int no, long endTime, int count) {
        InvenEmployeeManager::getInstance()->setNum(no, endTime, count);
    }
    // Taken from the game's dictionary, so the expected line does not depend on the language of
    // the texts.
    static std::string infoTitle() { return DownDic::getInstance()->get("employee_select_infotitle"); }

    // Null whenever the fixture holds no reference, which is what TearDown tests.
    EmployeeShopLayer* window = nullptr;
    // The window is given this object's address. As a member it outlives the window, which is
    // released in TearDown.
    Owners owners;
    Json::Value reply{Json::objectValue};
    std::vector<std::string> scripts;
    long now = 0;
};

// The end time of 11003 is exactly now, which pins the boundary: a unit is over when its end time
// is reached, not one second later. Cell 0 is the basic staff, listed without being held. With
// 11003 left out, the global edition has no time-over cell and so no remove-all button.
TEST_F(EmployeeShopInvenTabTest, TheFirstBuildLeavesOutTimeOverStaffOnlyInTheGlobalEdition) {
    struct Case {
        edition::Type edition;
        std::vector<int> cells;
        bool removeAll;
    } cases[] = {
        {edition::Korea, {0, 11002, 11003, 11004}, true},
        {edition::Japan, {0, 11002, 11003, 11004}, true},
        {edition::Global, {0, 11002, 11004}, false},
        {edition::KoreaFree, {0, 11002, 11003, 11004}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // Set before the window is made, because the first build decides which units to leave out.
        edition::set(c.edition);
        InvenEmployeeManager::getInstance()->clear();
        hold(11002, 0, 1);
        hold(11003, now, 1);  // its end time has come
        hold(11004, now + 900, 1);
        openInventory();
        EmployeeShopSubTabLayerInvenEmployee* list = staffList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isBuilt());
        EXPECT_EQ(shown(list), c.cells);
        EXPECT_EQ(list->getRemoveAllMenu()->isVisible(), c.removeAll);
        // The global edition has no cell for 11003, so there is nothing to ask there.
        if (c.removeAll) {
            EXPECT_TRUE(staffCell(list, 11003, now)->isTimeOver());
        }
        EXPECT_FALSE(staffCell(list, 11004, now + 900)->isTimeOver());
        // Leaving the scene drops the scene's reference and release() drops the fixture's. The
        // null pointer then keeps TearDown from releasing the window a second time.
        window->removeFromParent();
        window->release();
        window = nullptr;
    }
}

TEST_F(EmployeeShopInvenTabTest, TheInformationLineAndTheBasicStaff) {
    hold(11002, 0, 1234);
    // Staff at work count towards the second number only: 1,234 held and 3 working give 1,234 /
    // 1,237.
    InvenEmployeeManager::getInstance()->setWorkNum(3);
    openInventory();
    EmployeeShopSubTabLayerInvenEmployee* list = staffList();
    ASSERT_NE(list, nullptr);
    // The basic staff's 999999 is not counted.
    EXPECT_EQ(list->getFrame().getInfoLabel()->getString(), infoTitle() + " : 1,234 / 1,237");

    EmployeeShopInvenItem* basic = staffCell(list, 0, 0);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->getNumLabel()->getString(), "~");
    // The callback is called directly in place of a touch. The basic staff still becomes the open
    // cell, although it gets no menu.
    list->menuItemCallback(basic);
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(basic->getMenuNode(), nullptr) << "never a menu";
    EXPECT_EQ(list->getOpenCell(), basic);
}

// The order of the cases matters: the sellable costume comes last, so its cell is the open one
// when the checks after the loop begin.
TEST_F(EmployeeShopInvenTabTest, CellTaps) {
    hold(11002, 0, 3);
    hold(11003, now - 60, 1);
    hold(11005, 0, 1);
    hold(11004, 0, 2);
    openInventory();
    EmployeeShopSubTabLayerInvenEmployee* list = staffList();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* name;
        int no;
        long endTime;
        int sounds;
        bool rebuy, menu;
    } cases[] = {
        {"time-over: the rebuy offer, no sound, no menu", 11003, now - 60, 0, true, false},
        {"a costume that cannot be sold: the sound, no menu", 11005, 0, 1, false, false},
        {"a sellable costume: the sound and its menu", 11002, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own sound; without this the third would also count the second's.
        TestDriver::clearJournal();
        EmployeeShopInvenItem* cell = staffCell(list, c.no, c.endTime);
        ASSERT_NE(cell, nullptr);
        list->menuItemCallback(cell);
        EXPECT_EQ(sounds(32), c.sounds);
        auto* rebuy = findInRunningScene<TimeOverRebuyInvenPopupLayer>();
        EXPECT_EQ(rebuy != nullptr, c.rebuy);
        // An offer left in the scene would be found again by the next case, which expects none.
        if (rebuy) rebuy->removeFromParent();
        EXPECT_EQ(menuShown(cell), c.menu);
    }
    // The open cell's menu: the sell button named with the unit's id and the price of count x gold.
    EmployeeShopInvenItem* sellable = staffCell(list, 11002, 0);
    ASSERT_EQ(list->getOpenCell(), sellable);
    EmployeeShopInvenItemMenuNode* menu = sellable->getMenuNode();
    EXPECT_EQ(menu->getAnchorPoint(), Vec2(0.5f, 0));
    // With the anchor at its bottom centre, the menu stands on the middle of the cell's lower
    // edge.
    EXPECT_EQ(menu->getPosition(), Vec2(sellable->getContentSize().width / 2, 0));
    // The name joins number and end time, since the number alone would not tell a limited unit
    // from an unlimited one. The tag carries just the number.
    EXPECT_EQ(menu->getSellButton()->getName(), "11002:0");
    EXPECT_EQ(menu->getSellButton()->getTag(), 11002);
    // Three units at 500 gold each.
    EXPECT_EQ(barText(menu->getPrice()), "1,500");
    EXPECT_EQ(menu->getPrice()->getPosition(), Vec2(menu->getContentSize().width / 2, 51));
    // Its button calls the window's staff sell.
    menu->getSellButton()->activate();
    auto* sell = findInRunningScene<EmployeeSellLayer>();
    ASSERT_NE(sell, nullptr);
    sell->removeFromParent();

    // Tapped again the menu stays; another cell takes it over; hiding forgets the open cell.
    list->menuItemCallback(sellable);
    EXPECT_TRUE(menuShown(sellable)) << "tapped again it stays shown";
    EmployeeShopInvenItem* other = staffCell(list, 11004, 0);
    ASSERT_NE(other, nullptr);
    // One menu is open at a time, so opening this one has to hide the one before.
    list->menuItemCallback(other);
    EXPECT_FALSE(menuShown(sellable));
    EXPECT_TRUE(menuShown(other));
    // Two units are held, so the bar shows the total for both, 800 gold each.
    EXPECT_EQ(barText(other->getMenuNode()->getPrice()), "1,600");
    list->hideItemMenu();
    EXPECT_FALSE(menuShown(other));
    EXPECT_EQ(list->getOpenCell(), nullptr);
}

TEST_F(EmployeeShopInvenTabTest, TheInformationButtonOpensTheGoodsInformation) {
    hold(11002, 0, 1);
    openInventory();
    EmployeeShopInvenItem* cell = staffCell(staffList(), 11002, 0);
    ASSERT_NE(cell, nullptr);
    MenuItem* info = cell->getInfoButton();
    EXPECT_EQ(info->getAnchorPoint(), Vec2(1, 0.5f));
    // Anchored at the middle of its right side, the button touches the cell's right edge with its
    // centre 128 below the top.
    EXPECT_EQ(info->getPosition(), Vec2(cell->getContentSize().width, cell->getContentSize().height - 128));
    info->activate();
    // The goods popup of the costume (its title is the costume's name).
    auto* goods = testsupport::findInRunningScene<GoodsInfoLayer>();
    ASSERT_NE(goods, nullptr);
    // Stops the test here if the costume is missing, as the next line reads its name through this
    // pointer.
    ASSERT_NE(DataDB::getInstance()->getCostumeData(11002), nullptr);
    EXPECT_EQ(goods->getTitleLabel()->getString(), DataDB::getInstance()->getCostumeData(11002)->getName());
}

// One unit is over before the window opens and another runs out while it is open, so both ways of
// becoming time-over are covered. The reply carries nothing but a result, so the units to drop are
// worked out on the game's side; any result other than 0 has to leave the inventory as it was.
TEST_F(EmployeeShopInvenTabTest, RemovingEveryTimeOverStaffUnit) {
    struct Case {
        const char* name;
        edition::Type edition;
        const char* result;
        std::vector<int> cellsAfter;
        int held11003, held11004;
    } cases[] = {
        // 11003 is not shown in the global edition and goes all the same.
        {"global, result 0", edition::Global, "0", {0, 11002}, 0, 0},
        {"korea, result 0", edition::Korea, "0", {0, 11002}, 0, 0},
        {"korea, another result", edition::Korea, "7", {0, 11002, 11003, 11004}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edition::set(c.edition);
        InvenEmployeeManager::getInstance()->clear();
        hold(11002, 0, 1);
        hold(11003, now - 60, 1);
        hold(11004, now + 5, 1);
        // Opened while 11004 still has five seconds left. If the clock moved first, the global
        // edition would leave its cell out and the check below would have no cell to ask.
        openInventory();
        EmployeeShopSubTabLayerInvenEmployee* list = staffList();
        ASSERT_NE(list, nullptr);
        // 11004 runs out while shown.
        Clock::setFixed(now + 10);
        // The cell notices the new time during a frame, not when the clock is set.
        TestDriver::step();
        ASSERT_TRUE(staffCell(list, 11004, now + 5)->isTimeOver());
        scripts.clear();
        // Has to be set before the callback, because the answer is made from reply when the
        // request arrives.
        reply["result"] = c.result;
        list->menuRemoveTimeOverAllCallback(nullptr);
        // This sound belongs to the tap and is there before the server has answered.
        EXPECT_EQ(sounds(23), 1);
        // Lets the request reach the loopback server and its answer come back; the checks below
        // depend on both.
        settle();
        ASSERT_EQ(scripts, std::vector<std::string>{"13_costume_del_all.php"});
        const Json::Value body = bodies("13_costume_del_all.php").back();
        EXPECT_FALSE(body["user_id"].asString().empty());
        EXPECT_FALSE(body["session"].asString().empty());
        // On success the cells must go together with the units. After result 7 both time-over
        // cells are still listed.
        EXPECT_EQ(shown(list), c.cellsAfter);
        InvenEmployeeManager* staff = InvenEmployeeManager::getInstance();
        EXPECT_EQ(staff->getNum(11002, 0), 1) << "no time limit: never removed";
        EXPECT_EQ(staff->getNum(11003, now - 60), c.held11003);
        EXPECT_EQ(staff->getNum(11004, now + 5), c.held11004);
        // Success plays sound 32 once and opens no popup; a failure does the reverse.
        EXPECT_EQ(sounds(32), *c.result == '0' ? 1 : 0);
        EXPECT_EQ(TestDriver::journal("popup").empty(), *c.result == '0') << "the failure's popup";
        EXPECT_EQ(list->getRemoveAllMenu()->isVisible(), *c.result != '0' && c.edition != edition::Global)
            << "the button follows the cells left";
        // The next pass holds 11004 until now + 5 again, and it has to be running when that window
        // opens.
        Clock::setFixed(now);
        window->removeFromParent();
        window->release();
        window = nullptr;
        // Walks a copy, because removeFromParent() changes the scene's own list of children. It
        // clears what the pass left behind, such as the failure's popup, and keeps the fixture's
        // store.
        for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            if (child != store) child->removeFromParent();
    }
}

// The list is made alone, without a window, so it never gets its first build. With no entries the
// tap must end before both the sound and the request.
TEST_F(EmployeeShopInvenTabTest, RemoveAllOnAnEmptyListSendsNothing) {
    EmployeeShopSubTabLayerInvenEmployee* list = EmployeeShopSubTabLayerInvenEmployee::create(20201, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->getEntries().empty()) << "not built yet";
    list->menuRemoveTimeOverAllCallback(nullptr);
    settle();
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(sounds(23), 0);
}

TEST_F(EmployeeShopInvenTabTest, TheStaffListFollowsTheInventory) {
    // An update before the first build is ignored; the build reads the inventory then.
    window = EmployeeShopLayer::create(&owners, &owners);
    ASSERT_NE(window, nullptr);
    window->retain();
    scene->addChild(window);
    hold(11002, 0, 1);
    EXPECT_FALSE(staffList()->isBuilt());
    EXPECT_TRUE(staffList()->getEntries().empty());
    window->switchTabByIndex(1);
    EmployeeShopSubTabLayerInvenEmployee* list = staffList();
    EXPECT_EQ(shown(list), (std::vector<int>{0, 11002}));

    // Enough cells to scroll; the view is scrolled to the middle.
    InvenSortManager::getInstance()->setType(1);
    // Each end time makes a cell of its own. With the basic staff and the unlimited 11002 that is
    // eight entries.
    for (int i = 1; i <= 6; ++i) hold(11002, now + 100 * i, 1);
    ui::ListView* view = list->getFrame().getListView();
    view->jumpToPercentHorizontal(50);
    // Remembered to show that updates do not throw the player back to the start. The container
    // moves left as the view scrolls, hence the negative x.
    const Vec2 at = view->getInnerContainerPosition();
    ASSERT_LT(at.x, 0) << "scrolled";

    // An added unit: appended, then placed by the sort (highest level first).
    hold(11004, now + 900, 1);
    // Level 10 beats the level 3 of the 11002 cells.
    EXPECT_EQ(shown(list).front(), 11004);
    EXPECT_EQ(list->getEntries().back()->getChildren().at(0)->getTag(), 11004) << "appended to the entries";
    EXPECT_EQ(view->getInnerContainerPosition(), at) << "the scroll position is kept";
    // A changed count: in place.
    hold(11002, 0, 5);
    EXPECT_EQ(staffCell(list, 11002, 0)->getNumLabel()->getString(), "*5");
    // Five unlimited units, six limited ones and the one 11004 make 12, and nobody is at work.
    EXPECT_EQ(list->getFrame().getInfoLabel()->getString(), infoTitle() + " : 12 / 12");
    // A removed unit: its cell goes.
    InvenEmployeeManager::getInstance()->setNum(11004, now + 900, 0);
    EXPECT_EQ(staffCell(list, 11004, now + 900), nullptr);
    // Back to eight: the ninth entry, 11004, is gone from the entries as well as from the view.
    EXPECT_EQ(list->getEntries().size(), 8u);
    EXPECT_EQ(view->getInnerContainerPosition(), at);
}

// The units are held in an order that follows level neither up nor down, so the three sort types
// cannot be mistaken for each other. By level the order is 10, 5, 3 with the basic staff last, or
// the reverse. Type 0 runs last to show that sorting has not lost the inventory's own order.
TEST_F(EmployeeShopInvenTabTest, TheInventorySort) {
    hold(11004, 0, 1);
    hold(11002, 0, 1);
    hold(11003, 0, 1);
    openInventory();
    EmployeeShopSubTabLayerInvenEmployee* list = staffList();
    ASSERT_NE(list, nullptr);
    struct Case {
        int type;
        std::vector<int> cells;
    } cases[] = {
        {1, {11004, 11003, 11002, 0}},
        {2, {0, 11002, 11003, 11004}},
        {0, {0, 11004, 11002, 11003}},  // the inventory's order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Setting the type is enough: the open list reorders itself before the next line reads it.
        InvenSortManager::getInstance()->setType(c.type);
        EXPECT_EQ(shown(list), c.cells);
    }
    // The sort button opens the inventory sort popup.
    TestDriver::clearJournal();
    static_cast<EmployeeShopTabLayerInven*>(window->getTabLayer(1))->menuSortCallback(nullptr);
    EXPECT_NE(findInRunningScene<InvenSortLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(EmployeeShopInvenTabTest, TheObjectListTakesOnlyStaffObjects) {
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    objects->setNum(830010100, 0, 1);
    objects->setNum(720040100, 0, 1);  // a floor tile: another storage sub-category
    openInventory();
    // Brings up the object list, whose sub-category is 12305, in place of the staff list.
    window->focusCategoryInven(12305);
    EmployeeShopSubTabLayerInvenObject* list = objectList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown(list), (std::vector<int>{830010100}));
    // Added units: a staff object is listed, one of another sub-category is not.
    objects->setNum(830020100, now + 600, 1);
    // Added while the list is on show, so the sub-category is checked on updates as well as in the
    // first build.
    objects->setNum(740010100, 0, 1);
    EXPECT_EQ(shown(list), (std::vector<int>{830010100, 830020100}));
    // A cell's menu places through the window.
    auto* cell = dynamic_cast<ObjectInvenMenuItemObject*>(list->getShownCell(830020100, now + 600));
    ASSERT_NE(cell, nullptr);
    list->menuItemCallback(cell);
    EXPECT_EQ(sounds(32), 1);
    auto* menu = dynamic_cast<ObjectInvenMenuItemMenuNode*>(cell->getMenuNode());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->getButtons().empty());
    EXPECT_EQ(menu->getButtons().front()->getName(), "830020100:" + std::to_string(now + 600));
    // The first button hands the unit's id to the window, which passes it on to its inventory
    // owner. Exactly one call with number and end time must arrive there.
    menu->getButtons().front()->activate();
    EXPECT_EQ(owners.placed, std::vector<std::string>{"830020100:" + std::to_string(now + 600)});
}

TEST_F(EmployeeShopInvenTabTest, ObjectCellsAreRefreshedWhenShownAgain) {
    // The manager is shared by the whole program, so the list is emptied both before the test and
    // at its end.
    AwardManager::getInstance()->setAwardList({});
    Award* award = Award::create(11, 1, 2, 0, 10);
    AwardManager::getInstance()->setAward(11, award);
    InvenObjectManager::getInstance()->setNum(510010100, 0, 1);
    openInventory();
    window->focusCategoryInven(12305);
    auto* cell = dynamic_cast<ObjectInvenMenuItemObject*>(objectList()->getShownCell(510010100, 0));
    ASSERT_NE(cell, nullptr);
    // Counts the filled stars on the same cell each time it is called. A visible star adds 1 and a
    // hidden one 0.
    auto filled = [cell] {
        int n = 0;
        for (int i = 0; i < ObjectInvenMenuItem::kStarSlots; ++i) n += cell->getFilledStar(i)->isVisible();
        return n;
    };
    const int before = filled();
    // Changing the level does not notify the cell, so the stars stay as they were.
    award->setLevel(3);
    EXPECT_EQ(filled(), before) << "not until shown again";
    // Going to the staff list and back shows the object list again, and that is the moment its
    // cells reread the award.
    window->focusCategoryInven(20201);
    window->focusCategoryInven(12305);
    EXPECT_GT(filled(), before);
    AwardManager::getInstance()->setAwardList({});
}

// Three states side by side: 11002 with its menu open, 11003 a minute over and 11004 with an hour
// left. This needs an edition that lists time-over staff.
TEST_F(EmployeeShopInvenTabTest, Screenshot) {
    hold(11002, 0, 3);
    hold(11003, now - 60, 1);
    hold(11004, now + 3600, 2);
    openInventory();
    EmployeeShopSubTabLayerInvenEmployee* list = staffList();
    ASSERT_NE(list, nullptr);
    EmployeeShopInvenItem* open = staffCell(list, 11002, 0);
    ASSERT_NE(open, nullptr);
    // Tapped before the picture is taken, so the menu is in it.
    list->menuItemCallback(open);
    screenshot("staff_shop_inventory");

    // The open cell's menu, its sell button and price draw on top.
    popuptest::expectOnTop(open->getMenuNode(), "the action menu", 0.5f, 0.95f);
    popuptest::expectOnTop(open->getMenuNode()->getSellButton(), "the sell button");
    // The time-over cell's overlay and the remove-all button.
    EmployeeShopInvenItem* over = staffCell(list, 11003, now - 60);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over->getTimeOverNode(), nullptr);
    // The mark is read as the overlay's first child, so an empty overlay has to stop the test
    // here.
    ASSERT_FALSE(over->getTimeOverNode()->getChildren().empty());
    popuptest::expectOnTop(over->getTimeOverNode()->getChildren().at(0), "the time-over mark");
    ASSERT_TRUE(list->getRemoveAllMenu()->isVisible());
    popuptest::expectOnTop(list->getRemoveAllMenu()->getChildren().at(0), "the remove-all button");
    popuptest::expectOnTop(open->getInfoButton()->getChildren().at(0)->getChildren().at(0),
                           "the info button");
    // The basic staff's card: its name, its own picture and the "~" of its count, drawn.
    EmployeeShopInvenItem* basic = staffCell(list, 0, 0);
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(basic->getNameLabel(), nullptr);
    EXPECT_EQ(basic->getNameLabel()->getString(), DataDB::getInstance()->getCostumeData(0)->getName());
    popuptest::expectTextShows(basic->getNameLabel(), "the basic staff's name");
    ASSERT_NE(basic->getIcon(), nullptr);
    ASSERT_NE(basic->getIcon()->getTexture(), nullptr);
    // Looks for the end of the path only, so the folder in front does not matter. It shows that
    // the icon is costume 0's picture and not another costume's.
    EXPECT_NE(basic->getIcon()->getTexture()->getPath().find("costume_icon/costume_0.png"),
              std::string::npos);
    EXPECT_EQ(basic->getNumLabel()->getString(), "~");
    popuptest::expectTextShows(basic->getNumLabel(), "the basic staff's count");
}

}  // namespace
