/*
 * Tests the stack of layers that compete for the back key. Adding a layer hands the key to it and
 * takes it from the one below; popping the top gives it back to the next layer, while popping a
 * lower one just removes that layer. The keyboard flag on the layers shows who holds the key.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "game/manager/GMKeyBackManager.h"

namespace {

class KeyBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState();
        keys()->clearKeyBackLayers();
        // The reference to the pointer makes the loop fill the array itself and not a copy of its
        // slots.
        for (auto*& l : layers) {
            l = engine::Layer::create();
            // The fixture's own reference keeps the layer alive until TearDown, with no scene
            // holding it.
            l->retain();
        }
    }
    void TearDown() override {
        // The stack is emptied before the layers are released, so it does not hold on to pointers
        // that may be gone.
        keys()->clearKeyBackLayers();
        for (auto* l : layers) l->release();
        gametest::resetState();
    }
    GMKeyBackManager* keys() { return GMKeyBackManager::getInstance(); }
    engine::Layer* layers[3] = {};
};

TEST_F(KeyBackTest, OnlyTheUpperWindowTakesTheBackKey) {
    auto* lower = layers[0];
    auto* upper = layers[1];
    keys()->addKeyBackLayer(lower);
    keys()->addKeyBackLayer(upper);
    EXPECT_FALSE(lower->isKeyboardEnabled());
    EXPECT_TRUE(upper->isKeyboardEnabled());
    EXPECT_EQ(keys()->topKeyBackLayer(), upper);
    keys()->popKeyBackLayer(upper);
    EXPECT_FALSE(upper->isKeyboardEnabled());
    EXPECT_TRUE(lower->isKeyboardEnabled()) << "the lower window takes the key again";
    EXPECT_EQ(keys()->topKeyBackLayer(), lower);
}

TEST_F(KeyBackTest, ClosingAWindowBelowTheTopKeepsTheTopAndTheOrder) {
    auto *a = layers[0], *b = layers[1], *c = layers[2];
    keys()->addKeyBackLayer(a);
    keys()->addKeyBackLayer(b);
    keys()->addKeyBackLayer(c);
    keys()->popKeyBackLayer(b);
    EXPECT_TRUE(c->isKeyboardEnabled());
    EXPECT_FALSE(a->isKeyboardEnabled());
    EXPECT_FALSE(b->isKeyboardEnabled());
    // b was taken out of the middle, so the key passes from c straight to a.
    keys()->popKeyBackLayer(c);
    EXPECT_EQ(keys()->topKeyBackLayer(), a);
    EXPECT_TRUE(a->isKeyboardEnabled());
}

TEST_F(KeyBackTest, ClearLeavesKeyHandlingAsItWas) {
    keys()->addKeyBackLayer(layers[0]);
    keys()->addKeyBackLayer(layers[1]);
    keys()->clearKeyBackLayers();
    // Clearing empties the stack without switching off the layer that had the key.
    EXPECT_TRUE(layers[1]->isKeyboardEnabled());
    keys()->popKeyBackLayer(layers[1]);  // empty stack: nothing
    EXPECT_TRUE(layers[1]->isKeyboardEnabled());
    keys()->checkBeforeLayer(false);
    EXPECT_TRUE(gametest::journal("assert").empty());
}

TEST_F(KeyBackTest, PoppingALayerNotOnTheStackIsLoggedAndChangesNothing) {
    keys()->addKeyBackLayer(layers[0]);
    keys()->popKeyBackLayer(layers[2]);
    // The "assert" journal gets an entry for this, whereas popping from an empty stack leaves it
    // empty.
    EXPECT_FALSE(gametest::journal("assert").empty());
    EXPECT_EQ(keys()->topKeyBackLayer(), layers[0]);
    EXPECT_TRUE(layers[0]->isKeyboardEnabled());
}

}  // namespace
