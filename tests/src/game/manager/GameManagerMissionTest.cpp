/*
 * Feeds quest lists to GameManager::updateMission() as the server would send them and checks what
 * reaches the level, daily, event and Japanese-event managers. The four arguments belong to those
 * managers in that order, and a null value leaves its manager alone. A quest that is not yet held
 * is added, a held one is updated in place, and a held quest that changes to state 2 sets off the
 * completion toast, which the tests count through the audio journal.
 */
#include <gtest/gtest.h>

#include <string>

#include "../GameTestSupport.h"
#include "base/util/DownFileUtils.h"
#include "engine/Log.h"
#include "game/manager/GameManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"

namespace {

// Builds one entry with its numbers written as text, so the update has to parse "11" into 11
// before it can look the quest up.
Json::Value quest(int no, int state, int rate = 0, int reward = 0) {
    Json::Value q;
    q["quest_no"] = std::to_string(no);
    q["state"] = std::to_string(state);
    q["rate_no"] = std::to_string(rate);
    q["reward"] = std::to_string(reward);
    return q;
}

// Starts from an explicit array value, so an empty list is still an array and not null.
Json::Value list(std::initializer_list<Json::Value> entries) {
    Json::Value a(Json::arrayValue);
    for (const auto& e : entries) a.append(e);
    return a;
}

class MissionUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetState(); }
    void TearDown() override { gametest::resetState(); }
    GameManager* gm() { return GameManager::getInstance(); }
    // The completion toast ends with sound 52.
    int toasts() {
        int n = 0;
        // The result of the comparison counts as 0 or 1, so n ends up as the number of lines that
        // name the toast sound.
        for (const auto& line : gametest::journal("audio")) n += line.find("toast.ogg") != std::string::npos;
        return n;
    }
    void level(const Json::Value& l) { gm()->updateMission(l, Json::Value(), Json::Value(), Json::Value()); }
    void daily(const Json::Value& l) { gm()->updateMission(Json::Value(), l, Json::Value(), Json::Value()); }
};

TEST_F(MissionUpdateTest, NewLevelQuestIsAddedWithoutAToastEvenWhenComplete) {
    level(list({quest(11, 2, 5, 1)}));
    Mission* m = LevelMissionManager::getInstance()->getMission(11);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getState(), 2);
    EXPECT_EQ(m->getRateNo(), 5);
    EXPECT_EQ(m->getRewardEnableNum(), 1);
    // The quest is held by now, but its state goes from 2 to 2.
    level(list({quest(11, 2, 5, 1)}));
    EXPECT_EQ(toasts(), 0) << "no state change, no toast";
}

TEST_F(MissionUpdateTest, HeldQuestTurningCompleteShowsTheToastOnce) {
    level(list({quest(11, 1, 3, 0)}));
    // From state 1 to 2: this is the change that is announced, and rate and reward are taken over
    // with it.
    level(list({quest(11, 2, 7, 2)}));
    EXPECT_EQ(toasts(), 1);
    Mission* m = LevelMissionManager::getInstance()->getMission(11);
    EXPECT_EQ(m->getState(), 2);
    EXPECT_EQ(m->getRateNo(), 7);
    EXPECT_EQ(m->getRewardEnableNum(), 2);
    level(list({quest(11, 3, 7, 0)}));
    EXPECT_EQ(toasts(), 1) << "only a change to state 2 is announced";
}

TEST_F(MissionUpdateTest, MissingStaticRecordStillProcessesTheRestOfTheArray) {
    level(list({quest(11, 1), quest(12, 1)}));
    // Quests 11 and 12 both turn complete, so two toasts are due, and 13 after them must still be
    // added. Stopping at the first quest without a record would give fewer toasts and no 13.
    level(list({quest(11, 2), quest(12, 2), quest(13, 0)}));
    EXPECT_EQ(toasts(), 2);
    EXPECT_NE(LevelMissionManager::getInstance()->getMission(13), nullptr);
}

TEST_F(MissionUpdateTest, RemovedQuestDoesNotComeBack) {
    level(list({quest(11, 2)}));
    auto* mgr = LevelMissionManager::getInstance();
    // The manager has to remember the removal, as the same entry sent again would otherwise look
    // like a new quest.
    mgr->removeMission(mgr->getMission(11));
    level(list({quest(11, 2)}));
    EXPECT_EQ(mgr->getMission(11), nullptr);
}

// The daily manager holds one quest at a time. Number 2 pushes out number 1, while a repeated
// number 2 keeps its place and takes over the new rate of 40.
TEST_F(MissionUpdateTest, NewDailyQuestReplacesTheShownOneAndKnownOneUpdatesInPlace) {
    daily(list({quest(1, 1)}));
    daily(list({quest(2, 1)}));
    auto* mgr = DailyMissionManager::getInstance();
    ASSERT_EQ(mgr->getMissions().size(), 1u);
    EXPECT_EQ(mgr->getMissions().front()->getNo(), 2);
    daily(list({quest(2, 1, 40)}));
    ASSERT_EQ(mgr->getMissions().size(), 1u);
    EXPECT_EQ(mgr->getMission(2)->getRateNo(), 40);
}

TEST_F(MissionUpdateTest, EventQuestTakesDeviceEndTimeAndIconPath) {
    // Puts the server 100 seconds ahead of the device. End dates arrive in server time and are
    // kept in device time, so 1700005000 becomes 1700004900.
    ServerManager::getInstance()->setServerTime(1700000000 + 100);
    Json::Value withIcon = quest(31, 1);
    withIcon["end_date"] = "1700005000";
    withIcon["icon_path"] = "quest_icon/ev.png";
    withIcon["comment_url"] = "http://example.invalid/story";
    Json::Value noIcon = quest(32, 1);
    noIcon["end_date"] = "0";
    noIcon["icon_path"] = "";
    gm()->updateMission(Json::Value(), Json::Value(), list({withIcon, noIcon}), Json::Value());
    auto* mgr = EventMissionManager::getInstance();
    // getMission() hands out the base type; the cast holds because this manager stores event
    // quests.
    auto* a = static_cast<EventMission*>(mgr->getMission(31));
    auto* b = static_cast<EventMission*>(mgr->getMission(32));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getEndTime(), 1700005000 - 100);
    EXPECT_EQ(a->getIconFullPath(), DownFileUtils::getInstance()->getFullPath("quest_icon/ev.png"));
    EXPECT_EQ(a->getStoryUrl(), "http://example.invalid/story");
    // An end date of 0 is passed through without the clock shift; otherwise it would become -100.
    EXPECT_EQ(b->getEndTime(), 0);
    EXPECT_EQ(b->getIconFullPath(), "") << "an empty icon path stays empty";
}

TEST_F(MissionUpdateTest, JapaneseEventQuestsAreKeyedByEvent) {
    Json::Value q = quest(501, 1, 2);
    // The lookup goes by this number, 7, while the quest keeps its own number, 501.
    q["event_no"] = "7";
    gm()->updateMission(Json::Value(), Json::Value(), Json::Value(), list({q}));
    auto* mgr = JpEventMissionManager::getInstance();
    JpEventMission* m = mgr->getMissionByEventNo(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getNo(), 501);
    q["state"] = "2";
    q["reward"] = "5";
    gm()->updateMission(Json::Value(), Json::Value(), Json::Value(), list({q}));
    EXPECT_EQ(toasts(), 1);
    // m still points at the held quest, which was changed in place and not replaced.
    EXPECT_EQ(m->getState(), 2);
    EXPECT_EQ(m->getRewardEnableNum(), 0) << "the reward count of a Japanese-event quest is not touched";

    // The removal is remembered by quest number and not by event number: 501 stays away, but 502
    // is accepted for the same event 7. m is not used after this point.
    mgr->removeMission(m);
    gm()->updateMission(Json::Value(), Json::Value(), Json::Value(), list({q}));
    EXPECT_EQ(mgr->getMissionByEventNo(7), nullptr) << "a collected quest does not come back";
    Json::Value next = quest(502, 0);
    next["event_no"] = "7";
    gm()->updateMission(Json::Value(), Json::Value(), Json::Value(), list({next}));
    ASSERT_NE(mgr->getMissionByEventNo(7), nullptr) << "the event's next quest does";
    EXPECT_EQ(mgr->getMissionByEventNo(7)->getNo(), 502);
}

TEST_F(MissionUpdateTest, AbsentOrMalformedArraysChangeNothing) {
    Json::Value notAList;
    notAList["quest_no"] = "1";
    // A different kind of bad input for each argument: null, an object where an array is expected,
    // a string, and an array whose entry is a number instead of an object. The last one passes a
    // check of the array itself and has to be caught at the entry.
    gm()->updateMission(Json::Value(), notAList, Json::Value("x"), list({Json::Value(5)}));
    EXPECT_TRUE(LevelMissionManager::getInstance()->getMissions().empty());
    EXPECT_TRUE(DailyMissionManager::getInstance()->getMissions().empty());
    EXPECT_TRUE(EventMissionManager::getInstance()->getMissions().empty());
    EXPECT_TRUE(JpEventMissionManager::getInstance()->getMissions().empty());
}

}  // namespace
