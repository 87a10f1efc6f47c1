// The popup shops: one row per kind (table, title, closing after a buy), the buy road shared with the
// VIP shop (award 2004), the ribbon kind's report to its delegate, the event kind's item bar and the
// level-up kind's time label, against the loopback game server.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/text/Label.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "game/ui/main/ValueBars.h"
#include "game/ui/shop/PopupShopLayer.h"
#include "game/ui/shop/PopupShopLayerEvent.h"
#include "game/ui/shop/PopupShopLayerLevelUp.h"
#include "game/ui/shop/PopupShopLayerRibbon.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopListWindow.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

class RecordingLottery : public LibonShopDelegate {
public:
    void libonShopMinusCost(int kind, int no, int count) override { calls.push_back({kind, no, count}); }
    // Each entry holds the kind, the number and the count, in that order.
    std::vector<std::vector<int>> calls;
};

class PopupShopLayerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The answer reads the member at the time of each request, not when it is installed. A
        // test can therefore change the result after SetUp and the next reply follows it.
        server->setAnswer([this](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = result;
            return reply;
        });
        PlayerUser::getInstance()->setGold(1000000);
        // The 1000 ruby are the starting point for the sums in the tests below, such as 1000 - 12
        // after a buy.
        PlayerUser::getInstance()->setRuby(1000);
    }
    PopupShopLayer* open(PopupShopLayer* w) {
        // A fatal assertion cannot be used in a function that returns a value, so a null window is
        // reported here and still returned. Callers that go on to use it rely on create having
        // succeeded.
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        // Half a second lets the window finish coming in before its parts are measured or pressed.
        TestDriver::advance(0.5f);
        return w;
    }
    static std::vector<int> products(PopupShopLayer* w) {
        std::vector<int> out;
        for (ShopItem* cell : shoplist::cells(w->getListView())) out.push_back(cell->getProductNo());
        return out;
    }
    // The code the server answers with: "0" lets the buy go through, and another code such as
    // "3012" makes it fail.
    std::string result = "0";
};

struct KindCase {
    const char* name;
    // A function and not a finished window is stored, because the cases are built when the tests
    // are registered, before the fixture has prepared the data and the scene.
    std::function<PopupShopLayer*()> make;
    std::vector<int> products;
    bool closes;
};

class PopupShopKinds : public PopupShopLayerTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind lists its table in show order under its title; a buy closes the ticket and level-up kinds
// with the animation, and the others refresh their cells in place.
TEST_P(PopupShopKinds, ListItsTableAndCloseOrRefreshAfterABuy) {
    const KindCase& c = GetParam();
    // Award 2004 is marked as not yet completed, so that the buy below has something to report.
    ClientAwardManager::getInstance()->setCompletedForInit(2004, false);
    PopupShopLayer* w = open(c.make());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(products(w), c.products);
    EXPECT_EQ(w->isCloseAfterBuy(), c.closes);
    ASSERT_NE(w->getTitleSprite(), nullptr) << "the generated title picture";
    const Rect t = w->getTableRect();
    EXPECT_EQ(t.size, Size(1314, 1029));
    EXPECT_EQ(w->getTitleSprite()->getPosition(), Vec2(t.getMidX(), t.getMaxY() - 197));
    EXPECT_EQ(w->getListView()->getPosition(), Vec2(t.origin.x + 30, t.origin.y + 68));
    // The width is the table's 1314 less 30 on each side, which makes 1254.
    EXPECT_EQ(w->getListView()->getContentSize(), Size(t.size.width - 60, 535));

    // A level drop the cells only show once refreshed.
    PlayerUser::getInstance()->setLevel(1);
    // The buy goes by product number alone. The same product serves for each kind, including those
    // whose table does not list it, and its unlock level of 5 does not stop the buy at level 1.
    const int item = 100003;  // unlock level 5, 12 ruby
    // The second argument reaches the server unchanged as obj_no, and -1 is what the request
    // carries here.
    w->productSelectItemCallback(item, -1);
    EXPECT_EQ(sounds(32), 1);
    settle();
    const auto buys = bodies("13_product_buy.php");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["product"].asInt(), item);
    EXPECT_EQ(buys[0]["obj_no"].asInt(), -1);
    const auto awards = bodies("9_award_complete.php");
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0]["award_no"].asInt(), 2004);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 1000 - 12);
    // The grant's sound, and the entry sound of the completion burst that the reported award raises.
    int bursts = 0;
    // The burst is added to the running scene and not to the shop window, so it outlives a window
    // that closes. Each cast that succeeds adds 1 to the count.
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        bursts += dynamic_cast<AwardCompleteEffectLayer*>(child) != nullptr;
    EXPECT_EQ(bursts, 1);
    // One sound comes from the grant and one from the burst, so 2 are expected in all.
    EXPECT_EQ(sounds(37), 1 + bursts);
    // The closing kinds need this short time for their animation before they leave the scene.
    TestDriver::advance(0.2f);
    EXPECT_EQ(onScene(w), !c.closes);
    // The cells are read only for kinds that stay open, since a closed window's list is no longer
    // there to ask.
    if (!c.closes) {
        bool locked = false;
        // One locked cell is enough as proof. The cells were built at the fixture's level, so a
        // lock can appear only if they were refreshed after the drop to level 1.
        for (ShopItem* cell : shoplist::cells(w->getListView())) locked |= cell->isLevelLocked();
        EXPECT_TRUE(locked) << "the cells refreshed";
    }
}

// The ribbon kind runs here without a delegate, so a buy has to work when there is nobody to
// report to. The level-up kind gets 0 as its end time, which means no time limit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PopupShopKinds,
    ::testing::Values(
        KindCase{"Popup1", [] { return PopupShopLayer1::create(); }, {100001, 100010, 100003}, false},
        KindCase{"Popup2", [] { return PopupShopLayer2::create(); }, {100004, 140003}, false},
        KindCase{"AlbaTicket", [] { return PopupShopLayerAlbaTicket::create(); }, {100005, 100006}, true},
        KindCase{"Ribbon", [] { return PopupShopLayerRibbon::create(nullptr); }, {100011, 7600102}, false},
        KindCase{"LevelUp", [] { return PopupShopLayerLevelUp::create(10, 0); }, {153001, 100005}, true},
        KindCase{"Event", [] { return PopupShopLayerEvent::create(); }, {5100202, 110002, 120005}, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(PopupShopLayerTest, AFailedBuyNeitherClosesNorPays) {
    // The refusal is set before the buy and read when the request arrives. The AlbaTicket kind is
    // used because it closes after a successful buy, so staying open shows that the failure was
    // noticed.
    result = "3012";
    PopupShopLayer* w = open(PopupShopLayerAlbaTicket::create());
    w->productSelectItemCallback(100005, -1);
    settle();
    TestDriver::advance(0.2f);
    EXPECT_TRUE(onScene(w));
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 1000);
    EXPECT_EQ(popupsShown(1), 1) << "the failure's row (row 1 while the table lacks 3012)";
    EXPECT_EQ(sounds(37), 0);
}

TEST_F(PopupShopLayerTest, CellTapsOpenTheSelectionWindowButNotForPackages) {
    // The added row comes third in the list and holds a package product, giving the loop one cell
    // that must not open the selection window.
    addDataRows("INSERT INTO t_shop_popup_ribbon VALUES (0, 0, 3, 0, 15, 150011);");
    PopupShopLayer* w = open(PopupShopLayerRibbon::create(nullptr));
    const struct {
        int index;
        bool opens;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        // The journal is cleared for each tap, so the sound check shows that a package's tap is
        // heard too although nothing opens.
        TestDriver::clearJournal();
        w->listItemCallback(shoplist::cells(w->getListView()).at(static_cast<size_t>(c.index)));
        EXPECT_EQ(sounds(32), 1);
        auto* select = findInRunningScene<ProductSelectLayer>();
        EXPECT_EQ(select != nullptr, c.opens) << c.index;
        // An open selection window would be found again on the next round and make the package
        // look as if it had opened one.
        if (select) select->removeFromParent();
    }
}

TEST_F(PopupShopLayerTest, RibbonDelegateIsToldThePaidPriceOncePerSuccessfulBuy) {
    RecordingLottery lottery;
    const struct {
        const char* result;
        size_t calls;
    } cases[] = {{"0", 1}, {"3012", 0}};
    // The same buy runs once accepted and once refused, with the recorder emptied and the ribbons
    // set back to 25 each time, so neither case sees the other's leftovers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        result = c.result;
        lottery.calls.clear();
        InvenItemManager::getInstance()->setNum(5004, 0, 25);
        PopupShopLayer* w = open(PopupShopLayerRibbon::create(&lottery));
        w->productSelectItemCallback(100011, -1);  // 10 ribbons
        settle();
        ASSERT_EQ(lottery.calls.size(), c.calls);
        if (c.calls) {
            // The report names kind 10, item 5004 and the 10 ribbons paid, which matches the drop
            // from 25 to 15 below.
            EXPECT_EQ(lottery.calls[0], (std::vector<int>{10, 5004, 10}));
        }
        EXPECT_EQ(InvenItemManager::getInstance()->getNum(5004, 0), c.calls ? 15 : 25) << "ribbons pay";
        w->removeFromParent();
    }
}

TEST_F(PopupShopLayerTest, RibbonKindShowsTheRibbonBarAtTheTopRight) {
    PopupShopLayer* w = open(PopupShopLayerRibbon::create(nullptr));
    PlayerRibbonBar* bar = nullptr;
    // The bar is looked for among the window's direct children only, so it has to be added to the
    // window itself.
    for (Node* child : w->getChildren())
        if (auto* b = dynamic_cast<PlayerRibbonBar*>(child)) bar = b;
    ASSERT_NE(bar, nullptr);
    const Rect t = w->getTableRect();
    // The right middle anchor keeps the bar's right end 32 inside the table, however wide the bar
    // is.
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(bar->getPosition(), Vec2(t.getMaxX() - 32, t.getMaxY() - 206));
}

TEST_F(PopupShopLayerTest, EventKindShowsTheBarOfAnItemPricedFirstProduct) {
    {
        auto* w = static_cast<PopupShopLayerEvent*>(open(PopupShopLayerEvent::create()));
        EXPECT_EQ(w->getItemBar(), nullptr) << "the first product is priced in ruby";
        w->removeFromParent();
    }
    // The new product costs ten of item 5003, and its row comes first in the event table. The
    // first product alone decides whether a bar is shown and for which item.
    addDataRows(R"SQL(
INSERT INTO t_product_item VALUES
    (109101, 'heart priced', 10, 0, 1, 0, 0, 10, 5003, 2, 10, 1001, 1, 1, 0, '', '', '', '',
     'item_icon/item_1001.png', 0, '', 93, 2);
INSERT INTO t_shop_popup_event VALUES (0, 0, 0, 0, 10, 109101);
)SQL");
    auto* w = static_cast<PopupShopLayerEvent*>(open(PopupShopLayerEvent::create()));
    auto* bar = dynamic_cast<PlayerItemBar*>(w->getItemBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getItemNo(), 5003);
    const Rect t = w->getTableRect();
    EXPECT_EQ(bar->getPosition(), Vec2(t.getMaxX() - 32, t.getMaxY() - 206));
    w->removeFromParent();
    // The same first product is now priced in gold. A new window is opened to read the changed
    // price, and it must have no item bar although the product itself is still there.
    addDataRows("UPDATE t_product_item SET cost_type = 2, cost_no = 0 WHERE no = 109101;");
    w = static_cast<PopupShopLayerEvent*>(open(PopupShopLayerEvent::create()));
    EXPECT_EQ(w->getItemBar(), nullptr) << "priced in gold";
}

TEST_F(PopupShopLayerTest, LevelUpTimeLabel) {
    const long now = static_cast<long>(Clock::now());
    {
        auto* w = static_cast<PopupShopLayerLevelUp*>(open(PopupShopLayerLevelUp::create(10, 0)));
        EXPECT_FALSE(w->getTimeLabel()->isVisible()) << "no end time";
        w->removeFromParent();
    }
    {
        // An end time that has already passed gives 0 and not -50, and the label stays visible,
        // unlike with an end time of 0.
        auto* w = static_cast<PopupShopLayerLevelUp*>(open(PopupShopLayerLevelUp::create(10, now - 50)));
        EXPECT_TRUE(w->getTimeLabel()->isVisible());
        EXPECT_EQ(w->getRemainTime(), 0);
        EXPECT_EQ(w->getTimeLabel()->getString(), w->getRemainTimeString(0));
        // The time is just over one second, enough for the first tick. That tick finds nothing
        // left to count and ends the schedule.
        TestDriver::advance(1.1f);
        EXPECT_FALSE(w->isScheduled("remain")) << "stopped at the first tick";
        EXPECT_TRUE(onScene(w)) << "0 does not close";
        w->removeFromParent();
    }
    // The shop gets an end time on the device clock, not a duration; 3725 seconds ahead is one
    // hour, two minutes and five seconds.
    auto* w = static_cast<PopupShopLayerLevelUp*>(open(PopupShopLayerLevelUp::create(10, now + 3725)));
    std::string duration;
    GCCommonUtil::splitRemainTimeData(3725, duration);
    EXPECT_EQ(w->getRemainTimeString(3725), "남은 시간 : " + duration);
    const Rect t = w->getTableRect();
    EXPECT_EQ(w->getTimeLabel()->getPosition(), Vec2(t.getMidX(), t.getMaxY() - 351));
    const float shown = w->getRemainTime();
    // Opening the window already lets some time pass, so the remaining time is checked as a range
    // instead of exactly 3725.
    EXPECT_GT(shown, 3722);
    EXPECT_LE(shown, 3725);
    // The remaining time is a fraction and the text uses whole seconds, cut down and not rounded:
    // 3724.5 reads as 3724.
    EXPECT_EQ(w->getTimeLabel()->getString(), w->getRemainTimeString(static_cast<int>(shown)));
    TestDriver::advance(1.0f);
    // The comparison is with the value read before the step, and the 0.05 leaves room for the time
    // kept in fractions.
    EXPECT_NEAR(w->getRemainTime(), shown - 1, 0.05) << "once a second";
    EXPECT_EQ(w->getTimeLabel()->getString(), w->getRemainTimeString(static_cast<int>(w->getRemainTime())));
}

}  // namespace

namespace {

TEST_F(PopupShopLayerTest, ScreenshotOfTheLevelUpShopWithItsTime) {
    auto* w = static_cast<PopupShopLayerLevelUp*>(
        open(PopupShopLayerLevelUp::create(10, static_cast<long>(Clock::now()) + 3725)));
    ASSERT_NE(w, nullptr);
    screenshot("popup_shop_levelup");
    Sprite* title = w->getTitleSprite();
    ASSERT_NE(title, nullptr);
    // The point is 24 in from the title's left edge at half its height.
    expectOnTop(title, title->convertToWorldSpace(Vec2(24, title->getContentSize().height / 2)), "the title");
    // Some pixel of the time text draws on top.
    Label* time = w->getTimeLabel();
    bool shows = false;
    const Size s = time->getContentSize();
    // The scan goes along the middle row of the text and stops at the first match. The gaps
    // between the letters are transparent, so one fixed point could miss the text, and only a
    // fully opaque pixel can be compared with the screen.
    for (float x = 0; x < s.width && !shows; x += 1) {
        const Vec2 at = time->convertToWorldSpace(Vec2(x, s.height / 2));
        const Color4B own = TestDriver::nodePixelAt(time, at);
        shows = own.a == 255 && TestDriver::pixelAt(at) == own;
    }
    EXPECT_TRUE(shows) << "the time shows";
    const std::vector<ShopItem*> cells = shoplist::cells(w->getListView());
    // The level-up table lists two products at level 10, and the count is asserted before the
    // second cell is taken.
    ASSERT_EQ(cells.size(), 2u);
    Node* price = cells[1]->getChildByName("price");
    ASSERT_NE(price, nullptr);
    // The middle of the bar's square icon at its left end.
    const float half = price->getContentSize().height / 2;
    // Half the bar's height serves for both coordinates, since the icon is square and as high as
    // the bar.
    expectOnTop(price, price->convertToWorldSpace(Vec2(half, half)), "a price bar");
}

}  // namespace
