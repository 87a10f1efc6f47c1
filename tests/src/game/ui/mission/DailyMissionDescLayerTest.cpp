// The daily mission window over the loopback game server: the progress reply and its button
// refresh, one sub-mission reward and all of them, the all-clear reward that ends the window, and
// the failures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "MissionReplies.h"
#include "engine/2d/Menu.h"
#include "game/mission/DailyMission.h"
#include "game/mission/DailyMissionManager.h"
#include "game/ui/mission/DailyMissionDescLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "host/ScriptedHost.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

using missiontest::reward;
using missiontest::sub;

// The sample data's daily mission and its two sub-missions. The tests count on kCook being the
// first row and kSell the second, and on kSell's target being 50.
constexpr int kMission = 310001, kCook = 3100011, kSell = 3100012;

// Keeps one table of canned replies that the loopback server answers from. A test first changes
// that table, then opens the window or triggers a request, then calls pump() so the reply is
// handled before it checks anything. Replies that should reach the window at opening must be in
// place before open().
class DailyMissionDescLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Global);
        // Host calls are counted from here on, so what hostCalls() finds was made during the test
        // itself.
        host::ScriptedHost::clearCalls();
        // Opening the window sends the progress query, so an answer has to exist even in tests
        // that never set one. This one succeeds with no entries.
        setProgress({});
        missiontest::answerFrom(*server, replies);
    }
    // The query reply: "quest" with these (sub-mission, state, current) entries.
    void setProgress(const std::vector<Json::Value>& entries) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        // Set explicitly so that no entries still gives an empty array, not a missing field.
        reply["quest"] = Json::Value(Json::arrayValue);
        for (const Json::Value& e : entries) reply["quest"].append(e);
        // Replaces the whole reply: a sub-mission left out of a later call is absent from the next
        // answer, it does not keep its earlier entry.
        replies["9_daily_quest.php"] = reply;
    }
    // The pump delivers the answer to the query sent at opening, so the returned window already
    // shows the progress. Null comes back when the window could not be made.
    DailyMissionDescLayer* open(int no = kMission) {
        DailyMissionDescLayer* w = show(DailyMissionDescLayer::create(no));
        if (w) pump();
        return w;
    }
    static bool rewardShown(DailyMissionDescLayer* w) { return w->getRewardButtonMenu()->isVisible(); }
    static bool allShown(DailyMissionDescLayer* w) { return w->getSubRewardAllMenu()->isVisible(); }
    // The scene's children of type T, in drawing order.
    template <class T>
    std::vector<int> indexesOf() const {
        // Positions in the scene's one child list, in rising order, so indexes of different types
        // can be compared: the higher one is drawn above. The dynamic_cast counts subclasses of T
        // too.
        std::vector<int> out;
        const auto& children = scene->getChildren();
        for (size_t i = 0; i < children.size(); ++i)
            if (dynamic_cast<T*>(children.at(i))) out.push_back(static_cast<int>(i));
        return out;
    }
    // Counts matching arguments, not calls: one call carrying the argument twice adds two.
    // describe() gives a string in quotes, hence the quotes put around the argument before
    // comparing.
    static int hostCalls(const std::string& method, const std::string& argument) {
        int n = 0;
        for (const host::HostCall& c : host::ScriptedHost::calls()) {
            if (c.method != method) continue;
            for (const host::HostValue& a : c.args) n += a.describe() == "\"" + argument + "\"";
        }
        return n;
    }
    // Searches the node itself and then everything below it, depth first. The label's whole string
    // must match, a part of it is not enough.
    static bool hasText(Node* node, const std::string& text) {
        if (auto* l = dynamic_cast<Label*>(node))
            if (l->getString() == text) return true;
        for (Node* child : node->getChildren())
            if (hasText(child, text)) return true;
        return false;
    }
    // Puts the player at the bottom with plenty of room under the level cap, so that an experience
    // reward must cause a level-up.
    static void levelOne() {
        PlayerUser* p = PlayerUser::getInstance();
        p->setMaxLevel(100);
        p->setLevel(1);
        p->setXp(0);
    }
    // Keyed by the request's script name. Tests overwrite entries after SetUp and expect the next
    // request to get the new value.
    std::map<std::string, Json::Value> replies;
};

// Two different ways to fail: 424242 has no mission row at all, while 319999 gets a row here but
// no sub-missions. The completion popup needs the row as well.
TEST_F(DailyMissionDescLayerTest, AMissionWithoutItsRowOrWithoutSubMissionsHasNoWindow) {
    EXPECT_EQ(DailyMissionDescLayer::create(424242), nullptr);
    addDataRows(
        "INSERT INTO t_daily_quest VALUES (319999, 1, 0, 'empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9);");
    EXPECT_EQ(DailyMissionDescLayer::create(319999), nullptr);
    EXPECT_EQ(DailyMissionCompleteLayer::create(424242), nullptr);
}

TEST_F(DailyMissionDescLayerTest, RowsFollowTheShowOrderWithTheirRewardAndTarget) {
    DailyMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getListItems().size(), 2u);
    EXPECT_EQ(w->getListItems()[0]->getNo(), kCook);
    EXPECT_EQ(w->getListItems()[1]->getNo(), kSell);
    EXPECT_EQ(w->getListItems()[1]->getTagetCount(), 50);
    EXPECT_FLOAT_EQ(w->getListItems()[0]->getContentSize().height, 156);
    EXPECT_TRUE(w->getListItems()[0]->isRewardEnabled()) << "daily rows take their own reward";
    // Opening sends exactly one progress query, and it names the mission.
    ASSERT_EQ(bodies("9_daily_quest.php").size(), 1u);
    EXPECT_EQ(bodies("9_daily_quest.php")[0]["quest_no"].asInt(), kMission);
    EXPECT_EQ(w->getTitleLabel()->getString(), "오늘의 요리");
}

struct RefreshCase {
    const char* name;
    std::vector<int> states;  // of the cook and sell rows; empty: an empty "quest" array
    bool all;                 // the all-rewards button
    bool reward;              // the reward button
};

// States run 1 in progress, 2 achieved, 3 finished. One row at 2 is enough for the all-rewards
// button; the reward button needs every row at 3. So {2, 3} shows the first only and {3, 3} the
// second only.
TEST_F(DailyMissionDescLayerTest, TheButtonsFollowTheRowStates) {
    const RefreshCase cases[] = {
        {"all in progress", {1, 1}, false, false},
        {"one achieved", {2, 1}, true, false},
        {"achieved and finished", {2, 3}, true, false},
        {"all finished", {3, 3}, false, true},
        {"empty list", {}, false, false},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json::Value> entries;
        // Index 0 is the cook row and 1 the sell row, the same order as the window's list, which
        // lets the state check below use the same index.
        for (size_t i = 0; i < c.states.size(); ++i)
            entries.push_back(sub(i ? kSell : kCook, c.states[i], 4));
        setProgress(entries);
        DailyMissionDescLayer* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(allShown(w), c.all);
        EXPECT_EQ(rewardShown(w), c.reward);
        for (size_t i = 0; i < c.states.size(); ++i) EXPECT_EQ(w->getListItems()[i]->getState(), c.states[i]);
        // Each case needs a new window, because a progress reply does not hide a reward button
        // already shown: after {3, 3} a reused window would fail the empty list.
        w->removeFromParent();
    }
}

TEST_F(DailyMissionDescLayerTest, RowsGoingBackFromFinishedKeepTheRewardButton) {
    setProgress({sub(kCook, 3, 5), sub(kSell, 3, 50)});
    DailyMissionDescLayer* w = open();
    ASSERT_TRUE(rewardShown(w));
    // Takes effect only with the query sent next; the open window still holds the finished rows
    // until then.
    setProgress({sub(kCook, 1, 0), sub(kSell, 1, 0)});
    w->sendDataDailyQuest();
    pump();
    EXPECT_EQ(w->getListItem(kCook)->getState(), 1);
    EXPECT_TRUE(rewardShown(w)) << "only a successful reward reply hides it";
}

TEST_F(DailyMissionDescLayerTest, AnUnknownSubMissionIsLoggedAndTheOthersApplied) {
    setProgress({sub(999, 2, 1), sub(kSell, 2, 50)});
    // Cleared before open(), since the unknown entry is met while the opening query's reply is
    // handled.
    Journal::instance().clear("assert");
    DailyMissionDescLayer* w = open();
    EXPECT_TRUE(Journal::instance().contains("assert", "onRecvDataDailyQuest"));
    // The reply has no entry for this row, so it stays at its starting state 0.
    EXPECT_EQ(w->getListItem(kCook)->getState(), 0);
    EXPECT_EQ(w->getListItem(kSell)->getState(), 2);
    EXPECT_TRUE(allShown(w));
}

TEST_F(DailyMissionDescLayerTest, ASubRewardShowsItsPopupThenALevelUpAboveIt) {
    setProgress({sub(kCook, 2, 5), sub(kSell, 3, 50)});
    DailyMissionDescLayer* w = open();
    levelOne();
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    // Type 1 is experience. From level 1, 100000 of it passes several levels at once, which is
    // what makes the single popup below worth checking.
    paid["reward_type"] = "1";
    paid["reward_no"] = "0";
    paid["reward_qty"] = "100000";
    paid["reward_time"] = "0";
    replies["9_daily_sub_reward.php"] = paid;
    const int before = sounds(32);
    auto* row = static_cast<DailyMissionDescLayerListItem*>(w->getListItem(kCook));
    row->menuRewardCallback(nullptr);
    pump();
    EXPECT_EQ(sounds(32), before + 1);
    const auto sent = bodies("9_daily_sub_reward.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["sub_no"].asInt(), kCook);
    EXPECT_FALSE(sent[0].isMember("quest_no"));
    EXPECT_GT(PlayerUser::getInstance()->getLevel(), 1);
    const std::vector<int> achieved = indexesOf<RewardAchievePopupLayer>();
    const std::vector<int> levelUps = indexesOf<LevelUpPopupLayer>();
    ASSERT_EQ(achieved.size(), 1u);
    ASSERT_EQ(levelUps.size(), 1u) << "one popup for several levels";
    // The higher index is the later drawn, so the level-up covers the reward popup.
    EXPECT_GT(levelUps[0], achieved[0]);
    EXPECT_EQ(row->getState(), 3);
    EXPECT_FALSE(allShown(w));
    EXPECT_TRUE(rewardShown(w)) << "the last waiting reward taken: every row is finished";
}

TEST_F(DailyMissionDescLayerTest, ASubRewardForARowNoLongerShownIsPaidAndLogged) {
    setProgress({sub(kCook, 2, 5)});
    DailyMissionDescLayer* w = open();
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    paid["reward_type"] = "2";
    paid["reward_qty"] = "70";
    replies["9_daily_sub_reward.php"] = paid;
    const int64_t gold = PlayerUser::getInstance()->getGold();
    Journal::instance().clear("assert");
    // No row has number 777. The payment does not depend on finding the row: gold rises by 70, the
    // miss is logged and the achieved cook row still waits for its own reward.
    w->sendDataDailySubQuestReward(777);
    pump();
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 70);
    EXPECT_TRUE(Journal::instance().contains("assert", "onRecvDataDailySubQuestReward"));
    EXPECT_EQ(w->getListItem(kCook)->getState(), 2);
    EXPECT_TRUE(allShown(w));
}

TEST_F(DailyMissionDescLayerTest, AllRewardsPayEachEntryAndFinishEveryAchievedRow) {
    setProgress({sub(kCook, 2, 5), sub(kSell, 2, 50)});
    DailyMissionDescLayer* w = open();
    ASSERT_TRUE(allShown(w));
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    // The entries carry no sub-mission numbers, so the window itself moves its rows from 2 to 3.
    // Each entry pays and pops up separately: 10 + 20 gives 30 gold and two popups.
    paid["reward"].append(reward(2, 0, 10));
    paid["reward"].append(reward(2, 0, 20));
    replies["9_daily_sub_all.php"] = paid;
    const int64_t gold = PlayerUser::getInstance()->getGold();
    w->menuSubRewardAllCallback(nullptr);
    pump();
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 30);
    EXPECT_EQ(indexesOf<RewardAchievePopupLayer>().size(), 2u);
    EXPECT_EQ(w->getListItem(kCook)->getState(), 3);
    EXPECT_EQ(w->getListItem(kSell)->getState(), 3);
    EXPECT_FALSE(allShown(w));
    EXPECT_TRUE(rewardShown(w));
}

TEST_F(DailyMissionDescLayerTest, TheAllClearPaysFiveSlotsRemovesTheMissionAndEndsTheWindow) {
    DailyMissionManager* manager = DailyMissionManager::getInstance();
    // Registered first, so that finding no mission at the end proves it was removed.
    addOrFree(manager, DailyMission::create(kMission, 2, 0, 0));
    setProgress({sub(kCook, 3, 5), sub(kSell, 3, 50)});
    DailyMissionDescLayer* w = open();
    ASSERT_TRUE(rewardShown(w));
    EXPECT_EQ(hostCalls("retention", "today_all_reward"), 1) << "reported on entry";
    // The reply takes the window out of the scene, which would drop the last reference. The extra
    // one keeps it readable for the checks after pump() and is given back at the end.
    w->retain();
    PlayerUser* player = PlayerUser::getInstance();
    player->setMaxLevel(player->getLevel());  // no level-up pays anything of its own here
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    // Gold and experience take two of the five slots, which leaves three for the list. Gold is
    // therefore 500 + 7 + 20 = 527 and ruby 3, and the fourth entry's 1000000 is not paid.
    paid["reward_gold"] = "500";
    paid["reward_exp"] = "40";
    paid["reward"].append(reward(4, 0, 3));
    paid["reward"].append(reward(2, 0, 7));
    paid["reward"].append(reward(2, 0, 20));
    paid["reward"].append(reward(2, 0, 1000000));  // beyond the five slots
    replies["9_daily_reward.php"] = paid;
    const int64_t gold = player->getGold();
    const int64_t ruby = player->getRuby();
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(player->getGold(), gold + 527);
    EXPECT_EQ(player->getRuby(), ruby + 3);
    EXPECT_TRUE(indexesOf<RewardAchievePopupLayer>().empty()) << "no reward popup";
    EXPECT_EQ(manager->getMission(kMission), nullptr);
    EXPECT_EQ(indexesOf<DailyMissionCompleteLayer>().size(), 1u);
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_FALSE(rewardShown(w));
    EXPECT_TRUE(TestDriver::journalContains("log", "daily_quest_all_clear_reward")) << "the rewards event";
    EXPECT_TRUE(bodies("9_daily_reward.php")[0].isMember("user_id"));
    EXPECT_FALSE(bodies("9_daily_reward.php")[0].isMember("quest_no"));
    w->release();
}

TEST_F(DailyMissionDescLayerTest, TheAllClearsCompletionPopupStandsAboveItsLevelUps) {
    setProgress({sub(kCook, 3, 5), sub(kSell, 3, 50)});
    DailyMissionDescLayer* w = open();
    levelOne();
    Json::Value paid(Json::objectValue);
    paid["result"] = "0";
    paid["reward_exp"] = "300";
    paid["reward"].append(reward(1, 0, 300));
    replies["9_daily_reward.php"] = paid;
    w->menuRewrdCallback(nullptr);
    pump();
    const std::vector<int> levelUps = indexesOf<LevelUpPopupLayer>();
    ASSERT_EQ(levelUps.size(), 2u) << "the experience slot and the experience entry";
    const std::vector<int> done = indexesOf<DailyMissionCompleteLayer>();
    ASSERT_EQ(done.size(), 1u);
    // The indexes rise, so back() is the topmost level-up and being above it means being above
    // both.
    EXPECT_GT(done[0], levelUps.back());
}

TEST_F(DailyMissionDescLayerTest, ARefusedOrResultlessReplyChangesNothing) {
    setProgress({sub(kCook, 3, 5), sub(kSell, 3, 50)});
    DailyMissionDescLayer* w = open();
    // This reply has no result field at all. Its gold must not be paid, and the window stays open
    // with its button so the reward can be asked for again.
    Json::Value refused(Json::objectValue);
    refused["reward_gold"] = "500";
    replies["9_daily_reward.php"] = refused;
    const int64_t gold = PlayerUser::getInstance()->getGold();
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_EQ(w->getParent(), scene);
    EXPECT_TRUE(rewardShown(w));
    Json::Value bad(Json::objectValue);
    bad["result"] = "3";
    // A valid entry inside a failed reply: if it were applied, the finished cook row would fall
    // back to 1.
    bad["quest"].append(sub(kCook, 1, 0));
    replies["9_daily_quest.php"] = bad;
    w->sendDataDailyQuest();
    pump();
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(w->getListItem(kCook)->getState(), 3);
}

TEST_F(DailyMissionDescLayerTest, TheCompletionPopupShowsTheFixedTextAndTheMissionsRewards) {
    DailyMissionCompleteLayer* done = DailyMissionCompleteLayer::create(kMission);
    ASSERT_NE(done, nullptr);
    scene->addChild(done);
    TestDriver::advance(0.5f);
    EXPECT_TRUE(hasText(done, DownDic::getInstance()->get("dailymission_complete_desc")));
    EXPECT_EQ(done->getRewardRow()->getChildrenCount(), 3u) << "gold, experience and the item of row 310001";
}

// Runs the whole course on one window. Gold adds up from the starting amount: 100 for the cook
// reward, 200 more from the all-rewards reply, then 500 for the all-clear, 800 in total.
TEST_F(DailyMissionDescLayerTest, TheServersRepliesCarryTheMissionToItsEnd) {
    addOrFree(DailyMissionManager::getInstance(), DailyMission::create(kMission, 1, 0, 0));
    replies["9_daily_quest.php"] = missiontest::readReply("daily_quest.json");
    replies["9_daily_sub_reward.php"] = missiontest::readReply("daily_sub_reward.json");
    replies["9_daily_sub_all.php"] = missiontest::readReply("daily_sub_all.json");
    replies["9_daily_reward.php"] = missiontest::readReply("daily_reward.json");
    PlayerUser* player = PlayerUser::getInstance();
    const int64_t gold = player->getGold();
    DailyMissionDescLayer* w = open();
    EXPECT_EQ(w->getListItem(kCook)->getState(), 2);
    EXPECT_EQ(w->getListItem(kSell)->getCountLabel()->getString(), "12 / 50");
    w->dailySubMissionReward(kCook);
    pump();
    EXPECT_EQ(player->getGold(), gold + 100);
    EXPECT_EQ(w->getListItem(kCook)->getState(), 3);
    // Only the sell row is reported now. The cook row keeps the 3 it got from its own reward, so
    // finishing the sell row completes the set and brings up the reward button.
    setProgress({sub(kSell, 2, 50)});
    w->sendDataDailyQuest();
    pump();
    w->menuSubRewardAllCallback(nullptr);
    pump();
    EXPECT_EQ(player->getGold(), gold + 300);
    ASSERT_TRUE(rewardShown(w));
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(player->getGold(), gold + 800);
    EXPECT_EQ(DailyMissionManager::getInstance()->getMission(kMission), nullptr);
    EXPECT_EQ(indexesOf<DailyMissionCompleteLayer>().size(), 1u);
}

TEST_F(DailyMissionDescLayerTest, AScreenshotOfTheDailyWindow) {
    // The achieved cook row makes both its own button and the all-rewards button visible for the
    // pixel checks.
    setProgress({sub(kCook, 2, 5), sub(kSell, 1, 12)});
    DailyMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    screenshot("daily_mission_window");
    MenuItem* all = static_cast<MenuItem*>(w->getSubRewardAllMenu()->getChildren().at(0));
    // The corner pixel stands for the background: a button that was not drawn, or was covered by
    // it, would give the same colour.
    EXPECT_NE(TestDriver::pixelAt(centreOf(all)), TestDriver::pixelAt(Vec2(5, 5)))
        << "the all-rewards button";
    Node* row = w->getListItem(kCook)->getRewardButtonMenu()->getChildren().at(0);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(row)), TestDriver::nodePixelAt(row, centreOf(row)))
        << "the achieved row's reward button is on top";
}

}  // namespace
