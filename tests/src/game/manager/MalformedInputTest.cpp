// Completed-award lists of server replies with numbers out of the usual range or of the wrong
// kind: each entry is taken or skipped cleanly, nothing overflows.
#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <string>

#include "ManagerTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "game/manager/AwardManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"

namespace {

// The row number joins award and step: 3001 * 100 + 1 = 300101. This script has a row for step 1
// of award 3001 and for no other step or award.
const char* kAwardSql = R"SQL(
CREATE TABLE t_award (no INTEGER, name TEXT, type INTEGER, step INTEGER, total_step INTEGER, [group] INTEGER,
                      target_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
                      desc TEXT, hint TEXT, show_order INTEGER, post_reward_type INTEGER, post_reward_no INTEGER,
                      post_reward_count INTEGER, is_cooktable INTEGER);
INSERT INTO t_award VALUES (300101, 'Cook 10', 3001, 1, 3, 0, 10, 1, 0, 10, '', '', 3, 0, 0, 0, 0);
CREATE TABLE t_popup (no INTEGER, output_type INTEGER, title TEXT, msg TEXT, icon TEXT, button_msg1 TEXT,
                      button_msg2 TEXT, button_func_type1 INTEGER, button_func_type2 INTEGER, is_close_limit INTEGER);
INSERT INTO t_popup VALUES (5701, 1, 'Award', 'Done: %s', '', '', '', 0, 0, 0);
)SQL";

// Runs a scene so that award announcements can be counted as its child layers.
class AwardListMalformedInput : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetManagers(1700000000, kAwardSql);
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::TestDriver::step();
    }
    void TearDown() override { gametest::resetManagers(); }
    // Counts by dynamic type, each match adding 1, so other children of the scene do not disturb
    // the result.
    int effectLayers() {
        int n = 0;
        for (auto* child : _scene->getChildren())
            n += dynamic_cast<AwardCompleteEffectLayer*>(child) != nullptr;
        return n;
    }
    engine::Scene* _scene = nullptr;
};

// The first case is picked so that joining award and step overflows an int: 21474837 * 100 + 1 =
// 2147483701, above 2147483647. Awards that are not held are still announced, but award 3001 must
// stay untouched. For the held award, a step is taken only when it is a positive number.
TEST_F(AwardListMalformedInput, OutOfRangeNumbersAreAnnouncedOrSkippedCleanly) {
    struct Case {
        const char* what;
        Json::Value awardNo, step;
        bool announced;
        int expectedLevel;  // of held award 3001 when the entry names it; 0 when it is left alone
    } cases[] = {
        {"award number whose step row number passes the int range", "21474837", "1", true, 0},
        {"the largest award number", std::to_string(INT_MAX), "3", true, 0},
        {"award number as a JSON number", Json::Value(99999999), Json::Value(2), true, 0},
        {"the largest step of a held award", "3001", std::to_string(INT_MAX), true, INT_MAX},
        {"the smallest step of a held award", "3001", std::to_string(INT_MIN), false, 0},
        {"a negative step", "3001", "-1", false, 0},
        {"step 0", "3001", "0", false, 0},
        {"no step", "3001", Json::Value(), false, 0},
        {"a step that is an object", "3001", Json::Value(Json::objectValue), false, 0},
    };
    for (const Case& c : cases) {
        // Layers announced by earlier cases stay in the scene, so each case is measured against
        // the count before it.
        const int layersBefore = effectLayers();
        AwardManager* mgr = AwardManager::getInstance();
        // A fresh award at level 1 and state 1 replaces the one a previous case may have raised.
        mgr->setAwardList({Award::create(3001, 1, 1, 0, 10)});
        Json::Value entry(Json::objectValue);
        entry["award_no"] = c.awardNo;
        // A null step stands for a missing key, so the "no step" case sends an entry without that
        // member.
        if (!c.step.isNull()) entry["step"] = c.step;
        Json::Value list(Json::arrayValue);
        list.append(entry);
        mgr->setCompletedAward(true, list);
        EXPECT_EQ(effectLayers(), layersBefore + (c.announced ? 1 : 0)) << c.what;
        Award* held = mgr->getAward(3001);
        // An accepted step becomes the level of the held award and moves it to state 2. A rejected
        // one leaves both at 1.
        if (c.expectedLevel != 0) {
            EXPECT_EQ(held->getLevel(), c.expectedLevel) << c.what;
            EXPECT_EQ(held->getState(), 2) << c.what;
        } else {
            EXPECT_EQ(held->getLevel(), 1) << c.what;
            EXPECT_EQ(held->getState(), 1) << c.what;
        }
        // The rewarded level trails the level by one in both outcomes: INT_MAX gives INT_MAX - 1,
        // and an untouched award gives 0.
        EXPECT_EQ(held->getCompleteLevelWithReward(), held->getLevel() - 1) << c.what;
    }
}

// Covers entries that are not objects (a string, a list, a null) and objects whose award number is
// itself an object or a list.
TEST_F(AwardListMalformedInput, WrongKindsOfEntriesAreSkipped) {
    Json::Value list(Json::arrayValue);
    list.append(Json::Value("3001"));
    list.append(Json::Value(Json::arrayValue));
    list.append(Json::Value());
    Json::Value objectNo(Json::objectValue);
    objectNo["award_no"] = Json::Value(Json::objectValue);
    objectNo["step"] = "1";
    list.append(objectNo);
    Json::Value listNo(Json::objectValue);
    listNo["award_no"] = Json::Value(Json::arrayValue);
    list.append(listNo);
    AwardManager* mgr = AwardManager::getInstance();
    mgr->setAwardList({Award::create(3001, 1, 1, 0, 10)});
    mgr->setCompletedAward(true, list);
    // Here the whole argument has the wrong kind. The second one is a string holding two brackets,
    // not an empty list.
    mgr->setCompletedAward(true, Json::Value(Json::objectValue));
    mgr->setCompletedAward(true, Json::Value("[]"));
    EXPECT_EQ(effectLayers(), 0);
    EXPECT_EQ(mgr->getAward(3001)->getState(), 1);
    EXPECT_TRUE(mgr->isRewardWaiting());
}

// Server times of replies converted with any offset: the result stops at the long's ends.
TEST_F(AwardListMalformedInput, ServerTimesPastTheLongRangeStopAtItsEnds) {
    const long now = 1700000000;  // the fixed device clock
    // The offset is the server time minus the device clock; getTime subtracts it and
    // getTimeForServer adds it. With offset 100, LONG_MIN - 100 would wrap, so it stays at
    // LONG_MIN. In the third and fourth rows the offset itself lies at or near the end of the
    // range. The fifth row is an ordinary conversion, and the last shows that 0 stays 0.
    struct Case {
        long serverNow, serverTime, expectedDevice, deviceTime, expectedServer;
    } cases[] = {
        {now + 100, LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX},
        {now - 100, LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN},
        {LONG_MIN, 5, LONG_MAX, -5, LONG_MIN},
        {LONG_MAX, LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX},
        {now + 100, 1800000000, 1800000000 - 100, 1800000000, 1800000000 + 100},
        {now + 100, 0, 0, 0, 0},
    };
    ServerManager* sm = ServerManager::getInstance();
    for (const Case& c : cases) {
        sm->setServerTime(c.serverNow);
        EXPECT_EQ(sm->getTime(c.serverTime), c.expectedDevice) << c.serverNow << " " << c.serverTime;
        EXPECT_EQ(sm->getTimeForServer(c.deviceTime), c.expectedServer) << c.serverNow << " " << c.deviceTime;
    }
    // Equal server and device times bring the offset back to 0.
    sm->setServerTime(now);
}

// Quest lists of replies whose entries carry no usable quest or event number.
class QuestListMalformedInput : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetState(); }
    void TearDown() override { gametest::resetState(); }
};

// A null quest number leaves the key out, while a null event number is written as a null value.
// The other fields are usable, so an entry is turned down for its numbers alone.
Json::Value questEntry(const Json::Value& no, const Json::Value& eventNo = Json::Value("7")) {
    Json::Value q(Json::objectValue);
    if (!no.isNull()) q["quest_no"] = no;
    q["event_no"] = eventNo;
    q["state"] = "1";
    q["rate_no"] = "2";
    q["reward"] = "0";
    return q;
}

TEST_F(QuestListMalformedInput, EntriesWithoutAQuestNumberChangeNothing) {
    const Json::Value numberless[] = {
        Json::Value(),                   // no quest_no at all
        Json::Value(Json::objectValue),  // an object
        Json::Value(Json::arrayValue),   // a list
        Json::Value("abc"),              // not a number
        Json::Value(""),                 //
        Json::Value("0"),                //
        Json::Value("-5"),               //
        Json::Value(false),              //
    };
    GameManager* gm = GameManager::getInstance();
    // updateMission takes lists, so each entry is wrapped in one. The checks below show that the
    // second argument feeds the daily quests and the fourth the Japanese-event quests.
    auto one = [](const Json::Value& e) {
        Json::Value a(Json::arrayValue);
        a.append(e);
        return a;
    };
    // The daily quest shown, and a Japanese-event quest of event 7.
    gm->updateMission(Json::Value(), one(questEntry("310001")), Json::Value(), one(questEntry("501")));
    auto* daily = DailyMissionManager::getInstance();
    auto* jp = JpEventMissionManager::getInstance();
    ASSERT_NE(daily->getMission(310001), nullptr);
    ASSERT_NE(jp->getMissionByEventNo(7), nullptr);
    for (const Json::Value& no : numberless) {
        const std::string what = no.toStyledString();
        gm->updateMission(one(questEntry(no)), one(questEntry(no)), one(questEntry(no)), one(questEntry(no)));
        // Now the quest number 502 is usable and the event number is not. The entry must neither
        // join the list nor replace quest 501 of event 7. The null lists leave the daily quest in
        // place.
        gm->updateMission(Json::Value(), Json::Value(), Json::Value(), one(questEntry("502", no)));
        EXPECT_TRUE(LevelMissionManager::getInstance()->getMissions().empty()) << what;
        EXPECT_TRUE(EventMissionManager::getInstance()->getMissions().empty()) << what;
        // Asserted rather than expected, because front() on an empty list would be undefined.
        ASSERT_EQ(daily->getMissions().size(), 1u) << what;
        EXPECT_EQ(daily->getMissions().front()->getNo(), 310001) << "the shown daily quest stays; " << what;
        ASSERT_EQ(jp->getMissions().size(), 1u) << what;
        EXPECT_EQ(jp->getMissionByEventNo(7)->getNo(), 501) << what;
    }
    // The shown daily quest was never dropped, so the server can still update it.
    gm->updateMission(Json::Value(), one(questEntry("310001")), Json::Value(), Json::Value());
    EXPECT_FALSE(daily->isRemoved(310001));
}

}  // namespace
