// The cooking and selling cycle of the own shop end to end, from the cooking-cycle shop's login and
// through the scene's own taps: the idle grill opens the cook start popup, its cook button pays the
// recipe and starts the timer, the finished food goes into the burger keep with its experience (a
// level reached) and drop, guests walk in and buy, the income is picked up from the stand's balloon
// and the next sale save reports the stand's counters. Replies are computed from the requests.
#include <gtest/gtest.h>

#include <string>

#include "CookCycleFixture.h"
#include "db/DataDB.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "platform/MyDevice.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using cooktest::CookCycleFixture;

namespace {

constexpr int kCookSeconds = 600;
constexpr int kPortions = 3;
constexpr int kRewardExp = 10;
constexpr int kDropGold = 50;
constexpr int kGoldPerPortion = 40;
constexpr int kTagIncome = 14;

class CookingCycleTest : public CookCycleFixture {
protected:
    // The server's side of the cycle, worked out from each request; every other script answers as
    // the fixture does.
    Json::Value answerFor(const std::string& script, const Json::Value& body) override {
        Json::Value r(Json::objectValue);
        r["result"] = "0";
        const long serverNow =
            ServerManager::getInstance()->getTimeForServer(static_cast<long>(Clock::now()));
        if (script == "17_cook_start.php") {
            r["start_time"] = std::to_string(serverNow);
            r["end_time"] = std::to_string(serverNow + kCookSeconds);
        } else if (script == "17_cook_harvest.php") {
            // The food of the station named by the request, into the keep that takes it.
            FixedObject* station = store ? store->findObject(body["obj_no"].asInt(),
                                                             Vec2(body["x_no"].asInt(), body["y_no"].asInt()))
                                         : nullptr;
            FixedObject* into = station ? store->findKeepObjectForFoodInsert(station->getFoodNo()) : nullptr;
            if (!station || !into) {
                r["result"] = "5";
                return r;
            }
            r["food_no"] = std::to_string(station->getFoodNo());
            r["food_qty"] = std::to_string(kPortions);
            r["reward_exp"] = std::to_string(kRewardExp);
            r["drop_type"] = "2";
            r["drop_no"] = "0";
            r["drop_qty"] = std::to_string(kDropGold);
            r["stand_x"] = std::to_string(static_cast<int>(into->getTileCoord().x));
            r["stand_y"] = std::to_string(static_cast<int>(into->getTileCoord().y));
            r["stand_no"] = std::to_string(into->getNo());
        } else if (script == "15_sell_pickup.php") {
            r["reward_gold"] = std::to_string(body["sales"].asInt() * kGoldPerPortion + body["tip"].asInt());
        } else {
            return CookCycleFixture::answerFor(script, body);
        }
        return r;
    }

    // The stand list of the sale save that follows within its 30 s.
    Json::Value nextSaleSave() {
        const int saves = sentCount("15_sell_save.php");
        for (int i = 0; i < 31 && sentCount("15_sell_save.php") == saves; ++i) TestDriver::advance(1.0f);
        EXPECT_EQ(sentCount("15_sell_save.php"), saves + 1) << "a save every 30 s";
        const cooktest::Sent* save = lastSent("15_sell_save.php");
        return save ? save->body["stand_list"] : Json::Value(Json::arrayValue);
    }
    static int balloonTag(FixedObject* object) {
        Node* b = object->getCurrBalloon();
        return b ? b->getTag() : 0;
    }
};

TEST_F(CookingCycleTest, CookHarvestSellAndPickUpThroughTheTaps) {
    // The player stands 5 experience short of the next level; the harvest brings 10.
    LevelData* levelRow = DataDB::getInstance()->getLevelData(3);
    ASSERT_NE(levelRow, nullptr);
    replies["4_game_login.php"]["exp"] = std::to_string(levelRow->getRequiredXp() - 5);
    ASSERT_NE(comeUp(), nullptr);
    ASSERT_NE(grill, nullptr);
    ASSERT_NE(keep, nullptr);
    PlayerUser* player = PlayerUser::getInstance();
    ASSERT_EQ(player->getLevel(), 3);
    game->setCurrArea(store);
    TestDriver::advance(1.0f);
    ASSERT_EQ(grill->getState(), 1) << "idle";

    // Tap the idle grill: the cook start popup of that grill.
    game->areaObjectTouched(store, grill);
    auto* popup = testsupport::findInRunningScene<CookStartPopupLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCookObject(), grill);
    TestDriver::advance(0.3f);
    ASSERT_TRUE(popup->getCookButton()->isEnabled()) << "the player can pay the recipe";
    InvenMaterialManager* stock = InvenMaterialManager::getInstance();
    popup->getCookButton()->activate();
    EXPECT_EQ(stock->getNum(1, 0), 8) << "the recipe paid at once";
    EXPECT_TRUE(grill->isNetworking()) << "the gauge runs";
    TestDriver::advance(1.0f);
    EXPECT_EQ(testsupport::findInRunningScene<CookStartPopupLayer>(), nullptr) << "the popup closed";
    ASSERT_EQ(sentCount("17_cook_start.php"), 1);
    EXPECT_EQ(lastSent("17_cook_start.php")->body, grillBody());
    EXPECT_EQ(grill->getState(), 1) << "the reply waits for the gauge";
    TestDriver::advance(2.2f);
    ASSERT_EQ(grill->getState(), 2) << "cooking once the reply is handled at 3 s";
    EXPECT_FALSE(grill->isNetworking());
    const long end = static_cast<long>(grill->getProduceEndTime());
    EXPECT_NEAR(static_cast<double>(end - static_cast<long>(Clock::now())), kCookSeconds, 4.0);
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId())) << "the done notice is set";

    expectDrawn(grill, "cooking_cycle_grill_cooking");

    // A tap while cooking harvests nothing.
    game->areaObjectTouched(store, grill);
    TestDriver::advance(0.1f);
    EXPECT_EQ(sentCount("17_cook_harvest.php"), 0);

    // The timer runs out; the tap harvests into the keep.
    TestDriver::advance(static_cast<float>(kCookSeconds));
    ASSERT_EQ(grill->getState(), 3) << "done";
    game->endObjectStateBar();
    const int foodNo = grill->getFoodNo();
    const int gold = player->getGold();
    game->areaObjectTouched(store, grill);
    TestDriver::advance(0.1f);
    ASSERT_EQ(sentCount("17_cook_harvest.php"), 1);
    EXPECT_EQ(lastSent("17_cook_harvest.php")->body, grillBody());
    TestDriver::advance(3.1f);
    EXPECT_EQ(grill->getState(), 1) << "idle again";
    EXPECT_EQ(keep->getFoodNo(), foodNo);
    EXPECT_EQ(keep->getFoodCount(), kPortions);
    EXPECT_FALSE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
    EXPECT_EQ(player->getLevel(), 4) << "the harvest's experience reached a level";
    EXPECT_EQ(player->getGold(), gold + kDropGold + levelRow->getRewardGold())
        << "the drop granted, with the level's reward";
    auto* levelUp = testsupport::findInRunningScene<LevelUpPopupLayer>();
    EXPECT_NE(levelUp, nullptr) << "the level reached is announced";
    if (levelUp) levelUp->removeFromParent();
    TestDriver::advance(3.0f);  // the drop has flown and its label gone

    expectDrawn(keep, "cooking_cycle_keep_full");

    // Guests come in by the door and buy at the sell stand until the keep is sold out.
    for (int i = 0; i < 900 && balloonTag(keep) != kTagIncome; ++i) TestDriver::advance(1.0f);
    ASSERT_EQ(balloonTag(keep), kTagIncome) << "the income balloon once the keep is sold out";
    EXPECT_EQ(keep->getFoodCount(), 0);
    EXPECT_EQ(keep->getSellFoodCount(), kPortions);
    const int tips = keep->getSellTipCount();
    // The next sale save reports what the stand has sold.
    const Json::Value sold = nextSaleSave();
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]["obj_no"].asInt(), cooktest::kKeepNo);
    EXPECT_EQ(sold[0]["food_no"].asInt(), foodNo);
    EXPECT_EQ(sold[0]["food_count"].asInt(), 0);
    EXPECT_EQ(sold[0]["sell_count"].asInt(), kPortions);
    EXPECT_EQ(sold[0]["tip_count"].asInt(), tips);

    // Tap the balloon: the gold picked up.
    const int beforePickup = player->getGold();
    game->areaObjectTouched(store, keep);
    TestDriver::advance(0.1f);
    ASSERT_EQ(sentCount("15_sell_pickup.php"), 1);
    const Json::Value& pickup = lastSent("15_sell_pickup.php")->body;
    EXPECT_EQ(pickup["sales"].asInt(), kPortions);
    EXPECT_EQ(pickup["tip"].asInt(), tips);
    TestDriver::advance(3.1f);
    EXPECT_EQ(player->getGold(), beforePickup + kPortions * kGoldPerPortion + tips);
    EXPECT_EQ(keep->getSellFoodCount(), 0);
    EXPECT_EQ(keep->getFoodNo(), 0) << "the sold-out keep is emptied";
    EXPECT_NE(balloonTag(keep), kTagIncome);

    // And the save after the pickup reports it cleared.
    const Json::Value list = nextSaleSave();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["obj_no"].asInt(), cooktest::kKeepNo);
    EXPECT_EQ(list[0]["food_no"].asInt(), 0);
    EXPECT_EQ(list[0]["food_count"].asInt(), 0);
    EXPECT_EQ(list[0]["sell_count"].asInt(), 0);
    EXPECT_EQ(list[0]["tip_count"].asInt(), 0);
}

}  // namespace
