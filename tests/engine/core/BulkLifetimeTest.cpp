// Many nodes made and torn down: updates and timers keep their order and timing when entries of
// removed targets are dropped and their places reused, actions keep stepping right while elements
// come and go, and the lifecycle walks visit the children as they were when the walk began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

class BulkLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        _scene = Scene::create();
        Director::getInstance()->runWithScene(_scene);
        TestDriver::step();
    }
    Scheduler* sched() { return Director::getInstance()->getScheduler(); }
    ActionManager* actions() { return Director::getInstance()->getActionManager(); }
    Scene* _scene = nullptr;
};

// Logs its lifecycle calls; may run a hook from onExit.
class LoggingNode : public Node {
public:
    static LoggingNode* make(std::vector<std::string>* log, const std::string& name) {
        auto* n = new LoggingNode();
        n->init();
        n->autorelease();
        n->_log = log;
        n->setName(name);
        return n;
    }
    void onEnter() override {
        _log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        _log->push_back("exit " + getName());
        Node::onExit();
        if (onExitHook) onExitHook();
    }
    void cleanup() override {
        _log->push_back("cleanup " + getName());
        Node::cleanup();
    }
    ~LoggingNode() override { _log->push_back("gone " + getName()); }
    std::function<void()> onExitHook;

private:
    std::vector<std::string>* _log = nullptr;
};

}  // namespace

TEST_F(BulkLifetimeTest, SchedulesKeepOrderAndTimingWhenTornDownTargetsMakeRoom) {
    std::vector<std::string> ran;
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        Node* n = Node::create();
        n->setTag(i);
        _scene->addChild(n);
        sched()->scheduleUpdate([&ran, i](float) { ran.push_back("u" + std::to_string(i)); }, n, i % 3,
                                false);
        n->schedule([&ran, i](float) { ran.push_back("t" + std::to_string(i)); }, "tick");
        nodes.push_back(n);
    }
    // Two of every three torn down outside a frame: their entries are dropped on the way.
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) nodes[i]->removeFromParentAndCleanup(true);
    TestDriver::step();  // the removed nodes end with this frame's pool drain

    // New targets take the freed places: a fresh timer waits its own delay, not a dead one's time.
    std::vector<float> late;
    for (int i = 300; i < 330; ++i) {
        Node* n = Node::create();
        _scene->addChild(n);
        sched()->scheduleUpdate([&ran, i](float) { ran.push_back("u" + std::to_string(i)); }, n, i % 2,
                                false);
        n->schedule([&late](float dt) { late.push_back(dt); }, 0.0f, 0, 0.05f, "late");
        nodes.push_back(n);
    }
    ran.clear();
    TestDriver::step();
    std::vector<std::string> expected;
    for (int p = 0; p < 3; ++p) {  // priority, then arrival; only the kept nodes (i % 3 == 0: priority 0)
        if (p == 0)
            for (int i = 0; i < 300; i += 3) expected.push_back("u" + std::to_string(i));
        for (int i = 300; i < 330; ++i)
            if (i % 2 == p) expected.push_back("u" + std::to_string(i));
    }
    for (int i = 0; i < 300; i += 3) expected.push_back("t" + std::to_string(i));
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(late.empty());
    TestDriver::step(2);  // 3/60 s >= 0.05 s: fires once, with the time since it was scheduled
    ASSERT_EQ(late.size(), 30u);
    for (float dt : late) EXPECT_NEAR(dt, 3.0f / 60, 1e-5);
    TestDriver::step(3);
    EXPECT_EQ(late.size(), 30u);
}

TEST_F(BulkLifetimeTest, ATargetsTimersAreFoundAndDroppedWhicheverGoesFirst) {
    int target = 0;
    std::vector<std::string> fired;
    const std::vector<std::string> keys = {"a", "b", "c", "d"};
    // Each case drops one key first (first scheduled, middle, last), then the rest at once.
    for (const char* first : {"a", "b", "d"}) {
        SCOPED_TRACE(first);
        for (const std::string& k : keys)
            sched()->schedule([&fired, k](float) { fired.push_back(k); }, &target, 0.0f, false, k);
        // Rescheduling a known key keeps its place and takes the new callback.
        sched()->schedule([&fired](float) { fired.push_back("C"); }, &target, 0.0f, false, "c");
        sched()->unschedule(first, &target);
        for (const std::string& k : keys) EXPECT_EQ(sched()->isScheduled(k, &target), k != first) << k;
        fired.clear();
        TestDriver::step();
        std::vector<std::string> want;
        for (const std::string& k : keys)
            if (k != first) want.push_back(k == "c" ? "C" : k);
        EXPECT_EQ(fired, want);

        sched()->unscheduleAllForTarget(&target);
        for (const std::string& k : keys) EXPECT_FALSE(sched()->isScheduled(k, &target)) << k;
        fired.clear();
        TestDriver::step();
        EXPECT_TRUE(fired.empty());
    }
}

TEST_F(BulkLifetimeTest, ActionsStepRightWhileElementsComeAndGo) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 120; ++i) {
        Node* n = Node::create();
        n->setPosition(0, 0);
        _scene->addChild(n);
        n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        nodes.push_back(n);
    }
    for (Node* n : nodes) n->retain();
    TestDriver::step(6);
    // Most nodes lose their actions between frames; then new actions reuse their elements.
    for (int i = 0; i < 120; ++i)
        if (i % 4 != 0) nodes[i]->stopAllActions();
    EXPECT_EQ(actions()->getNumberOfRunningActions(), 30u);
    for (int i = 0; i < 120; ++i)
        if (i % 4 == 1) nodes[i]->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
    EXPECT_EQ(actions()->getNumberOfRunningActions(), 60u);
    // During the next step the first node's action stops the others' and takes one node away.
    Node* first = nodes[0];
    first->stopAllActions();
    first->runAction(CallFunc::create([&] {
        for (int i = 4; i < 60; i += 4) nodes[i]->stopAllActions();
        nodes[5]->removeFromParentAndCleanup(true);
    }));
    TestDriver::step(6);
    for (int i = 0; i < 120; ++i) {
        SCOPED_TRACE(i);
        Node* n = nodes[i];
        float x = n->getPositionX(), y = n->getPositionY();
        if (i == 0) {
            EXPECT_FLOAT_EQ(x, 6);  // stopped after six frames
        } else if (i % 4 == 0) {
            EXPECT_FLOAT_EQ(x, i < 60 ? 6 : 12);  // the call ran first in its frame: no step more
        } else if (i == 5) {
            EXPECT_FLOAT_EQ(y, 0);  // taken away before its turn
        } else if (i % 4 == 1) {
            EXPECT_FLOAT_EQ(y, 6);
        } else {
            EXPECT_FLOAT_EQ(x, 6);
        }
    }
    EXPECT_EQ(nodes[5]->getNumberOfRunningActions(), 0u);
    // 60, less node 0's move, the 14 stopped by the call and node 5's; the call itself is done.
    EXPECT_EQ(actions()->getNumberOfRunningActions(), 44u);
    for (Node* n : nodes) n->release();
}

// One target with many actions: they step in the order they were added while the list grows,
// including an action added by another's step (it starts the next frame), and keep that order when
// ones in the middle stop and are dropped.
TEST_F(BulkLifetimeTest, ATargetsManyActionsStepInOrderThroughGrowthAndRemovals) {
    Node* n = Node::create();
    _scene->addChild(n);
    std::vector<int> ran;
    std::vector<Action*> repeats;
    for (int i = 0; i < 5; ++i) {
        auto* a = RepeatForever::create(Sequence::create(
            DelayTime::create(1.0f / 60), CallFunc::create([&ran, i] { ran.push_back(i); }), nullptr));
        a->setTag(i);
        repeats.push_back(n->runAction(a));
    }
    n->runAction(CallFunc::create([&] {
        n->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(1.0f / 60), CallFunc::create([&ran] { ran.push_back(9); }), nullptr)));
    }));
    EXPECT_EQ(n->getNumberOfRunningActions(), 6u);
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 6u);  // the call is done, the one it added runs
    ran.clear();
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 9}));
    n->stopActionByTag(1);
    n->stopAction(repeats[3]);
    TestDriver::step();  // the frame's end drops the stopped ones
    ran.clear();
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 4, 9}));
    EXPECT_EQ(n->getActionByTag(2), repeats[2]);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 4u);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    ran.clear();
    TestDriver::step();
    EXPECT_TRUE(ran.empty());
}

TEST_F(BulkLifetimeTest, LifecycleWalksVisitTheChildrenAsTheyWereWhenTheyBegan) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    _scene->addChild(parent);
    std::vector<LoggingNode*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        LoggingNode* k = LoggingNode::make(&log, name);
        parent->addChild(k);
        kids.push_back(k);
    }
    LoggingNode* grand = LoggingNode::make(&log, "b1");
    kids[1]->addChild(grand);
    // a's exit takes c away (with cleanup) and adds e; d's exit takes d itself away: the walk holds
    // the last reference to d until it ends.
    kids[0]->onExitHook = [&] {
        kids[2]->retain();
        parent->removeChild(kids[2], true);
        parent->addChild(LoggingNode::make(&log, "e"));
    };
    kids[3]->onExitHook = [&] { kids[3]->removeFromParentAndCleanup(true); };
    TestDriver::step();
    log.clear();
    parent->removeFromParentAndCleanup(true);  // the scene held the parent's last reference
    const std::vector<std::string> want = {"exit a",    "cleanup c", "exit b",    "exit b1",   "exit d",
                                           "cleanup d", "gone d",    "cleanup a", "cleanup b", "cleanup b1",
                                           "cleanup e", "gone a",    "gone b",    "gone b1"};
    EXPECT_EQ(log, want);
    EXPECT_TRUE(kids[2]->isRunning());  // taken away during the walk, after its parent stopped
    log.clear();
    kids[2]->release();
    EXPECT_EQ(log, (std::vector<std::string>{"gone c"}));
    log.clear();
    TestDriver::step();  // e was made during the walk: the pool still holds it
    EXPECT_EQ(log, (std::vector<std::string>{"gone e"}));
}

// A child moved to another parent during a walk is left to its new parent; one taken away and put
// back under the same parent is still visited.
TEST_F(BulkLifetimeTest, LifecycleWalksSkipChildrenMovedElsewhereButNotOnesPutBack) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    Node* other = Node::create();
    _scene->addChild(parent);
    _scene->addChild(other);
    std::vector<LoggingNode*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        LoggingNode* k = LoggingNode::make(&log, name);
        parent->addChild(k);
        kids.push_back(k);
    }
    kids[0]->onExitHook = [&] {
        kids[2]->retain();
        parent->removeChild(kids[2], false);
        other->addChild(kids[2]);
        kids[2]->release();
        kids[3]->retain();
        parent->removeChild(kids[3], false);
        parent->addChild(kids[3]);
        kids[3]->release();
    };
    TestDriver::step();
    log.clear();
    parent->removeFromParentAndCleanup(true);  // the scene held the parent's last reference
    const std::vector<std::string> want = {"exit a",    "enter c",   "exit b", "exit d", "cleanup a",
                                           "cleanup b", "cleanup d", "gone a", "gone b", "gone d"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(kids[2]->getParent(), other);
    EXPECT_TRUE(kids[2]->isRunning());
    log.clear();
    other->removeFromParentAndCleanup(true);  // c goes while the log is still there
    EXPECT_EQ(log, (std::vector<std::string>{"exit c", "cleanup c", "gone c"}));
}

// Children whose last holder lets go of them during a walk end when the walk ends, in the order it
// visits them (not the order they were taken away in); so do the children of a parent that itself
// ends during the walk over its children.
TEST_F(BulkLifetimeTest, ChildrenTakenAwayDuringAWalkEndWhenItEndsInItsOrder) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    _scene->addChild(parent);
    std::vector<LoggingNode*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        LoggingNode* k = LoggingNode::make(&log, name);
        parent->addChild(k);
        kids.push_back(k);
    }
    kids[0]->onExitHook = [&] {
        parent->removeChild(kids[3], true);
        parent->removeChild(kids[1], true);
    };
    TestDriver::step();
    log.clear();
    parent->removeFromParentAndCleanup(true);
    const std::vector<std::string> want = {"exit a", "cleanup d", "cleanup b", "exit c", "gone b",
                                           "gone d", "cleanup a", "cleanup c", "gone a", "gone c"};
    EXPECT_EQ(log, want);

    log.clear();
    Node* holder = Node::create();
    holder->retain();
    for (const char* name : {"e", "f", "g"}) holder->addChild(LoggingNode::make(&log, name));
    AutoreleasePool::instance().clear();  // the holder's last reference is ours
    auto* first = static_cast<LoggingNode*>(holder->getChildren().at(0));
    first->onExitHook = [&] { holder->release(); };
    holder->onExit();
    EXPECT_EQ(log, (std::vector<std::string>{"exit e", "gone e", "gone f", "gone g"}));
}

// A child added and taken away during a walk is not the walk's to hold: it ends at once. One taken
// away, put back and taken away again is held once, and ends in its place at the walk's end.
TEST_F(BulkLifetimeTest, OnlyChildrenOfTheSnapshotAreHeldAndEachOnce) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    _scene->addChild(parent);
    std::vector<LoggingNode*> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        LoggingNode* k = LoggingNode::make(&log, name);
        parent->addChild(k);
        kids.push_back(k);
    }
    kids[0]->onExitHook = [&] {
        LoggingNode* late = LoggingNode::make(&log, "late");
        parent->addChild(late);
        AutoreleasePool::instance().clear();  // the parent holds the late child alone
        parent->removeChild(late, true);
        parent->removeChild(kids[1], true);
        parent->addChild(kids[1]);
        parent->removeChild(kids[1], true);
        parent->removeChild(kids[3], true);
    };
    TestDriver::step();
    log.clear();
    parent->removeFromParentAndCleanup(true);
    const std::vector<std::string> want = {"exit a",    "cleanup late", "gone late", "cleanup b", "cleanup b",
                                           "cleanup d", "exit c",       "gone b",    "gone d",    "cleanup a",
                                           "cleanup c", "gone a",       "gone c"};
    EXPECT_EQ(log, want);
}
