// The item buy window on the sample item products against the loopback game server: the maximum
// from the free room and the pieces per unit, the count and cost rows following the quantity, the
// cost check and its lack boxes, the request and its award, the reply paying and adding units x
// pieces or changing nothing, and a screenshot.
#include <string>

#include "ShopWindowFixture.h"
#include "db/DataDB.h"
#include "engine/text/Label.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/control/ItemBuyLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "support/Retained.h"

using namespace engine;

namespace {

// Sample products: 100001 one cooking-time ticket (item 1001) for 5 ruby; 100002 five of them for
// 22 ruby; 100007 ten ribbons (item 5004) for 9000 gold.
constexpr int kOneTicket = 100001, kFiveTickets = 100002, kTenRibbons = 100007;
constexpr int kTicket = 1001, kRibbon = 5004;

// Two products added to the sample data: 190001 one cooking-time ticket for 150 gold; 190002 one
// ticket for 2 ribbons (an item price).
constexpr int kGoldTicket = 190001, kRibbonTicket = 190002;
const char* kExtraProducts = R"SQL(
INSERT INTO t_product_item VALUES
    (190001, 'ticket for gold', 10, 0, 1, 0, 0, 2, 0, 150, 10, 1001, 1, 1, 0, '', '', '', '',
     'item_icon/item_1001.png', 0, '', 90, 150),
    (190002, 'ticket for ribbons', 10, 0, 1, 0, 0, 10, 5004, 2, 10, 1001, 1, 1, 0, '', '', '', '',
     'item_icon/item_1001.png', 0, '', 91, 2);
)SQL";

class ItemBuyLayerTest : public ShopWindowFixture {
protected:
    ItemBuyLayer* open(int product) { return show(ItemBuyLayer::create(product)); }
    static InvenItemManager* items() { return InvenItemManager::getInstance(); }
};

TEST_F(ItemBuyLayerTest, MaximumCountsTheUnitsThatFit) {
    struct Case {
        int product, held, max;
    } cases[] = {
        {kOneTicket, 0, 99},        {kOneTicket, 999950, 49},  {kOneTicket, 999999, 0},
        {kFiveTickets, 999899, 20}, {kFiveTickets, 999996, 0}, {kFiveTickets, 0, 99},
    };
    for (const Case& c : cases) {
        items()->setNum(kTicket, 0, c.held);
        ItemBuyLayer* w = ItemBuyLayer::create(c.product);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getMax(), c.max) << c.product << " with " << c.held << " held";
        EXPECT_FLOAT_EQ(w->getSlider()->getMaximumValue(), static_cast<float>(c.max));
    }
    struct Units {
        int free, pieces, max;
    } units[] = {{100, 5, 20}, {100, 0, 99}, {100, -3, 99}, {49, 1, 49}, {4, 5, 0}, {0, 1, 0}};
    for (const Units& u : units)
        EXPECT_EQ(ItemBuyLayer::maxUnits(u.free, u.pieces), u.max) << u.free << " / " << u.pieces;
}

TEST_F(ItemBuyLayerTest, NothingCanBeBoughtWithTheInventoryFull) {
    items()->setNum(kTicket, 0, 999999);
    ItemBuyLayer* w = open(kOneTicket);
    tap(w->getPlusArrow());
    EXPECT_EQ(w->getBuyNum(), 0);
    EXPECT_FALSE(w->getConfirmItem()->isEnabled());
}

TEST_F(ItemBuyLayerTest, RowsFollowTheQuantity) {
    ItemBuyLayer* w = open(kTenRibbons);
    EXPECT_EQ(w->getCountLabel()->getString(), "0");
    EXPECT_EQ(barText(w->getCostBar()), "0");
    EXPECT_EQ(w->getUnitCost(), CostInfo(2, 0, 9000));
    choose(w, 3);
    EXPECT_EQ(w->getBuyNum(), 3);
    EXPECT_EQ(w->getCountLabel()->getString(), "3");
    EXPECT_EQ(barText(w->getCostBar()), "27,000");
    tap(w->getPlusArrow());
    EXPECT_EQ(barText(w->getCostBar()), "36,000");
    choose(w, 0);
    EXPECT_EQ(w->getCountLabel()->getString(), "0");
    EXPECT_EQ(barText(w->getCostBar()), "0");
}

TEST_F(ItemBuyLayerTest, AcceptedBuyPaysAddsUnitsTimesPiecesAndCloses) {
    PlayerUser::getInstance()->setGold(30000);
    items()->setNum(kRibbon, 0, 7);
    ItemBuyLayer* w = open(kTenRibbons);
    choose(w, 3);
    Retained<ItemBuyLayer> keep(w);  // the reply closes it
    server->hold();                  // the reply may not come within the tap's frames
    tap(w->getConfirmItem());
    EXPECT_EQ(sounds(37), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 30000);  // nothing paid before the reply
    server->release();
    pump();
    ASSERT_EQ(bodies("13_product_buy.php").size(), 1u);
    const Json::Value body = bodies("13_product_buy.php")[0];
    EXPECT_EQ(body["product"].asInt(), kTenRibbons);
    EXPECT_EQ(body["count"].asInt(), 3);
    EXPECT_EQ(body["obj_no"].asInt(), 0);
    EXPECT_EQ(body["user_id"].asString(), "player-1");
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 30000 - 27000);
    EXPECT_EQ(items()->getNum(kRibbon, 0), 7 + 3 * 10);
    EXPECT_EQ(w->getParent(), nullptr);  // removed in the reply's frame, no closing animation
    // An item product brings no analytics event of its own.
    EXPECT_TRUE(host::ScriptedHost::callsTo(host::classes::kIgaw, "retention").empty());
}

TEST_F(ItemBuyLayerTest, RefusedOrMissingResultChangesNothing) {
    struct Case {
        Json::Value result;
        int popupRow;
    } cases[] = {{Json::Value("23"), 23}, {Json::Value(), 1}};
    for (const Case& c : cases) {
        TestDriver::clearJournal();
        answerResult(c.result);
        PlayerUser::getInstance()->setRuby(100);
        items()->setNum(kTicket, 0, 2);
        ItemBuyLayer* w = open(kFiveTickets);
        choose(w, 2);
        tap(w->getConfirmItem());
        pump();
        EXPECT_EQ(popupsShown(c.popupRow), 1) << c.popupRow;
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 100);
        EXPECT_EQ(items()->getNum(kTicket, 0), 2);
        EXPECT_TRUE(onScene(w));  // stays open and can be used again
        w->removeFromParent();
    }
}

TEST_F(ItemBuyLayerTest, SinglePieceProductAt150GoldTimesThree) {
    addDataRows(kExtraProducts);
    PlayerUser::getInstance()->setGold(450);
    ItemBuyLayer* w = open(kGoldTicket);
    EXPECT_EQ(w->getMax(), 99);
    choose(w, 3);
    EXPECT_EQ(barText(w->getCostBar()), "450");
    Retained<ItemBuyLayer> keep(w);  // the reply, which may come within the tap's frames, closes it
    tap(w->getConfirmItem());
    pump();
    EXPECT_EQ(popupsShown(22), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 0);
    EXPECT_EQ(items()->getNum(kTicket, 0), 3);
    EXPECT_EQ(w->getParent(), nullptr);
}

TEST_F(ItemBuyLayerTest, ItemPriceLackShowsTheItemBox) {
    addDataRows(kExtraProducts);
    items()->setNum(kRibbon, 0, 5);
    ItemBuyLayer* w = open(kRibbonTicket);
    choose(w, 3);  // 6 ribbons
    tap(w->getConfirmItem());
    EXPECT_EQ(popupsShown(5901), 1);
    EXPECT_TRUE(onScene(w));
    EXPECT_EQ(items()->getNum(kRibbon, 0), 5);
    BasePopupLayer* box = nullptr;
    for (Node* child : scene->getChildren())
        if (auto* b = dynamic_cast<BasePopupLayer*>(child)) box = b;
    ASSERT_NE(box, nullptr);
    tap(box->getButton1());  // OK closes the box over the window
    TestDriver::advance(0.5f);
    choose(w, 2);  // 4 ribbons: paid in ribbons once accepted
    tap(w->getConfirmItem());
    pump();
    EXPECT_EQ(items()->getNum(kRibbon, 0), 1);
    EXPECT_EQ(items()->getNum(kTicket, 0), 2);
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(ItemBuyLayerTest, CostLackShowsThatKindsBoxAndSendsNothing) {
    struct Case {
        int product, gold, ruby, lackRow;
    } cases[] = {{kTenRibbons, 26999, 1000, 22}, {kFiveTickets, 1000000, 43, 23}};
    for (const Case& c : cases) {
        TestDriver::clearJournal();
        PlayerUser::getInstance()->setGold(c.gold);
        PlayerUser::getInstance()->setRuby(c.ruby);
        ItemBuyLayer* w = open(c.product);
        choose(w, c.product == kTenRibbons ? 3 : 2);  // 27000 gold, 44 ruby
        tap(w->getConfirmItem());
        EXPECT_EQ(popupsShown(c.lackRow), 1) << c.product;
        EXPECT_EQ(sounds(37), 0);
        EXPECT_TRUE(onScene(w));
        w->removeFromParent();
    }
    EXPECT_TRUE(server->received().empty());
}

TEST_F(ItemBuyLayerTest, FirstBuyAwardIsSentUntilCompleted) {
    ClientAwardManager::getInstance()->setCompletedForInit(2001, false);
    PlayerUser::getInstance()->setRuby(1000);
    for (int round = 0; round < 2; ++round) {
        ItemBuyLayer* w = open(kOneTicket);
        choose(w, 1);
        tap(w->getConfirmItem());
        pump();
        TestDriver::step();
    }
    // The award's reply of result 0 records it: the second buy sends no award.
    ASSERT_EQ(bodies("9_award_complete.php").size(), 1u);
    EXPECT_EQ(bodies("9_award_complete.php")[0]["award_no"].asInt(), 2001);
    EXPECT_EQ(bodies("13_product_buy.php").size(), 2u);
    EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(2001));
    EXPECT_EQ(items()->getNum(kTicket, 0), 2);
}

TEST_F(ItemBuyLayerTest, OnlyItemProductsOpenTheWindow) {
    EXPECT_EQ(ItemBuyLayer::create(999999), nullptr);
    // 110001 sells a background (reward kind 11).
    ProductData* background = DataDB::getInstance()->getProductData(110001);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getRewardInfo().type, 11);
    EXPECT_EQ(ItemBuyLayer::create(110001), nullptr);
}

TEST_F(ItemBuyLayerTest, ScreenshotShowsTheWindow) {
    ProductData* product = DataDB::getInstance()->getProductData(kTenRibbons);
    ASSERT_NE(product, nullptr);
    writeIcon(product->getIconFullPath(), 160, 160, Color4B(220, 40, 40, 255));
    ItemBuyLayer* w = open(kTenRibbons);
    choose(w, 40);
    screenshot("item_buy");
    const Rect t = w->getTableRect();
    const Vec2 origin = w->convertToWorldSpace(t.origin);
    // The icon at its place in the table, the table itself beside it, the backdrop outside.
    EXPECT_EQ(TestDriver::pixelAt(origin + Vec2(183, 514)), Color4B(220, 40, 40, 255));
    EXPECT_NE(TestDriver::pixelAt(origin + Vec2(t.size.width - 30, 400)),
              TestDriver::pixelAt(origin - Vec2(40, 0)));
    expectThumbAt(w, 40.0f / 99);
    EXPECT_TRUE(w->getConfirmItem()->isEnabled());
}

}  // namespace
