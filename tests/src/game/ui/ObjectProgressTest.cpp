// The round progress gauge: its dial, ring and label, filling, running back and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/ui/ObjectProgress.h"
#include "src/support/Pictures.h"

using namespace engine;

namespace {

// The frame spans its whole texture, so anything sized from it measures w by h: the 80 by 90 table
// frame gives the gauge its content size of 80 by 90.
void addFrame(const std::string& name, int w, int h) {
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(testsupport::makeTexture(w, h, Color4B(90, 60, 40, 255)),
                                       Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

std::string shown(int percent) {
    return std::to_string(percent) + "%";
}

class ObjectProgressTest : public ::testing::Test {
protected:
    // Both frames go into the cache before the gauge is made, because create() looks them up there
    // and gives null without the table frame.
    void SetUp() override {
        addFrame("objectprogress_table.png", 80, 90);
        addFrame("objectprogress_gauge.png", 60, 60);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        gauge = ObjectProgress::create();
        ASSERT_NE(gauge, nullptr);
        scene->addChild(gauge);
    }
    // The frame cache is a singleton that outlives a test, so the frames are taken out by name to
    // keep them from reaching the next one.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("objectprogress_table.png");
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("objectprogress_gauge.png");
    }
    std::string label() const { return gauge->getPercentLabel()->getString(); }
    float percent() const { return gauge->getGauge()->getPercentage(); }
    Scene* scene = nullptr;
    // Not retained here: the scene's child list keeps the gauge alive, so a test that lets the
    // gauge remove itself must retain it first or stop using this pointer.
    ObjectProgress* gauge = nullptr;
};

TEST_F(ObjectProgressTest, WithoutTheDialFrameThereIsNoGauge) {
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("objectprogress_table.png");
    EXPECT_EQ(ObjectProgress::create(), nullptr);
}

TEST_F(ObjectProgressTest, TheRingAndTheLabelStandAboveTheDialsCentre) {
    EXPECT_EQ(gauge->getContentSize(), Size(80, 90));
    ASSERT_NE(gauge->getGauge(), nullptr);
    ASSERT_NE(gauge->getPercentLabel(), nullptr);
    EXPECT_EQ(gauge->getGauge()->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(gauge->getGauge()->getPosition(), Vec2(40, 57));
    EXPECT_EQ(gauge->getPercentLabel()->getPosition(), Vec2(40, 57));
    EXPECT_EQ(label(), "0%");
    const Color3B c = gauge->getPercentLabel()->getColor();
    EXPECT_EQ(c.r, 127);
    EXPECT_EQ(c.g, 61);
    EXPECT_EQ(c.b, 43);
}

// startStep(0) is what brings the label up to date after the ring is set by hand. The fraction is
// dropped, not rounded: 99.7 gives "99%", so a full label means a full ring.
TEST_F(ObjectProgressTest, TheLabelShowsTheRingCutToAWholeNumber) {
    const std::pair<float, const char*> cases[] = {
        {99.7f, "99%"}, {37.2f, "37%"}, {0.9f, "0%"}, {100, "100%"}};
    for (const auto& c : cases) {
        gauge->getGauge()->setPercentage(c.first);
        gauge->startStep(0);
        EXPECT_EQ(label(), c.second) << c.first;
    }
}

TEST_F(ObjectProgressTest, FillingFollowsTheRingAndStopsExactlyAtAHundred) {
    gauge->start(3.0f);
    EXPECT_EQ(percent(), 0);
    bool sawFraction = false;
    // 200 frames are a little more than the 3 s of filling, which takes about 180, so the loop
    // also covers the stop at 100 and some frames after it.
    for (int frame = 0; frame < 200; ++frame) {
        TestDriver::step();
        const float p = percent();
        // At least one fractional value must turn up. If the ring moved in whole steps, comparing
        // the label with the cut value would prove little.
        sawFraction = sawFraction || p != std::floor(p);
        ASSERT_EQ(label(), shown(static_cast<int>(p))) << "frame " << frame;
    }
    EXPECT_TRUE(sawFraction);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(label(), "100%");
    TestDriver::advance(10);
    EXPECT_EQ(gauge->getParent(), scene) << "a gauge nobody cancels stays full";
    EXPECT_EQ(label(), "100%");
}

TEST_F(ObjectProgressTest, ACancelWhileFillingCountsDownFromAHundredAndLeaves) {
    // The gauge leaves its parent by itself later on. This extra reference keeps it readable after
    // that and is given back at the end.
    gauge->retain();
    gauge->start(3.0f);
    TestDriver::advance(1.5f);
    // Halfway through a 3 s fill the ring is near 50, so the 100 read after cancel() must come
    // from cancel() itself and not from the filling.
    ASSERT_LT(percent(), 60);
    gauge->cancel(3.0f);
    EXPECT_EQ(percent(), 100);
    TestDriver::step();
    // One frame of a 3 s countdown takes off about 100 / 180 = 0.6, and 99.4 is cut to 99.
    EXPECT_EQ(label(), "99%") << "the label counts down from 100";
    float last = percent();
    int frames = 0;
    // The frame limit ends the loop even if the gauge stays on its parent; the checks below then
    // report it.
    while (gauge->getParent() && frames < 400) {
        TestDriver::step();
        ++frames;
        EXPECT_LE(percent(), last) << "never filling again";
        last = percent();
    }
    EXPECT_EQ(gauge->getParent(), nullptr) << "it removed itself";
    // 3 s are about 180 frames, and one was already spent before the loop, which leaves 179.
    EXPECT_NEAR(frames, 179, 2) << "about 3 s";
    EXPECT_EQ(label(), "0%");
    // Its owner may still remove it.
    gauge->removeFromParent();
    scene->removeChild(gauge);
    // Removing it again must not release it again: the one reference left is the test's own.
    EXPECT_EQ(gauge->getReferenceCount(), 1u);
    gauge->release();
}

TEST_F(ObjectProgressTest, ACancelAfterFillingEmptiesAndLeaves) {
    gauge->start(3.0f);
    TestDriver::advance(4);
    gauge->cancel(3.0f);
    // 2.9 s is just short of the 3 s given to cancel(), and the next 0.2 s goes past it.
    TestDriver::advance(2.9f);
    EXPECT_EQ(gauge->getParent(), scene);
    TestDriver::advance(0.2f);
    // The scene is asked here, not the gauge, which nothing in this test retained and which may be
    // gone by now.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
