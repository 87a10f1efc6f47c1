// Selling the keep stands' food: instant sales for ruby and after a video, the income pickup and the
// 30 s sale save.
#include <gtest/gtest.h>

#include "OwnShopActionFixture.h"
#include "engine/text/Label.h"
#include "game/object/FixedObjectKeep.h"

using namespace engine;
using shoptest::OwnShopActionTest;

namespace {

class UserGameSellTest : public OwnShopActionTest {
protected:
    // Reward-drop amount labels on the scene with that text ("" any).
    int dropLabels(const std::string& text) const {
        int n = 0;
        // Adds 1 for a matching label, or for any label when the text is empty. Tests ask for both
        // counts to show that the expected label is there and that it is the only one.
        for (engine::Node* child : game->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child)) n += text.empty() || l->getString() == text;
        return n;
    }

protected:
    // The fixture's first keep stand: food 101, 40 portions, 12 sold, 3 tips, at (0, 3) of store 2.
    FixedObjectKeep* keep() { return dynamic_cast<FixedObjectKeep*>(placed(area(2), 610010100)); }
    // Checks the player and session keys plus the four that identify the fixture's first keep
    // stand, which both the instant sale and the pickup requests must carry.
    static void expectStandKeys(const Json::Value& body) {
        expectPlayerAndSession(body);
        EXPECT_EQ(body["area_no"].asInt(), 2);
        EXPECT_EQ(body["x_no"].asInt(), 0);
        EXPECT_EQ(body["y_no"].asInt(), 3);
        EXPECT_EQ(body["obj_no"].asInt(), 610010100);
    }
};

// ----- Instant sales -----

struct InstantCase {
    // One way of selling at once and one server reply. Whether the sale went through is listed in
    // its own field, so the reply's amounts can be the same in good and bad rows.
    const char* name;
    bool byAd;
    const char* reply;
    bool sold;
};

class InstantSale : public UserGameSellTest, public ::testing::WithParamInterface<InstantCase> {};

// The sale is driven by the reply alone: cost and gold come from it, and a refusal must leave
// player and stand as they were.
TEST_P(InstantSale, TakesExactlyTheReplysRubyAndGold) {
    const InstantCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    FixedObjectKeep* stand = keep();
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->getFoodCount(), 40);
    PlayerUser* player = PlayerUser::getInstance();
    // Round starting amounts make the result readable: 1000 gold plus the reply's 345 is 1345, and
    // 100 ruby less its 7 is 93.
    player->setGold(1000);
    player->setRuby(100);
    const char* script = c.byAd ? "15_sell_food_ad.php" : "15_sell_food.php";
    // The reply has to be in place before the sale is triggered, since the request goes out and is
    // answered within the single step below.
    replies[script] = parse(c.reply);
    // Drops the requests made while entering the shop, so the count of one below belongs to this
    // sale.
    sent.clear();
    // The state bar's button and the video's reward are the two ways in.
    if (c.byAd)
        game->adManagerRewardVideoAdRewarded(1, stand);
    else
        game->objectStateBarInstantlySellFoodCallback(nullptr, stand);
    TestDriver::step();
    ASSERT_EQ(sentCount(script), 1);
    expectStandKeys(lastBody(script));
    if (c.sold) {
        // The video's reply also carries a cost of 7, yet the ruby must stay at 100: a sale paid
        // for by watching ignores that key.
        EXPECT_EQ(player->getRuby(), c.byAd ? 100 : 93);
        EXPECT_EQ(player->getGold(), 1345);
        // The stand is emptied completely, including the 12 sold portions and 3 tips that were
        // waiting for a pickup.
        EXPECT_EQ(stand->getFoodNo(), 0);
        EXPECT_EQ(stand->getFoodCount(), 0);
        EXPECT_EQ(stand->getSellFoodCount(), 0);
        EXPECT_EQ(stand->getSellTipCount(), 0);
        EXPECT_EQ(popupsShown(3), 0);
        EXPECT_EQ(dropLabels("G345"), 1) << "the gold flies from the stand";
        EXPECT_EQ(dropLabels(""), 1);
    } else {
        // A refusal shows the popup for code 3 and flies no gold, even when its reply carries the
        // same amounts as a success.
        EXPECT_EQ(dropLabels(""), 0);
        EXPECT_EQ(player->getRuby(), 100);
        EXPECT_EQ(player->getGold(), 1000);
        EXPECT_EQ(stand->getFoodCount(), 40);
        EXPECT_EQ(stand->getSellFoodCount(), 12);
        EXPECT_EQ(popupsShown(3), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, InstantSale,
    ::testing::Values(
        InstantCase{"Ruby", false, R"({"result":"0","cost_cash":"7","reward_gold":"345"})", true},
        InstantCase{"RubyFails", false, R"({"result":"3","cost_cash":"7","reward_gold":"345"})", false},
        InstantCase{"Video", true, R"({"result":"0","cost_cash":"7","reward_gold":"345"})", true},
        InstantCase{"VideoFails", true, R"({"result":"3","reward_gold":"345"})", false}),
    [](const ::testing::TestParamInfo<InstantCase>& i) { return std::string(i.param.name); });

// Covers an object of another class through both entrances and a null object through the video
// one. None may reach the server.
TEST_F(UserGameSellTest, AnInstantSaleOfAnObjectThatIsNoKeepStandSendsNothing) {
    ASSERT_NE(enter(), nullptr);
    FixedObject* grill = placed(area(2), 510010100);
    ASSERT_NE(grill, nullptr);
    sent.clear();
    game->objectStateBarInstantlySellFoodCallback(nullptr, grill);
    game->adManagerRewardVideoAdRewarded(1, grill);
    game->adManagerRewardVideoAdRewarded(1, nullptr);
    EXPECT_EQ(sentCount("15_sell_food.php") + sentCount("15_sell_food_ad.php"), 0);
}

// ----- Income pickup -----

struct PickupCase {
    const char* name;
    int portions;  // left on the stand when the income is collected
    const char* reply;
    bool collected;
};

class SellPickup : public UserGameSellTest, public ::testing::WithParamInterface<PickupCase> {};

// Follows a pickup from the request, which reports the stand's counters, to the reply, which pays
// the gold and clears them.
TEST_P(SellPickup, CollectsTheGoldAndZeroesTheCounters) {
    const PickupCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    FixedObjectKeep* stand = keep();
    ASSERT_NE(stand, nullptr);
    // Changes only the food and its portions: the 12 sold and 3 tips of the fixture must survive,
    // as the request's body shows.
    stand->setFood(101, c.portions);
    PlayerUser::getInstance()->setGold(1000);
    replies["15_sell_pickup.php"] = parse(c.reply);
    sent.clear();

    game->sendDataSellPickup(stand);
    // The request is recorded as soon as the method is called, so the body can be checked before
    // the clock moves and the reply changes the stand.
    const Json::Value body = lastBody("15_sell_pickup.php");
    expectStandKeys(body);
    EXPECT_EQ(body["food"].asInt(), 101);
    EXPECT_EQ(body["sales"].asInt(), 12);
    EXPECT_EQ(body["tip"].asInt(), 3);
    EXPECT_EQ(body["count"].asInt(), c.portions);
    TestDriver::advance(3.2f);
    // A refused pickup is given a second wait of the same length, 6.4 s in all, before the stand
    // must be free for another request.
    if (!c.collected) TestDriver::advance(3.2f);
    EXPECT_FALSE(stand->isNetworking());
    // The gold paid is the reply's 120, not a sum worked out from the counters sent: 1000 becomes
    // 1120, or stays 1000 on failure.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.collected ? 1120 : 1000);
    EXPECT_EQ(stand->getSellFoodCount(), c.collected ? 0 : 12);
    EXPECT_EQ(stand->getSellTipCount(), c.collected ? 0 : 3);
    EXPECT_EQ(stand->getFoodCount(), c.portions);
    // The food number goes only when the income was collected and no portion is left. With 40
    // portions the stand keeps selling food 101, and a failure keeps the number in either case.
    EXPECT_EQ(stand->getFoodNo(), c.collected && c.portions == 0 ? 0 : 101);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SellPickup,
    ::testing::Values(PickupCase{"PortionsLeft", 40, R"({"result":"0","reward_gold":"120"})", true},
                      PickupCase{"SoldOut", 0, R"({"result":"0","reward_gold":"120"})", true},
                      PickupCase{"Failure", 40, R"({"result":"3","reward_gold":"120"})", false}),
    [](const ::testing::TestParamInfo<PickupCase>& i) { return std::string(i.param.name); });

// ----- Sale save -----

TEST_F(UserGameSellTest, TheSaleSaveReportsEveryKeepStandOfTheStoresEvery30Seconds) {
    ASSERT_NE(enter(), nullptr);
    sent.clear();
    // Walks the clock around the interval: nothing at 29 s, one save at 30.5 s and a second at
    // 60.5 s.
    TestDriver::advance(29.0f);
    EXPECT_EQ(sentCount("15_sell_save.php"), 0);
    TestDriver::advance(1.5f);
    ASSERT_EQ(sentCount("15_sell_save.php"), 1);
    const Json::Value body = lastBody("15_sell_save.php");
    expectPlayerAndSession(body);
    const Json::Value& list = body["stand_list"];
    // The fixture's store has two keep stands, and the list is checked in a fixed order with the
    // stand at (0, 3) first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["area_no"].asInt(), 2);
    EXPECT_EQ(list[0]["x_no"].asInt(), 0);
    EXPECT_EQ(list[0]["y_no"].asInt(), 3);
    EXPECT_EQ(list[0]["obj_no"].asInt(), 610010100);
    EXPECT_EQ(list[0]["food_no"].asInt(), 101);
    EXPECT_EQ(list[0]["food_count"].asInt(), 40);
    EXPECT_EQ(list[0]["sell_count"].asInt(), 12);
    EXPECT_EQ(list[0]["tip_count"].asInt(), 3);
    EXPECT_EQ(list[1]["obj_no"].asInt(), 630010100);
    FixedObject* second = placed(area(2), 630010100);
    ASSERT_NE(second, nullptr);
    // The second stand's food is compared with the live object instead of literals, so this holds
    // whatever food the fixture gives it.
    EXPECT_EQ(list[1]["food_no"].asInt(), second->getFoodNo());
    EXPECT_EQ(list[1]["food_count"].asInt(), second->getFoodCount());
    TestDriver::advance(30.0f);
    EXPECT_EQ(sentCount("15_sell_save.php"), 2);
    EXPECT_EQ(keep()->getSellFoodCount(), 12) << "the save changes no counter";
}

TEST_F(UserGameSellTest, WithoutKeepStandsTheSaleSaveSendsAnEmptyList) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    // Function type 7 is what selects the keep stands here. With them gone the save still goes out
    // on time, only without entries.
    for (FixedObject* stand : store->getObjectListByFuncType(7)) store->unplaceObject(stand);
    sent.clear();
    TestDriver::advance(30.5f);
    ASSERT_EQ(sentCount("15_sell_save.php"), 1);
    const Json::Value list = lastBody("15_sell_save.php")["stand_list"];
    // A missing key would read as a null value, whose size is also 0, so the size alone would not
    // show that an array was sent.
    EXPECT_TRUE(list.isArray());
    EXPECT_EQ(list.size(), 0u);
}

struct SaveCase {
    const char* name;
    const char* reply;
    int popups95;
    int savesAfterThree;  // saves sent in 90 s
};

class SaleSaveReply : public UserGameSellTest, public ::testing::WithParamInterface<SaveCase> {};

// The saves run in the background, so a failed one is passed over silently and the next still
// follows. Code 95 alone interrupts the player and ends the saving.
TEST_P(SaleSaveReply, OnlyCode95ShowsItsRowAndStopsTheSaves) {
    const SaveCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    replies["15_sell_save.php"] = parse(c.reply);
    sent.clear();
    // The saves fall due at 30, 60 and 90 s, which makes three. With code 95 the reply to the
    // first one stops the rest, leaving one.
    TestDriver::advance(90.5f);
    TestDriver::step();
    EXPECT_EQ(sentCount("15_sell_save.php"), c.savesAfterThree);
    EXPECT_EQ(popupsShown(95), c.popups95);
    // Neither a refusal with code 3 nor a reply without a result may open its usual popup here.
    EXPECT_EQ(popupsShown(3) + popupsShown(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, SaleSaveReply,
                         ::testing::Values(SaveCase{"Success", R"({"result":"0"})", 0, 3},
                                           SaveCase{"Code3", R"({"result":"3"})", 0, 3},
                                           SaveCase{"NoResult", R"({})", 0, 3},
                                           SaveCase{"Code95", R"({"result":"95"})", 1, 1}),
                         [](const ::testing::TestParamInfo<SaveCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
