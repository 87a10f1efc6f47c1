// The staff shop window: its frame, main tabs and sub-tabs with and without owners, the cell and
// confirmed-buy roads, the product-buy reply over the loopback game server, the inventory cells'
// actions, the enchant results and closing.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "base/ui/ScrollMenu.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/ui/shop/EmployeeShopSubTabLayerShop.h"
#include "game/ui/shop/EmployeeShopTabLayerInven.h"
#include "game/ui/shop/EmployeeShopTabLayerShop.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// The first node of that name at or below the node, depth first.
Node* findNamed(Node* node, const std::string& name) {
    // A null start gives null, so the result of another lookup can be passed straight in. The
    // start node is tested before its children, so a match higher up a branch wins over one below
    // it.
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren())
        if (Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// 830099001 belongs to area 3, 830099002 to no area.
const char* kObjectRows = R"SQL(
INSERT INTO t_object VALUES (830099001, 830099001, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson',
                             'null', 0, 0);
INSERT INTO t_object VALUES (830099002, 830099002, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson',
                             'null', 0, 0);
INSERT INTO t_object_property (no, name, type, fixed_type, area_no) VALUES
    (830099001, 'second store cook', 83, 5, 3), (830099002, 'anywhere cook', 83, 5, 0);
)SQL";

// Plays both owners of the window at once and writes each callback into one list as text, so a
// test compares the call, its arguments and the order in a single check. The object callback with
// 8300101 and 830010100, for example, leaves "object 8300101 830010100".
class Owners : public ShopDelegate, public InvenDelegate {
public:
    void shopObjectItemCallback(int productNo, int objectNo) override {
        calls.push_back("object " + std::to_string(productNo) + " " + std::to_string(objectNo));
    }
    void shopInvenCallback() override { calls.push_back("shop inven"); }
    void invenObjectItemCallback(const std::string& id) override { calls.push_back("place " + id); }
    void invenShopCallback() override { calls.push_back("inven shop"); }
    std::vector<std::string> calls;
};

}  // namespace

// Drives a real window against the fake server and scene of the base fixture. A test sets reply_
// and the player's money, calls a window callback, lets settle() carry any request to its reply,
// and then reads the recorded scripts, owner calls, sounds and popups. Those records outlive a
// single window, so tests that loop over cases clear the ones they compare.
class EmployeeShopTest : public ShopFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, because the answer handler below is installed on its
        // server.
        ShopFixture::SetUp();
        // The handler reads reply_ when a request arrives, not when it is installed, so a test can
        // change the reply between two requests without installing a new handler.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            Json::Value reply = reply_;
            scripts.push_back(script);
            return reply;
        });
        // "0" is the result of an accepted request. Tests that replace reply_ with a new object
        // lose this value and have to set it again if they want a success.
        reply_["result"] = "0";
        // Read once per test, so an end time such as now + 600 is the same number in the stored
        // unit, in its id and in the later lookup, even if the clock moves on meanwhile.
        now = static_cast<long>(Clock::now());
    }
    // Opens a window in the scene and returns it. The same Owners object serves as both delegates,
    // or both are null. This function returns a value, so it can't use the ASSERT macros, which
    // return without one; callers therefore have to check the pointer themselves.
    EmployeeShopLayer* open(bool withOwners) {
        EmployeeShopLayer* window = withOwners ? EmployeeShopLayer::create(&owners, &owners)
                                               : EmployeeShopLayer::create(nullptr, nullptr);
        EXPECT_NE(window, nullptr);
        if (window) scene->addChild(window);
        TestDriver::step();
        // Cleared after the first frame, so sounds, popups and assert lines from building and
        // showing the window don't count towards what a test triggers afterwards.
        SeamLog::getInstance()->clear();
        TestDriver::clearJournal();
        return window;
    }
    // Runs six frames and pumps the network only in rounds where a request is waiting. The fixed
    // number of rounds means it also ends when nothing was sent, which the cases that expect no
    // request depend on.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            if (HttpClient::getInstance()->getPendingCount() > 0) pump();
            TestDriver::step();
        }
    }
    // Gives 0 when there is no tab or the tab has no selected list, so a comparison with a real
    // sub-tab number fails cleanly instead of crashing on null.
    static int subTabOf(EmployeeShopTabLayer* tab) {
        EmployeeShopSubTabLayer* list = tab ? tab->getSelectedTabLayer() : nullptr;
        return list ? list->getCategory2No() : 0;
    }
    // The numbers come in the order of the lists, which the tests also use as the index of a
    // sub-tab. The cast is unchecked and relies on every list of a tab being an
    // EmployeeShopSubTabLayer.
    static std::vector<int> subTabsOf(EmployeeShopTabLayer* tab) {
        std::vector<int> out;
        for (Layer* list : tab->getSubTabs().getLists())
            out.push_back(static_cast<EmployeeShopSubTabLayer*>(list)->getCategory2No());
        return out;
    }
    // Looks at the direct parent only. A null node counts as no child, and so does one deeper in
    // the tree.
    static bool isChildOf(Node* node, Node* parent) { return node && node->getParent() == parent; }
    // A button named with a unit's id, as an inventory cell's buttons are.
    static Node* button(const std::string& id) {
        Node* node = Node::create();
        node->setName(id);
        return node;
    }
    // Builds the id of an inventory unit: the number, a colon and the end time. Object 830010100
    // ending at 1600 becomes "830010100:1600". The end time is part of the id, so two units of one
    // object with different end times have different ids.
    static std::string idOf(int no, long endTime) {
        return std::to_string(no) + ":" + std::to_string(endTime);
    }
    // Counts the selection windows that are direct children of the scene. Each comparison adds 0
    // or 1, so a second window opened by mistake shows up as 2, which a plain search for one
    // window would miss.
    int selectWindows() const {
        int n = 0;
        for (Node* child : scene->getChildren()) n += dynamic_cast<ProductSelectLayer*>(child) != nullptr;
        return n;
    }

    // Windows hold pointers to this one object, and its list of calls carries over from case to
    // case until a test clears it.
    Owners owners;
    Json::Value reply_{Json::objectValue};
    // Names of the requested scripts in the order they arrived. Tests compare the whole list, so
    // an extra request fails as surely as a missing one.
    std::vector<std::string> scripts;
    long now = 0;
};

TEST_F(EmployeeShopTest, BuildsTheFrameTheMainTabsAndTheStatusBars) {
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    const Size win = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(window->getBackground()->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(window->getBackground()->getOpacity(), 255);

    Node* close = nullptr;
    // The button is looked for one level down, as a child of a child of the window. The draw order
    // is therefore checked on the node that holds the button, since that is the one competing with
    // the window's other children.
    for (Node* child : window->getChildren())
        if (Node* item = child->getChildByName("btn_close")) {
            close = item;
            EXPECT_EQ(child->getLocalZOrder(), 9999) << "drawn over every other part";
        }
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(close->getPosition(), Vec2(win.width - 8, win.height - 8));

    Menu* tabs = window->getTabMenu();
    ASSERT_EQ(tabs->getChildren().size(), 2u);
    // The tabs are anchored at their right edge, so these are the x positions of their right ends.
    // In a window 1280 wide they would be 926 and 1110.
    const float tabX[] = {win.width - 354, win.width - 170};
    for (int i = 0; i < 2; ++i) {
        auto* tab = static_cast<MenuItemToggle*>(tabs->getChildren().at(static_cast<size_t>(i)));
        EXPECT_EQ(tab->getTag(), i);
        EXPECT_EQ(tab->getAnchorPoint(), Vec2(1, 0));
        EXPECT_EQ(tab->getPosition(), Vec2(tabX[i], 829));
        // Index 1 is the toggle's selected face and 0 its plain one.
        EXPECT_EQ(tab->getSelectedIndex(), i == 0 ? 1u : 0u) << "the product tab is current";
    }
    EXPECT_EQ(window->getCurrentTabLayer(), window->getTabLayer(0));
    EXPECT_TRUE(isChildOf(window->getTabLayer(0), window));
    EXPECT_FALSE(isChildOf(window->getTabLayer(1), window)) << "only the current tab layer is shown";
    EXPECT_EQ(window->getTabLayer(0)->getCategoryNo(), 0);
    EXPECT_EQ(window->getTabLayer(1)->getCategoryNo(), 1);

    const std::vector<Node*>& bars = window->getStatusBars();
    ASSERT_EQ(bars.size(), 5u);
    // The bars are anchored at their left edge and follow each other with a gap of 40. If the
    // first bar were 200 wide, the second would have to start at 235 + 200 + 40 = 475.
    float x = 235;
    for (Node* bar : bars) {
        EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(bar->getPosition(), Vec2(x, win.height - 8));
        x += bar->getContentSize().width + 40;
    }
}

TEST_F(EmployeeShopTest, HoldsItsTwoSheetsWhileItLives) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The title frame must be missing beforehand; if another owner had already loaded it, finding
    // it later would not show that the window did.
    ASSERT_EQ(frames->getSpriteFrameByName("employeeshop_title.png"), nullptr);
    EmployeeShopLayer* window = open(false);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("employeeshop_bg_top.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("employeeshop_title.png"), nullptr);
    window->menuCloseCallback(nullptr);
    // The frames give the closing time to take effect before the cache is asked again.
    TestDriver::step(2);
    EXPECT_EQ(frames->getSpriteFrameByName("employeeshop_bg_top.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("employeeshop_title.png"), nullptr);
}

TEST_F(EmployeeShopTest, SubTabsWithAndWithoutOwners) {
    const Size win = Director::getInstance()->getVisibleSize();
    struct Case {
        // Without owners the object sub-tab 12305 drops out of both main tabs and only the staff
        // sub-tab 20201 is left.
        bool owners;
        std::vector<int> productSubTabs;
    } cases[] = {{true, {20201, 12305}}, {false, {20201}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owners);
        SeamLog::getInstance()->clear();
        // These windows are not added to the scene, so the sub-tabs, the current one and the
        // positions must already be right when create returns.
        EmployeeShopLayer* window = c.owners ? EmployeeShopLayer::create(&owners, &owners)
                                             : EmployeeShopLayer::create(nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        EmployeeShopTabLayer* shop = window->getTabLayer(0);
        EXPECT_EQ(subTabsOf(shop), c.productSubTabs);
        EXPECT_EQ(subTabsOf(window->getTabLayer(1)), c.productSubTabs) << "the inventory tab has the same";
        EXPECT_EQ(subTabOf(shop), 20201);
        // The sub-tab row, flush right 60 points from the edge at y 697.
        const float width = 148.f * static_cast<float>(c.productSubTabs.size());
        extension::ScrollView* strip = shop->getSubTabs().getRow();
        EXPECT_EQ(strip->getViewSize().width, width);
        EXPECT_EQ(strip->getPosition(), Vec2(win.width - 60 - width, 697));
        const auto& items = shop->getSubTabs().getMenu()->getChildren();
        ASSERT_EQ(items.size(), c.productSubTabs.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items.at(i)->getPosition(), Vec2(148.f * static_cast<float>(i), 0));
            EXPECT_EQ(static_cast<MenuItemToggle*>(items.at(i))->getSelectedIndex(), i == 0 ? 1u : 0u);
        }
    }
}

TEST_F(EmployeeShopTest, MainTabTapsSwapTheLayersWithSound23) {
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    auto* invenTab = static_cast<MenuItemToggle*>(window->getTabMenu()->getChildren().at(1));
    invenTab->activate();
    EXPECT_EQ(sounds(23), 1);
    EXPECT_EQ(window->getCurrentTabLayer(), window->getTabLayer(1));
    EXPECT_TRUE(isChildOf(window->getTabLayer(1), window));
    EXPECT_FALSE(isChildOf(window->getTabLayer(0), window)) << "the sort and filter buttons go with it";
    EXPECT_EQ(invenTab->getSelectedIndex(), 1u);
    // Taken before the second tap, so the later check shows that the very same list is still
    // attached and was not swapped for another.
    Layer* staffList = window->getTabLayer(1)->getSubTabs().getCurrentList();
    EXPECT_TRUE(isChildOf(staffList, window->getTabLayer(1))) << "its current list is shown";
    // Tapped again, the tab is shown once more.
    invenTab->activate();
    EXPECT_EQ(sounds(23), 2);
    // The index has to stay at 1: a second tap on the current tab must not flip the toggle back to
    // its plain face.
    EXPECT_EQ(invenTab->getSelectedIndex(), 1u);
    EXPECT_TRUE(isChildOf(staffList, window->getTabLayer(1)));
    // switchTabByIndex makes no sound.
    window->switchTabByIndex(0);
    EXPECT_EQ(sounds(23), 2);
    EXPECT_EQ(window->getCurrentTabLayer(), window->getTabLayer(0));
    // Switching from code must also reset the toggle of the tab that is left, since no tap did it.
    EXPECT_EQ(invenTab->getSelectedIndex(), 0u);
}

TEST_F(EmployeeShopTest, FocusCategoryShopAndInven) {
    // The main tab changes even when the sub-tab can't be found. Asking for 12305 without owners,
    // or for 99999, still ends on the requested main tab, but leaves sub-tab 20201 selected and
    // writes an assert line.
    struct Case {
        bool owners;
        bool inven;
        int subTab;
        int tabAfter, subTabAfter;
        bool asserted;
    } cases[] = {
        {true, false, 12305, 0, 12305, false}, {true, false, 20201, 0, 20201, false},
        {false, false, 12305, 0, 20201, true}, {true, false, 99999, 0, 20201, true},
        {true, true, 20201, 1, 20201, false},  {true, true, 12305, 1, 12305, false},
        {false, true, 12305, 1, 20201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTab);
        EmployeeShopLayer* window = open(c.owners);
        ASSERT_NE(window, nullptr);
        // Each case starts on the opposite main tab, so the focus call has to swap the tabs itself
        // and can't pass just because the right one was already showing.
        window->switchTabByIndex(c.inven ? 0 : 1);
        if (c.inven)
            window->focusCategoryInven(c.subTab);
        else
            window->focusCategoryShop(c.subTab);
        EXPECT_EQ(window->getCurrentTabLayer(), window->getTabLayer(c.tabAfter));
        EXPECT_EQ(subTabOf(window->getCurrentTabLayer()), c.subTabAfter);
        EXPECT_EQ(TestDriver::journal("assert").empty(), !c.asserted);
        // Neither the main tab's sound nor the sub-tab's is heard, because the switch comes from
        // code and not from a tap.
        EXPECT_EQ(sounds(23) + sounds(24), 0);
        window->removeFromParent();
    }
}

TEST_F(EmployeeShopTest, SubTabTapsSwapTheListsWithSound24) {
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    EmployeeShopTabLayer* shop = window->getTabLayer(0);
    auto* objects = static_cast<MenuItemToggle*>(shop->getSubTabs().getMenu()->getChildren().at(1));
    objects->activate();
    EXPECT_EQ(sounds(24), 1);
    EXPECT_EQ(subTabOf(shop), 12305);
    Layer* staff = shop->getSubTabs().getLists().at(0);
    // The list that was left is detached from the tab rather than made invisible, yet it stays in
    // the tab's set of lists and can be shown again.
    EXPECT_EQ(staff->getParent(), nullptr);
    EXPECT_EQ(shop->getSelectedTabLayer()->getParent(), shop);
}

TEST_F(EmployeeShopTest, CellTapRouting) {
    // Level 5 is exactly enough for 120003 and far too low for 120004, which gives one buyable and
    // one locked cell.
    PlayerUser::getInstance()->setLevel(5);
    ShopItem* locked = ShopItem::create(12, 120004, nullptr);  // unlocks at level 89
    ShopItem* open5 = ShopItem::create(12, 120003, nullptr);
    ShopItem* package = ShopItem::create(15, 150001, nullptr);
    ShopItem* offerWall = ShopItem::create(16, 160001, nullptr);
    ASSERT_TRUE(locked && open5 && package && offerWall);
    // These cells have no parent node to hold them, and frames run between the cases, so this
    // container keeps them alive to the end of the test.
    Vector<ShopItem*> keep;
    for (ShopItem* cell : {locked, open5, package, offerWall}) keep.pushBack(cell);
    package->setSoldout(true);
    struct Case {
        ShopItem* cell;
        int select;  // the selection window's buy-enabled flag, -1 for none
        bool request, offerWall;
    } cases[] = {{locked, 0, false, false},
                 {open5, 1, false, false},
                 {package, -1, true, false},  // sent at once, sold out or not
                 {offerWall, -1, false, true}};
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell->getProductNo());
        // The three records are emptied for each cell, because the checks below expect the counts
        // of a single tap.
        TestDriver::clearJournal();
        host::ScriptedHost::clearCalls();
        scripts.clear();
        window->menuShopItemCallback(c.cell);
        EXPECT_EQ(sounds(32), 1);
        EXPECT_EQ(selectWindows(), c.select < 0 ? 0 : 1);
        // A missing window is no failure here, as the count above has already settled whether
        // there should be one.
        if (auto* select = findInRunningScene<ProductSelectLayer>()) {
            EXPECT_EQ(select->getProductNo(), c.cell->getProductNo());
            EXPECT_EQ(select->isBuyEnabled(), c.select == 1);
            EXPECT_FALSE(select->isConfirmObjectBuy());
            EXPECT_TRUE(select->isCheckAreaLimits());
            // Has to go before the next case; otherwise the package and offer wall cells would
            // find this window and count 1 where 0 is expected.
            select->removeFromParent();
        }
        settle();
        EXPECT_EQ(scripts,
                  c.request ? std::vector<std::string>{"13_product_buy.php"} : std::vector<std::string>{});
        if (c.request) {
            // Calling back() on an empty list is undefined, so the test must stop here if no
            // request came in.
            ASSERT_FALSE(bodies("13_product_buy.php").empty());
            EXPECT_EQ(bodies("13_product_buy.php").back()["product"].asInt(), 150001);
        }
        EXPECT_EQ(hostCalls(host::classes::kIgaw, "showOfferWall").size(), c.offerWall ? 1u : 0u);
        EXPECT_EQ(popupsShown(5201), 0) << "no confirmation box on this road";
    }
}

TEST_F(EmployeeShopTest, ConfirmedBuyRouting) {
    // A confirmed purchase goes one of three ways by product. A costume is sent to the server and
    // the window stays. An object is handed to the owner with its number and the window closes,
    // with no request and even when there is no owner. Any other item, such as 100001, changes
    // nothing.
    struct Case {
        bool owners;
        int product, objectNo;
        const char* handedOver;  // the shop owner's call, "" for none
        bool request, closes;
        int sound32;
    } cases[] = {
        {true, 120002, -1, "", true, false, 1},
        {true, 8300101, 830010100, "object 8300101 830010100", false, true, 0},
        {false, 8300101, 830010100, "", false, true, 0},  // no owner to call
        {true, 100001, -1, "", false, false, 0},          // an item: nothing
    };
    // 120002 costs 20 ruby, yet its request is still expected with none held. On this road the
    // window does not hold the purchase back for lack of money.
    PlayerUser::getInstance()->setRuby(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EmployeeShopLayer* window = open(c.owners);
        ASSERT_NE(window, nullptr);
        owners.calls.clear();
        scripts.clear();
        window->productSelectItemCallback(c.product, c.objectNo);
        EXPECT_EQ(sounds(32), c.sound32);
        settle();
        // The test reads the first character of the text: an empty string starts with the
        // terminating zero and so stands for no expected call.
        EXPECT_EQ(owners.calls,
                  *c.handedOver ? std::vector<std::string>{c.handedOver} : std::vector<std::string>{});
        EXPECT_EQ(onScene(window), !c.closes);
        EXPECT_EQ(scripts,
                  c.request ? std::vector<std::string>{"13_product_buy.php"} : std::vector<std::string>{});
        if (c.request) {
            const Json::Value body = bodies("13_product_buy.php").back();
            EXPECT_EQ(body["user_id"].asString(), "player-1");
            EXPECT_EQ(body["session"].asString(), "sess-1");
            EXPECT_EQ(body["product"].asInt(), c.product);
            EXPECT_EQ(body["count"].asInt(), 1);
            // The object number passed in for a costume is -1, but the request carries 0.
            EXPECT_EQ(body["obj_no"].asInt(), 0);
        }
        // Two of the cases have closed their window by now, so only one still on the scene is
        // taken out.
        if (onScene(window)) window->removeFromParent();
    }
}

TEST_F(EmployeeShopTest, CostumeReplyPaysGrantsTheStaffUnitAndPlays37Last) {
    // Sound 37 counted at the moment the staff unit arrives.
    struct Observer : IInvenEmployeeObserver {
        void onInvenEmployeeUpdate(InvenEmployee* added, InvenEmployee*, InvenEmployee*) override {
            // The observer is also told of changes that add no unit; those are skipped so that
            // they don't overwrite the count.
            if (added) buySoundsAtGrant = sounds(37);
        }
        // Starts at -1 so that the check for 0 also fails if no unit ever arrived, and not only if
        // the sound played too early.
        int buySoundsAtGrant = -1;
    } observer;
    InvenEmployeeManager::getInstance()->attach(&observer);
    PlayerUser::getInstance()->setRuby(50);
    // The server sends the end time as text. It is one day ahead here, and the granted unit must
    // be stored under exactly that time to be found below.
    reply_["obj_time"] = std::to_string(now + 86400);
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    window->productSelectItemCallback(120002, -1);
    settle();
    InvenEmployeeManager::getInstance()->detach(&observer);
    // The price of 120002 is 20 ruby, so 50 becomes 30.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 30);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11002, now + 86400), 1)
        << "the staff unit, with its end time";
    EXPECT_EQ(observer.buySoundsAtGrant, 0) << "the sound comes after the grant";
    EXPECT_EQ(sounds(37), 1);
    EXPECT_EQ(TestDriver::journal("audio").back().find("effect_037.ogg") != std::string::npos, true)
        << "and is the last sound";
    EXPECT_TRUE(onScene(window)) << "the window stays open";
    EXPECT_FALSE(hostCalls(host::classes::kIgaw, "retention").empty()) << "the buy is reported";
}

TEST_F(EmployeeShopTest, RefusedRepliesPayNothing) {
    // A reply with no result at all must show popup 1, while one with the error 3012 must show the
    // popup of that number.
    struct Case {
        Json::Value result;
        int row;
    } cases[] = {{Json::Value(), 1}, {Json::Value("3012"), 3012}};
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TestDriver::clearJournal();
        // A fresh object drops the "0" from the set-up, so the first case really sends a reply
        // with no result.
        reply_ = Json::Value(Json::objectValue);
        if (!c.result.isNull()) reply_["result"] = c.result;
        PlayerUser::getInstance()->setRuby(50);
        window->sendDataProductBuy(120002);
        settle();
        // Counts the popup of the expected row, and adds popup 1 only when the data has no such
        // row. If 3012 is in the popup data, only box 3012 counts; if it is missing, box 1 may
        // stand in for it. Either way exactly one box must appear.
        const int shown =
            popupsShown(c.row) + (DataDB::getInstance()->getPopupData(c.row) ? 0 : popupsShown(1));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 50);
        EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11002, 0), 0);
        EXPECT_EQ(sounds(37), 0);
        EXPECT_TRUE(onScene(window));
    }
}

TEST_F(EmployeeShopTest, PackageReplyStoresTheRebuyTimeAndOneUnit) {
    const int packageNo = 1;
    struct Case {
        // A null time leaves the field out of the reply. The expected rebuy time is then 0, even
        // though the case before it stored an hour ahead.
        Json::Value enableTime;
        long rebuy;
    } cases[] = {{Json::Value(std::to_string(now + 3600)), now + 3600}, {Json::Value(), 0}};
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebuy);
        TestDriver::clearJournal();
        // Sets the count back to none, so each case must end at exactly 1 and does not add to the
        // unit granted by the case before.
        InvenPackageManager::getInstance()->setNum(packageNo, 0, 0);
        reply_ = Json::Value(Json::objectValue);
        reply_["result"] = "0";
        if (!c.enableTime.isNull()) reply_["enable_time"] = c.enableTime;
        // The package takes all 50 ruby, so the balance checked below is 0.
        PlayerUser::getInstance()->setRuby(50);
        window->sendDataProductBuy(150001);
        settle();
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(packageNo), c.rebuy);
        EXPECT_EQ(InvenPackageManager::getInstance()->getNum(packageNo, 0), 1);
        EXPECT_EQ(popupsShown(5104), 1);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 0);
        EXPECT_EQ(sounds(37), 1);
        EXPECT_TRUE(onScene(window));
    }
}

TEST_F(EmployeeShopTest, PlacingAnInventoryObjectChecksItsArea) {
    // Only an object tied to an area that does not fit the current one is refused. The row with
    // area 0 may go anywhere, and the two objects from the normal data are accepted as well.
    struct Case {
        int objectNo;
        bool refused;  // box 5903 with the area's name, the window stays
    } cases[] = {{830099001, true}, {830099002, false}, {110010100, false}, {830010100, false}};
    // Only the data is read again here: nothing refreshes the store area, which holds the old rows.
    addDataRows(kObjectRows);
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    PopupData* row = DataDB::getInstance()->getPopupData(5903);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectNo);
        // The unit must be held under this very end time, because the button below names it by
        // number and end time together.
        objects->setNum(c.objectNo, now + 600, 1);
        EmployeeShopLayer* window = open(true);
        ASSERT_NE(window, nullptr);
        owners.calls.clear();
        window->menuInvenItemObjectPlaceCallback(button(idOf(c.objectNo, now + 600)));
        TestDriver::step();
        auto* box = findInRunningScene<BasePopupLayer>();
        EXPECT_EQ(box != nullptr, c.refused);
        if (box) {
            // The message has a slot for the area's name. Area 3 is called 2호점, so the box must
            // show the name from the data and not one made from the area number.
            EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(row->getMsg(), std::string("2호점")));
            box->removeFromParent();
        }
        EXPECT_EQ(owners.calls, c.refused ? std::vector<std::string>{}
                                          : std::vector<std::string>{"place " + idOf(c.objectNo, now + 600)});
        EXPECT_EQ(sounds(32), c.refused ? 0 : 1);
        // The window closes only after the object was handed to the owner; a refusal leaves it
        // open under the box.
        EXPECT_EQ(onScene(window), c.refused);
        EXPECT_EQ(objects->getNum(c.objectNo, now + 600), 1) << "the scene takes it out, not the window";
        if (onScene(window)) window->removeFromParent();
    }
}

TEST_F(EmployeeShopTest, InventoryActionsOpenTheirWindows) {
    InvenEmployeeManager::getInstance()->setNum(11003, now + 900, 2);
    InvenObjectManager::getInstance()->setNum(830010100, now + 600, 1);
    const std::string staff = idOf(11003, now + 900);
    const std::string object = idOf(830010100, now + 600);
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    // The inventory tab hands the window's four actions to its cells.
    auto* inven = dynamic_cast<EmployeeShopTabLayerInven*>(window->getTabLayer(1));
    ASSERT_NE(inven, nullptr);

    // The accessor returns the stored callback, and the second pair of brackets calls it with a
    // button that carries the unit's id. This takes the same way as a tap on a cell, without
    // needing the cell itself.
    inven->employeeSell()(button(staff));
    EXPECT_NE(findInRunningScene<EmployeeSellLayer>(), nullptr);
    inven->objectSell()(button(object));
    EXPECT_NE(findInRunningScene<ObjectSellLayer>(), nullptr);
    inven->objectEnchant()(button(object));
    auto* enchant = findInRunningScene<ObjectEnchantLayer>();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getInvenObject(), InvenObjectManager::getInstance()->getById(object));
    // The cast turns the window into its delegate part before the pointers are compared, since the
    // enchant layer knows it only by that type.
    EXPECT_EQ(enchant->getDelegate(), static_cast<ObjectEnchantDelegate*>(window));
    EXPECT_EQ(enchant->getEndTime(), now + 600);
    // One sound for each of the three windows opened.
    EXPECT_EQ(sounds(32), 3);
    EXPECT_TRUE(TestDriver::journal("assert").empty());

    // Ids that name no unit: the staff sell logs its line; none opens anything.
    TestDriver::clearJournal();
    SeamLog::getInstance()->clear();
    // Runs over a copy of the children, because removing a node changes the scene's own list while
    // the loop is walking it. The shop window and the store stay, and the sell and enchant windows
    // go, so that the searches below start from nothing.
    for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
        if (child != window && child != store) child->removeFromParent();
    // "1:0" has the right form, a number and an end time, but no such unit is held. The lookup
    // itself has to come back empty, rather than the reading of the id.
    inven->employeeSell()(button("1:0"));
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:menuInvenItemEmployeeSellCallback"));
    inven->objectSell()(button("1:0"));
    inven->objectEnchant()(button("1:0"));
    inven->objectPlace()(button("1:0"));
    EXPECT_EQ(findInRunningScene<EmployeeSellLayer>(), nullptr);
    EXPECT_EQ(findInRunningScene<ObjectSellLayer>(), nullptr);
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_TRUE(owners.calls.empty());
    EXPECT_EQ(sounds(32), 0);
    EXPECT_TRUE(onScene(window));
}

TEST_F(EmployeeShopTest, InventoryEnchantSwapsTheUnitAndHandsTheNewOneToTheWindow) {
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    struct Case {
        // With two units held, one of the old object stays beside the new one. With one held, the
        // old object runs out altogether, which is the harder case for anything still pointing at
        // it.
        int held;  // units of the old object before
    } cases[] = {{2}, {1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Without this the second case would start with the enchanted unit left by the first and
        // count 2 instead of 1.
        objects->clear();
        objects->setNum(830010100, now + 600, c.held);
        EmployeeShopLayer* window = open(true);
        ASSERT_NE(window, nullptr);
        ObjectEnchantLayer* enchant =
            ObjectEnchantLayer::createWithInvenObject(window, objects->get(830010100, now + 600));
        ASSERT_NE(enchant, nullptr);
        // Calls the success handler directly, as the enchant layer would after a good result. It
        // must take one old unit, add one new one and give the layer the new unit to show.
        window->invenObjectEnchantSuccess(enchant, objects->get(830010100, now + 600), 830010101);
        EXPECT_EQ(objects->getNum(830010100, now + 600), c.held - 1);
        EXPECT_EQ(objects->getNum(830010101, now + 600), 1) << "the new object keeps the old end time";
        // The layer must move to the new unit, because the old one may just have dropped to zero.
        EXPECT_EQ(enchant->getInvenObject(), objects->get(830010101, now + 600));
        EXPECT_EQ(enchant->getObjectNo(), 830010101);
        EXPECT_EQ(enchant->getEndTime(), now + 600);
        // The results for placed objects change nothing here.
        window->farmObjectEnchantSuccess(enchant, nullptr, 1, 0, 0, 0, 0);
        window->storeObjectEnchantSuccess(enchant, nullptr, 1);
        EXPECT_EQ(objects->getNum(830010101, now + 600), 1);
        EXPECT_EQ(enchant->getObjectNo(), 830010101);
        window->removeFromParent();
    }
}

TEST_F(EmployeeShopTest, ClosingAsksForInterstitial5InTheFreeEdition) {
    // These settings and the purchase count are the same in all three cases, so the edition alone
    // decides whether the ad is asked for.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    struct Case {
        edition::Type edition;
        bool backKey;
        bool interstitial;
    } cases[] = {
        {edition::Korea, true, false}, {edition::KoreaFree, true, true}, {edition::KoreaFree, false, true}};
    for (const Case& c : cases) {
        // Set before the window is opened, so that building and closing both run under the edition
        // of the case.
        edition::set(c.edition);
        EmployeeShopLayer* window = open(true);
        ASSERT_NE(window, nullptr);
        host::ScriptedHost::clearCalls();
        // An unrelated key goes first, to show that the closing below comes from the back key or
        // the button and not from just any key.
        window->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
        EXPECT_TRUE(onScene(window)) << "other keys are ignored";
        if (c.backKey)
            window->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            window->menuCloseCallback(nullptr);
        EXPECT_FALSE(onScene(window));
        // open() has emptied the journal, so a line from the case before can't be mistaken for
        // this one.
        EXPECT_EQ(TestDriver::journalContains("log", "[AdMobManager] showInterstitialAd"), c.interstitial);
    }
}

// ---- the product lists ----

class EmployeeShopListTest : public EmployeeShopTest {
protected:
    void SetUp() override {
        EmployeeShopTest::SetUp();
        // The filter and the sort type live in shared managers that outlast a window, so each test
        // starts from no filter and from type 0, the shop's own order. As the table of cases
        // further down passes them, the first six flags are buy enable, gold, ruby, new, hot and
        // event.
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        ShopSortManager::getInstance()->setType(0);
    }
    // Index 0 is the staff list and index 1 the object list, which exists only in a window opened
    // with owners. The cast holds for the product tab alone, which is why the tab is fixed at 0.
    static EmployeeShopSubTabLayerShop* list(EmployeeShopLayer* window, int index) {
        return static_cast<EmployeeShopSubTabLayerShop*>(
            window->getTabLayer(0)->getSubTabs().getLists().at(static_cast<size_t>(index)));
    }
    static ShopItem* cellIn(ui::Widget* entry) {
        return static_cast<ShopItem*>(ShopListFrame::cellOf(entry));
    }
    // The product numbers the list view shows, in order.
    static std::vector<int> shown(EmployeeShopSubTabLayerShop* l) {
        std::vector<int> out;
        // Reads the list view and not the set of product entries. Cells that are filtered out stay
        // among the entries but are missing here.
        for (ui::Widget* entry : l->getFrame().getListView()->getItems())
            out.push_back(cellIn(entry)->getProductNo());
        return out;
    }
    static void showSubTab(EmployeeShopLayer* window, int subTab) { window->focusCategoryShop(subTab); }
};

TEST_F(EmployeeShopListTest, EachListIsBuiltAtItsFirstShowingFromItsFixedQuery) {
    EmployeeShopLayer* window = EmployeeShopLayer::create(&owners, &owners);
    ASSERT_NE(window, nullptr);
    // Cleared between creating the window and showing it, so the progress calls counted below
    // belong to the first showing.
    host::ScriptedHost::clearCalls();
    scene->addChild(window);
    TestDriver::step();
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    EmployeeShopSubTabLayerShop* objects = list(window, 1);
    EXPECT_TRUE(staff->getList().isBuilt());
    EXPECT_EQ(shown(staff), (std::vector<int>{120002, 120003, 120004, 120005}))
        << "t_shop_costume's show order";
    // Building one list puts the wheel up once and takes it down once; a second pair would mean
    // the hidden list had been built too.
    EXPECT_EQ(hostCalls(host::classes::kProgress, "showProgressWheel").size(), 1u);
    EXPECT_EQ(hostCalls(host::classes::kProgress, "hideProgressWheel").size(), 1u);
    EXPECT_FALSE(objects->getList().isBuilt()) << "not shown yet";
    EXPECT_TRUE(objects->getList().getProductEntries().empty());
    showSubTab(window, 12305);
    EXPECT_TRUE(objects->getList().isBuilt());
    EXPECT_EQ(shown(objects), (std::vector<int>{8300101, 8400101, 8500101})) << "t_shop_area's sub-tab 12305";
    // The list view, the caption and the information line.
    const float w = Director::getInstance()->getVisibleSize().width;
    EXPECT_EQ(staff->getFrame().getListView()->getPosition(), Vec2(48, 138));
    // The list starts 48 from the left and leaves the same 48 free on the right, which makes 96
    // together.
    EXPECT_EQ(staff->getFrame().getListView()->getContentSize(), Size(w - 96, ShopItem::GetSize().height));
    EXPECT_EQ(staff->getFrame().getInfoLabel()->getPosition(), Vec2(210, 753));
    // 20201 shows the popularity (info type 5), 12305 the purification (type 1) of the current area.
    const char* popular = DownDic::getInstance()->get("mnginfo_popular");
    const char* purify = DownDic::getInstance()->get("mnginfo_purify");
    // The dictionary may return null for a missing text, and passing null to %s is undefined, so
    // an empty string is used instead.
    EXPECT_EQ(staff->getFrame().getInfoLabel()->getString(),
              fmtStr("%s : %s", popular ? popular : "", commifyStr(store->getPopular()).c_str()));
    EXPECT_EQ(objects->getFrame().getInfoLabel()->getString(),
              fmtStr("%s : %s", purify ? purify : "", commifyStr(store->getPurify()).c_str()));
}

// Flags of one kind widen the choice and flags of different kinds narrow it: gold with ruby shows
// all four costumes, hot with event shows two, but ruby with event leaves only 120005. Buy enable
// accepts a price equal to the money held. With 15,000 gold and 30 ruby three pass; with one less
// of each only 120002 at 20 ruby is left.
TEST_F(EmployeeShopListTest, FiltersAndSortsWithoutTheAreaShopsSpecialRules) {
    // Costumes: 120002 ruby 20, badge 0; 120003 gold 15,000; 120004 ruby 40, hot; 120005 ruby 30, event.
    struct Case {
        const char* name;
        bool buyEnable, gold, ruby, isNew, hot, event;
        // Sorts 5 and 6 order by price and 3 and 4 by level, high first and then low first. By
        // price the currency ranks before the amount: high first gives ruby 40, 30, 20 and then
        // gold 15,000, although 15,000 is the larger number. An unknown type keeps the shop's
        // order.
        int goldHeld, rubyHeld, sort;
        std::vector<int> shown;
    } cases[] = {
        {"none", false, false, false, false, false, false, 0, 0, 0, {120002, 120003, 120004, 120005}},
        {"buy enable at the price",
         true,
         false,
         false,
         false,
         false,
         false,
         15000,
         30,
         0,
         {120002, 120003, 120005}},
        {"buy enable one short", true, false, false, false, false, false, 14999, 29, 0, {120002}},
        {"gold", false, true, false, false, false, false, 0, 0, 0, {120003}},
        {"ruby", false, false, true, false, false, false, 0, 0, 0, {120002, 120004, 120005}},
        {"gold and ruby", false, true, true, false, false, false, 0, 0, 0, {120002, 120003, 120004, 120005}},
        {"hot", false, false, false, false, true, false, 0, 0, 0, {120004}},
        {"hot or event", false, false, false, false, true, true, 0, 0, 0, {120004, 120005}},
        {"new", false, false, false, true, false, false, 0, 0, 0, {}},
        {"ruby and event", false, false, true, false, false, true, 0, 0, 0, {120005}},
        {"price high", false, false, false, false, false, false, 0, 0, 5, {120004, 120005, 120002, 120003}},
        {"price low", false, false, false, false, false, false, 0, 0, 6, {120003, 120002, 120005, 120004}},
        {"level high", false, false, false, false, false, false, 0, 0, 3, {120004, 120003, 120002, 120005}},
        {"level low", false, false, false, false, false, false, 0, 0, 4, {120005, 120002, 120003, 120004}},
        {"an unknown sort",
         false,
         false,
         false,
         false,
         false,
         false,
         0,
         0,
         9,
         {120002, 120003, 120004, 120005}},
    };
    EmployeeShopLayer* window = open(false);
    ASSERT_NE(window, nullptr);
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerUser::getInstance()->setGold(c.goldHeld);
        PlayerUser::getInstance()->setRuby(c.rubyHeld);
        ShopSortManager::getInstance()->setType(c.sort);
        ShopFilterManager::getInstance()->set(c.buyEnable, c.gold, c.ruby, c.isNew, c.hot, c.event, false,
                                              false);
        // Called once money, sort and filter are all in place, so the list reflects the whole case
        // and not a state halfway through the changes above.
        staff->updateList();
        EXPECT_EQ(shown(staff), c.shown);
        EXPECT_EQ(staff->getList().getProductEntries().size(), 4u)
            << "cells are moved in and out, never made again";
    }
}

TEST_F(EmployeeShopListTest, EveryBuiltListFollowsAFilterChange) {
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    EmployeeShopSubTabLayerShop* objects = list(window, 1);
    // Only the staff list has been built at this point, so the change reaches one list and passes
    // the other by.
    ShopFilterManager::getInstance()->set(false, true, false, false, false, false, false, false);
    EXPECT_EQ(shown(staff), std::vector<int>{120003});
    EXPECT_TRUE(objects->getFrame().getListView()->getItems().empty())
        << "a list not built ignores the change";
    // The first showing builds the list and must apply the filter already set. The objects are
    // sold for gold, so all three pass.
    showSubTab(window, 12305);
    EXPECT_EQ(shown(objects), (std::vector<int>{8300101, 8400101, 8500101}))
        << "built with the gold filter on";
    // The shown list and the hidden one both follow.
    ShopFilterManager::getInstance()->set(false, false, true, false, false, false, false, false);
    // The same three objects vanish under the ruby filter although their list is the one on
    // screen, and the staff list follows while detached.
    EXPECT_TRUE(shown(objects).empty());
    EXPECT_EQ(shown(staff), (std::vector<int>{120002, 120004, 120005}));
    ShopSortManager::getInstance()->setType(6);
    // The gold costume is still filtered out, and the rest run from 20 through 30 to 40 ruby.
    EXPECT_EQ(shown(staff), (std::vector<int>{120002, 120005, 120004}));
}

TEST_F(EmployeeShopListTest, ShowingTheTabAgainRefreshesTheCellsAndKeepsThem) {
    // One level below what 120003 needs, so its cell starts locked and a single level up is enough
    // to open it.
    PlayerUser::getInstance()->setLevel(4);
    EmployeeShopLayer* window = open(false);
    ASSERT_NE(window, nullptr);
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    ShopSortManager::getInstance()->setType(3);
    ASSERT_EQ(shown(staff), (std::vector<int>{120004, 120003, 120002, 120005}));
    std::vector<ShopItem*> cells;
    // The entries keep the order in which the list was built, not the sorted order on screen. So
    // cells[1] is 120003 and cells[2] is 120004, although the view starts with 120004.
    for (ui::Widget* entry : staff->getList().getProductEntries()) cells.push_back(cellIn(entry));
    EXPECT_TRUE(cells[1]->isLevelLocked()) << "120003 unlocks at level 5";
    PlayerUser::getInstance()->setLevel(5);
    // Leaving the tab and coming back is the step under test: showing a list that is already built
    // must redraw its cells for the new level.
    window->switchTabByIndex(1);
    host::ScriptedHost::clearCalls();
    window->switchTabByIndex(0);
    EXPECT_FALSE(cells[1]->isLevelLocked()) << "redrawn as buyable";
    EXPECT_TRUE(cells[2]->isLevelLocked()) << "120004 still needs level 89";
    EXPECT_EQ(shown(staff), (std::vector<int>{120004, 120003, 120002, 120005}))
        << "the order and filters kept";
    // Comparing pointers proves that the cells were kept; equal product numbers alone would also
    // fit newly made ones.
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cellIn(staff->getList().getProductEntries().at(i)), cells[i]);
    EXPECT_TRUE(hostCalls(host::classes::kProgress, "showProgressWheel").empty()) << "nothing is built again";
}

TEST_F(EmployeeShopListTest, ATapOnACellReachesTheWindow) {
    EmployeeShopLayer* window = open(false);
    ASSERT_NE(window, nullptr);
    ui::Widget* entry = list(window, 0)->getItemLayout(120003);
    ASSERT_NE(entry, nullptr);
    // The tap goes through the screen at the cell's centre, so it covers the whole way from the
    // touch to the window and not just the callback.
    TestDriver::tap(centreOf(cellIn(entry)));
    TestDriver::step();
    auto* select = findInRunningScene<ProductSelectLayer>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getProductNo(), 120003);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(EmployeeShopListTest, FocusSwitchesTheFiltersOffWhenTheProductIsHidden) {
    EmployeeShopLayer* window = open(false);
    ASSERT_NE(window, nullptr);
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    // The gold filter takes the ruby costume 120004 out of the view, so it can't be focused until
    // the filters change.
    ShopFilterManager::getInstance()->set(false, true, false, false, false, false, false, false);
    ASSERT_EQ(staff->getItemLayout(120004), nullptr);
    staff->focusItem(120004);
    // Focusing a hidden product clears the shared filter for every list, not just the one asked.
    EXPECT_TRUE(ShopFilterManager::getInstance()->isAll());
    ASSERT_NE(staff->getList().getFocusedCell(), nullptr);
    EXPECT_EQ(staff->getList().getFocusedCell()->getProductNo(), 120004);
    EXPECT_NE(staff->getList().getFocusedCell()->getFocusArrow(), nullptr);
    // Updating the list clears the focus; a product the list lacks logs its line.
    staff->updateList();
    EXPECT_EQ(staff->getList().getFocusedCell(), nullptr);
    staff->focusItem(100001);
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:focusItem"));
    EXPECT_EQ(staff->getList().getFocusedCell(), nullptr);
    // Leaving the scene clears it too.
    staff->focusItem(120002);
    ASSERT_NE(staff->getList().getFocusedCell(), nullptr);
    // Switching the main tab takes the staff list off the scene, and its focus must go with it.
    window->switchTabByIndex(1);
    EXPECT_EQ(staff->getList().getFocusedCell(), nullptr);
}

// ---- the screen ----

// The product tab as a player at level 5 sees it: the staff list with 120004 level-locked.
TEST_F(EmployeeShopListTest, ScreenshotOfTheProductTab) {
    // At level 5 the costume 120003 is just open and 120004 is locked, so both looks of a cell are
    // in one picture.
    PlayerUser::getInstance()->setLevel(5);
    PlayerUser::getInstance()->setGold(20000);
    PlayerUser::getInstance()->setRuby(45);
    EmployeeShopLayer* window = open(true);
    ASSERT_NE(window, nullptr);
    TestDriver::step();
    FileUtils::getInstance()->createDirectory(std::string(GAME_RES_DIR) + "/../screenshots");
    ASSERT_TRUE(TestDriver::screenshot(screenshotPath("employee_shop_product_tab")));
    // Tells whether a node is really visible at a point given as fractions of its size, with 0.5
    // and 0.5 as the middle. The colour the node has there by itself must equal the colour on the
    // screen; anything drawn over it would differ. A fully transparent point is rejected, because
    // it says nothing about the node.
    auto onTop = [](Node* node, float fx, float fy) {
        const Vec2 at = node->convertToWorldSpace(
            Vec2(node->getContentSize().width * fx, node->getContentSize().height * fy));
        const Color4B own = TestDriver::nodePixelAt(node, at);
        return own.a > 0 && TestDriver::pixelAt(at) == own;
    };
    // The selected main tab shows its pressed frame, the other its plain one, in other colours.
    auto* shopTab = static_cast<MenuItemToggle*>(window->getTabMenu()->getChildren().at(0));
    auto* invenTab = static_cast<MenuItemToggle*>(window->getTabMenu()->getChildren().at(1));
    ASSERT_EQ(shopTab->getSelectedIndex(), 1u);
    EXPECT_TRUE(onTop(shopTab->getSelectedItem(), 0.5f, 0.5f)) << "the selected product tab";
    EXPECT_TRUE(onTop(invenTab->getSelectedItem(), 0.5f, 0.5f)) << "the inventory tab";
    // The two tabs must differ on screen; otherwise a selected tab could not be told from a plain
    // one even though both are visible.
    EXPECT_NE(TestDriver::pixelAt(centreOf(shopTab)), TestDriver::pixelAt(centreOf(invenTab)));
    // The cells in the list, each with its price bar; the locked one under its overlay.
    EmployeeShopSubTabLayerShop* staff = list(window, 0);
    // Within this test the name open now means the unlocked cell and hides the fixture's function,
    // so a second window can't be opened below this line.
    ShopItem* open = cellIn(staff->getItemLayout(120003));
    ShopItem* locked = cellIn(staff->getItemLayout(120004));
    ASSERT_TRUE(open && locked);
    ASSERT_TRUE(locked->isLevelLocked());
    EXPECT_FALSE(open->isLevelLocked());
    Node* price = open->getChildByName("price");
    ASSERT_NE(price, nullptr);
    // The middle of the price bar's square icon, at its left end.
    const float iconMiddle = price->getContentSize().height / 2 / price->getContentSize().width;
    EXPECT_TRUE(onTop(price, iconMiddle, 0.5f)) << "the price bar";
    ASSERT_NE(locked->getStateOverlay(), nullptr);
    // The overlay's level bar over the locked card.
    Node* levelBar = locked->getStateOverlay()->getChildren().back();
    ASSERT_NE(levelBar, nullptr);
    EXPECT_EQ(levelBar->getPosition(), Vec2(170, 132));
    EXPECT_TRUE(onTop(levelBar, 0.08f, 0.5f)) << "the level-lock overlay's bar";
    // Both cards are read at the same inner point, where a difference in colour is put down to the
    // overlay. The point must therefore stay on a part that looks alike on both cards.
    const Color4B lockedCard = TestDriver::pixelAt(locked->convertToWorldSpace(Vec2(30, 300)));
    const Color4B openCard = TestDriver::pixelAt(open->convertToWorldSpace(Vec2(30, 300)));
    EXPECT_NE(lockedCard, openCard) << "the overlay covers the locked card";
    // The cells stand in the list band from y 138.
    EXPECT_GT(centreOf(open).y, 138);
    EXPECT_LT(centreOf(open).y, 138 + ShopItem::GetSize().height);
    // The row of status bars ends before the close button; the ruby bar's end and its figure show.
    Node* close = findNamed(window, "btn_close");
    ASSERT_NE(close, nullptr);
    ASSERT_FALSE(window->getStatusBars().empty());
    Node* ruby = window->getStatusBars().back();
    // The boxes start from each node's own lower left corner in world space, so the different
    // anchors of the button and the bar don't matter. The content size is used as it is, which is
    // right only while neither node is scaled.
    const Rect closeBox(close->convertToWorldSpace(Vec2::ZERO), close->getContentSize());
    const Rect rubyBox(ruby->convertToWorldSpace(Vec2::ZERO), ruby->getContentSize());
    EXPECT_LT(rubyBox.getMaxX(), closeBox.getMinX()) << "the ruby bar runs under the close button";
    // Looks close to the right end, the first part that would disappear if the row of bars grew
    // too long and ran under the button.
    EXPECT_TRUE(onTop(ruby, 0.97f, 0.5f)) << "the ruby bar's right end";
    EXPECT_TRUE(onTop(close, 0.5f, 0.5f)) << "the close button";
}
