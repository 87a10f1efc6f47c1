// The cooking cycle on the own shop from the cooking-cycle shop's login: the store's idle grill gets
// the cook start popup, cooking starts through it (costs paid, gauge, the reply at 3 s, the timer
// and its notification), the timer runs out, the food is harvested into the burger keep with its
// experience and level-up, and screenshots show the grill cooking and the keep holding food.
#include <gtest/gtest.h>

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

class CookCycleScreenshotTest : public CookCycleFixture {};

TEST_F(CookCycleScreenshotTest, CookThroughThePopupThenHarvestIntoTheKeep) {
    ASSERT_NE(comeUp(), nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(grill, nullptr);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(grill->getState(), 1) << "idle";
    FixedObject* door = store->getDoor();
    ASSERT_NE(door, nullptr) << "the door guests come in by";
    // In the outer wall, on a tile the area itself would put a dragged door on, and open.
    const Vec2 doorTile = door->getTileCoord();
    EXPECT_EQ(store->findTileCoordByTileCoord(doorTile, door->getFixedType(), door->getObjectSize()),
              doorTile);
    EXPECT_TRUE(doorTile.y == store->getInnerMapSize().height - 1 ||
                doorTile.x == store->getInnerMapSize().width - 1);
    EXPECT_FALSE(door->getIsBlocked());
    EXPECT_FALSE(store->getObjectListByType(71).empty()) << "the sell stand";
    Area* farm = AreaManager::getInstance()->getArea(1);
    ASSERT_NE(farm, nullptr);
    ASSERT_FALSE(farm->getObjectListByNo(110010100).empty());
    EXPECT_EQ(farm->getObjectListByNo(110010100).front()->getState(), 2) << "the wheat grows";
    game->setCurrArea(store);
    TestDriver::advance(3.0f);

    // The popup of the idle grill; its cook button starts cooking.
    CookStartPopupLayer* popup = CookStartPopupLayer::create(
        grill,
        [this](Ref* sender) {
            if (auto* p = dynamic_cast<CookStartPopupLayer*>(sender))
                game->sendDataCookStart(p->getCookObject());
        },
        ccMenuCallback());
    ASSERT_NE(popup, nullptr);
    popup->retain();  // looked at once it has closed
    Director::getInstance()->getRunningScene()->addChild(popup);
    TestDriver::advance(0.3f);
    EXPECT_TRUE(popup->getCookButton()->isEnabled()) << "the fixture's player can pay the recipe";
    const long now = static_cast<long>(Clock::now());
    const long serverNow = ServerManager::getInstance()->getTimeForServer(now);
    replies["17_cook_start.php"] = reply(("{\"result\":\"0\",\"start_time\":\"" + std::to_string(serverNow) +
                                          "\",\"end_time\":\"" + std::to_string(serverNow + 600) + "\"}")
                                             .c_str());
    popup->getCookButton()->activate();
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(1, 0), 8) << "two of ingredient 1 paid at once";
    TestDriver::advance(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr) << "the popup closed";
    popup->release();
    EXPECT_EQ(sentCount("17_cook_start.php"), 1);
    TestDriver::advance(2.7f);
    ASSERT_EQ(grill->getState(), 2) << "cooking after the reply at 3 s";
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));

    expectDrawn(grill, "cook_cycle_cooking");

    // The timer runs out; the food goes into the keep with its experience, which reaches a level.
    TestDriver::advance(600.0f);
    ASSERT_EQ(grill->getState(), 3) << "done";
    PlayerUser* player = PlayerUser::getInstance();
    const int level = player->getLevel();
    LevelData* row = DataDB::getInstance()->getLevelData(level);
    ASSERT_NE(row, nullptr);
    player->setXp(row->getRequiredXp() - 5);
    replies["17_cook_harvest.php"] = reply(
        R"({"result":"0","food_no":"101","food_qty":"20","reward_exp":"10","drop_type":"0","drop_no":"0",
                  "drop_qty":"0","stand_x":"0","stand_y":"3","stand_no":"610010100"})");
    game->sendDataHarvestFood(grill);
    TestDriver::advance(3.2f);
    EXPECT_EQ(grill->getState(), 1);
    EXPECT_EQ(keep->getFoodNo(), 101);
    EXPECT_EQ(keep->getFoodCount(), 20);
    EXPECT_NE(keep->getKeepFood(0), nullptr) << "the burgers on the counter";
    EXPECT_FALSE(MyDevice::getInstance()->isLocalPush(grill->getLocalPushId()));
    EXPECT_EQ(player->getLevel(), level + 1) << "10 experience over the 5 missing";
    EXPECT_NE(testsupport::findNode<LevelUpPopupLayer>(Director::getInstance()->getRunningScene()), nullptr)
        << "the level reached is announced";
    if (auto* up = testsupport::findNode<LevelUpPopupLayer>(Director::getInstance()->getRunningScene()))
        up->removeFromParent();
    TestDriver::advance(3.0f);  // the drop has flown and its label gone

    expectDrawn(keep, "cook_cycle_keep_full");
}

}  // namespace
