// The mission managers: the active and wait lists, the removed numbers and the observers' calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"

namespace {

// Each call as "add 3", "remove 3" or "modify 3".
struct DailyLog : IDailyMissionObserver {
    // Filled in call order, so comparing the whole vector checks order and count as well as
    // content.
    std::vector<std::string> calls;
    void onDailyMissionUpdate(DailyMission* a, DailyMission* r, DailyMission* m) override {
        // Each comparison is a bool that counts as 0 or 1, so the sum is the number of records
        // passed. A call carries exactly one: the argument's position, not a separate code, says
        // whether it was added, removed or modified.
        const int set = (a != nullptr) + (r != nullptr) + (m != nullptr);
        EXPECT_EQ(set, 1);
        if (a) calls.push_back("add " + std::to_string(a->getNo()));
        if (r) calls.push_back("remove " + std::to_string(r->getNo()));
        if (m) calls.push_back("modify " + std::to_string(m->getNo()));
    }
};
struct LevelLog : ILevelMissionObserver {
    std::vector<std::string> calls;
    // The third record is left unnamed and unlogged, so a modify call leaves no trace in this log.
    // The level tests below count adds and removals only.
    void onLevelMissionUpdate(LevelMission* a, LevelMission* r, LevelMission*) override {
        if (a) calls.push_back("add " + std::to_string(a->getNo()));
        if (r) calls.push_back("remove " + std::to_string(r->getNo()));
    }
};

TEST(MissionManagerTest, DailyLoginOrderIsAddRemoveAdd) {
    DailyMissionManager* daily = DailyMissionManager::getInstance();
    DailyLog log;
    // The manager is handed the address of a local, so detach has to run before the log goes out
    // of scope.
    daily->attach(&log);
    daily->addMission(DailyMission::create(101, 1, 0, 0));
    daily->removeMission(daily->getMissions().front());
    daily->addMission(DailyMission::create(102, 1, 0, 0));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 101", "remove 101", "add 102"}));
    ASSERT_EQ(daily->getMissions().size(), 1u);
    // The number stays on the removed list after its record has left and after another mission was
    // added.
    EXPECT_TRUE(daily->isRemoved(101));
    daily->modifyMission(daily->getMissions().front());
    EXPECT_EQ(log.calls.back(), "modify 102");
    daily->detach(&log);
    // The log holds four calls by now: add 101, remove 101, add 102, modify 102. A fifth would
    // mean that detach left the observer in place.
    daily->addMission(DailyMission::create(103, 0, 0, 0));
    EXPECT_EQ(log.calls.size(), 4u) << "a detached observer hears nothing";
}

TEST(MissionManagerTest, TheWaitListIsConsultedOnAddAndReleasedInOrder) {
    EventMissionManager* events = EventMissionManager::getInstance();
    events->addWaitMission(EventMission::create(12, 0, 0, 0, 0, "", ""));
    EventMission* twin = EventMission::create(12, 0, 0, 0, 0, "", "");
    // Waiting records are unique by number. The second 12 is refused and stays the caller's, which
    // is why it is kept in a variable and deleted by hand below.
    events->addWaitMission(twin);
    ASSERT_EQ(events->getWaitMissions().size(), 1u) << "one waiting record per number";
    delete twin;
    events->addWaitMission(EventMission::create(13, 0, 0, 0, 0, "", ""));
    // getMission looks through the wait list as well as the active one; at this point nothing is
    // active.
    EXPECT_NE(events->getMission(12), nullptr) << "found while only waiting";

    EventMission* early = EventMission::create(12, 1, 0, 0, 0, "", "");
    // A number that waits blocks the active list too, even though this record has another state (1
    // instead of 0). The refused record again belongs to the caller.
    events->addMission(early);
    EXPECT_TRUE(events->getMissions().empty()) << "a waiting number is refused";
    delete early;

    // The push hands the waiting records over in the order they were queued, 12 before 13, and
    // leaves the wait list empty.
    events->pushWaitMissions();
    ASSERT_EQ(events->getMissions().size(), 2u);
    EXPECT_EQ(events->getMissions()[0]->getNo(), 12);
    EXPECT_EQ(events->getMissions()[1]->getNo(), 13);
    EXPECT_TRUE(events->getWaitMissions().empty());
    events->clear();
    EXPECT_EQ(events->getMission(12), nullptr);
}

TEST(MissionManagerTest, LevelMissionsMoveTheTutorialAndRemovalTellsBeforeFreeing) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    LevelLog log;
    level->attach(&log);
    level->pushWaitMissions();
    EXPECT_TRUE(log.calls.empty()) << "an empty wait list tells nobody";
    level->addMission(LevelMission::create(1, 1, 0, 0));
    level->addMission(LevelMission::create(2, 0, 0, 0));
    // The observer reads the number out of the record it is given, so the record must still be
    // alive during the call and may be freed only afterwards.
    level->removeMissionByNo(1);
    // No list holds 42, so the removal passes silently and adds no call.
    level->removeMissionByNo(42);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 1", "add 2", "remove 1"}));
    level->detach(&log);
}

TEST(MissionManagerTest, JpEventQuestsAreFoundAndRemovedByEventNumber) {
    JpEventMissionManager* jp = JpEventMissionManager::getInstance();
    // The first argument is the event number and the second the mission number. This quest is
    // found under 5 but remembered as removed under 11.
    jp->addMission(JpEventMission::create(5, 11, 1, 0, 0, 1700009999));
    jp->addWaitMission(JpEventMission::create(6, 12, 0, 0, 0, 0));
    ASSERT_NE(jp->getMissionByEventNo(5), nullptr);
    EXPECT_EQ(jp->getMissionByEventNo(5)->getPassEndTime(), 1700009999);
    EXPECT_EQ(jp->getMissionByEventNo(6), nullptr) << "the wait list is not searched";
    jp->removeMissionByEventNo(5);
    EXPECT_TRUE(jp->getMissions().empty());
    EXPECT_TRUE(jp->isRemoved(11));
}

TEST(MissionManagerTest, AWaitingMissionRemovedLeavesTheWaitListForGood) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    LevelLog log;
    level->attach(&log);
    level->addWaitMission(LevelMission::create(7, 0, 0, 0));
    // Removal by number also reaches the wait list and tells the observers. Queueing 7 told
    // nobody, so "remove 7" is the only call.
    level->removeMissionByNo(7);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"remove 7"}));
    EXPECT_TRUE(level->getWaitMissions().empty());
    EXPECT_TRUE(level->isRemoved(7));
    level->pushWaitMissions();
    EXPECT_EQ(level->getMission(7), nullptr) << "a later push does not bring it back";
    EXPECT_EQ(log.calls.size(), 1u);
    level->detach(&log);
}

TEST(MissionManagerTest, AnObserverAttachedTwiceIsToldTwiceAndClearTellsNobody) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    LevelLog log;
    level->attach(&log);
    // attach does not filter duplicates, and each detach takes out one entry. Adding 3 therefore
    // logs two calls, and removing it after one detach logs only a third.
    level->attach(&log);
    level->addMission(LevelMission::create(3, 1, 0, 0));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 3", "add 3"}));
    level->detach(&log);
    level->addWaitMission(LevelMission::create(4, 0, 0, 0));
    level->removeMissionByNo(3);
    EXPECT_EQ(log.calls.size(), 3u) << "one entry is left after one detach";
    level->clear();
    EXPECT_EQ(log.calls.size(), 3u) << "clear tells nobody";
    EXPECT_TRUE(level->getMissions().empty());
    EXPECT_TRUE(level->getWaitMissions().empty());
    // clear also forgets the removed numbers, not just the two lists.
    EXPECT_FALSE(level->isRemoved(3));
    // Takes out the second entry, which would otherwise outlive the local log.
    level->detach(&log);
}

// Refused records are freed by the hand-over; LeakSanitizer reports any that is not.
TEST(MissionManagerTest, RefusedRecordsAreFreedByTheHandOver) {
    DailyMissionManager* daily = DailyMissionManager::getInstance();
    addOrFree(daily, DailyMission::create(5, 1, 0, 0));
    // Same number, other state: the state of 1 read below shows that the newcomer is dropped
    // rather than merged into the first record.
    addOrFree(daily, DailyMission::create(5, 2, 0, 0));
    ASSERT_EQ(daily->getMissions().size(), 1u);
    EXPECT_EQ(daily->getMission(5)->getState(), 1) << "the first record stays";
    addWaitOrFree(daily, DailyMission::create(6, 0, 0, 0));
    addWaitOrFree(daily, DailyMission::create(6, 1, 0, 0));
    // Number 6 is only waiting, yet that is enough for the active list to refuse it.
    addOrFree(daily, DailyMission::create(6, 1, 0, 0));
    ASSERT_EQ(daily->getWaitMissions().size(), 1u);
    EXPECT_EQ(daily->getWaitMissions().front()->getState(), 0);
    // Null is accepted by both helpers and changes neither list.
    addOrFree(daily, nullptr);
    addWaitOrFree(daily, nullptr);
    EXPECT_EQ(daily->getMissions().size(), 1u);
}

TEST(MissionManagerTest, RemovedLevelQuestComesBackOnlyAfterClear) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    level->addMission(LevelMission::create(11, 2, 0, 0));
    level->removeMissionByNo(11);
    EXPECT_TRUE(level->isRemoved(11));
    level->clear();
    EXPECT_FALSE(level->isRemoved(11));
    addOrFree(level, LevelMission::create(11, 1, 0, 0));
    EXPECT_NE(level->getMission(11), nullptr);
}

}  // namespace
