// Cooking on the own shop, logged in from the cooking-cycle shop: cook start with its costs and their
// return, the part-timer awards, the instant completions, cook fast and the food harvest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CookCycleFixture.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "platform/MyDevice.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using cooktest::CookCycleFixture;

namespace {

// The grill's recipe: ingredients 1 x2, 11 x1, 4 x1 and 3 x1.
const int kIngredients[] = {1, 11, 4, 3};

// The fixture brings up the shop with its grill and keep stand. In these tests the station's state
// is 1 when idle, 2 while cooking and 3 when the food is ready, and the tests move it through
// startProduce, produceCompleteForced and resetProduce as well as through server replies.
class UserGameCookTest : public CookCycleFixture {
protected:
    // Reward-drop amount labels on the scene with that text ("" any).
    int dropLabels(const std::string& text) const {
        // Just the scene's direct children are looked at. An empty text counts every label, which
        // lets a test prove that there are no other amounts beside the expected one.
        int n = 0;
        for (Node* child : game->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) n += text.empty() || l->getString() == text;
        return n;
    }

protected:
    void SetUp() override {
        CookCycleFixture::SetUp();
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use game,
        // grill and keep without testing them for null.
        ASSERT_NE(comeUp(), nullptr);
        ASSERT_NE(grill, nullptr);
        ASSERT_NE(keep, nullptr);
    }
    // The counts come in the order of kIngredients, so {10, 5, 5, 5} means ten of ingredient 1 and
    // five each of 11, 4 and 3.
    static std::vector<int> stock() {
        std::vector<int> counts;
        for (int no : kIngredients) counts.push_back(InvenMaterialManager::getInstance()->getNum(no, 0));
        return counts;
    }
    // Message boxes shown of one popup-table row.
    static int rowsShown(int row) {
        // The text is matched at the end of the line and starts with a space, so a row number is
        // matched whole: looking for row 1 finds neither "row 11" nor "row 12", and looking for
        // row 8 does not find "row 18".
        const std::string tail = " row " + std::to_string(row);
        int n = 0;
        for (const std::string& line : Journal::instance().lines("popup"))
            n +=
                line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        return n;
    }
    static int items(int no) { return InvenItemManager::getInstance()->getNum(no, 0); }
    // The grill cooking from now for 600 s.
    void cooking() {
        // The times are in the local clock, not the server's, because startProduce is called
        // directly here without a reply to convert. The 600 seconds are far longer than the tests
        // advance, so the station does not finish by itself.
        const long now = static_cast<long>(Clock::now());
        grill->startProduce(now, now + 600);
    }
    void done() {
        cooking();
        grill->produceCompleteForced();
        // A fatal check in a helper ends just the helper, not the test that called it; the test
        // goes on with the failure recorded.
        ASSERT_EQ(grill->getState(), 3);
    }
};

// The costs leave the stock at once, the request goes out, and the reply is applied after the
// gauge has run. The test looks at the station at each of these points.
TEST_F(UserGameCookTest, CookStartPaysTheRecipeAndStartsTheTimerOnSuccess) {
    EXPECT_EQ(grill->getState(), 1);
    EXPECT_EQ(stock(), (std::vector<int>{10, 5, 5, 5}));
    // The reply has to carry server times, so the local clock is converted first. The station
    // converts them back, which is why the expected start and end below go through getTime.
    const long serverNow = ServerManager::getInstance()->getTimeForServer(static_cast<long>(Clock::now()));
    replies["17_cook_start.php"] = reply(("{\"result\":\"0\",\"start_time\":\"" + std::to_string(serverNow) +
                                          "\",\"end_time\":\"" + std::to_string(serverNow + 600) + "\"}")
                                             .c_str());
    game->sendDataCookStart(grill);
    // The recipe takes 2 of the first ingredient and 1 of each other one: 10 - 2 = 8 and 5 - 1 =
    // 4.
    EXPECT_EQ(stock(), (std::vector<int>{8, 4, 4, 4})) << "paid before any reply";
    EXPECT_TRUE(grill->isNetworking());
    TestDriver::advance(1.0f);
    ASSERT_EQ(sentCount("17_cook_start.php"), 1);
    EXPECT_EQ(lastSent("17_cook_start.php")->body, grillBody());
    EXPECT_EQ(grill->getState(), 1) << "the reply waits for the gauge";
    // Together with the first second this makes 3.1 seconds, after which the gauge is through and
    // the waiting reply has been applied.
    TestDriver::advance(2.1f);
    EXPECT_FALSE(grill->isNetworking());
    EXPECT_EQ(grill->getState(), 2);
    EXPECT_EQ(grill->getProduceEndTime(), ServerManager::getInstance()->getTime(serverNow + 600));
    EXPECT_EQ(grill->getProduceStartTime(), ServerManager::getInstance()->getTime(serverNow));
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
    EXPECT_TRUE(TestDriver::journalContains("log", "food_type_1_start"))
        << "the rewards action of food type 1";
    EXPECT_EQ(stock(), (std::vector<int>{8, 4, 4, 4})) << "spent for good";
}

// A failed or silent cook start drains the gauge and gives every cost back.
TEST_F(UserGameCookTest, CookStartFailureGivesEverythingBack) {
    // The rows run on the same grill without a reset between them. Each must therefore return all
    // it took, or the next row would not find {8, 4, 4, 4} after its own start.
    const struct {
        const char* name;
        const char* reply;  // null: no reply at all
        // Seconds from the send until the costs are back. After a failing reply this is the gauge
        // filling and then draining, 3.1 + 3.1 = 6.2; with a silent server the wait for the reply
        // is part of it.
        float untilBack;
    } cases[] = {
        {"result 5", R"({"result":"5"})", 3.1f + 3.1f},
        {"no result", R"({"start_time":"1700000000","end_time":"1700000600"})", 3.1f + 3.1f},
        {"silent server", nullptr, 34.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int gold = PlayerUser::getInstance()->getGold();
        const int ruby = PlayerUser::getInstance()->getRuby();
        if (c.reply) {
            replies["17_cook_start.php"] = reply(c.reply);
        } else {
            // The entry is overwritten with an empty object because the map still holds the reply
            // of the row before, which would otherwise be used again.
            replies["17_cook_start.php"] = Json::Value(Json::objectValue);
        }
        game->sendDataCookStart(grill);
        EXPECT_EQ(stock(), (std::vector<int>{8, 4, 4, 4}));
        // The moment of the return is closed in from both sides. For 6.2 seconds the costs must
        // still be out at 5.7 and be back at 6.3, so a refund that comes too early fails as well
        // as one that is missing.
        TestDriver::advance(c.untilBack - 0.5f);
        EXPECT_EQ(stock(), (std::vector<int>{8, 4, 4, 4})) << "still out while the gauge drains";
        TestDriver::advance(0.6f);
        EXPECT_EQ(stock(), (std::vector<int>{10, 5, 5, 5}));
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby);
        EXPECT_EQ(grill->getState(), 1);
        EXPECT_FALSE(grill->isNetworking());
        // A start that failed must leave no notification behind for food that was never cooked.
        EXPECT_FALSE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
    }
}

// A recipe with empty third to fifth costs spends and gives back only its first two.
TEST_F(UserGameCookTest, EmptyCostsSpendAndRestoreNothing) {
    // This station is created for its recipe and not placed in the shop. The payment and its
    // return are called directly, so no request or gauge is involved.
    FixedObjectCook* drinks = FixedObjectCook::create(530010100, 1, false, 0);  // ingredients 8 x2, 6 x1
    ASSERT_NE(drinks, nullptr);
    InvenMaterialManager* materials = InvenMaterialManager::getInstance();
    materials->setNum(8, 0, 5);
    materials->setNum(6, 0, 5);
    const int gold = PlayerUser::getInstance()->getGold();
    const int ruby = PlayerUser::getInstance()->getRuby();
    game->preCookStart(drinks);
    // Two of ingredient 8 and one of ingredient 6 are used: 5 - 2 = 3 and 5 - 1 = 4. The grill's
    // own ingredients, gold and ruby must not move, since the empty costs name nothing to take.
    EXPECT_EQ(materials->getNum(8, 0), 3);
    EXPECT_EQ(materials->getNum(6, 0), 4);
    EXPECT_EQ(stock(), (std::vector<int>{10, 5, 5, 5}));
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby);
    game->unpreCookStartCallback(drinks);
    EXPECT_EQ(materials->getNum(8, 0), 5);
    EXPECT_EQ(materials->getNum(6, 0), 5);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby);
}

// The part-timer awards go out right after the cook start, before its reply, also when it fails.
TEST_F(UserGameCookTest, PartTimerAwardsFollowTheSendWhateverTheReply) {
    // Type 1 gives award 2002 and type 2 gives 2003, whether the reply is a success or a failure.
    // No award is expected when it is already completed or when the type is 0 or 3.
    const struct {
        int albaType;
        bool completed;
        const char* result;
        int award;  // 0: none
    } cases[] = {
        {1, false, "0", 2002}, {1, false, "5", 2002}, {2, false, "0", 2003}, {2, false, "7", 2003},
        {1, true, "0", 0},     {2, true, "0", 0},     {0, false, "0", 0},    {3, false, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.albaType) + " result " + c.result);
        // Both flags are written for every row, since an earlier row may have completed the award
        // and the next one would then send nothing.
        ClientAwardManager::getInstance()->setCompletedForInit(2002, c.completed);
        ClientAwardManager::getInstance()->setCompletedForInit(2003, c.completed);
        grill->assignAlba(c.albaType, c.albaType == 2 ? "buddy-3" : "");
        replies["17_cook_start.php"] = reply((std::string(R"({"result":")") + c.result +
                                              R"(","start_time":"1700000000","end_time":"1700000600"})")
                                                 .c_str());
        // Emptying the list makes sent[0] and sent[1] the requests of this row, so their order can
        // be checked.
        sent.clear();
        game->sendDataCookStart(grill);
        // Half a second is enough for the requests to go out but too short for the gauge, so the
        // award is seen before the cook start's reply has been applied.
        TestDriver::advance(0.5f);
        ASSERT_GE(sent.size(), 1u);
        EXPECT_EQ(sent[0].script, "17_cook_start.php");
        if (c.award) {
            ASSERT_EQ(sentCount("9_award_complete.php"), 1);
            EXPECT_EQ(sent[1].script, "9_award_complete.php");
            // The number is searched for in the body's text, so the check holds whether it is sent
            // as a number or as a string.
            EXPECT_EQ(lastSent("9_award_complete.php")->body.toStyledString().find(std::to_string(c.award)) !=
                          std::string::npos,
                      true);
        } else {
            EXPECT_EQ(sentCount("9_award_complete.php"), 0);
        }
        // Seven seconds cover the longest course here, a failure that takes about 6.2 seconds to
        // fill and drain the gauge.
        TestDriver::advance(7.0f);
        grill->resetProduce();
        InvenMaterialManager* materials = InvenMaterialManager::getInstance();
        // A successful row has spent its ingredients, so the stock is set back to 10 and 5 for the
        // next one. The values are absolute, so this does no harm after a failed row that already
        // returned them.
        for (size_t i = 0; i < 4; ++i) materials->setNum(kIngredients[i], 0, i == 0 ? 10 : 5);
    }
}

// Both replies name a cost of 7, but just the ruby way may charge it. The video way must ignore
// the key, so its ruby stays the same.
TEST_F(UserGameCookTest, InstantCompletionsFinishTheStationWithoutItsNotification) {
    const struct {
        const char* name;
        bool byAd;
        const char* script;
        const char* reply;
        int rubySpent;
    } cases[] = {
        {"ruby", false, "17_cook_complete.php", R"({"result":"0","cost_cash":"7"})", 7},
        {"video", true, "17_cook_complete_ad.php", R"({"result":"0","cost_cash":"7"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cooking();
        // The notification is registered by hand here, so that the check below has one whose
        // removal it can see.
        LocalPushManager::getInstance()->setCookComplete(grill->getLocalPushId(), Clock::now() + 600,
                                                         "grill");
        const int ruby = PlayerUser::getInstance()->getRuby();
        replies[c.script] = reply(c.reply);
        sent.clear();
        if (c.byAd) {
            game->sendDataInstantlyCompleteCookByAd(grill);
        } else {
            game->sendDataInstantlyCompleteCook(grill);
        }
        // No gauge is waited for: 0.2 seconds are enough for the request and its effect, against
        // the 3.1 seconds of a cook start.
        TestDriver::advance(0.2f);
        ASSERT_EQ(sentCount(c.script), 1);
        EXPECT_EQ(lastSent(c.script)->body, grillBody());
        EXPECT_EQ(grill->getState(), 3);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby - c.rubySpent);
        EXPECT_FALSE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
        grill->resetProduce();
    }
}

TEST_F(UserGameCookTest, FailedBlockingRepliesChangeNothingAndShowTheirRow) {
    const char* const scripts[] = {"17_cook_complete.php", "17_cook_complete_ad.php", "17_cook_item.php"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(scripts[i]);
        cooking();
        const int64_t end = grill->getProduceEndTime();
        const int ruby = PlayerUser::getInstance()->getRuby();
        // The video reply has no result key at all, while the other two carry failure code 8. A
        // missing result must count as a failure and not as 0.
        replies[scripts[i]] =
            i == 1 ? reply(R"({"cost_cash":"7"})") : reply(R"({"result":"8","cost_cash":"7"})");
        // The popup journal is cleared in each round, since both the first and the last round
        // expect exactly one box of row 8.
        Journal::instance().clear("popup");
        if (i == 0) game->sendDataInstantlyCompleteCook(grill);
        if (i == 1) game->sendDataInstantlyCompleteCookByAd(grill);
        if (i == 2) game->sendDataCookFast(grill, 5006);
        TestDriver::advance(0.2f);
        EXPECT_EQ(sentCount(scripts[i]), 1);
        EXPECT_EQ(grill->getState(), 2);
        EXPECT_EQ(grill->getProduceEndTime(), end);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby);
        EXPECT_EQ(items(5006), 2) << "no item used";
        // A failure code of 8 shows row 8 of the popup table; a reply without a result shows row
        // 1.
        EXPECT_EQ(rowsShown(i == 1 ? 1 : 8), 1) << "the failure code's row";
        grill->resetProduce();
    }
}

TEST_F(UserGameCookTest, CookFastUsesOneItemOfTheNumberSentOnSuccess) {
    cooking();
    // The new end lies 100 seconds ahead in server time, well before the 600 seconds set by
    // cooking(), so the check of the end time proves that the station took the reply's value.
    const long serverEnd =
        ServerManager::getInstance()->getTimeForServer(static_cast<long>(Clock::now())) + 100;
    // The item count of 9 fits neither the two items in stock nor the one that is used. If it were
    // taken over, the count checked below would show it.
    replies["17_cook_item.php"] =
        reply(("{\"result\":\"0\",\"cook_end\":\"" + std::to_string(serverEnd) + "\",\"item_count\":\"9\"}")
                  .c_str());
    game->sendDataCookFast(grill, 5006);
    TestDriver::advance(0.2f);
    ASSERT_EQ(sentCount("17_cook_item.php"), 1);
    // The request is the station's usual body with the item number added, and it is compared as a
    // whole, so a key too many or too few fails.
    Json::Value body = grillBody();
    body["item_no"] = 5006;
    EXPECT_EQ(lastSent("17_cook_item.php")->body, body);
    EXPECT_EQ(items(5006), 1) << "exactly one, whatever the reply counts";
    EXPECT_EQ(grill->getState(), 2);
    EXPECT_EQ(grill->getProduceEndTime(), ServerManager::getInstance()->getTime(serverEnd));
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
}

TEST_F(UserGameCookTest, FoodHarvestFillsTheNamedKeepAndGrantsTheExperience) {
    const struct {
        const char* name;
        int foodBefore;
        const char* drop;  // the drop keys of the reply
        int dropItem;      // the item the drop grants (0: none)
    } cases[] = {
        {"empty keep, no drop", 0, R"("drop_type":"0","drop_no":"1201","drop_qty":"3")", 0},
        {"keep holding food, an item drop", 15, R"("drop_type":"10","drop_no":"1201","drop_qty":"2")", 1201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The keep holds either nothing, with food number 0, or 15 of food 101, the same food that
        // is harvested. The 20 from the reply are added, so the rows end at 20 and 35.
        keep->setFood(c.foodBefore ? 101 : 0, c.foodBefore);
        done();
        LocalPushManager::getInstance()->setCookComplete(grill->getLocalPushId(), Clock::now() + 600,
                                                         "grill");
        const int itemsBefore = c.dropItem ? items(c.dropItem) : 0;
        const int64_t expBefore = PlayerUser::getInstance()->getXp();
        // The position 0, 3 and the stand number in the reply name the keep that gets the food. In
        // the first row the drop type is 0, so its item number and quantity must have no effect.
        replies["17_cook_harvest.php"] =
            reply((std::string(R"({"result":"0","food_no":"101","food_qty":"20","reward_exp":"10",)") +
                   c.drop + R"(,"stand_x":"0","stand_y":"3","stand_no":"610010100"})")
                      .c_str());
        sent.clear();
        game->sendDataHarvestFood(grill);
        // After one second the request is out but the gauge is still running, so the food must
        // still be on the station. The next 2.1 seconds take it past the 3.1 at which the reply is
        // applied.
        TestDriver::advance(1.0f);
        ASSERT_EQ(sentCount("17_cook_harvest.php"), 1);
        EXPECT_EQ(lastSent("17_cook_harvest.php")->body, grillBody());
        EXPECT_EQ(grill->getState(), 3);
        TestDriver::advance(2.1f);
        EXPECT_EQ(grill->getState(), 1);
        EXPECT_EQ(keep->getFoodNo(), 101);
        EXPECT_EQ(keep->getFoodCount(), c.foodBefore + 20);
        EXPECT_EQ(PlayerUser::getInstance()->getXp(), expBefore + 10);
        // The experience flies from the keep stand (an item drop has no amount label).
        EXPECT_EQ(dropLabels("X10"), 1);
        // One label in total means that the item drop adds none. As the second row expects 1
        // again, the label of the first row has to be gone by then.
        EXPECT_EQ(dropLabels(""), 1);
        if (c.dropItem) {
            EXPECT_EQ(items(c.dropItem), itemsBefore + 2);
        }
        // Food that has been collected must not be announced any more, so the harvest removes the
        // notification registered above.
        EXPECT_FALSE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
    }
}

TEST_F(UserGameCookTest, FoodHarvestFailureLeavesTheFoodOnTheStation) {
    done();
    // The food keys are there but the result is missing, so the reply must be treated as a failure
    // and its food ignored.
    replies["17_cook_harvest.php"] = reply(R"({"food_no":"101","food_qty":"20"})");
    game->sendDataHarvestFood(grill);
    // The time covers the gauge filling and draining again. After that the station is free and
    // still in state 3, so the food has not been lost.
    TestDriver::advance(3.1f + 3.1f);
    EXPECT_FALSE(grill->isNetworking());
    EXPECT_EQ(grill->getState(), 3);
    EXPECT_EQ(keep->getFoodCount(), 0);
}

TEST_F(UserGameCookTest, FoodHarvestNamingNoKeepIsLoggedAndTheRestApplied) {
    done();
    const int64_t expBefore = PlayerUser::getInstance()->getXp();
    const int levelBefore = PlayerUser::getInstance()->getLevel();
    // No keep stands at 9, 9. The food then has nowhere to go, but the rest of the reply still
    // counts: the station is emptied and the 2 points of experience are granted.
    replies["17_cook_harvest.php"] = reply(
        R"({"result":"0","food_no":"101","food_qty":"20","reward_exp":"2","drop_type":"0","drop_no":"0",
            "drop_qty":"0","stand_x":"9","stand_y":"9","stand_no":"610010100"})");
    game->sendDataHarvestFood(grill);
    TestDriver::advance(3.2f);
    // The missing keep is found out through the log, since the player gets the rest of the harvest
    // as usual.
    EXPECT_TRUE(TestDriver::journalContains("log", "onObjectRecvHarvestFood"));
    EXPECT_EQ(dropLabels(""), 0) << "no keep stand to drop from";
    EXPECT_EQ(keep->getFoodCount(), 0);
    EXPECT_EQ(grill->getState(), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), levelBefore);
    EXPECT_EQ(PlayerUser::getInstance()->getXp(), expBefore + 2);
}

}  // namespace
