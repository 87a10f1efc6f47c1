// The Japan-edition event records and their manager over the sample event rows (1 quest, 2 dinner,
// 3 theme, 4 franchise).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "game/manager/JpEventManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "src/base/ui/UiFixture.h"

namespace {

// The base for all event times here. The clock is set to it, so states follow from offsets and not
// from the real time of the run.
constexpr long kNow = 1700000000;

// Keeps text and not records, because a record may be freed after its notice. A change also logs
// the time state read at that moment, so "modify 2 2" is event 2 entering state 2.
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
        // Set after the base setup and before any record is made, since a time state depends on
        // the current clock.
        engine::Clock::setFixed(kNow);
        manager()->attach(&log);
    }
    void TearDown() override {
        // `log` is a member of the fixture, so it has to leave the manager before the fixture goes
        // away.
        manager()->detach(&log);
        UiFixture::TearDown();
    }
    static JpEventManager* manager() { return JpEventManager::getInstance(); }
    EventLog log;
};

// Each bound at now - 1, now and now + 1: a state holds while now is strictly before its bound.
TEST_F(JpEventManagerTest, PlainTimeStatesAreBoundStrictly) {
    // The state follows from the first bound still ahead: 0 before the start, 2 before the end, 3
    // before the reward time, otherwise 4. With the start at exactly `kNow` the start no longer
    // lies ahead, so the state is 2. A plain event skips 1.
    struct Case {
        const char* bound;
        long start, end, reward;
        int state;
    } cases[] = {
        {"start now+1", kNow + 1, kNow + 10, kNow + 20, 0},  {"start now", kNow, kNow + 10, kNow + 20, 2},
        {"start now-1", kNow - 1, kNow + 10, kNow + 20, 2},  {"end now+1", kNow - 10, kNow + 1, kNow + 20, 2},
        {"end now", kNow - 10, kNow, kNow + 20, 3},          {"end now-1", kNow - 10, kNow - 1, kNow + 20, 3},
        {"reward now+1", kNow - 20, kNow - 10, kNow + 1, 3}, {"reward now", kNow - 20, kNow - 10, kNow, 4},
        {"reward now-1", kNow - 20, kNow - 10, kNow - 1, 4},
    };
    for (const Case& c : cases) {
        JpEvent* e = JpEvent::create(2, c.start, c.end, c.reward, true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getTimeState(), c.state) << c.bound;
        EXPECT_EQ(e->getType(), 2);
        EXPECT_TRUE(e->getIsNew());
        delete e;
    }
    // Creation depends on a data row for the number and gives null without one, so callers must
    // check the result before they use it.
    EXPECT_EQ(JpEvent::create(77, kNow, kNow + 10, kNow + 20, false), nullptr) << "no row";
    EXPECT_EQ(JpEventGroup::create(77, kNow, kNow + 10, kNow + 20, false, kNow - 5, kNow), nullptr);
}

// State 1 only for groups, from the entry start; the entry end plays no part.
TEST_F(JpEventManagerTest, GroupTimeStatesAreBoundStrictly) {
    // The entry start is tested before the other bounds. In the last case the event start has
    // passed, at `kNow` - 1, but the entry start at `kNow` + 1 still lies ahead, so the state is 0
    // and not 2.
    struct Case {
        const char* bound;
        long entryStart, entryEnd, start, end, reward;
        int state;
    } cases[] = {
        {"entry now+1", kNow + 1, kNow + 5, kNow + 10, kNow + 20, kNow + 30, 0},
        {"entry now", kNow, kNow + 5, kNow + 10, kNow + 20, kNow + 30, 1},
        {"entry now-1", kNow - 1, kNow + 5, kNow + 10, kNow + 20, kNow + 30, 1},
        {"entry ended", kNow - 10, kNow - 5, kNow + 10, kNow + 20, kNow + 30, 1},
        {"start now+1", kNow - 10, kNow - 5, kNow + 1, kNow + 20, kNow + 30, 1},
        {"start now", kNow - 10, kNow - 5, kNow, kNow + 20, kNow + 30, 2},
        {"start now-1", kNow - 10, kNow - 5, kNow - 1, kNow + 20, kNow + 30, 2},
        {"end now+1", kNow - 10, kNow - 5, kNow - 2, kNow + 1, kNow + 30, 2},
        {"end now", kNow - 10, kNow - 5, kNow - 2, kNow, kNow + 30, 3},
        {"end now-1", kNow - 10, kNow - 5, kNow - 2, kNow - 1, kNow + 30, 3},
        {"reward now+1", kNow - 10, kNow - 5, kNow - 3, kNow - 2, kNow + 1, 3},
        {"reward now", kNow - 10, kNow - 5, kNow - 3, kNow - 2, kNow, 4},
        {"reward now-1", kNow - 10, kNow - 5, kNow - 3, kNow - 2, kNow - 1, 4},
        {"no entry window", kNow + 1, kNow + 1, kNow - 1, kNow + 20, kNow + 30, 0},
    };
    for (const Case& c : cases) {
        // The entry times come last in this call, although the case table lists them first.
        JpEventGroup* g = JpEventGroup::create(3, c.start, c.end, c.reward, false, c.entryStart, c.entryEnd);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->getTimeState(), c.state) << c.bound;
        EXPECT_EQ(g->getEntryStartTime(), c.entryStart);
        EXPECT_EQ(g->getEntryEndTime(), c.entryEnd);
        delete g;
    }
}

TEST_F(JpEventManagerTest, AnEventStartingASecondAheadIsReportedWithinOneStep) {
    JpEvent* e = JpEvent::create(2, kNow + 1, kNow + 10, kNow + 20, false);
    // The manager holds the record from here on, which is why the test does not delete `e`.
    manager()->addJpEvent(e);
    EXPECT_EQ(e->getTimeState(), 0);
    // Moves the time past the start at `kNow` + 1. The change from 0 to 2 is told once, not again
    // at later steps while the state stays the same.
    engine::TestDriver::advance(2.0f);
    EXPECT_EQ(e->getTimeState(), 2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 2", "modify 2 2"}));
}

TEST_F(JpEventManagerTest, AGroupEventPassesTheEntryWindowBeforeItRuns) {
    JpEventGroup* g = JpEventGroup::create(3, kNow + 20, kNow + 30, kNow + 40, false, kNow + 10, kNow + 15);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getTimeState(), 0);
    EXPECT_EQ(g->getEntryEndTime(), kNow + 15);
    manager()->addJpEvent(g);
    // 11 seconds pass the entry start at +10, and 10 more pass the event start at +20. The entry
    // end at +15 lies between them and causes no notice.
    engine::TestDriver::advance(11.0f);
    EXPECT_EQ(g->getTimeState(), 1);
    engine::TestDriver::advance(10.0f);
    EXPECT_EQ(g->getTimeState(), 2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 3", "modify 3 1", "modify 3 2"}));
}

TEST_F(JpEventManagerTest, AnEventPastItsRewardTimeGoesAtTheNextStepAndTakesItsQuest) {
    // The first argument is the event number by which the mission is found again below.
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(1, 11, 1, 0, 0, 0));
    // Already in state 4 when added. The manager still accepts it and tells of the add; it is the
    // scheduled step that takes it out.
    manager()->addJpEvent(JpEvent::create(1, kNow - 20, kNow - 10, kNow - 1, false));
    ASSERT_NE(manager()->getJpEvent(1), nullptr) << "not at once";
    engine::TestDriver::advance(1.1f);
    EXPECT_EQ(manager()->getJpEvent(1), nullptr);
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(1), nullptr);
    // There is no "modify" between the two: a record past its reward time is removed without a
    // change notice.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 1", "remove 1"}));
}

TEST_F(JpEventManagerTest, FirstOfANumberIsFoundAndClearTellsNobody) {
    manager()->addJpEvent(JpEvent::create(4, kNow - 10, kNow + 10, kNow + 20, true));
    // A second record with a number already held is kept beside the first, not merged or rejected.
    // Lookup by number returns the earlier one.
    manager()->addJpEvent(JpEvent::create(4, kNow - 10, kNow - 5, kNow + 20, false));
    EXPECT_TRUE(manager()->getJpEvent(4)->getIsNew()) << "the first added";
    EXPECT_TRUE(manager()->isFranchiseRun());
    // Removes only the record passed in. The other one ended at `kNow` - 5 with its reward time
    // still ahead, so it is in state 3 and does not count as running.
    manager()->removeJpEvent(manager()->getJpEvent(4));
    EXPECT_FALSE(manager()->isFranchiseRun()) << "the one left is in its results";
    // Drops the add and remove lines logged so far, so that anything found afterwards would come
    // from the clear.
    log.calls.clear();
    manager()->clear();
    EXPECT_EQ(manager()->getJpEvent(4), nullptr);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(JpEventManagerTest, AQuestEventKeepsItsMissionOnlyWhileRunning) {
    JpEventMissionManager* missions = JpEventMissionManager::getInstance();
    JpEvent* running = JpEvent::create(1, kNow - 10, kNow + 10, kNow + 20, false);
    manager()->addJpEvent(running);
    missions->addMission(JpEventMission::create(1, 11, 1, 0, 0, 0));
    // A change notice for a quest event in state 2 leaves the mission alone.
    manager()->modifyJpEvent(running);
    EXPECT_NE(missions->getMissionByEventNo(1), nullptr) << "running";

    JpEvent* results = JpEvent::create(1, kNow - 20, kNow - 10, kNow + 20, false);
    // `results` is not in the list, yet its state 3 decides: the mission of event 1 goes even
    // though the held record with that number is still running.
    manager()->modifyJpEvent(results);
    EXPECT_EQ(missions->getMissionByEventNo(1), nullptr) << "changed while not running";

    missions->addMission(JpEventMission::create(1, 11, 1, 0, 0, 0));
    // The manager held this record, so `running` must not be used after the call.
    manager()->removeJpEvent(running);
    EXPECT_EQ(missions->getMissionByEventNo(1), nullptr) << "removed";

    // A record not held is still told about and drops its mission, and is not freed.
    missions->addMission(JpEventMission::create(1, 11, 1, 0, 0, 0));
    log.calls.clear();
    manager()->removeJpEvent(results);
    EXPECT_EQ(missions->getMissionByEventNo(1), nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"remove 1"}));
    EXPECT_EQ(results->getNo(), 1);
    // This record was not added to the manager, so the test still owns it and has to free it.
    delete results;

    // Other kinds never touch the quest mission of their number.
    missions->addMission(JpEventMission::create(2, 11, 1, 0, 0, 0));
    // Uses the same state 3 that dropped the quest mission above, so what keeps this mission is
    // the kind of event and not its state.
    manager()->addJpEvent(JpEvent::create(2, kNow - 20, kNow - 10, kNow + 20, false));
    manager()->modifyJpEvent(manager()->getJpEvent(2));
    manager()->removeJpEventByNo(2);
    EXPECT_NE(missions->getMissionByEventNo(2), nullptr);
    // The record is already gone, and removing a number that is not held does nothing.
    manager()->removeJpEventByNo(2);
    EXPECT_EQ(manager()->getJpEvent(2), nullptr);
}

TEST_F(JpEventManagerTest, AnObserverAttachedTwiceIsToldTwiceAndDetachTakesOne) {
    EventLog twice;
    manager()->attach(&twice);
    manager()->attach(&twice);
    // Each attach makes its own list entry, so one add is logged twice.
    manager()->addJpEvent(JpEvent::create(2, kNow - 10, kNow + 10, kNow + 20, false));
    EXPECT_EQ(twice.calls, (std::vector<std::string>{"add 2", "add 2"}));
    manager()->detach(&twice);
    twice.calls.clear();
    manager()->removeJpEventByNo(2);
    EXPECT_EQ(twice.calls, (std::vector<std::string>{"remove 2"}));
    manager()->detach(&twice);
    // Finds no entry left to take and does no harm.
    manager()->detach(&twice);
    manager()->addJpEvent(JpEvent::create(2, kNow - 10, kNow + 10, kNow + 20, false));
    // The one line is the "remove 2" from before; the new add did not reach this observer.
    EXPECT_EQ(twice.calls.size(), 1u) << "detached";
    EXPECT_EQ(log.calls.back(), "add 2") << "the other observer stays";
}

// An observer that changes the list from inside the notices: `act` returns true once it has acted,
// and is not asked again unless `repeat`.
struct Meddler : IJpEventObserver {
    std::function<bool(JpEvent*, JpEvent*, JpEvent*)> act;
    bool repeat = false;
    bool acted = false;
    int calls = 0;
    void onJpEventUpdate(JpEvent* a, JpEvent* r, JpEvent* m) override {
        // Counts each notice received, including those on which it does not act.
        ++calls;
        if (!act || (acted && !repeat)) return;
        // Marked first, so the notices its own action causes do not act again.
        const bool before = acted;
        acted = true;
        // A false result means this was not the awaited notice, so the mark is put back. In "clear
        // on the first removal" the change of 2 returns false, and the meddler still acts when 3
        // is removed.
        if (!act(a, r, m)) acted = before;
    }
};

TEST_F(JpEventManagerTest, TheStepSurvivesObserversThatChangeTheList) {
    // `calls` is the exact log expected for the step, and `held` gives the numbers left afterwards
    // in list order. A record that an observer has already removed must show up once in `calls`,
    // not again when the step reaches it.
    struct Case {
        const char* what;
        std::function<bool(JpEvent*, JpEvent*, JpEvent*)> act;
        bool repeat;
        std::vector<std::string> calls;
        std::vector<int> held;
    };
    // 2 starts at the step (a change); 3 and 4 are past their reward time (removals).
    const Case cases[] = {
        {"clear on the change",
         [](JpEvent*, JpEvent*, JpEvent* m) { return m && (manager()->clear(), true); },
         false,
         {"modify 2 2"},
         {}},
        {"remove the next record on the change",
         [](JpEvent*, JpEvent*, JpEvent* m) { return m && (manager()->removeJpEventByNo(3), true); },
         false,
         {"modify 2 2", "remove 3", "remove 4"},
         {2}},
        {"remove the changed record itself",
         [](JpEvent*, JpEvent*, JpEvent* m) { return m && (manager()->removeJpEvent(m), true); },
         false,
         {"modify 2 2", "remove 2", "remove 3", "remove 4"},
         {}},
        {"clear on the first removal",
         [](JpEvent*, JpEvent* r, JpEvent*) { return r && (manager()->clear(), true); },
         false,
         {"modify 2 2", "remove 3"},
         {}},
        {"remove a remembered record on the first removal",
         [](JpEvent*, JpEvent* r, JpEvent*) { return r && (manager()->removeJpEventByNo(4), true); },
         false,
         {"modify 2 2", "remove 3", "remove 4"},
         {2}},
        {"add on the change",
         [](JpEvent*, JpEvent*, JpEvent* m) {
             // The comma expression runs the action and then yields true, as the action has no
             // result to return. On a notice without a changed record the `&&` stops first and
             // gives false. Record 1 is already running when added, so the step has no change to
             // tell for it.
             return m &&
                    (manager()->addJpEvent(JpEvent::create(1, kNow - 10, kNow + 10, kNow + 20, false)), true);
         },
         false,
         {"modify 2 2", "add 1", "remove 3", "remove 4"},
         {2, 1}},
    };
    for (const Case& c : cases) {
        // Drops what the previous case left over; clearing sends no notices.
        manager()->clear();
        manager()->addJpEvent(JpEvent::create(2, kNow + 1, kNow + 10, kNow + 20, false));
        manager()->addJpEvent(JpEvent::create(3, kNow - 20, kNow - 10, kNow - 5, false));
        manager()->addJpEvent(JpEvent::create(4, kNow - 20, kNow - 10, kNow - 5, false));
        Meddler meddler;
        meddler.act = c.act;
        meddler.repeat = c.repeat;
        // Attached after `log`, so `log` hears each notice first. The other way round, a nested
        // "remove 2" would be logged ahead of the "modify 2 2" that caused it.
        manager()->attach(&meddler);
        // Drops the three adds, which are not part of the expected calls.
        log.calls.clear();
        // One step, with 2's start passed.
        engine::Clock::setFixed(kNow + 1);
        engine::TestDriver::advance(1.0f, 0.25f);
        manager()->detach(&meddler);
        // Guards against a case that passes merely because its action did not run.
        EXPECT_TRUE(meddler.acted) << c.what;
        EXPECT_EQ(log.calls, c.calls) << c.what;
        std::vector<int> held;
        for (JpEvent* e : manager()->getJpEvents()) held.push_back(e->getNo());
        EXPECT_EQ(held, c.held) << c.what;
        // Turns the clock back for the next case. Otherwise its record 2 would be created already
        // running, and the change that most cases wait for would not come.
        engine::Clock::setFixed(kNow);
    }
}

TEST_F(JpEventManagerTest, AnObserverThatDetachesDuringANoticeIsNotToldAgain) {
    Meddler leaver;
    // Captures `leaver` by reference, since the same object has to be passed to `detach`; it must
    // outlive its time on the list.
    leaver.act = [&leaver](JpEvent*, JpEvent*, JpEvent*) {
        manager()->detach(&leaver);
        return true;
    };
    // Lets it act on any further notice too, so it is the detach and not the `acted` mark that
    // keeps it quiet.
    leaver.repeat = true;
    manager()->attach(&leaver);
    manager()->addJpEvent(JpEvent::create(2, kNow + 1, kNow + 10, kNow + 20, false));
    manager()->addJpEvent(JpEvent::create(4, kNow + 1, kNow + 10, kNow + 20, false));
    engine::TestDriver::advance(2.0f);
    // It hears "add 2" and leaves during that notice. The other three notices, which `log` still
    // receives, do not reach it.
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 2", "add 4", "modify 2 2", "modify 4 2"}));
}

TEST_F(JpEventManagerTest, DestroyingTheManagerUnschedulesItsStep) {
    // Kept as the key for the scheduler queries. After the instance is destroyed it serves only
    // for that lookup and must not be dereferenced.
    JpEventManager* first = manager();
    first->addJpEvent(JpEvent::create(2, kNow - 20, kNow - 10, kNow - 5, false));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    EXPECT_TRUE(scheduler->isScheduled("JpEventManager::step", first));
    first->detach(&log);
    JpEventManager::destroyInstance();
    EXPECT_FALSE(scheduler->isScheduled("JpEventManager::step", first));
    engine::TestDriver::advance(2.0f);
    EXPECT_TRUE(log.calls.size() == 1u && log.calls[0] == "add 2") << "no step after the end";
    // Has to come before the next `manager()` call, which would create a new instance.
    EXPECT_FALSE(JpEventManager::hasInstance());
    // Attaches to the new instance, so that the detach in `TearDown` has an entry to take.
    manager()->attach(&log);
    EXPECT_EQ(manager()->getJpEvent(2), nullptr) << "a fresh manager";
}

}  // namespace
