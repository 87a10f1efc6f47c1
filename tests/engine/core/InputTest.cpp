// Touch dispatch: front-most first in drawing order, claims, swallowing, listeners of nodes that are
// not running, two touches; key releases to layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Drives touches and key releases through the engine with no real device and checks who hears
// about them. Recorder layers append one text line for each callback to the fixture's shared log,
// so a test compares the whole order of delivery with one list. The tests add nodes to a scene
// that is already running, queue input through TestDriver, step, and only then read the log.
// Because the log is shared, lines from an earlier step stay in it until a test clears it.
class Recorder : public Layer {
public:
    static Recorder* create(const std::string& name, std::vector<std::string>* log, bool claim,
                            bool swallow) {
        // The creating reference goes to the autorelease pool, so a caller that keeps the layer
        // must add it to a parent or retain it.
        auto* r = new Recorder();
        r->init();
        r->setName(name);
        r->_log = log;
        r->_claim = claim;
        r->setSwallowsTouches(swallow);
        r->setTouchEnabled(true);
        r->autorelease();
        return r;
    }
    bool onTouchBegan(Touch* t, Event*) override {
        // Logged before the answer is given, so an unclaimed touch leaves a line too, such as
        // "front:began0" for touch 0.
        _log->push_back(getName() + ":began" + std::to_string(t->getID()));
        return _claim;
    }
    void onTouchMoved(Touch* t, Event*) override {
        _log->push_back(getName() + ":moved" + std::to_string(t->getID()));
    }
    void onTouchEnded(Touch* t, Event*) override {
        _log->push_back(getName() + ":ended" + std::to_string(t->getID()));
    }
    // Carries no touch id, unlike the other touch lines.
    void onTouchCancelled(Touch*, Event*) override { _log->push_back(getName() + ":cancelled"); }
    void onKeyReleased(EventKeyboard::KeyCode code, Event*) override {
        _log->push_back(getName() + ":key" + std::to_string(static_cast<int>(code)));
    }
    // Borrowed from the fixture and used without a null check; it must be set before input arrives
    // and outlive the layer's callbacks.
    std::vector<std::string>* _log = nullptr;
    bool _claim = false;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first so that the scene starts on a fresh engine; the step after
        // runWithScene comes before any test adds nodes.
        TestDriver::reset();
        _scene = Scene::create();
        Director::getInstance()->runWithScene(_scene);
        TestDriver::step();
    }
    void TearDown() override { TestDriver::reset(); }
    Scene* _scene = nullptr;
    std::vector<std::string> _log;
};
}  // namespace

// The layers are added in the order back, front, under, so the expected order can come only from
// the z values 1, 2 and -1. The front layer claims and swallows, which keeps the other two silent
// for the whole touch.
TEST_F(InputTest, FrontMostFirstAndSwallowStops) {
    auto* back = Recorder::create("back", &_log, true, true);
    auto* front = Recorder::create("front", &_log, true, true);
    auto* under = Recorder::create("under", &_log, true, true);
    _scene->addChild(back, 1);
    _scene->addChild(front, 2);
    _scene->addChild(under, -1);
    TestDriver::touchDown(0, Vec2(10, 10));
    TestDriver::touchMove(0, Vec2(12, 10));
    TestDriver::touchUp(0, Vec2(12, 10));
    TestDriver::step();
    EXPECT_EQ(_log, (std::vector<std::string>{"front:began0", "front:moved0", "front:ended0"}));
}

TEST_F(InputTest, UnclaimedTouchFallsThroughAndNonSwallowingSharesIt) {
    auto* back = Recorder::create("back", &_log, true, true);
    auto* mid = Recorder::create("mid", &_log, true, false);
    // Swallowing is on but the claim is refused, so the touch still passes down. The middle layer
    // claims without swallowing, so the back one claims as well, and both hear the end.
    auto* front = Recorder::create("front", &_log, false, true);
    _scene->addChild(back, 0);
    _scene->addChild(mid, 1);
    _scene->addChild(front, 2);
    TestDriver::touchDown(0, Vec2(1, 1));
    TestDriver::touchUp(0, Vec2(1, 1));
    TestDriver::step();
    EXPECT_EQ(_log, (std::vector<std::string>{"front:began0", "mid:began0", "back:began0", "mid:ended0",
                                              "back:ended0"}));
}

TEST_F(InputTest, ChildDrawnAboveItsParentIsOfferedFirst) {
    auto* parent = Recorder::create("parent", &_log, true, true);
    auto* child = Recorder::create("child", &_log, true, true);
    auto* behind = Recorder::create("behind", &_log, true, true);
    parent->addChild(child, 1);
    // A negative z puts this child behind its own parent, giving the front-to-back order child,
    // parent, behind.
    parent->addChild(behind, -1);
    _scene->addChild(parent);
    TestDriver::touchDown(0, Vec2(1, 1));
    TestDriver::step();
    ASSERT_FALSE(_log.empty());
    EXPECT_EQ(_log[0], "child:began0");
    // With the child disabled the parent comes next, before the child drawn behind it.
    TestDriver::touchUp(0, Vec2(1, 1));
    TestDriver::step();
    EXPECT_EQ(_log.back(), "child:ended0");
    _log.clear();
    child->setTouchEnabled(false);
    TestDriver::touchDown(1, Vec2(1, 1));
    TestDriver::step();
    EXPECT_EQ(_log, (std::vector<std::string>{"parent:began1"}));
}

TEST_F(InputTest, ListenersOfNodesNotRunningAreSkipped) {
    auto* on = Recorder::create("on", &_log, true, true);
    auto* off = Recorder::create("off", &_log, true, true);
    // Keeps the layer alive through the step although it has no parent, so its silence comes from
    // not running and not from having been destroyed.
    off->retain();
    _scene->addChild(on, 0);
    TestDriver::touchDown(0, Vec2(1, 1));
    TestDriver::step();
    EXPECT_EQ(_log, (std::vector<std::string>{"on:began0"}));
    off->release();
}

TEST_F(InputTest, TwoTouchesAreOfferedSeparately) {
    auto* a = Recorder::create("a", &_log, true, false);
    _scene->addChild(a);
    TestDriver::touchDown(0, Vec2(1, 1));
    TestDriver::touchDown(1, Vec2(50, 50));
    // Only touch 1 moves, and the two touches then finish differently, which shows that one layer
    // follows each by its own id.
    TestDriver::touchMove(1, Vec2(60, 50));
    TestDriver::touchUp(0, Vec2(1, 1));
    TestDriver::touchCancel(1, Vec2(60, 50));
    TestDriver::step();
    EXPECT_EQ(_log,
              (std::vector<std::string>{"a:began0", "a:began1", "a:moved1", "a:ended0", "a:cancelled"}));
}

TEST_F(InputTest, TouchLocationsAreTracked) {
    Vec2 start, prev, now;
    auto* l = EventListenerTouchOneByOne::create();
    // Without a claim here the moves below would not reach the listener.
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Captures locals by reference, so no touch may move after this test's body returns. Each move
    // overwrites the last, leaving the values of the second one.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        prev = t->getPreviousLocation();
        now = t->getLocation();
    };
    Node* n = Node::create();
    _scene->addChild(n);
    n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    TestDriver::touchDown(3, Vec2(10, 20));
    TestDriver::touchMove(3, Vec2(15, 25));
    TestDriver::touchMove(3, Vec2(30, 40));
    TestDriver::step();
    EXPECT_EQ(start, Vec2(10, 20));
    // The first move's point, not the start (10, 20): two moves within one step are still
    // delivered one by one.
    EXPECT_EQ(prev, Vec2(15, 25));
    EXPECT_EQ(now, Vec2(30, 40));
}

TEST_F(InputTest, KeyReleaseReachesKeyboardEnabledLayers) {
    auto* a = Recorder::create("a", &_log, false, false);
    auto* b = Recorder::create("b", &_log, false, false);
    a->setKeyboardEnabled(true);
    _scene->addChild(a);
    _scene->addChild(b);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(_log, (std::vector<std::string>{"a:key6"}));
    a->setKeyboardEnabled(false);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_F1);
    TestDriver::step();
    // Still the one line from the first key, so the switched-off layer did not hear the second.
    EXPECT_EQ(_log.size(), 1u);
}
