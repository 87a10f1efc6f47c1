// The award reward popup: the claimed reward's figure, the title fitted to its ribbon, the story
// post for Ridiv players (the call, the reply's grant at device time, the popups it raises and the
// toast), and the back key that does nothing.
#include <gtest/gtest.h>

#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/text/Label.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/ToastManager.h"
#include "src/game/ui/award/AwardTestSupport.h"
#include "src/platform/PlatformTestUtil.h"

using namespace engine;
using namespace awardtest;

namespace {

// Opens the reward popup on a test scene and checks it from outside: its labels and buttons, the
// sounds played, the requests sent and the other popups raised beside it. Tests of the story post
// set platform type 4 before the popup is built, since the post button is made only then. A reply
// reaches the popup in two ways: from the loopback server after a tap and pump(), or handed
// straight to setJsonPostData(). Raised popups are looked for among the scene's direct children,
// by count and by order.
class AwardRewardLayerTest : public AwardFixture {
protected:
    AwardRewardLayer* open(int no, int type, int rewardNo, int count) {
        return show(AwardRewardLayer::create(no, type, rewardNo, count, 0));
    }
    template <class T>
    int onSceneCount() const {
        int n = 0;
        // The cast test adds 1 or 0, so a child of a class derived from T counts too, while nodes
        // deeper than the scene's own children do not.
        for (Node* c : scene->getChildren()) n += dynamic_cast<T*>(c) != nullptr;
        return n;
    }
    template <class T>
    int zOf() const {
        int i = 0;
        for (Node* c : scene->getChildren()) {
            // The index in the child list stands for the stacking order, lower lying beneath. With
            // no such child the result is -1, which is lower than every real index.
            if (dynamic_cast<T*>(c)) return i;
            ++i;
        }
        return -1;
    }
};

TEST_F(AwardRewardLayerTest, TheClaimedRewardWithItsCount) {
    TestDriver::clearJournal();
    AwardRewardLayer* p = open(102, 2, 0, 1500);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCountLabel()->getString(), "*1,500");
    EXPECT_EQ(p->getCountLabel()->getPosition(), Vec2(502, 269));
    EXPECT_EQ(sounds(37), 1) << "sound 37 when built";
    EXPECT_EQ(p->getPanel()->getContentSize(), Size(1004, 769));
    EXPECT_EQ(p->getPostButton(), nullptr);
    EXPECT_EQ(p->getPostTextLabel(), nullptr);
    p->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // The same wait as after the OK tap below, so a back key that started a close would have taken
    // the popup off by now.
    TestDriver::advance(0.3f);
    EXPECT_TRUE(onScene(p)) << "the back key does nothing";
    tap(p->getOkButton());
    TestDriver::advance(0.3f);
    EXPECT_FALSE(onScene(p));
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(AwardRewardLayerTest, TitleFittedToTheRibbonLessTwoHundred) {
    struct Case {
        std::string title;
        bool shrunk;
    };
    // Two letters fit the ribbon at full size, while 200 wide letters are sure to overflow it.
    const Case cases[] = {{"OK", false}, {std::string(200, 'W'), true}};
    for (const Case& c : cases) {
        // The title is read from the dictionary, so the entry must be in place before the popup is
        // built.
        writeDictionary({{"award_reward", c.title}});
        AwardRewardLayer* p = open(102, 2, 0, 10);
        ASSERT_NE(p, nullptr);
        Label* t = p->getTitleLabel();
        EXPECT_EQ(t->getString(), c.title);
        if (c.shrunk) {
            EXPECT_LT(t->getScale(), 1.0f);
            // The content size is the unscaled width, so the width on screen is that times the
            // scale: 700 less 200 leaves 500, within one unit of rounding.
            EXPECT_NEAR(t->getContentSize().width * t->getScale(), 700 - 200, 1);
        } else {
            EXPECT_FLOAT_EQ(t->getScale(), 1.0f);
        }
        p->removeFromParent();
    }
}

TEST_F(AwardRewardLayerTest, PostOnlyForRidivPlayers) {
    for (int platform : {1, 2, 4}) {
        SCOPED_TRACE(platform);
        GCInfo::getInstance()->setPlatformType(platform);
        AwardRewardLayer* p = open(103, 4, 0, 20);
        ASSERT_NE(p, nullptr);
        // Types 1 and 2 must give neither button nor text, and type 4 must give both.
        EXPECT_EQ(p->getPostButton() != nullptr, platform == 4);
        EXPECT_EQ(p->getPostTextLabel() != nullptr, platform == 4);
        if (platform == 4) {
            EXPECT_EQ(p->getPostTextLabel()->getString(), GCTextDb::getInstance()->getGameCenterText(540));
            EXPECT_EQ(p->getPostButton()->getPosition(), Vec2(821, 61));
        }
        p->removeFromParent();
    }
}

TEST_F(AwardRewardLayerTest, PostSendsTheAwardAndStepAndItsReplyGrantsOnce) {
    GCInfo::getInstance()->setPlatformType(4);
    GCPacketUtil::getInstance()->clearJournal();
    AwardRewardLayer* p = open(103, 4, 0, 20);
    ASSERT_NE(p, nullptr);
    // The server answers a reward of server time; the router hands it on and the item is stored at
    // device time.
    const long serverNow = static_cast<long>(Clock::now()) + 5000;
    // From here the server clock runs 5000 ahead of the device clock, so a reward time stored
    // without conversion would differ from the one looked up below.
    ServerManager::getInstance()->setServerTime(serverNow);
    Json::Value reply;
    reply["result"] = "0";
    reply["reward_type"] = "10";
    reply["reward_no"] = "5003";
    reply["reward_qty"] = "2";
    // With a device time of 1700000000 the server stands at 1700005000 and this time is
    // 1700008600; less the 5000 of difference, the item belongs at 1700003600, which is device
    // time plus 3600.
    reply["reward_time"] = std::to_string(serverNow + 3600);
    server->setAnswer([reply](const std::string&, const Json::Value&) { return reply; });
    // Taken before the post, so the check is on the two items added and not on what the sample
    // data already holds.
    const int before = InvenItemManager::getInstance()->getNum(5003, static_cast<long>(Clock::now()) + 3600);
    tap(p->getPostButton());
    const auto posts = GCPacketUtil::getInstance()->requestsOf("requestRidivStoryPost");
    ASSERT_EQ(posts.size(), 1u);
    // Award number 103 goes out in two parts, award 1 and step 3.
    EXPECT_EQ(posts[0].args, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(posts[0].target, p);
    pump();
    TestDriver::advance(0.3f);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5003, static_cast<long>(Clock::now()) + 3600),
              before + 2);
    // The button goes dead after the reply, so the same popup cannot post for a second grant.
    EXPECT_FALSE(p->getPostButton()->isEnabled());
    EXPECT_EQ(onSceneCount<RewardAchievePopupLayer>(), 1);
    Node* toast = scene->getChildByTag(ToastManager::kToastTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(onScene(p)) << "the popup stays until OK";
}

TEST_F(AwardRewardLayerTest, APostRewardRaisingTheLevelShowsLevelUpUnderTheAchievedPopup) {
    GCInfo::getInstance()->setPlatformType(4);
    AwardRewardLayer* p = open(103, 4, 0, 20);
    ASSERT_NE(p, nullptr);
    // A cap of 100 leaves room to rise from level 1; at the cap the reward could not raise the
    // level.
    PlayerUser::getInstance()->setMaxLevel(100);
    PlayerUser::getInstance()->setLevel(1);
    PlayerUser::getInstance()->setXp(0);
    const int level = PlayerUser::getInstance()->getLevel();
    Json::Value reply;
    reply["reward_type"] = "1";
    reply["reward_qty"] = "100000";
    // Handed over without a request, and without the result, number and time keys, which this kind
    // of reward does not need here.
    p->setJsonPostData(reply);
    TestDriver::advance(0.3f);
    EXPECT_GT(PlayerUser::getInstance()->getLevel(), level);
    // Must hold before the order is compared: a missing level-up popup would give -1 from zOf()
    // and pass the less-than check.
    ASSERT_EQ(onSceneCount<LevelUpPopupLayer>(), 1);
    EXPECT_LT(zOf<LevelUpPopupLayer>(), zOf<RewardAchievePopupLayer>());
}

TEST_F(AwardRewardLayerTest, MissingKeysReadAsZero) {
    GCInfo::getInstance()->setPlatformType(4);
    AwardRewardLayer* p = open(103, 4, 0, 20);
    ASSERT_NE(p, nullptr);
    const int64_t gold = PlayerUser::getInstance()->getGold();
    // An empty object leaves type, number and quantity unset, so nothing is granted, yet the
    // button is still disabled as after a full reply.
    p->setJsonPostData(Json::Value(Json::objectValue));
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_FALSE(p->getPostButton()->isEnabled());
}

}  // namespace
