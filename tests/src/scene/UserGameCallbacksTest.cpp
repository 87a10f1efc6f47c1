// The own shop's call-backs: the enchant success, the state bar's windows, rewarded videos, push
// messages, the batch-harvest storage check and the Facebook logout.
#include <gtest/gtest.h>

#include "OwnShopActionFixture.h"
#include "game/area/FarmArea.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "support/SeamLog.h"

using namespace engine;
using shoptest::OwnShopActionTest;

namespace {

// Each test enters the shop before it uses `game`. Areas are then fetched by number: 1 is the farm
// and 2 the store.
class UserGameCallbacksTest : public OwnShopActionTest {
protected:
    static int seamCalls(const std::string& call) { return SeamLog::getInstance()->count(call); }
};

// ----- Enchant success -----

TEST_F(UserGameCallbacksTest, EnchantingAGrowingFieldKeepsItsGrowthHelperAndNotificationId) {
    ASSERT_NE(enter(), nullptr);
    Area* farm = area(1);
    auto* wheat = dynamic_cast<FixedObjectMaterial*>(placed(farm, 110010100));
    ASSERT_NE(wheat, nullptr);
    grow(wheat, 300);
    // State 2 is the running state, for growing fields and cooking stations alike. Without it the
    // checks on the carried-over growth would prove nothing.
    ASSERT_EQ(wheat->getState(), 2);
    // Everything to be compared later is copied out now, because the enchant takes this object off
    // the farm and it must not be read afterwards.
    const Vec2 tile = wheat->getTileCoord();
    const int id = wheat->getLocalPushId();
    const std::string helper = wheat->getHelpUserId();
    // A known, non-empty helper makes the later comparison meaningful; two empty ids would be
    // equal as well.
    ASSERT_EQ(helper, "buddy-7");
    const int helpEnd = wheat->getHelpEndTime();
    const int64_t growStart = logintest::kNow - 10;
    // The end lies 500 s ahead, unlike the 300 given to grow(), so the checks can tell the time
    // passed in from the old one.
    const int64_t growEnd = logintest::kNow + 500;

    // The 2 before the times comes back as the new field's state, and the 3 at the end as its help
    // state. The helper's id, nickname and end time are not passed, so they must come from the old
    // field.
    game->farmObjectEnchantSuccess(nullptr, wheat, 120010100, 2, growStart, growEnd, 3);
    EXPECT_EQ(placed(farm, 110010100), nullptr) << "the old field left the farm";
    // Looked up by the new number and the old tile together: the replacement must stand exactly
    // where the old field stood.
    auto* fresh = dynamic_cast<FixedObjectMaterial*>(farm->findObject(120010100, tile));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getState(), 2);
    EXPECT_EQ(fresh->getProduceEndTime(), growEnd);
    EXPECT_EQ(fresh->getHelpState(), 3);
    EXPECT_EQ(fresh->getHelpUserId(), helper);
    EXPECT_EQ(fresh->getHelpUserNickname(), "Mina");
    EXPECT_EQ(fresh->getHelpEndTime(), helpEnd);
    // The new field takes over the notification id, while its time moves to the new end. A fresh
    // id could leave the old notification waiting beside the new one.
    EXPECT_EQ(fresh->getLocalPushId(), id);
    EXPECT_TRUE(pushed(id));
    EXPECT_EQ(pushTime(id), growEnd) << "scheduled again with the new end";
}

TEST_F(UserGameCallbacksTest, EnchantingAnIdleStationLeavesTheNewOneReadyWithTheOldPartTimer) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    // The station is made and placed by hand on tile (6, 0), so that it starts without a dish and
    // its place is known for the lookups.
    auto* idle = dynamic_cast<FixedObjectCook*>(game->createObject(520010100, false, 0));
    ASSERT_NE(idle, nullptr);
    store->placeObjectWithTileCoord(idle, Vec2(6, 0));
    // The part-timer's values differ where they can, so that a mix-up shows: state 3, kind 1 and
    // taye 2 are read back from the new station, as are the id, the nickname and the reserved
    // user.
    idle->updateAlba(3, "buddy-3", "Joon", 12, 1, 2, "buddy-3", 0, 0);
    // Any state but 2 will do here; the case of a station that is cooking has its own test.
    ASSERT_NE(idle->getState(), 2);

    game->storeObjectEnchantSuccess(nullptr, idle, 510010100);
    auto* fresh = dynamic_cast<FixedObjectCook*>(store->findObject(510010100, Vec2(6, 0)));
    ASSERT_NE(fresh, nullptr);
    // The old number must be gone from the same tile, so that the two stations don't stand on top
    // of each other.
    EXPECT_EQ(store->findObject(520010100, Vec2(6, 0)), nullptr);
    EXPECT_EQ(fresh->getState(), 1);
    EXPECT_EQ(fresh->getAlbaState(), 3);
    EXPECT_EQ(fresh->getAlbaUserInfo().id, "buddy-3");
    EXPECT_EQ(fresh->getAlbaUserInfo().nickName, "Joon");
    EXPECT_EQ(fresh->getAlbaKind(), 1);
    EXPECT_EQ(fresh->getAlbaTaye(), 2);
    EXPECT_EQ(fresh->getAlbaReservedUserInfo().id, "buddy-3");
}

TEST_F(UserGameCallbacksTest, EnchantingACookingStationGoesOnCookingUnderTheSameNotification) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    auto* grill = dynamic_cast<FixedObjectCook*>(placed(store, 510010100));
    ASSERT_NE(grill, nullptr);
    cook(grill, 600);
    ASSERT_EQ(grill->getState(), 2);
    const Vec2 tile = grill->getTileCoord();
    // No times are passed to the store's enchant, unlike the farm's. The end has to be carried
    // over from the old station, so it is noted before the call.
    const int64_t end = grill->getProduceEndTime();
    const int id = grill->getLocalPushId();

    game->storeObjectEnchantSuccess(nullptr, grill, 520010100);
    FixedObject* fresh = store->findObject(520010100, tile);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getState(), 2);
    EXPECT_EQ(fresh->getProduceEndTime(), end);
    // Asked with the id of the old station: the notification must still be scheduled under it, and
    // for the unchanged end.
    EXPECT_TRUE(pushed(id));
    EXPECT_EQ(pushTime(id), end);
}

// ----- State bar -----

TEST_F(UserGameCallbacksTest, TheEnchantButtonOpensTheWindowForTheObjectsAreaKind) {
    ASSERT_NE(enter(), nullptr);
    FixedObject* field = placed(area(1), 110010100);
    FixedObject* grill = placed(area(2), 510010100);
    // Both windows are left open. The checks below take them in the order of the scene's children,
    // the field's first and the grill's second.
    game->objectStateBarEnchantCallback(nullptr, field);
    game->objectStateBarEnchantCallback(nullptr, grill);
    std::vector<ObjectEnchantLayer*> windows;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* w = dynamic_cast<ObjectEnchantLayer*>(child)) windows.push_back(w);
    ASSERT_EQ(windows.size(), 2u);
    // Each window holds its object on one side and null on the other, which shows that the area's
    // kind chose the side.
    EXPECT_EQ(windows[0]->getFarmObject(), field);
    EXPECT_EQ(windows[0]->getStoreObject(), nullptr);
    EXPECT_EQ(windows[1]->getStoreObject(), grill);
    EXPECT_EQ(windows[1]->getFarmObject(), nullptr);
    for (ObjectEnchantLayer* w : windows) {
        // The cast to the delegate type is needed because the scene may have several bases, and
        // the pointer to one of them can differ from the pointer to the whole object.
        EXPECT_EQ(w->getDelegate(), static_cast<ObjectEnchantDelegate*>(game));
        EXPECT_EQ(w->getState(), 2);
    }
}

TEST_F(UserGameCallbacksTest, TheOwnProfileOpensNothingAnotherOpensItsMiniProfile) {
    ASSERT_NE(enter(), nullptr);
    Scene* running = Director::getInstance()->getRunningScene();
    // The scene already has children of its own, so the number is noted and only the change is
    // compared.
    const size_t children = running->getChildrenCount();
    game->objectStateBarProfileCallback(nullptr, PlayerUser::getInstance()->getID());
    EXPECT_EQ(running->getChildrenCount(), children);
    game->objectStateBarProfileCallback(nullptr, "buddy-7");
    size_t profiles = 0;
    // Each comparison adds 0 or 1, so this counts the mini-profiles among the scene's children.
    for (engine::Node* child : running->getChildren())
        profiles += dynamic_cast<GCMiniProfilePopUp*>(child) != nullptr;
    EXPECT_EQ(profiles, 1u);
    EXPECT_NE(running->getChildByTag(GCLoadingManager::kTag), nullptr) << "its profile request is out";
    // The exact number rules out a second window beside the two expected children.
    EXPECT_EQ(running->getChildrenCount(), children + 2) << "the mini-profile and the loading cover";
}

// ----- State bar: instant completion and cook fast -----

struct CompleteCase {
    const char* name;
    int areaNo;
    int objectNo;
    const char* script;
};

// One row for each kind of object that can be completed at once; the area number and the object
// number in a row must belong together, or placed() has nothing to find.
class StateBarInstantComplete : public UserGameCallbacksTest,
                                public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(StateBarInstantComplete, SendsTheRequestOfTheObjectsKind) {
    const CompleteCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    FixedObject* object = placed(area(c.areaNo), c.objectNo);
    ASSERT_NE(object, nullptr);
    // Entering the shop may have sent requests of its own. After the clearing, the size of exactly
    // 1 also shows that no request of the other kind went out.
    sent.clear();
    game->objectStateBarInstantlyCompleteCallback(nullptr, object);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sentCount(c.script), 1);
    const Json::Value body = lastBody(c.script);
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), c.areaNo);
    EXPECT_EQ(body["obj_no"].asInt(), c.objectNo);
    // The request carries the tile in the server's coordinates, getTileCoordNet(), and not the
    // tile used within the area.
    EXPECT_EQ(body["x_no"].asInt(), static_cast<int>(object->getTileCoordNet().x));
    EXPECT_EQ(body["y_no"].asInt(), static_cast<int>(object->getTileCoordNet().y));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StateBarInstantComplete,
                         ::testing::Values(CompleteCase{"Field", 1, 110010100, "16_farm_complete.php"},
                                           CompleteCase{"CookStation", 2, 510010100, "17_cook_complete.php"}),
                         [](const ::testing::TestParamInfo<CompleteCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(UserGameCallbacksTest, CookFastSendsTheItemOnlyWhileCooking) {
    ASSERT_NE(enter(), nullptr);
    auto* grill = dynamic_cast<FixedObjectCook*>(placed(area(2), 510010100));
    ASSERT_NE(grill, nullptr);
    // The station is brought to rest first, whatever it was doing when the shop was entered.
    grill->resetProduce();
    sent.clear();
    game->objectStateBarCookFastCallback(nullptr, grill, 1001);
    EXPECT_TRUE(sent.empty()) << "an idle station sends nothing";
    // `sent` isn't cleared again: it was just found empty, so the one request counted below comes
    // from the tap made while cooking.
    cook(grill, 600);
    game->objectStateBarCookFastCallback(nullptr, grill, 1001);
    ASSERT_EQ(sentCount("17_cook_item.php"), 1);
    const Json::Value body = lastBody("17_cook_item.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["obj_no"].asInt(), 510010100);
    EXPECT_EQ(body["item_no"].asInt(), 1001);
}

// ----- Rewarded videos -----

struct VideoCase {
    const char* name;
    // Type 1 is the sale, 0 the completion, 2 the object reward and 3 the cook-item reward. Types
    // 4 and 9 must send nothing.
    int type;
    // Used only when there is an object; rows with object 0 don't look at the area.
    int areaNo;
    int objectNo;        // 0: no object
    const char* script;  // the request sent, "" none
};

class RewardedVideo : public UserGameCallbacksTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideo, SendsTheRequestOfTheRewardAndObject) {
    const VideoCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    // A null object is a case of its own: the sale and the completion must refuse it, while types
    // 2 and 3 send their request without one.
    FixedObject* object = c.objectNo ? placed(area(c.areaNo), c.objectNo) : nullptr;
    if (c.objectNo) {
        ASSERT_NE(object, nullptr);
    }
    ObjectAdManager::getInstance()->setAd(4, 0);
    CoolTimeAdCookItemManager::getInstance()->setAd(2, 0);
    sent.clear();
    game->adManagerRewardVideoAdRewarded(c.type, object);
    // An empty string has the terminating zero as its first character, so this asks whether a
    // request is expected at all.
    if (*c.script) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().script, c.script);
        expectPlayerAndSession(sent.front().body);
        if (object) {
            EXPECT_EQ(sent.front().body["obj_no"].asInt(), c.objectNo);
        }
    } else {
        EXPECT_TRUE(sent.empty()) << "a misfit sends nothing";
    }
}

// For types 0 and 1 the object decides: a sale fits only the keep stand, a completion only the
// field or the cook station, each with its own script. The rows for types 4 and 9 carry a real
// object, so their silence is due to the type and not to a missing object.
INSTANTIATE_TEST_SUITE_P(
    Types, RewardedVideo,
    ::testing::Values(
        VideoCase{"SaleOnAKeepStand", 1, 2, 610010100, "15_sell_food_ad.php"},
        VideoCase{"SaleOnACookStation", 1, 2, 510010100, ""}, VideoCase{"SaleWithoutObject", 1, 2, 0, ""},
        VideoCase{"CompleteOnAKeepStand", 0, 2, 610010100, ""},
        VideoCase{"CompleteOnAField", 0, 1, 110010100, "16_farm_complete_ad.php"},
        VideoCase{"CompleteOnACookStation", 0, 2, 510010100, "17_cook_complete_ad.php"},
        VideoCase{"CompleteWithoutObject", 0, 2, 0, ""}, VideoCase{"ObjectReward", 2, 2, 0, "6_ad_video.php"},
        VideoCase{"CookItemReward", 3, 2, 0, "6_ad_main.php"}, VideoCase{"LotteryType", 4, 2, 610010100, ""},
        VideoCase{"UnknownType", 9, 2, 610010100, ""}),
    [](const ::testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });

// ----- Push messages -----

struct PushCase {
    // The kind is sent as a string, "1" and not 1.
    const char* type;
    const char* line;  // empty: no line
};

class PushMessage : public UserGameCallbacksTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushMessage, LogsItsKind) {
    const PushCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    Json::Value message(Json::objectValue);
    message["type"] = c.type;
    // Cleared after entering, so that only lines written by pushData() are counted.
    Journal::instance().clear("log");
    game->pushData(message);
    // Counting by the common start of the lines also catches a line of the wrong kind, and for
    // type "4" it shows that no such line was written.
    const int lines = logintest::countJournal("log", "Push - ");
    if (*c.line) {
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(logintest::countJournal("log", c.line), 1);
    } else {
        EXPECT_EQ(lines, 0);
    }
}

// No naming function is given here, so the tests are called by their position, 0 to 3.
INSTANTIATE_TEST_SUITE_P(Types, PushMessage,
                         ::testing::Values(PushCase{"1", "Push - gift"}, PushCase{"2", "Push - message"},
                                           PushCase{"3", "Push - guestbook"}, PushCase{"4", ""}));

// ----- Batch harvest -----

TEST_F(UserGameCallbacksTest, ABatchHarvestUpToTheStorageVolumeIsSentOverItShowsPopup301) {
    ASSERT_NE(enter(), nullptr);
    auto* farm = dynamic_cast<FarmArea*>(area(1));
    ASSERT_NE(farm, nullptr);
    FixedObject* wheat = placed(farm, 110010100);
    ASSERT_NE(wheat, nullptr);
    // What is already stored plus what the whole farm would yield, since the batch takes more than
    // the one field passed in.
    const int total = InvenMaterialManager::getInstance()->getSum() + farm->getMaterialOutputTotal();
    // With a total of 0 the first half would test nothing and the volume of total - 1 below would
    // be negative.
    ASSERT_GT(total, 0);
    PlayerUser* player = PlayerUser::getInstance();
    // Equal to the volume is allowed, one more is not.
    player->setMaterialStorageVolume(total);
    sent.clear();
    game->batchHarvestCheckPopupLayerHarvest(nullptr, wheat);
    // One step of the main loop, so that a popup or request put off to the next frame is there
    // before the counts are read.
    TestDriver::step();
    EXPECT_EQ(popupsShown(301), 0);
    ASSERT_EQ(sentCount("16_batch_harvest.php"), 1);
    const Json::Value body = lastBody("16_batch_harvest.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), 1);
    EXPECT_EQ(body["obj_no"].asInt(), 110010100);
    // If the total were 40, a volume of 40 would send the harvest and a volume of 39 would show
    // the popup instead.
    player->setMaterialStorageVolume(total - 1);
    sent.clear();
    game->batchHarvestCheckPopupLayerHarvest(nullptr, wheat);
    TestDriver::step();
    // The first half left this count at 0, so the one popup belongs to the second call.
    EXPECT_EQ(popupsShown(301), 1);
    EXPECT_EQ(sentCount("16_batch_harvest.php"), 0);
}

// ----- Facebook logout -----

TEST_F(UserGameCallbacksTest, TheFacebookLogoutClearsTheConnection) {
    ASSERT_NE(enter(), nullptr);
    // Set to true first, so that the false at the end can come only from the logout and not from a
    // default.
    ConfigManager::getInstance()->setFacebookConnect(true);
    game->facebookLogout();
    // The flag is read a step later, which leaves room for a logout that finishes on the next
    // frame.
    TestDriver::step();
    EXPECT_FALSE(ConfigManager::getInstance()->isFacebookConnect());
}

}  // namespace
