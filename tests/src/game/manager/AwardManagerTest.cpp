/*
 * Checks how award records move when completed steps arrive, either as a list given to the award
 * manager or as a single award reported by the client, and how that is announced. Both paths show
 * the same results: a flag to the observers, an effect layer on the running scene and a completion
 * sound. The fixture therefore runs a scene and counts the layers among its children and the
 * sounds in the audio journal. The client award manager keeps its own completed or open mark for
 * each award and passes a newly completed one on to the award manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "network/requests/MissionRequests.h"

namespace {

// Awards 2001 and 2006 report from the client (group 1), 3001 does not; popup row 5701 is the
// completion toast; sound 50 the completion sound.
const char* kAwardSql = R"SQL(
CREATE TABLE t_award (no INTEGER, name TEXT, type INTEGER, step INTEGER, total_step INTEGER, [group] INTEGER,
                      target_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
                      desc TEXT, hint TEXT, show_order INTEGER, post_reward_type INTEGER, post_reward_no INTEGER,
                      post_reward_count INTEGER, is_cooktable INTEGER);
INSERT INTO t_award VALUES (200101, 'First buy', 2001, 1, 1, 1, 1, 1, 0, 10, '', '', 2, 0, 0, 0, 0),
                           (200601, 'Mailbox', 2006, 1, 1, 1, 1, 1, 0, 10, '', '', 1, 0, 0, 0, 0),
                           (300101, 'Cook 10', 3001, 1, 3, 0, 10, 1, 0, 10, '', '', 3, 0, 0, 0, 0),
                           (300102, 'Cook 50', 3001, 2, 3, 0, 50, 1, 0, 10, '', '', 3, 0, 0, 0, 0);
CREATE TABLE t_popup (no INTEGER, output_type INTEGER, title TEXT, msg TEXT, icon TEXT, button_msg1 TEXT,
                      button_msg2 TEXT, button_func_type1 INTEGER, button_func_type2 INTEGER, is_close_limit INTEGER);
INSERT INTO t_popup VALUES (5701, 1, 'Award', 'Done: %s', '', '', '', 0, 0, 0);
INSERT INTO t_sound VALUES (50, 'sound/effect/award.ogg');
)SQL";

// Keeps the flags in order, so the length of the list is also the number of notifications.
struct FlagRecorder : IAwardObserver {
    std::vector<bool> flags;
    void onAwardUpdate(bool rewardWaiting) override { flags.push_back(rewardWaiting); }
};

// Builds the list with numbers and steps as JSON strings. A null pointer leaves its field out,
// which gives an element without an award number or step.
Json::Value completed(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Json::Value list(Json::arrayValue);
    for (const auto& e : entries) {
        Json::Value v;
        if (e.first) v["award_no"] = e.first;
        if (e.second) v["step"] = e.second;
        list.append(v);
    }
    return list;
}

class AwardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetManagers(1700000000, kAwardSql);
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::TestDriver::step();
    }
    void TearDown() override { gametest::resetManagers(); }
    AwardManager* mgr() { return AwardManager::getInstance(); }
    // Looks at direct children of the scene only, so a layer placed deeper would not count.
    int effectLayers() {
        int n = 0;
        for (auto* child : _scene->getChildren())
            n += dynamic_cast<AwardCompleteEffectLayer*>(child) != nullptr;
        return n;
    }
    // Finds the sound by the file name given in the row for sound 50.
    int completionSounds() {
        int n = 0;
        for (const auto& line : gametest::journal("audio")) n += line.find("award.ogg") != std::string::npos;
        return n;
    }
    engine::Scene* _scene = nullptr;
};

TEST_F(AwardManagerTest, RewardedStepsFollowLevelAndState) {
    struct Case {
        int level, state, completeLevel;
    };
    // In state 3 the current level counts as rewarded, so level 4 gives 4. In states 1 and 2 only
    // the levels before it count, so level 4 gives 3 and level 1 gives 0.
    const Case cases[] = {{1, 1, 0}, {1, 2, 0}, {4, 3, 4}, {4, 2, 3}};
    for (const auto& c : cases) {
        Award* a = Award::create(7, c.level, c.state, 0, 10);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getCompleteLevelWithReward(), c.completeLevel) << c.level << "/" << c.state;
        // Runs to 5, one past the highest level used, to cover a step that no case has reached.
        for (int step = 1; step <= 5; ++step) {
            EXPECT_EQ(a->isLevelCompleteWithReward(step), step <= c.completeLevel)
                << "level " << c.level << " state " << c.state << " step " << step;
        }
        // This record was not handed to the manager, so the test deletes it.
        delete a;
    }
}

TEST_F(AwardManagerTest, SetAwardKeepsTheFirstRecordOfANumber) {
    mgr()->setAward(3001, Award::create(3001, 1, 1, 3, 10));
    Award* second = Award::create(3001, 2, 1, 0, 50);
    mgr()->setAward(3001, second);
    EXPECT_EQ(mgr()->getAward(3001)->getLevel(), 1);
    EXPECT_EQ(mgr()->getAward(9999), nullptr);
    // The number was already taken, so the manager did not take this record over and the test
    // still owns it.
    delete second;
}

TEST_F(AwardManagerTest, CompletedStepsMoveTheRecordAndAreAnnouncedWithOneEffectAndOneSound) {
    // The record starts at level 1 in state 1, so both the level and the state have to change
    // below.
    mgr()->setAwardList({Award::create(3001, 1, 1, 9, 10)});
    FlagRecorder r;
    mgr()->attach(&r);
    // Only 3001 has a record, which moves to level 2 and state 2. Five elements, among them one
    // with number 0 and one without a number, still give a single flag, effect and sound.
    mgr()->setCompletedAward(
        true, completed({{"3001", "2"}, {"2001", "1"}, {"0", "1"}, {nullptr, "1"}, {"2006", "1"}}));
    EXPECT_EQ(r.flags, std::vector<bool>{true});
    EXPECT_TRUE(mgr()->isRewardWaiting());
    Award* a = mgr()->getAward(3001);
    EXPECT_EQ(a->getLevel(), 2);
    EXPECT_EQ(a->getState(), 2);
    EXPECT_EQ(mgr()->getAward(2001), nullptr) << "announced but not added";
    EXPECT_EQ(effectLayers(), 1);
    EXPECT_EQ(completionSounds(), 1);
    // The recorder is a local variable, so it has to be detached before the test returns.
    mgr()->detach(&r);
}

TEST_F(AwardManagerTest, NoCompletedStepsTellTheFlagOnly) {
    FlagRecorder r;
    mgr()->attach(&r);
    // A null value, an empty array and a list with only a negative and a non-numeric number each
    // send the flag, but no effect and no sound.
    mgr()->setCompletedAward(false, Json::Value());
    mgr()->setCompletedAward(true, Json::Value(Json::arrayValue));
    mgr()->setCompletedAward(true, completed({{"-3", "1"}, {"abc", "1"}}));
    EXPECT_EQ(r.flags, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(effectLayers(), 0);
    EXPECT_EQ(completionSounds(), 0);
    mgr()->detach(&r);
}

TEST_F(AwardManagerTest, AFalseFlagStillAnnouncesAndMissingStaticRowsDoNotStopTheList) {
    // Row numbers join award number and step: 300102 is step 2 of award 3001. That step now has no
    // row, and the completion toast has none either.
    gametest::execDataSql("DELETE FROM t_popup; DELETE FROM t_award WHERE no = 300102;");
    mgr()->setAwardList({Award::create(3001, 1, 1, 0, 10), Award::create(2006, 1, 1, 0, 1)});
    mgr()->setCompletedAward(false, completed({{"3001", "2"}, {"2006", "1"}}));
    EXPECT_EQ(mgr()->getAward(3001)->getState(), 2);
    EXPECT_EQ(mgr()->getAward(2006)->getState(), 2) << "processed after an element without rows";
    // The flag is the one passed in, and completed steps in the list don't turn it to true.
    EXPECT_FALSE(mgr()->isRewardWaiting());
    EXPECT_EQ(effectLayers(), 1);
    EXPECT_EQ(completionSounds(), 1);
}

// --- Client-reported awards ---

TEST_F(AwardManagerTest, ClientAwardsOfTheStaticDataStartCompletedAndUnknownOnesOpen) {
    ClientAwardManager* c = ClientAwardManager::getInstance();
    // Without any reply both awards of group 1 count as completed; 3001 is in group 0.
    EXPECT_TRUE(c->isCompleted(2001));
    EXPECT_TRUE(c->isCompleted(2006));
    EXPECT_FALSE(c->isCompleted(3001)) << "not a client award of the static data";
    EXPECT_FALSE(c->isCompleted(2099)) << "a number never named is open";
    // Asked a second time to show that the first question did not change the answer.
    EXPECT_FALSE(c->isCompleted(2099)) << "and stays open";
}

TEST_F(AwardManagerTest, ClearClosesEverythingUntilTheBeforeLoginReplyReopens) {
    ClientAwardManager* c = ClientAwardManager::getInstance();
    // The number is named before clear(), which then closes it along with 2001, opened on the next
    // line.
    c->isCompleted(2099);
    c->setCompletedForInit(2001, false);
    c->clear();
    EXPECT_TRUE(c->isCompleted(2001));
    EXPECT_TRUE(c->isCompleted(2099));
    // Passing false opens the award again after clear() has closed it.
    c->setCompletedForInit(2006, false);
    EXPECT_FALSE(c->isCompleted(2006));
    EXPECT_EQ(effectLayers(), 0) << "opening announces nothing";
}

TEST_F(AwardManagerTest, ACompletedClientAwardIsAnnouncedOnce) {
    ClientAwardManager* c = ClientAwardManager::getInstance();
    FlagRecorder r;
    mgr()->attach(&r);
    mgr()->setAwardList({Award::create(2006, 1, 1, 0, 1)});
    c->clear();
    // The award must be open first, or the completion below would not be news and nothing would be
    // announced.
    c->setCompletedForInit(2006, false);

    c->setCompleted(2006, false);
    EXPECT_TRUE(r.flags.empty()) << "staying open changes nothing visible";
    EXPECT_FALSE(c->isCompleted(2006));

    c->setCompleted(2006, true);
    // Neither the repeated true nor the false after it has an effect, which is why one flag, one
    // effect and one sound remain.
    c->setCompleted(2006, true);
    c->setCompleted(2006, false);
    EXPECT_TRUE(c->isCompleted(2006)) << "a completed award is not reopened";
    EXPECT_EQ(r.flags, std::vector<bool>{true});
    EXPECT_EQ(effectLayers(), 1);
    EXPECT_EQ(completionSounds(), 1);
    // The award completes its step 1, so the level stays and only the state moves from 1 to 2.
    EXPECT_EQ(mgr()->getAward(2006)->getLevel(), 1);
    EXPECT_EQ(mgr()->getAward(2006)->getState(), 2);
    mgr()->detach(&r);
}

TEST_F(AwardManagerTest, ARejectedReportLeavesTheAwardOpen) {
    ClientAwardManager* c = ClientAwardManager::getInstance();
    // Awards from the static data start as completed, so this one is opened to make the final
    // check meaningful.
    c->setCompletedForInit(2001, false);
    // The report is sent first, and the reply is then delivered by hand through the callback.
    c->sendDataAwardComplete(2001);
    // A handler without a reply has no "result", which counts as a failure.
    c->onRecvDataAwardComplete(AwardCompleteHandler::create(2001, nullptr));
    EXPECT_FALSE(c->isCompleted(2001));
    EXPECT_EQ(effectLayers(), 0);
}

}  // namespace
