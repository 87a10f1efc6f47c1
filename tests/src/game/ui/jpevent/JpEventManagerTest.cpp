// The Japan-edition event records and their manager over the sample event rows (1 quest, 2 dinner,
// 3 theme, 4 franchise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/jpevent/JpEventManager.h"
#include "src/base/ui/UiFixture.h"

namespace {

constexpr long kNow = 1700000000;

// Turns notices into text so a test can compare the whole sequence at once: a null pointer adds
// nothing, and a modified event also records its time state, as in "modify 3 1" for event 3 now in
// state 1.
struct EventLog : IJpEventObserver {
    std::vector<std::string> calls;
    void onJpEventUpdate(JpEvent* a, JpEvent* r, JpEvent* m) override {
        if (a) calls.push_back("add " + std::to_string(a->getNo()));
        if (r) calls.push_back("remove " + std::to_string(r->getNo()));
        if (m)
            calls.push_back("modify " + std::to_string(m->getNo()) + " " + std::to_string(m->getTimeState()));
    }
};

class JpEventManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The clock is pinned first, since time states are worked out from the current time and
        // the tests place their windows relative to kNow.
        engine::Clock::setFixed(kNow);
        manager()->attach(&log);
    }
    void TearDown() override {
        // The manager is a singleton and was given the address of log, a member of this fixture,
        // so it has to let go before the fixture is destroyed.
        manager()->detach(&log);
        UiFixture::TearDown();
    }
    static JpEventManager* manager() { return JpEventManager::getInstance(); }
    EventLog log;
};

// Each boundary belongs to the period it opens: a start equal to now already gives 2, an end equal
// to now gives 3, and a reward time equal to now gives 4.
TEST_F(JpEventManagerTest, RecordsTakeTheirRowAndTimeState) {
    struct Case {
        long start, end, reward;
        int state;
    } cases[] = {
        {kNow + 1, kNow + 10, kNow + 20, 0},
        {kNow, kNow + 10, kNow + 20, 2},
        {kNow - 10, kNow, kNow + 20, 3},
        {kNow - 20, kNow - 10, kNow, 4},
    };
    for (const Case& c : cases) {
        JpEvent* e = JpEvent::create(2, c.start, c.end, c.reward, true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getTimeState(), c.state) << c.start - kNow;
        EXPECT_EQ(e->getType(), 2);
        EXPECT_TRUE(e->getIsNew());
        // This record is not handed to the manager, so the test frees it itself.
        delete e;
    }
    // Number 77 has no sample row, and both factories answer that with null instead of an event
    // without data.
    EXPECT_EQ(JpEvent::create(77, kNow, kNow + 10, kNow + 20, false), nullptr) << "no row";
    EXPECT_EQ(JpEventGroup::create(77, kNow, kNow + 10, kNow + 20, false, kNow - 5, kNow), nullptr);
}

TEST_F(JpEventManagerTest, AGroupEventPassesTheEntryWindowBeforeItRuns) {
    // Entry runs from +10 to +15 and the event from +20. At +11 the state is 1, at +21 it is 2,
    // and the log holds one modify notice for each of these changes.
    JpEventGroup* g = JpEventGroup::create(3, kNow + 20, kNow + 30, kNow + 40, false, kNow + 10, kNow + 15);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getTimeState(), 0);
    EXPECT_EQ(g->getEntryEndTime(), kNow + 15);
    manager()->addJpEvent(g);
    engine::TestDriver::advance(11.0f);
    EXPECT_EQ(g->getTimeState(), 1);
    engine::TestDriver::advance(10.0f);
    EXPECT_EQ(g->getTimeState(), 2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 3", "modify 3 1", "modify 3 2"}));
}

TEST_F(JpEventManagerTest, AnEventPastItsRewardTimeGoesAtTheNextStepAndTakesItsQuest) {
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(1, 11, 1, 0, 0, 0));
    // The reward time is already a second past, yet adding still succeeds and is announced; the
    // removal, with the quest of the same event number, comes when time next moves.
    manager()->addJpEvent(JpEvent::create(1, kNow - 20, kNow - 10, kNow - 1, false));
    ASSERT_NE(manager()->getJpEvent(1), nullptr) << "not at once";
    engine::TestDriver::advance(1.1f);
    EXPECT_EQ(manager()->getJpEvent(1), nullptr);
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(1), nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 1", "remove 1"}));
}

TEST_F(JpEventManagerTest, FirstOfANumberIsFoundAndClearTellsNobody) {
    // Two events share number 4: this one is running, the next ended five seconds ago and is in
    // state 3. Removing the first exposes the second, which does not count as a franchise run.
    manager()->addJpEvent(JpEvent::create(4, kNow - 10, kNow + 10, kNow + 20, true));
    manager()->addJpEvent(JpEvent::create(4, kNow - 10, kNow - 5, kNow + 20, false));
    EXPECT_TRUE(manager()->getJpEvent(4)->getIsNew()) << "the first added";
    EXPECT_TRUE(manager()->isFranchiseRun());
    manager()->removeJpEvent(manager()->getJpEvent(4));
    EXPECT_FALSE(manager()->isFranchiseRun()) << "the one left is in its results";
    // Drops the add and remove entries, so an empty log afterwards proves that clear() sent no
    // notice.
    log.calls.clear();
    manager()->clear();
    EXPECT_EQ(manager()->getJpEvent(4), nullptr);
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
