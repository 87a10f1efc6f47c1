// The own shop's login chain and game-login reply, answered inside the send by the in-app test server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "game/area/Area.h"
#include "game/area/AreaBackground.h"
#include "game/manager/AreaManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/main/ObjectStateBar.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/ui/popup/TimeOverListPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "platform/AdManager.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"
#include "support/SeamLog.h"
#include "test/TestServer.h"

using logintest::kNow;

namespace {

// Each test prepares replies, enters the own shop and then reads what was sent, reported or shown.
// A reply changed after enter() comes too late for that login, since the answers are given inside
// the send.
class UserGameLoginTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The callback runs for each script sent and fills two lists in step: progressAtSend[i] is
        // the last percentage reported to the host when scripts[i] went out, or -1 if there was
        // none. Clearing just one of them breaks that pairing.
        logintest::answerWithFixtures(replies, [this](const std::string& script) {
            scripts.push_back(script);
            progressAtSend.push_back(lastProgress());
        });
    }
    void TearDown() override {
        // An empty scene takes the place of the last own shop and one frame is run, so the shop
        // goes away before the base fixture is torn down.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // Runs a new own shop until its deferred setup has run.
    UserGame* enter() {
        engine::Scene* s = UserGame::createScene();
        engine::Director::getInstance()->replaceScene(s);
        engine::TestDriver::advance(1.0f);
        // Reset first, so that a failed entry returns null instead of the shop of an earlier
        // enter(), whose scene has been replaced.
        game = nullptr;
        for (engine::Node* child : s->getChildren()) {
            if (auto* g = dynamic_cast<UserGame*>(child)) game = g;
        }
        return game;
    }
    // Read from the calls recorded by the scripted host, in call order, so the list goes on
    // growing over several entries until ScriptedHost::reset().
    static std::vector<int> progress() {
        std::vector<int> out;
        for (const auto& call : host::ScriptedHost::calls()) {
            if (call.method == "setProgressBarPercentage" && !call.args.empty())
                out.push_back(static_cast<int>(call.args[0].i));
        }
        return out;
    }
    static int lastProgress() {
        const auto p = progress();
        return p.empty() ? -1 : p.back();
    }
    // The before-login and game-login requests, in the order sent.
    std::vector<std::string> logins() const {
        std::vector<std::string> out;
        for (const auto& s : scripts)
            if (s == "4_before_login.php" || s == "4_game_login.php") out.push_back(s);
        return out;
    }
    // The franchise reward popups on the running scene, bottom first: "id, quest time, gold, ruby".
    static std::vector<std::string> franRewardPopups() {
        // Reads the layers that stand on the scene now, while franRewardsShown() below counts
        // journal lines and so includes popups of scenes already replaced.
        std::vector<std::string> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<FranRewardPopupLayer*>(child))
                out.push_back(p->getFranchiseId() + ", " + p->getQuestTime() + ", " +
                              std::to_string(p->getReward(FranRewardPopupLayer::kChoiceGold).count) + ", " +
                              std::to_string(p->getReward(FranRewardPopupLayer::kChoiceRuby).count));
        return out;
    }
    static int franRewardsShown() { return logintest::countJournal("popup", "FranRewardPopupLayer row 0"); }
    static int evaluatePopups() { return logintest::countJournal("popup", "EvaluatePopupLayer row 5003"); }
    // Beginner package windows shown so far.
    static int beginnerWindows() {
        return logintest::countJournal("popup", "PackageShopLayerBeginner row 0");
    }

    std::map<std::string, Json::Value> replies;
    std::vector<std::string> scripts;
    std::vector<int> progressAtSend;
    // Found among the scene's children and not owned here; enter() and the zoom test set it anew.
    UserGame* game = nullptr;
};

TEST_F(UserGameLoginTest, TheFirstSceneSendsBeforeLoginThenGameLogin) {
    // Both holders start with values that are not the reply's, 999 gold and four pieces of an
    // object, so the checks below can tell an emptied and refilled holder from one left alone.
    PlayerUser::getInstance()->setGold(999);
    InvenObjectManager::getInstance()->setNum(990010100, 0, 4);
    ASSERT_NE(enter(), nullptr);
    ASSERT_EQ(logins(), (std::vector<std::string>{"4_before_login.php", "4_game_login.php"}));
    EXPECT_EQ(progressAtSend[0], 15) << "set before the send";
    EXPECT_EQ(progressAtSend[1], 30);
    EXPECT_TRUE(UserGameFlags::getInstance()->beforeLogin);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(990010100, 0), 0) << "holders emptied first";
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(340010100, 0), 2) << "then filled by the reply";
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 35000);
    EXPECT_EQ(game->getLoadingLayer(), nullptr) << "lifted by the game-login reply";
    EXPECT_TRUE(game->isLogined());
    EXPECT_EQ(engine::Journal::instance().lines("msgbox").front(), "No AwardStepData|7, 9, 12");
}

TEST_F(UserGameLoginTest, ALaterSceneKeepsTheHoldersAndLogsInAtOnceUntilALogout) {
    ASSERT_NE(enter(), nullptr);
    scripts.clear();
    progressAtSend.clear();
    // The same four pieces that the first login wiped out in the test above; here they must
    // survive, because emptying the holders goes with the before-login step that this entry skips.
    InvenObjectManager::getInstance()->setNum(990010100, 0, 4);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(logins(), std::vector<std::string>{"4_game_login.php"});
    EXPECT_EQ(progressAtSend[0], 30);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(990010100, 0), 4) << "kept";

    // The logout drops both flags, which makes the next entry start again from before-login.
    game->onLogout();
    EXPECT_FALSE(UserGameFlags::getInstance()->beforeLogin);
    EXPECT_FALSE(UserGameFlags::getInstance()->firstEntry);
    scripts.clear();
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(logins(), (std::vector<std::string>{"4_before_login.php", "4_game_login.php"}));
}

TEST_F(UserGameLoginTest, AFailedBeforeLoginShowsItsCodeAndSendsNothingMore) {
    // The reply keeps a dbtime but has no result, so it counts as failed although a time is in it.
    replies["4_before_login.php"] = Json::Value(Json::objectValue);
    replies["4_before_login.php"]["dbtime"] = "1700000600";
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(logins(), std::vector<std::string>{"4_before_login.php"});
    EXPECT_NE(game->getLoadingLayer(), nullptr) << "the loading layer stays";
    EXPECT_FALSE(game->isLogined());
    // The same time comes back, so the dbtime of the failed reply has not shifted the clock.
    EXPECT_EQ(ServerManager::getInstance()->getTime(kNow + 600), kNow + 600) << "the clock untouched";
}

TEST_F(UserGameLoginTest, AGameLoginReplyWithoutResultAppliesNothing) {
    // The rest of the reply stays complete. Zero areas and a gold amount other than the reply's
    // 35000 therefore show that the missing result stops the login before these are applied.
    replies["4_game_login.php"].removeMember("result");
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(AreaManager::getInstance()->getAreaCount(), 0);
    EXPECT_NE(game->getLoadingLayer(), nullptr);
    EXPECT_FALSE(game->isLogined());
    EXPECT_NE(PlayerUser::getInstance()->getGold(), 35000);
}

TEST_F(UserGameLoginTest, TheFixtureBuildsBothAreasAndEveryObject) {
    ASSERT_NE(enter(), nullptr);
    AreaManager* areas = AreaManager::getInstance();
    ASSERT_EQ(areas->getAreaCount(), 2);
    Area* farm = areas->getArea(1);
    Area* store = areas->getArea(2);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(farm->getBackground(), nullptr);
    ASSERT_NE(store->getBackground(), nullptr);
    EXPECT_EQ(farm->getBackground()->getNo(), 101);
    EXPECT_EQ(store->getBackground()->getNo(), 201);
    EXPECT_EQ(areas->getCurrArea(), farm) << "the first area added";
    EXPECT_EQ(farm->getObjectListByNo(110010100).size(), 1u);
    EXPECT_EQ(store->getObjectListByNo(510010100).size(), 1u);
    EXPECT_EQ(store->getObjectListByNo(710010100).size(), 1u);
    // The three records that cannot stand where they say were put into storage one by one.
    EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "12_inven_object_put.php"), 3);
    EXPECT_TRUE(game->getDuplicatedObjects().empty());

    // 17 records + 2 area lists: the steps after the 30 of the send.
    std::vector<int> expected;
    // Integer division drops the remainder: step 1 gives 70 / 19 + 30 = 33, step 2 gives 140 / 19
    // + 30 = 37, and step 19 ends exactly on 100.
    for (int i = 1; i <= 19; ++i) expected.push_back(i * 70 / 19 + 30);
    std::vector<int> seen = progress();
    ASSERT_GE(seen.size(), expected.size());
    // Cuts off the values reported before the object steps, among them the 15 and 30 of the two
    // sends, and keeps the last 19.
    seen.erase(seen.begin(), seen.end() - static_cast<long>(expected.size()));
    EXPECT_EQ(seen, expected);

    // Costumes before backgrounds; the before-login clock runs 600 s ahead of the device.
    std::vector<std::string> expired;
    int lists = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        auto* list = dynamic_cast<TimeOverListPopupLayer*>(child);
        if (!list) continue;
        ++lists;
        for (const TimeOverInfo& info : list->getList())
            expired.push_back(std::to_string(info.kind) + ":" + std::to_string(info.objectNo) + ":" +
                              std::to_string(info.time));
        EXPECT_EQ(list->getCards().size(), list->getList().size());
    }
    EXPECT_EQ(lists, 1);
    // Each text is kind, number and end time. Kind 12 must stand first though it ended later, at
    // kNow - 700 against kNow - 800, so the order comes from the kind and not from the earlier
    // time.
    EXPECT_EQ(expired, (std::vector<std::string>{"12:11005:" + std::to_string(kNow - 700),
                                                 "11:203:" + std::to_string(kNow - 800)}));
    EXPECT_EQ(franRewardPopups(), std::vector<std::string>{"fr-9, 1699990000, 500, 5"});
    EXPECT_EQ(DailyMissionManager::getInstance()->getMissions().size(), 1u);
    EXPECT_EQ(LevelMissionManager::getInstance()->getMissions().size(), 2u);
}

TEST_F(UserGameLoginTest, EachFranchiseRewardOpensItsPopupTheLaterOnTop) {
    // A reward with no gold still has to open its popup. Its cash of 7 comes back as the ruby
    // choice, which gives the text "fr-10, 1699990100, 0, 7".
    Json::Value second(Json::objectValue);
    second["frn_id"] = "fr-10";
    second["quest_time"] = "1699990100";
    second["gold"] = "0";
    second["cash"] = "7";
    replies["4_game_login.php"]["frn_reward"].append(second);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(franRewardPopups(),
              (std::vector<std::string>{"fr-9, 1699990000, 500, 5", "fr-10, 1699990100, 0, 7"}));
    std::vector<engine::Node*> popups;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (dynamic_cast<FranRewardPopupLayer*>(child)) popups.push_back(child);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_GE(popups[1]->getLocalZOrder(), popups[0]->getLocalZOrder()) << "the second on top";
}

TEST_F(UserGameLoginTest, ProgressStepsWithoutObjectsAndWithEight) {
    // With no object records the two area lists are the whole work: 1 * 70 / 2 + 30 = 65 and 2 *
    // 70 / 2 + 30 = 100.
    Json::Value bare(Json::objectValue);
    bare["result"] = "0";
    bare["farm_info"][0]["level"] = "1";
    bare["store_info"][0]["no"] = "2";
    bare["store_info"][0]["level"] = "1";
    replies["4_game_login.php"] = bare;
    ASSERT_NE(enter(), nullptr);
    std::vector<int> seen = progress();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(std::vector<int>(seen.end() - 2, seen.end()), (std::vector<int>{65, 100}));

    host::ScriptedHost::reset();
    // Eight tiles side by side in row 9, x 0 to 7, join the two area lists for ten steps of 70 /
    // 10 = 7 each, from 37 up to 100.
    for (int i = 0; i < 8; ++i) {
        Json::Value r(Json::objectValue);
        r["store_no"] = "2";
        r["x_no"] = std::to_string(i);
        r["y_no"] = "9";
        r["obj_no"] = "740010100";
        bare["store_tile"].append(r);
    }
    replies["4_game_login.php"] = bare;
    ASSERT_NE(enter(), nullptr);
    seen = progress();
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(std::vector<int>(seen.end() - 10, seen.end()),
              (std::vector<int>{37, 44, 51, 58, 65, 72, 79, 86, 93, 100}));
}

TEST_F(UserGameLoginTest, OncePerLoginAndOncePerProcessPopups) {
    Json::Value cfg(Json::arrayValue);
    cfg[0]["type"] = "14";
    cfg[0]["value"] = "1";
    cfg[1]["type"] = "12";
    cfg[1]["value"] = "1";
    GCInfo::getInstance()->setCFGGameInfo(cfg);
    GCInfo::getInstance()->setBeginnerTime(7200);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(beginnerWindows(), 1);
    EXPECT_EQ(evaluatePopups(), 1);
    EvaluatePopupLayer* evaluate = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* p = dynamic_cast<EvaluatePopupLayer*>(child)) evaluate = p;
    ASSERT_NE(evaluate, nullptr);
    auto* message = dynamic_cast<engine::Label*>(evaluate->getChildByName("row_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->getString().find("10"), std::string::npos) << "the reward of the dictionary";
    EXPECT_EQ(franRewardsShown(), 1);

    // A second entry without a logout in between. The three popups have different lifetimes: the
    // beginner window waits for a logout, the evaluate popup does not come back even then, and the
    // franchise reward comes with each login reply that holds one.
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(beginnerWindows(), 1) << "not on a second login";
    EXPECT_EQ(evaluatePopups(), 1);
    EXPECT_EQ(franRewardsShown(), 2) << "franchise rewards every time";

    game->onLogout();
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(beginnerWindows(), 2) << "again after a logout";
    EXPECT_EQ(evaluatePopups(), 1) << "once per process";
}

TEST_F(UserGameLoginTest, Edition4TakesTheOffersAndTheWaitingInterstitial) {
    useEdition(edition::KoreaFree);
    // JsonCpp creates the missing levels on assignment, so this gives the reply an offer entry
    // whose next time is a minute after kNow.
    replies["4_game_login.php"]["ad_video"][0]["next_no"] = "2";
    replies["4_game_login.php"]["ad_video"][0]["next_time"] = std::to_string(kNow + 60);
    AdManager::getInstance()->setWillEnterForegroundAd(true);
    ASSERT_NE(enter(), nullptr);
    EXPECT_FALSE(AdManager::getInstance()->isWillEnterForegroundAd()) << "consumed";
    EXPECT_TRUE(game->isLogined());
}

TEST_F(UserGameLoginTest, AStateBarOpensOnlyForAnObjectInTheRunningScene) {
    // Has to be set before the bar opens: the bar's bottom edge is expected at this height, with
    // its anchor at (0.5, 0) and x at half the window width.
    engine::TestDriver::setBottomInset(34);
    ASSERT_NE(enter(), nullptr);
    Area* farm = AreaManager::getInstance()->getCurrArea();
    ASSERT_NE(farm, nullptr);
    ASSERT_FALSE(farm->getObjectListByNo(110010100).empty());
    FixedObject* field = farm->getObjectListByNo(110010100).front();
    ASSERT_TRUE(field->isRunning());

    game->startObjectStateBar(field);
    auto* bar = dynamic_cast<PlayerObjectStateBar*>(game->getObjectStateBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), game);
    EXPECT_EQ(bar->getObject(), field);
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(bar->getPosition(), engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2, 34));

    // Created but not added to an area, so it is not running in the scene, which is the condition
    // for a bar.
    FixedObject* loose = game->createObject(110010100, false, 0);
    ASSERT_NE(loose, nullptr);
    // Nothing in the scene holds the loose object, and the old bar is taken off by the next call.
    // The extra references keep both alive until the checks have read them, and are given back
    // below.
    loose->retain();
    bar->retain();
    game->startObjectStateBar(loose);
    EXPECT_EQ(game->getObjectStateBar(), nullptr) << "the old bar closed, none for an object off the scene";
    EXPECT_EQ(bar->getParent(), nullptr);
    bar->release();
    loose->release();

    game->startObjectStateBar(field);
    ASSERT_NE(game->getObjectStateBar(), nullptr);
    game->endObjectStateBar();
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
}

// Frame by frame: the login's frame starts the zoom from the smallest scale with touches off; it
// rises by 2 a second and ends at 2 with touches on.
TEST_F(UserGameLoginTest, TheEnteringZoomRisesFromTheSmallestScaleToTwo) {
    // enter() is not used here because it runs a full second, by which time the first frames of
    // the zoom would be gone.
    engine::Scene* s = UserGame::createScene();
    engine::Director::getInstance()->replaceScene(s);
    game = nullptr;
    // Stops at the frame in which the login completes, so the scale is read at the start of the
    // zoom. The limit of 120 frames keeps a failed login from looping for ever.
    for (int frame = 0; frame < 120 && !(game && game->isLogined()); ++frame) {
        engine::TestDriver::step();
        for (engine::Node* child : s->getChildren())
            if (auto* g = dynamic_cast<UserGame*>(child)) game = g;
    }
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isLogined());
    Area* farm = AreaManager::getInstance()->getCurrArea();
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->getIsEffectEntering());
    EXPECT_FALSE(farm->isTouchEnabled());
    const float start = farm->getScale();
    // Leaves room for a single frame of zoom, which at 2 a second is 2 / 60, about 0.033.
    EXPECT_LE(start, farm->getMinScale() + 0.05f);
    engine::TestDriver::step(6);
    EXPECT_GT(farm->getScale(), start) << "rising";
    // Six frames should add 6 * 2 / 60 = 0.2. The bound allows a seventh, about 0.233, plus a
    // little for rounding.
    EXPECT_LE(farm->getScale(), start + 2.0f * 7 / 60 + 0.001f) << "by 2 a second";
    EXPECT_TRUE(farm->getIsEffectEntering());
    // Two seconds at this rate would add 4, more than the way to 2 from any positive start.
    engine::TestDriver::advance(2.0f);
    EXPECT_FALSE(farm->getIsEffectEntering());
    EXPECT_GE(farm->getScale(), 2.0f);
    EXPECT_TRUE(farm->isTouchEnabled());
}

TEST_F(UserGameLoginTest, TheFirstAreaZoomsInASwitchBurstsAndShowsTheAreasBar) {
    ASSERT_NE(enter(), nullptr);
    AreaManager* areas = AreaManager::getInstance();
    Area* farm = areas->getArea(1);
    Area* store = areas->getArea(2);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(store, nullptr);
    auto bursts = [this] {
        int n = 0;
        for (engine::Node* child : game->getParent()->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    };
    ASSERT_EQ(areas->getCurrArea(), farm);
    EXPECT_TRUE(farm->getIsEffectEntering()) << "the first area is zooming in (see the test above)";
    EXPECT_EQ(bursts(), 0);
    EXPECT_TRUE(game->getPurifyBar()->isVisible()) << "a farm shows its purity";
    EXPECT_FALSE(game->getPopularBar()->isVisible());
    // A made-up value: if the switch left the bar alone, it would still read 321 instead of the
    // store's popularity.
    game->getPopularBar()->setValue(321);
    areas->setCurrArea(store);
    EXPECT_FALSE(store->getIsEffectEntering()) << "a switch does not zoom";
    EXPECT_EQ(bursts(), 1) << "a switch bursts over the window";
    EXPECT_FALSE(game->getPurifyBar()->isVisible());
    EXPECT_TRUE(game->getPopularBar()->isVisible()) << "a store shows its popularity";
    EXPECT_EQ(game->getPopularBar()->getValue(), store->getPopular()) << "the bar takes the store's value";
    areas->setCurrArea(farm);
    // No frame runs between the two switches, so the first burst is still there and the count adds
    // up.
    EXPECT_EQ(bursts(), 2);
    EXPECT_TRUE(game->getPurifyBar()->isVisible());
    EXPECT_FALSE(game->getPopularBar()->isVisible());
}

}  // namespace
