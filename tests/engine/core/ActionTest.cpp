// Actions on the virtual clock: end values exactly at the end, mid-way values, sequences passing
// leftover time on, eases, repeat, remove-self and stopping by tag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Gives each test a running scene with one node in it. The node has to be in the running scene
// because actions on a node outside it stay paused, as StopByTagAndPausingWithTheNode shows. Both
// pointers are plain ones that the fixture does not retain.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        _scene = Scene::create();
        Director::getInstance()->runWithScene(_scene);
        TestDriver::step();
        _node = Node::create();
        _scene->addChild(_node);
    }
    void TearDown() override { TestDriver::reset(); }
    Scene* _scene = nullptr;
    Node* _node = nullptr;
};

const float kDt = 0.1f;  // frames of 0.1 s keep the arithmetic readable
}  // namespace

TEST_F(ActionTest, EachActionEndsExactlyAtItsEndValue) {
    struct Case {
        const char* name;
        // A factory rather than a ready action, so that each action is created when its case runs,
        // after the node is back at its start values.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
        // The duration divided by kDt: 0.3 s takes 3 frames.
        int frames;
    } cases[] = {
        {"move-to", [] { return MoveTo::create(0.3f, Vec2(33.3f, -7.7f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33.3f, -7.7f)); }, 3},
        {"move-by", [] { return MoveBy::create(0.2f, Vec2(0, -500)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, -490)); }, 2},
        {"jump-to", [] { return JumpTo::create(0.3f, Vec2(100, 100), 50, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 100)); }, 3},
        {"scale-to", [] { return ScaleTo::create(0.1f, 0.8f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.8f);
             EXPECT_EQ(n->getScaleY(), 0.8f);
         },
         1},
        {"fade-out", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }, 5},
        {"rotate-by", [] { return RotateBy::create(1.4f, 360); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); }, 14},
        {"ease-out", [] { return EaseOut::create(MoveTo::create(0.8f, Vec2(1, 2)), 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }, 8},
        {"elastic-out", [] { return EaseElasticOut::create(ScaleTo::create(0.5f, 1.0f)); },
         [](Node* n) { EXPECT_EQ(n->getScale(), 1.0f); }, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        _node->stopAllActions();
        // The checks depend on these start values: move-by (0, -500) from (10, 10) ends at (10,
        // -490). Scale starts at 1.5 so that neither scale case is already at its target.
        _node->setPosition(10, 10);
        _node->setScale(1.5f);
        _node->setOpacity(255);
        _node->setRotation(0);
        _node->runAction(c.make());
        // Stops one frame short to show that the action is still running, then takes the last
        // frame. Rounding in the summed steps must not move the end: 14 steps of 0.1 s have to
        // finish the 1.4 s rotation.
        TestDriver::step(c.frames - 1, kDt);
        EXPECT_EQ(_node->getNumberOfRunningActions(), 1u) << "ended early";
        TestDriver::step(1, kDt);
        c.check(_node);
        EXPECT_EQ(_node->getNumberOfRunningActions(), 0u) << "did not end";
    }
}

TEST_F(ActionTest, MidwayValues) {
    _node->setPosition(0, 0);
    _node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    TestDriver::step(3, kDt);
    EXPECT_NEAR(_node->getPositionX(), 30, 1e-3);

    _node->stopAllActions();
    _node->setPosition(0, 0);
    _node->runAction(EaseIn::create(MoveTo::create(1.0f, Vec2(100, 0)), 3));
    TestDriver::step(5, kDt);
    // Half of the time is gone, and a rate of 3 gives 0.5 cubed, or 0.125, so x is 12.5 rather
    // than 50.
    EXPECT_NEAR(_node->getPositionX(), 100 * std::pow(0.5, 3), 1e-3);

    _node->stopAllActions();
    _node->setPosition(0, 0);
    // The jump lands where it started, so y shows the height of the arc alone.
    _node->runAction(JumpTo::create(1.0f, Vec2(0, 0), 50, 1));
    TestDriver::step(5, kDt);
    EXPECT_NEAR(_node->getPositionY(), 50, 1e-3);  // the top of the arc

    _node->stopAllActions();
    _node->setScale(1);
    _node->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, 2.0f)));
    TestDriver::step(3, kDt);
    // The first argument is the share of time gone after three frames. The scale runs from 1 to 2,
    // so the eased share is simply added to 1.
    float expected = 1 + ease::elasticOut(0.3f, 0.3f);
    EXPECT_NEAR(_node->getScale(), expected, 1e-3);
}

TEST_F(ActionTest, ScaleToKeepsAMirroredSign) {
    _node->setScale(-1.0f, 1.0f);
    // The target is given as 1.1 for both axes, yet a mirrored axis has to end at -1.1. Going to
    // +1.1 would turn the node round on the way.
    _node->runAction(ScaleTo::create(0.1f, 1.1f));
    TestDriver::step(1, kDt);
    EXPECT_FLOAT_EQ(_node->getScaleX(), -1.1f);
    EXPECT_FLOAT_EQ(_node->getScaleY(), 1.1f);
}

TEST_F(ActionTest, SequencePassesLeftoverTimeOn) {
    _node->setPosition(0, 0);
    std::vector<std::string> log;
    _node->runAction(Sequence::create(MoveTo::create(0.25f, Vec2(10, 0)),
                                      CallFunc::create([&] { log.push_back("called"); }),
                                      MoveBy::create(1.0f, Vec2(0, 100)), nullptr));
    TestDriver::step(2, kDt);  // 0.2 s
    EXPECT_TRUE(log.empty());
    TestDriver::step(1, kDt);  // 0.3 s: first move done, call runs, 0.05 s into the second move
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 10);
    // The second move covers 100 in 1 s, so the 0.05 s left over gives 5. Were that time dropped
    // at the change of action, y would still be 0.
    EXPECT_NEAR(_node->getPositionY(), 5, 1e-3);
    // This brings the total to 1.3 s, past the 1.25 s the sequence lasts.
    TestDriver::step(10, kDt);
    EXPECT_NEAR(_node->getPositionY(), 100, 1e-6);
    EXPECT_EQ(_node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnAndRepeat) {
    _node->setPosition(0, 0);
    _node->setOpacity(255);
    _node->runAction(Spawn::create(MoveTo::create(0.2f, Vec2(20, 0)), FadeTo::create(0.4f, 55), nullptr));
    TestDriver::step(2, kDt);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 20);
    // The move ended at 0.2 s, but the spawn counts as one action and runs until its longest part,
    // the 0.4 s fade, is done.
    EXPECT_EQ(_node->getNumberOfRunningActions(), 1u);
    TestDriver::step(2, kDt);
    EXPECT_EQ(_node->getOpacity(), 55);
    EXPECT_EQ(_node->getNumberOfRunningActions(), 0u);

    int calls = 0;
    _node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    // Three rounds of 0.2 s end at 0.6 s; the frames up to 1 s show that no fourth round starts.
    TestDriver::step(10, kDt);
    EXPECT_EQ(calls, 3);

    calls = 0;
    auto* forever = RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] { ++calls; }), nullptr));
    _node->runAction(forever);
    // 0.9 s is exactly three rounds of 0.3 s, so a rounding error carried from round to round
    // could cost the third call.
    TestDriver::step(9, kDt);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RemoveSelfCleansUpTheNode) {
    Node* child = Node::create();
    // The parent's hold on the child ends when RemoveSelf runs, and the checks below still read
    // it. The release at the end pairs with this.
    child->retain();
    _scene->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(), nullptr));
    TestDriver::step(2, kDt);
    EXPECT_EQ(child->getParent(), nullptr);  // removed during the actions, before the schedules
    EXPECT_EQ(_scene->getChildrenCount(), 1u);
    // The tick comes from the first frame. In the second the child has left the scene before the
    // schedules get their turn.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    child->release();
}

TEST_F(ActionTest, StopByTagAndPausingWithTheNode) {
    auto* a = MoveBy::create(1.0f, Vec2(100, 0));
    a->setTag(7);
    _node->setPosition(0, 0);
    _node->runAction(a);
    _node->runAction(FadeOut::create(1.0f));
    EXPECT_EQ(_node->getActionByTag(7), a);
    _node->stopActionByTag(7);
    // Only the tagged move was stopped; the fade has no such tag and goes on.
    EXPECT_EQ(_node->getNumberOfRunningActions(), 1u);

    Node* offstage = Node::create();
    offstage->runAction(MoveBy::create(0.1f, Vec2(5, 0)));  // paused: not running
    // No parent holds this node yet, so the test has to keep it alive through the frames that
    // follow.
    offstage->retain();
    TestDriver::step(3, kDt);
    // Three frames are three times what the 0.1 s move needs, so x would be 5 by now if the action
    // were running.
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 0);
    _scene->addChild(offstage);
    // Adding the node to the running scene resumes its action, and one frame is enough to finish
    // it.
    TestDriver::step(1, kDt);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 5);
    offstage->release();
}

TEST_F(ActionTest, CallbackStoppingEverythingIsSafe) {
    // The callback stops the very sequence that is calling it. The sequence must neither be used
    // after it is gone nor hand its leftover time to the move.
    _node->runAction(Sequence::create(CallFunc::create([this] { _node->stopAllActions(); }),
                                      MoveBy::create(1.0f, Vec2(100, 0)), nullptr));
    _node->setPosition(0, 0);
    TestDriver::step(3, kDt);
    // Had the move gone on, three frames would have taken x to about 30.
    EXPECT_FLOAT_EQ(_node->getPositionX(), 0);
    EXPECT_EQ(_node->getNumberOfRunningActions(), 0u);
}
