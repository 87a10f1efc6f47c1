// Scheduler timing on the virtual clock: intervals, repeats, delays, once, pausing with the node,
// unscheduling from inside a callback and the game-thread queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { TestDriver::reset(); }
    void TearDown() override { TestDriver::reset(); }
    Scheduler* sched() { return Director::getInstance()->getScheduler(); }
    int _target = 0;
};
}  // namespace

TEST_F(SchedulerTest, IntervalFiresOncePerFrameWithAccumulatedTime) {
    std::vector<float> fired;
    sched()->schedule([&](float dt) { fired.push_back(dt); }, &_target, 0.1f, false, "k");
    TestDriver::step(5, 1.0f / 60);
    EXPECT_TRUE(fired.empty());
    TestDriver::step(1, 1.0f / 60);  // 6/60 = 0.1
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 0.1f, 1e-5);
    // One long frame fires once; the surplus is dropped.
    TestDriver::step(1, 0.35f);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[1], 0.35f, 1e-5);
    TestDriver::step(5, 1.0f / 60);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        int expected;
    } cases[] = {
        {0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 10, 10},  // every frame
        {0.1f, 2, 0.0f, 60, 3},                           // repeat 2 = three firings
        {0.1f, 0, 0.5f, 29, 0},                           // once after 0.5 s: not yet
        {0.1f, 0, 0.5f, 30, 1},                           // once after 0.5 s
        {0.2f, 1, 0.5f, 42, 2},                           // delay, then one interval
    };
    for (auto& c : cases) {
        TestDriver::reset();
        int n = 0;
        sched()->schedule([&](float) { ++n; }, &_target, c.interval, c.repeat, c.delay, false, "k");
        TestDriver::step(c.frames);
        EXPECT_EQ(n, c.expected) << "interval " << c.interval << " repeat " << c.repeat << " delay "
                                 << c.delay;
    }
}

TEST_F(SchedulerTest, UnscheduleFromInsideTheCallback) {
    int n = 0;
    sched()->schedule(
        [&](float) {
            if (++n == 3) sched()->unschedule("k", &_target);
        },
        &_target, 0.0f, false, "k");
    TestDriver::step(10);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(sched()->isScheduled("k", &_target));
}

TEST_F(SchedulerTest, TimersRunInScheduleOrderAfterUpdates) {
    std::vector<std::string> order;
    int a = 0, b = 0;
    sched()->schedule([&](float) { order.push_back("timer-b"); }, &b, 0.0f, false, "t");
    sched()->schedule([&](float) { order.push_back("timer-a"); }, &a, 0.0f, false, "t");
    sched()->scheduleUpdate([&](float) { order.push_back("update"); }, &a, 0, false);
    TestDriver::step();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "timer-b", "timer-a"}));
}

TEST_F(SchedulerTest, NodeSchedulesPauseWhileTheNodeIsNotRunning) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    Node* n = Node::create();
    n->retain();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, "tick");  // not running yet: paused
    TestDriver::step(3);
    EXPECT_EQ(fired, 0);
    scene->addChild(n);
    TestDriver::step(3);
    EXPECT_EQ(fired, 3);
    n->removeFromParentAndCleanup(false);  // kept schedules, paused
    TestDriver::step(3);
    EXPECT_EQ(fired, 3);
    scene->addChild(n);
    TestDriver::step(1);
    EXPECT_EQ(fired, 4);
    n->removeFromParentAndCleanup(true);  // cleanup drops them
    scene->addChild(n);
    TestDriver::step(2);
    EXPECT_EQ(fired, 4);
    n->release();
}

TEST_F(SchedulerTest, PauseAndResumeATarget) {
    int n = 0;
    sched()->schedule([&](float) { ++n; }, &_target, 0.0f, false, "k");
    sched()->pauseTarget(&_target);
    TestDriver::step(3);
    EXPECT_EQ(n, 0);
    sched()->resumeTarget(&_target);
    TestDriver::step(2);
    EXPECT_EQ(n, 2);
}

// A target's pause state outlives its timers and update; only unscheduling the whole target (or
// everything) forgets it, and then the next schedule's own state counts.
TEST_F(SchedulerTest, PauseStateLivesUntilTheTargetIsUnscheduled) {
    int fired = 0;
    auto tick = [&fired](float) { ++fired; };
    sched()->pauseTarget(&_target);
    sched()->schedule(tick, &_target, 0.0f, false, "a");  // already known as paused
    sched()->scheduleUpdate(tick, &_target, 0, false);
    EXPECT_TRUE(sched()->isTargetPaused(&_target));
    sched()->unschedule("a", &_target);
    sched()->unscheduleUpdate(&_target);
    EXPECT_TRUE(sched()->isTargetPaused(&_target));
    sched()->schedule(tick, &_target, 0.0f, false, "b");
    TestDriver::step(2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(sched()->isScheduled("b", &_target));

    sched()->unscheduleAllForTarget(&_target);
    EXPECT_FALSE(sched()->isTargetPaused(&_target));
    EXPECT_FALSE(sched()->isScheduled("b", &_target));
    sched()->scheduleUpdate(tick, &_target, 0, false);
    sched()->schedule(tick, &_target, 0.0f, true, "c");  // known now: stays running
    TestDriver::step(2);
    EXPECT_EQ(fired, 4);

    int other = 0;
    sched()->schedule(tick, &other, 0.0f, true, "d");
    sched()->unscheduleAll();
    EXPECT_FALSE(sched()->isTargetPaused(&other));
    sched()->schedule(tick, &other, 0.0f, false, "d");
    TestDriver::step();
    EXPECT_EQ(fired, 5);
}

// A node's own schedule calls and plain calls naming the node reach the same record, whichever
// side made it, changed it or emptied it, until the node ends.
TEST_F(SchedulerTest, NodeCallsAndPlainCallsShareTheNodesRecord) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    auto tick = [&fired](float) { ++fired; };

    n->schedule(tick, "a");
    sched()->schedule(tick, n, 0.0f, false, "b");
    EXPECT_TRUE(sched()->isScheduled("a", n));
    EXPECT_TRUE(n->isScheduled("b"));
    sched()->pauseTarget(n);
    TestDriver::step();
    EXPECT_EQ(fired, 0);
    n->resume();
    EXPECT_FALSE(sched()->isTargetPaused(n));
    TestDriver::step();
    EXPECT_EQ(fired, 2);

    sched()->unschedule("a", n);
    EXPECT_FALSE(n->isScheduled("a"));
    n->unscheduleAllCallbacks();
    EXPECT_FALSE(sched()->isScheduled("b", n));
    TestDriver::step();
    EXPECT_EQ(fired, 2);

    // Emptied from either side, the record forgets the pause state; the next schedule's counts.
    n->pause();
    EXPECT_TRUE(sched()->isTargetPaused(n));
    sched()->unscheduleAllForTarget(n);
    EXPECT_FALSE(sched()->isTargetPaused(n));
    sched()->schedule(tick, n, 0.0f, false, "c");
    TestDriver::step();
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(n->isScheduled("c"));

    sched()->unscheduleAll();
    EXPECT_FALSE(n->isScheduled("c"));
    n->scheduleUpdate();
    n->schedule(tick, "d");
    TestDriver::step();
    EXPECT_EQ(fired, 4);

    // Once the node has ended, nothing is left under its address.
    void* old = n;
    n->removeFromParentAndCleanup(false);  // schedules kept until the node itself ends
    TestDriver::step();
    EXPECT_FALSE(sched()->isScheduled("d", old));
    EXPECT_FALSE(sched()->isTargetPaused(old));
    Node* next = Node::create();  // may well take the old node's memory
    next->schedule(tick, "d");    // not running: paused
    EXPECT_TRUE(sched()->isTargetPaused(next));
    TestDriver::step();
    EXPECT_EQ(fired, 4);
}

// Many nodes' records, made by their own calls and dropped in a scattered order, partly before and
// partly after a plain call looked one up: plain calls and node calls still agree on exactly which
// nodes keep a schedule.
TEST_F(SchedulerTest, ManyNodeRecordsDroppedInAnyOrderStayFindable) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        Node* n = Node::create();
        n->retain();
        n->schedule([](float) {}, "k");
        nodes.push_back(n);
    }
    std::vector<bool> keeps(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) keeps[i] = i % 3 == 0;
    auto expectKept = [&](const char* when) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->isScheduled("k"), keeps[i]) << when << " node " << i;
            EXPECT_EQ(sched()->isScheduled("k", nodes[i]), keeps[i]) << when << " node " << i;
        }
    };
    // Two of three dropped by the nodes, evens forwards then odds backwards.
    for (size_t i = 0; i < nodes.size(); i += 2)
        if (!keeps[i]) nodes[i]->unscheduleAllCallbacks();
    for (size_t i = nodes.size(); i-- > 0;)
        if (!keeps[i] && i % 2 == 1) nodes[i]->unscheduleAllCallbacks();
    expectKept("after the first drops");

    // Dropped again after the plain look-ups, by either side; some dropped ones schedule anew.
    for (size_t i = 0; i < nodes.size(); i += 6) {
        nodes[i]->unschedule("k");
        keeps[i] = false;
    }
    for (size_t i = 3; i < nodes.size(); i += 12) {
        sched()->unscheduleAllForTarget(nodes[i]);
        keeps[i] = false;
    }
    for (size_t i = 1; i < nodes.size(); i += 5) {
        nodes[i]->schedule([](float) {}, "k");
        keeps[i] = true;
    }
    for (size_t i = 11; i < nodes.size(); i += 25) {
        sched()->unschedule("k", nodes[i]);
        keeps[i] = false;
    }
    expectKept("after the second drops");

    // A batch made and dropped whole leaves nothing behind; the next record is found.
    for (Node* n : nodes) n->scheduleUpdate();
    for (Node* n : nodes) n->unscheduleAllCallbacks();
    std::fill(keeps.begin(), keeps.end(), false);
    nodes[7]->schedule([](float) {}, "k");
    keeps[7] = true;
    expectKept("after a whole batch");

    sched()->unscheduleAll();
    keeps[7] = false;
    expectKept("after unscheduling all");
    for (Node* n : nodes) n->release();
}

// Entries dropped outside a frame wait, marked, for a purge while later schedules and priority
// changes go on: updates still run by priority, ties in arrival order, and timers in schedule order.
TEST_F(SchedulerTest, OrderHoldsAcrossEntriesDroppedOutsideAFrame) {
    std::vector<std::string> order;
    int t[8] = {};
    auto record = [&](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    sched()->scheduleUpdate(record("a"), &t[0], 0, false);
    sched()->scheduleUpdate(record("b"), &t[1], 0, false);
    sched()->scheduleUpdate(record("c"), &t[2], 0, false);
    sched()->schedule(record("x"), &t[3], 0.0f, false, "k");
    sched()->schedule(record("y"), &t[4], 0.0f, false, "k");
    sched()->schedule(record("z"), &t[5], 0.0f, false, "k");
    sched()->unscheduleUpdate(&t[2]);                        // the last one
    sched()->unscheduleUpdate(&t[0]);                        // and the first
    sched()->scheduleUpdate(record("d"), &t[6], -1, false);  // goes before every priority 0
    sched()->scheduleUpdate(record("e"), &t[7], 0, false);
    sched()->unscheduleAllForTarget(&t[4]);
    sched()->schedule(record("w"), &t[4], 0.0f, false, "k");
    TestDriver::step();
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "x", "z", "w"}));

    // A priority change waits for the next change outside a frame, and is sorted in then.
    order.clear();
    sched()->scheduleUpdate(record("b"), &t[1], 1, false);
    sched()->unscheduleUpdate(&t[6]);
    sched()->unschedule("k", &t[3]);
    TestDriver::step();
    EXPECT_EQ(order, (std::vector<std::string>{"e", "b", "z", "w"}));

    // Many dropped at once, then new ones: the old order continues.
    order.clear();
    std::vector<int> many(200);
    for (int& m : many) sched()->scheduleUpdate([](float) {}, &m, 0, false);
    for (int& m : many) sched()->unscheduleUpdate(&m);
    sched()->scheduleUpdate(record("f"), &t[0], 1, false);
    sched()->scheduleUpdate(record("g"), &t[2], 0, false);
    TestDriver::step();
    EXPECT_EQ(order, (std::vector<std::string>{"e", "g", "b", "f", "z", "w"}));
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunAtTheNextFrame) {
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) sched()->performFunctionInGameThread([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(SchedulerTest, StoppedAnimationRunsNothing) {
    int n = 0;
    sched()->schedule([&](float) { ++n; }, &_target, 0.0f, false, "k");
    Director::getInstance()->stopAnimation();
    TestDriver::step(5);
    EXPECT_EQ(n, 0);
    Director::getInstance()->startAnimation();
    TestDriver::step(1);
    EXPECT_EQ(n, 1);
}
