// The cash, gift and VIP shops: their tabs and pages from the shop tables, the bonus types, the cell
// taps (the store at once in the cash and gift shops, the product selection window in the VIP shop),
// the gift delivery and the VIP product buy against the loopback game server and the scripted store.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "base/util/StringUtil.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/CashShopLayer.h"
#include "game/ui/shop/GiftShopLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/VipShopLayer.h"
#include "game/user/BuddyUser.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using host::PurchaseOutcome;
using host::ScriptedHost;
using testsupport::findInRunningScene;

namespace {

// Keeps the cells' order in the list and any duplicates, so comparing the result with a literal
// checks the order of the rows as well as their content.
std::vector<int> productsOf(ShopListPage* page) {
    std::vector<int> out;
    for (ShopItem* cell : shoplist::cells(page->getListView())) out.push_back(cell->getProductNo());
    return out;
}

// Fixture for all three shops. Tests steer the server through `result` and `enableTime`, and clear
// the two bonus singletons around each test, because an event left running would change the rows
// that the next shop lists.
class ShopListWindowTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        CashBonusManager::getInstance()->clear();
        GiftBonusManager::getInstance()->clear();
        // Captures `this` and reads both members at each request, so a test may change `result`
        // after SetUp, even between two buys, and the next reply follows it.
        server->setAnswer([this](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = result;
            // An empty string leaves the key out of the reply altogether instead of sending an
            // empty value.
            if (!enableTime.empty()) reply["enable_time"] = enableTime;
            return reply;
        });
    }
    void TearDown() override {
        CashBonusManager::getInstance()->clear();
        GiftBonusManager::getInstance()->clear();
        ShopFixture::TearDown();
    }
    // Puts a window on the test scene and steps the driver once, so that callers can inspect it
    // straight away. A null window is recorded as a failure but still returned, since gtest's
    // ASSERT macros cannot be used in a function that returns a value; callers that go on to use
    // the window add their own ASSERT_NE.
    template <class W>
    W* open(W* window) {
        EXPECT_NE(window, nullptr);
        // The scene takes its own reference here, which keeps the window alive after
        // removeFromParent is no longer pending and create()'s autorelease has run out.
        if (window) scene->addChild(window);
        TestDriver::step();
        return window;
    }
    // The page shown for main tab `tab`.
    static ShopListPage* shownPage(ProductListLayer* w, int tab) {
        // Two levels of tabs: the window's layers are strips, and a strip's current layer is the
        // page. The lookup goes by index, so it also works for a main tab that is not the selected
        // one. An index past the end throws from at(); a layer of another type gives null.
        auto* strip = dynamic_cast<ProductListTabLayer*>(w->tabs().layers().at(static_cast<size_t>(tab)));
        return strip ? dynamic_cast<ShopListPage*>(strip->tabs().currentLayer()) : nullptr;
    }
    // Lists the sub-tab numbers in strip order, hidden pages included. It expects a valid strip
    // holding nothing but ShopListPage layers, as neither cast is checked.
    static std::vector<int> subTabsOf(ProductListLayer* w, int tab) {
        std::vector<int> out;
        auto* strip = dynamic_cast<ProductListTabLayer*>(w->tabs().layers().at(static_cast<size_t>(tab)));
        for (Layer* page : strip->tabs().layers())
            out.push_back(dynamic_cast<ShopListPage*>(page)->getSubTabNo());
        return out;
    }
    // A cell of the product that reports its taps to `callback`.
    static ShopItem* cell(int productNo) {
        // Null when the product table lacks the number. The tap handler is empty because the tests
        // pass the cell to listItemCallback themselves, and the cell never joins the scene, so it
        // should be used before the next step.
        ProductData* p = DataDB::getInstance()->getProductData(productNo);
        return p ? ShopItem::create(p->getType(), productNo, [](Ref*) {}) : nullptr;
    }
    // The "result" code of the default reply. In these tests "0" is an accepted request and "3012"
    // a refused one.
    std::string result = "0";
    // The "enable_time" of the default reply, left out while empty.
    std::string enableTime;
};

// ---- the cash shop ----

TEST_F(ShopListWindowTest, CashShopShowsOnlySubTab18101OfTheCashTab) {
    CashShopLayer* w = open(CashShopLayer::create());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->tabs().layers().size(), 1u);
    EXPECT_EQ(subTabsOf(w, 0), std::vector<int>{18101}) << "18102 and 18103 are skipped";
    ShopListPage* page = shownPage(w, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isFilled());
    const Size win = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(page->getListView()->getPosition(), Vec2(48, 138));
    // The width gives up 96, twice the list's x of 48: a visible width of 720, for example, would
    // make the list 624 wide.
    EXPECT_EQ(page->getListView()->getContentSize(), Size(win.width - 96, 535));
}

TEST_F(ShopListWindowTest, CashShopWithoutSubTab18101IsNull) {
    // The row has to go before create(), which is where the tabs are built. With its single main
    // tab left without a sub-tab, the shop has nothing to show and create() returns null.
    addDataRows("DELETE FROM t_shop_area_category WHERE no = 18101;");
    EXPECT_EQ(CashShopLayer::create(), nullptr);
    EXPECT_TRUE(TestDriver::journalContains("log", "main tab 181 has no sub-tab"));
}

TEST_F(ShopListWindowTest, CashAndGiftPagesListTheRowsOfTheBonusType) {
    const long now = static_cast<long>(Clock::now());
    // `type` picks the rows while `end` lies ahead. Event 1 in the cash shop swaps 50001 and 50002
    // for 50011 and 50012 but keeps 50003. An end one second in the past brings back the rows of
    // type 0, whereas a running event without rows gives an empty page and no such fallback.
    struct Case {
        const char* name;
        bool gift;
        int type;
        long end;
        std::vector<int> products;
    } cases[] = {
        {"cash, no event", false, 0, 0, {50001, 50002, 50003}},
        {"cash, event 1", false, 1, now + 600, {50011, 50012, 50003}},
        {"cash, event 1 ended", false, 1, now - 1, {50001, 50002, 50003}},
        {"gift, no event", true, 0, 0, {50001, 50002}},
        {"gift, event 1", true, 1, now + 600, {50011, 50012}},
        {"gift, event 2 (no rows)", true, 2, now + 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (c.gift ? static_cast<TimedBonus*>(GiftBonusManager::getInstance()) : CashBonusManager::getInstance())
            ->set(now - 10, c.end, c.type);
        // Opened after the bonus is set, because the page reads the bonus once, when it is filled;
        // setting it later would not change the cells.
        ProductListLayer* w = c.gift ? static_cast<ProductListLayer*>(open(GiftShopLayer::create()))
                                     : open(CashShopLayer::create());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(productsOf(shownPage(w, 0)), c.products);
        // Window and bonus are both dropped before the next case, so each one starts with an empty
        // scene and no event.
        w->removeFromParent();
        CashBonusManager::getInstance()->clear();
        GiftBonusManager::getInstance()->clear();
    }
}

TEST_F(ShopListWindowTest, APageEnteringAgainKeepsItsCells) {
    CashShopLayer* w = open(CashShopLayer::create());
    ASSERT_NE(w, nullptr);
    ShopListPage* page = shownPage(w, 0);
    const std::vector<ShopItem*> before = shoplist::cells(page->getListView());
    ASSERT_EQ(before.size(), 3u);
    // A running event of type 1 would replace the first two products if the page filled itself
    // again, so a rebuild could not go unnoticed.
    CashBonusManager::getInstance()->set(0, static_cast<long>(Clock::now()) + 600, 1);
    // Removing the window drops the scene's reference. The extra retain keeps it alive until
    // addChild has taken a new one, after which the release restores the balance.
    w->retain();
    w->removeFromParent();
    scene->addChild(w);
    w->release();
    TestDriver::step();
    // Compares the cell pointers, not the product numbers: the very same objects must still be in
    // the list.
    EXPECT_EQ(shoplist::cells(page->getListView()), before) << "built once, the bonus read once";
}

TEST_F(ShopListWindowTest, ASelectionEndActivatesOnlyWithOneEntryHighlighted) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    CashShopLayer* w = open(CashShopLayer::create());
    ShopListPage* page = shownPage(w, 0);
    ui::ListView* list = page->getListView();
    // Index 1 is the second row, product 50002, which the purchase at the end must name. The index
    // stays set throughout, so the number of highlighted entries and the event type alone decide
    // each outcome.
    list->setCurSelectedIndex(1);
    page->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_TRUE(purchases().empty()) << "none highlighted (a cancelled drag)";
    list->getItem(0)->setHighlighted(true);
    list->getItem(1)->setHighlighted(true);
    page->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_TRUE(purchases().empty()) << "two highlighted";
    // Leaves entry 1 as the one highlighted, matching the selected index. The START event that
    // follows must still do nothing; the END event after it buys.
    list->getItem(0)->setHighlighted(false);
    page->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_START);
    EXPECT_TRUE(purchases().empty()) << "the start of a selection";
    page->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(purchases(), std::vector<std::string>{"kr.shopgame.ruby_02"});
    EXPECT_EQ(w->getSelectedProductNo(), 50002);
}

// A tap on a cell of the cash or gift shop: gold and ruby go to the store at once, without sound;
// every other type does nothing.
TEST_F(ShopListWindowTest, CashAndGiftTapsPurchaseOnlyGoldAndRuby) {
    struct Case {
        int product;
        const char* pid;  // nullptr: no purchase
    } cases[] = {{50001, "kr.shopgame.ruby_01"},
                 {30002, "kr.shopgame.gold_02"},
                 {100001, nullptr},
                 {150001, nullptr},
                 {160001, nullptr}};
    // Each purchase is answered with a cancel, so no order stays open when the next case taps its
    // cell.
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Cancel);
    for (bool gift : {false, true}) {
        // One window per pass; the pointer of the other shop stays null, and every use below
        // chooses by `gift`.
        CashShopLayer* cash = gift ? nullptr : open(CashShopLayer::create());
        GiftShopLayer* giftShop = gift ? open(GiftShopLayer::create()) : nullptr;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.product) + (gift ? " gift" : " cash"));
            ShopItem* item = cell(c.product);
            if (!item) continue;  // no cell class for it
            // Purchases and sounds are counted from here, so each case sees just its own tap.
            ScriptedHost::clearCalls();
            TestDriver::clearJournal();
            if (gift)
                giftShop->listItemCallback(item);
            else
                cash->listItemCallback(item);
            EXPECT_EQ(purchases(), c.pid ? std::vector<std::string>{c.pid} : std::vector<std::string>{});
            EXPECT_EQ(sounds(32) + sounds(37), 0);
            // The tapped product is remembered even when its type leads to no purchase.
            EXPECT_EQ(gift ? giftShop->getSelectedProductNo() : cash->getSelectedProductNo(), c.product);
            TestDriver::step();  // the store's cancel arrives
        }
    }
}

// ---- the gift shop ----

TEST_F(ShopListWindowTest, GiftShopHasASubTabPerDistinctCategoryAscending) {
    // Adds one row under main tab 300 and one under 301. The first creates sub-tab 30000, which
    // sorts ahead of the existing 30001 and 30002; the second must add nothing to the gift shop.
    addDataRows(
        "INSERT INTO t_shop_gift VALUES (300, 30000, 1, 0, 5, 50003, 0), (301, 30100, 1, 0, 5, 50003, 0);");
    GiftShopLayer* w = open(GiftShopLayer::create());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(subTabsOf(w, 0), (std::vector<int>{30000, 30001, 30002}));
    EXPECT_EQ(shownPage(w, 0)->getSubTabNo(), 30000) << "the first is shown";
    EXPECT_EQ(productsOf(shownPage(w, 0)), std::vector<int>{50003});
}

TEST_F(ShopListWindowTest, GiftPurchaseIsDeliveredToTheVisitedPlayerAndGrantsNothing) {
    // Names the visited player, whose id the delivery request must carry as buddy_id.
    BuddyUser::getInstance()->setID("buddy-7");
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.G");
    // A known starting balance: any ruby granted to the player by mistake would show in the check
    // further down.
    PlayerUser::getInstance()->setRuby(0);
    GiftShopLayer* w = open(GiftShopLayer::create());
    w->listItemCallback(cell(50001));
    settle();
    const auto gifts = bodies("18_gift_inapp.php");
    ASSERT_EQ(gifts.size(), 1u);
    // A gift uses its own request; the charge request for the player's own purchases must not go
    // out as well.
    EXPECT_TRUE(bodies("18_charge_inapp.php").empty());
    EXPECT_EQ(gifts[0]["buddy_id"].asString(), "buddy-7");
    EXPECT_EQ(gifts[0]["charge_no"].asInt(), 3);
    EXPECT_EQ(gifts[0]["payment"].asInt(), 1);
    EXPECT_EQ(gifts[0]["order_no"].asString(), "GPA.G");
    // The signature text travels in payment_data, and the receipt's JSON in payment_sign.
    EXPECT_EQ(gifts[0]["payment_data"].asString(), "sign-GPA.G");
    EXPECT_EQ(gifts[0]["payment_sign"].asString(),
              R"({"orderId":"GPA.G","productId":"kr.shopgame.ruby_01"})");
    EXPECT_EQ(consumed(), std::vector<std::string>{"GPA.G"});
    EXPECT_TRUE(ScriptedHost::owned().empty()) << "consumed by its order id";
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 0) << "the gift is the buddy's";
    EXPECT_EQ(popupsShown(5103), 1);
    EXPECT_EQ(popupsShown(5102), 0);
    PopupData* row = DataDB::getInstance()->getPopupData(5103);
    auto* box = findInRunningScene<BasePopupLayer>();
    ASSERT_TRUE(row && box && box->getMsgLabel());
    // The expected text is built from the popup row, with the product's name and amount filled in,
    // so rewording the row does not break the check.
    EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(row->getMsg(), std::string("루비 30")));
    EXPECT_EQ(sounds(37), 0);
}

TEST_F(ShopListWindowTest, RefusedGiftConsumesNothing) {
    // Takes effect although the answer was installed in SetUp, because the lambda reads the member
    // when the request arrives.
    result = "3012";
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.F");
    GiftShopLayer* w = open(GiftShopLayer::create());
    w->listItemCallback(cell(30001));
    settle();
    EXPECT_EQ(bodies("18_gift_inapp.php").size(), 1u);
    EXPECT_TRUE(consumed().empty());
    // The order is consumed after the server accepts the gift, not before. On a refusal it
    // therefore stays among the owned purchases.
    EXPECT_EQ(ScriptedHost::owned().size(), 1u) << "still owned";
    EXPECT_EQ(popupsShown(5103), 0);
}

// ---- the VIP shop ----

TEST_F(ShopListWindowTest, VipShopHasItsThreeMainTabsInOrder) {
    VipShopLayer* w = open(VipShopLayer::create());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->tabs().layers().size(), 3u);
    // Indexed by the tab's position, so this checks the order of the main tabs together with their
    // sub-tabs.
    const std::vector<int> subTabs[] = {{60001}, {62001}, {64001}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(subTabsOf(w, i), subTabs[i]) << i;
    EXPECT_EQ(w->tabs().currentLayer(), w->tabs().layers().at(0)) << "600 is shown first";
    EXPECT_EQ(productsOf(shownPage(w, 0)), (std::vector<int>{5300201, 5400101}));
}

TEST_F(ShopListWindowTest, VipMainTabWithoutSubTabsIsLeftOutAndNoneLeftIsNull) {
    // With tab 620 gone, the later tab moves up: index 1 now holds sub-tab 64001 instead of 62001.
    addDataRows("DELETE FROM t_shop_vip WHERE category_1 = 620;");
    VipShopLayer* w = open(VipShopLayer::create());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->tabs().layers().size(), 2u);
    EXPECT_EQ(subTabsOf(w, 1), std::vector<int>{64001});
    EXPECT_TRUE(TestDriver::journalContains("log", "main tab 620 has no sub-tab"));
    w->removeFromParent();
    // Each create() reads the table afresh, so emptying it now affects the next window.
    addDataRows("DELETE FROM t_shop_vip;");
    EXPECT_EQ(VipShopLayer::create(), nullptr);
}

TEST_F(ShopListWindowTest, VipCellTaps) {
    VipShopLayer* w = open(VipShopLayer::create());
    struct Case {
        int product;
        bool select;
    } cases[] = {{5300201, true}, {151001, false}, {100003, true}, {110002, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        TestDriver::clearJournal();
        w->listItemCallback(cell(c.product));
        // The tap sound plays for every product here, including the package that opens no
        // selection window.
        EXPECT_EQ(sounds(32), 1);
        auto* select = findInRunningScene<ProductSelectLayer>();
        EXPECT_EQ(select != nullptr, c.select) << "a package opens nothing";
        // Removed so that the search in the next case cannot find this window again; otherwise the
        // package case would seem to open one.
        if (select) select->removeFromParent();
    }
    EXPECT_TRUE(purchases().empty());
}

TEST_F(ShopListWindowTest, VipConfirmedBuySendsTheObjectNumberAndGrantsWithIt) {
    // Award 2005 is reported while it is still open, so it is reopened here to make the request
    // below appear.
    ClientAwardManager::getInstance()->setCompletedForInit(2005, false);
    VipShopLayer* w = open(VipShopLayer::create());
    PlayerUser::getInstance()->setRuby(1000);
    w->productSelectItemCallback(5300201, 530020100);
    // Checked before settle(): the sound belongs to the confirmation and does not wait for the
    // server's reply.
    EXPECT_EQ(sounds(32), 1);
    settle();
    const auto buys = bodies("13_product_buy.php");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["product"].asInt(), 5300201);
    EXPECT_EQ(buys[0]["count"].asInt(), 1);
    EXPECT_EQ(buys[0]["obj_no"].asInt(), 530020100);
    const auto awards = bodies("9_award_complete.php");
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0]["award_no"].asInt(), 2005);
    ProductData* product = DataDB::getInstance()->getProductData(5300201);
    // Guards the next check, which takes the price from the ruby balance; with another currency
    // that subtraction would mean nothing.
    ASSERT_EQ(product->getCostInfo().type, 4) << "a ruby price";
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 1000 - product->getCostInfo().count);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(530020100, 0), 1) << "granted with the chosen object";
    // The grant's sound, and the entry sound of the completion burst that the reported award raises.
    int bursts = 0;
    // Counts the bursts among the scene's direct children; each successful cast adds 1.
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        bursts += dynamic_cast<AwardCompleteEffectLayer*>(child) != nullptr;
    EXPECT_EQ(bursts, 1);
    // One sound for the grant and one for the burst, so 2 in all.
    EXPECT_EQ(sounds(37), 1 + bursts);
}

// Award 2005 goes with every buy while it is open, whatever the reply; never once completed.
TEST_F(ShopListWindowTest, VipAward2005IsReportedAtSendWhileOpen) {
    struct Case {
        const char* name;
        bool completed;
        const char* result;
        int awards;
    } cases[] = {
        {"open, accepted", false, "0", 1}, {"open, refused", false, "3012", 1}, {"completed", true, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientAwardManager::getInstance()->setCompletedForInit(2005, c.completed);
        // Sets the code for the default answer, so the refused case shows that the award does not
        // depend on the reply.
        result = c.result;
        VipShopLayer* w = open(VipShopLayer::create());
        // Topped up for each case, since a buy that the player cannot afford sends nothing.
        PlayerUser::getInstance()->setRuby(1000);
        // Recorded requests pile up over the loop, so the difference is what counts: the second
        // case goes from 1 to 2, and the third stays at 2.
        const size_t before = bodies("9_award_complete.php").size();
        w->productSelectItemCallback(100003, -1);
        settle();
        EXPECT_EQ(bodies("9_award_complete.php").size() - before, static_cast<size_t>(c.awards));
        w->removeFromParent();
    }
}

// The VIP product-buy reply: failures pay nothing; a package adds one unit with its rebuy time and
// row 5104; other products show no box.
TEST_F(ShopListWindowTest, VipProductBuyReplies) {
    const long now = static_cast<long>(Clock::now());
    // A failure is marked by a non-zero `failRow`, which also means that nothing is paid and sound
    // 37 stays silent. `packages` and `rebuy` are compared just for package rewards; a package
    // reply without enable_time leaves the rebuy time at 0.
    struct Case {
        const char* name;
        int product;
        const char* result;  // nullptr: no "result"
        std::string enableTime;
        int failRow;  // the row shown for a failure
        int packages;
        long rebuy;
        int box5104;
    } cases[] = {
        {"no result", 100003, nullptr, "", 1, 0, 0, 0},
        {"refused (row 1 while the table lacks 3012)", 100003, "3012", "", 1, 0, 0, 0},
        {"item", 100003, "0", "", 0, 0, 0, 0},
        {"package", 151001, "0", std::to_string(now + 3600), 0, 1, now + 3600, 1},
        {"package without enable_time", 151001, "0", "", 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case; otherwise the second package buy would count 2 units and could
        // keep the earlier rebuy time.
        InvenPackageManager::getInstance()->clear();
        ProductData* product = DataDB::getInstance()->getProductData(c.product);
        ASSERT_NE(product, nullptr);
        // The package inventory is keyed by the reward's number, not by the product number.
        const int packageNo = product->getRewardInfo().no;
        // Replaces the fixture's answer, which cannot leave "result" out. It holds a reference to
        // the current case, so the case has to settle before the loop moves on and installs the
        // next answer.
        server->setAnswer([&c](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            if (c.result) reply["result"] = c.result;
            if (!c.enableTime.empty()) reply["enable_time"] = c.enableTime;
            return reply;
        });
        // Both balances are filled so that the price can be met in either currency.
        PlayerUser::getInstance()->setGold(1000000);
        PlayerUser::getInstance()->setRuby(1000);
        const int gold = PlayerUser::getInstance()->getGold(), ruby = PlayerUser::getInstance()->getRuby();
        TestDriver::clearJournal();
        VipShopLayer* w = open(VipShopLayer::create());
        // Calls the send step directly, without going through productSelectItemCallback.
        w->sendDataProductBuy(c.product, -1);
        settle();
        // A change in either balance counts as payment, so the test need not know which currency
        // the product costs.
        const bool paid =
            PlayerUser::getInstance()->getGold() != gold || PlayerUser::getInstance()->getRuby() != ruby;
        EXPECT_EQ(paid, c.failRow == 0);
        if (c.failRow) {
            EXPECT_EQ(popupsShown(c.failRow), 1);
        }
        EXPECT_EQ(sounds(37), c.failRow == 0 ? 1 : 0);
        if (c.failRow == 0) {
            const auto audio = TestDriver::journal("audio");
            EXPECT_NE(audio.back().find("effect_037"), std::string::npos)
                << "37 plays last: " << audio.back();
        }
        // Type 15 is the reward type of a package.
        if (product->getRewardInfo().type == 15) {
            EXPECT_EQ(InvenPackageManager::getInstance()->getNum(packageNo, 0), c.packages);
            EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(packageNo), c.rebuy);
        }
        EXPECT_EQ(popupsShown(5104), c.box5104);
        EXPECT_TRUE(onScene(w)) << "the window stays";
        w->removeFromParent();
    }
}

TEST_F(ShopListWindowTest, VipCostLackShowsTheBoxAndSendsNothing) {
    VipShopLayer* w = open(VipShopLayer::create());
    // Emptied after the window opens and before the buy, so the cost check in the callback meets a
    // balance of 0.
    PlayerUser::getInstance()->setRuby(0);
    TestDriver::clearJournal();
    w->productSelectItemCallback(100003, -1);
    settle();
    EXPECT_TRUE(bodies("13_product_buy.php").empty());
    EXPECT_NE(findInRunningScene<BasePopupLayer>(), nullptr);
    // The confirmation sound must not play either: the lack of ruby stops the buy before that
    // point.
    EXPECT_EQ(sounds(32), 0);
}

// ---- screenshots ----

TEST_F(ShopListWindowTest, ScreenshotsOfTheCashGiftAndVipShops) {
    const struct {
        const char* name;
        // The common return type lets one loop drive all three shops, as each create() result
        // converts to the base class.
        std::function<ProductListLayer*()> make;
        size_t tabs;
    } cases[] = {{"cash_shop", [] { return CashShopLayer::create(); }, 1},
                 {"gift_shop", [] { return GiftShopLayer::create(); }, 1},
                 {"vip_shop", [] { return VipShopLayer::create(); }, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProductListLayer* w = open(c.make());
        ASSERT_NE(w, nullptr);
        screenshot(c.name);
        ASSERT_EQ(w->tabs().layers().size(), c.tabs);
        // The selected main tab shows its selected face, on top, beside the others.
        auto* tab = dynamic_cast<MenuItemToggle*>(w->tabs().currentButton());
        ASSERT_NE(tab, nullptr);
        // Index 0 is a toggle's normal face and index 1 its selected one.
        EXPECT_EQ(tab->getSelectedIndex(), 1u);
        expectOnTop(tab, tab->convertToWorldSpace(Vec2(14, tab->getContentSize().height / 2)),
                    "the main tab");
        // The cash and gift shops have a single main tab, so there is no unselected one to compare
        // with.
        if (c.tabs > 1) {
            auto* other = dynamic_cast<MenuItemToggle*>(w->tabs().menu()->getChildren().at(1));
            // The same spot as on the selected tab, 14 from the left edge at half height, so the
            // two pixels compare like with like. The check asks that they differ, not by how much.
            const Vec2 at = other->convertToWorldSpace(Vec2(14, other->getContentSize().height / 2));
            EXPECT_NE(
                TestDriver::pixelAt(at),
                TestDriver::pixelAt(tab->convertToWorldSpace(Vec2(14, tab->getContentSize().height / 2))))
                << "the selected face is lighter";
        }
        // The first sub-tab selected, and the first cell's price bar on the page.
        auto* strip = dynamic_cast<ProductListTabLayer*>(w->tabs().currentLayer());
        auto* sub = dynamic_cast<MenuItemToggle*>(strip->tabs().currentButton());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->getSelectedIndex(), 1u);
        expectOnTop(sub, sub->convertToWorldSpace(Vec2(14, sub->getContentSize().height / 2)), "the sub-tab");
        const std::vector<ShopItem*> shown = shoplist::cells(shownPage(w, 0)->getListView());
        ASSERT_FALSE(shown.empty());
        Node* price = shown.front()->getChildByName("price");
        ASSERT_NE(price, nullptr);
        // The middle of the bar's square icon at its left end.
        const float half = price->getContentSize().height / 2;
        expectOnTop(price, price->convertToWorldSpace(Vec2(half, half)), "a price bar");
        // The list starts at x 48, so the bar's left edge must lie before x 388.
        EXPECT_LT(price->convertToWorldSpace(Vec2::ZERO).x, 48 + 340)
            << "the first cell at the list's left end";
        w->removeFromParent();
    }
}

}  // namespace
