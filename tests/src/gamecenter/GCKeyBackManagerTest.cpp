// The back-key stack: only the top layer takes key events.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "gamecenter/util/GCKeyBackManager.h"

namespace {

// Each test pushes and pops three real layers on the shared key stack and reads the result from
// the layers themselves. The keys() string shows in one comparison which layers take keys, so a
// test catches a layer wrongly left on as well as one wrongly left off. SetUp makes new layers for
// each test, and TearDown empties the stack before it releases them.
class GCKeyBackManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop variable is a reference to the pointer, so the new layer lands in the array.
        // The retain is paired with the release in TearDown and keeps a layer alive whether or not
        // it is on the stack.
        for (auto*& l : layers) {
            l = engine::Layer::create();
            l->retain();
        }
    }
    void TearDown() override {
        // The stack is a singleton and outlives the fixture, so entries left here would be counted
        // by the next test.
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        for (auto* l : layers) l->release();
    }
    // "1" for each layer whose key events are on, in the order A, B, C.
    std::string keys() const {
        std::string s;
        for (auto* l : layers) s += l->isKeyboardEnabled() ? '1' : '0';
        return s;
    }
    // The array must stay declared before a, b and c: members are initialised in declaration
    // order, and the three names are references to its elements.
    engine::Layer* layers[3] = {};
    engine::Layer*& a = layers[0];
    engine::Layer*& b = layers[1];
    engine::Layer*& c = layers[2];
    GCKeyBackManager* stack() { return GCKeyBackManager::getInstance(); }
};

TEST_F(GCKeyBackManagerTest, PushAndPopFromTheTop) {
    stack()->addKeyBackLayer(a);
    stack()->addKeyBackLayer(b);
    stack()->addKeyBackLayer(c);
    EXPECT_EQ(keys(), "001");
    EXPECT_EQ(stack()->topKeyBackLayer(), c);
    stack()->popKeyBackLayer(c);
    EXPECT_EQ(keys(), "010");
    stack()->popKeyBackLayer(b);
    stack()->popKeyBackLayer(a);
    EXPECT_EQ(keys(), "000");
    EXPECT_EQ(stack()->size(), 0u);
    EXPECT_EQ(stack()->topKeyBackLayer(), nullptr);
}

TEST_F(GCKeyBackManagerTest, TheMiddleLayerPopped) {
    stack()->addKeyBackLayer(a);
    stack()->addKeyBackLayer(b);
    stack()->addKeyBackLayer(c);
    // Taking out b from under c must not touch the switches: c stays on and a stays off. The next
    // pop then goes from c straight to a.
    stack()->popKeyBackLayer(b);
    EXPECT_EQ(keys(), "001");
    EXPECT_EQ(stack()->size(), 2u);
    stack()->popKeyBackLayer(c);
    EXPECT_EQ(stack()->topKeyBackLayer(), a);
    EXPECT_EQ(keys(), "100");
}

TEST_F(GCKeyBackManagerTest, OneLayerPushedTwice) {
    stack()->addKeyBackLayer(a);
    stack()->addKeyBackLayer(b);
    stack()->addKeyBackLayer(b);
    stack()->popKeyBackLayer(b);
    EXPECT_EQ(stack()->size(), 2u);
    EXPECT_EQ(stack()->topKeyBackLayer(), b);
    EXPECT_EQ(keys(), "010");  // the remaining entry of b is switched on again
}

TEST_F(GCKeyBackManagerTest, ClearSwitchesNothing) {
    stack()->addKeyBackLayer(a);
    stack()->addKeyBackLayer(b);
    stack()->clearKeyBackLayers();
    EXPECT_EQ(stack()->size(), 0u);
    // b was on when the stack was cleared and stays on, because clearing only drops the entries.
    EXPECT_EQ(keys(), "010");
    stack()->popKeyBackLayer(b);  // empty stack: nothing
    EXPECT_EQ(keys(), "010");
    stack()->checkBeforeLayer(false);
    EXPECT_EQ(keys(), "010");
}

TEST_F(GCKeyBackManagerTest, ALayerNeverPushed) {
    stack()->addKeyBackLayer(a);
    stack()->addKeyBackLayer(b);
    engine::Journal::instance().clear();
    stack()->popKeyBackLayer(c);
    // The assert is only written to the journal and the run goes on, so the checks below can show
    // that the failed pop changed neither the entries nor the switches.
    EXPECT_TRUE(engine::Journal::instance().contains("assert",
                                                     "GCKeyBackManager.cpp function:popKeyBackLayer line:"));
    EXPECT_EQ(stack()->size(), 2u);
    EXPECT_EQ(stack()->topKeyBackLayer(), b);
    EXPECT_EQ(keys(), "010");
    stack()->popKeyBackLayer(b);
    EXPECT_EQ(stack()->topKeyBackLayer(), a);  // the order was kept
}

}  // namespace
