// An object's balloons by tag: the highest on show over the object, the others waiting off the layer,
// removals bringing the next forward, and the gauge taking the balloon's place on the progress layer.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "game/ui/balloon/KeepBalloons.h"
#include "game/ui/balloon/ObjectBalloons.h"
#include "src/game/character/WalkerTestSupport.h"

using namespace engine;

namespace {

class ObjectBalloonListTest : public walkertest::WalkerTest {
protected:
    void SetUp() override {
        WalkerTest::SetUp();
        object = put(61, 8, Vec2(6, 6));
        object->setArea(area);
        area->setScale(2);
    }
    Node* inner() const { return area->getBalloonLayerInner(); }
    FixedObject* object = nullptr;
};

TEST_F(ObjectBalloonListTest, FourteenShowsOverSixAndRemovalsBringTheNextForward) {
    Balloon* cook = CookReadyBalloon::create();
    Balloon* income = KeepIncomeBalloon::create();
    Balloon* low = AlbaEnableBalloonArea::create();
    ASSERT_TRUE(cook && income && low);
    object->addBalloon(cook, 6);
    EXPECT_EQ(object->getCurrBalloon(), cook);
    EXPECT_EQ(cook->getParent(), inner());
    EXPECT_FLOAT_EQ(cook->getScale(), 0.5f) << "the area's reverse scale";
    EXPECT_EQ(cook->getAnchorPoint(), Vec2(0.5f, 0));
    // The balloon and the object have different parents, so their positions can only be compared
    // in world space.
    EXPECT_EQ(inner()->convertToWorldSpace(cook->getPosition()),
              object->convertToWorldSpace(object->getBalloonPosition()));

    object->addBalloon(income, 14);
    EXPECT_EQ(object->getCurrBalloon(), income) << "14 shows over 6";
    EXPECT_EQ(income->getParent(), inner());
    EXPECT_EQ(cook->getParent(), nullptr) << "6 waits off the layer";
    // The lowest tag comes last of all, so it must go to the end of the list without touching what
    // is shown.
    object->addBalloon(low, 0);
    EXPECT_EQ(object->getCurrBalloon(), income);
    EXPECT_EQ(low->getParent(), nullptr);
    ASSERT_EQ(object->getBalloons().size(), 3u);
    // Ordered by tag, 14, 6, 0, and not by the order of adding, which was 6, 14, 0.
    EXPECT_EQ(object->getBalloons()[0], income);
    EXPECT_EQ(object->getBalloons()[1], cook);
    EXPECT_EQ(object->getBalloons()[2], low);

    object->removeBalloon(low);
    EXPECT_EQ(object->getCurrBalloon(), income) << "one behind leaves, nothing shown changes";
    object->removeBalloon(income);
    EXPECT_EQ(object->getCurrBalloon(), cook) << "the next comes forward";
    EXPECT_EQ(cook->getParent(), inner());
    EXPECT_EQ(income->getParent(), nullptr);
    // Removing the last one by its tag leaves no current balloon and an empty layer, so nothing
    // stays on screen without an owner.
    object->removeBalloonByTag(6);
    EXPECT_EQ(object->getCurrBalloon(), nullptr);
    EXPECT_TRUE(object->getBalloons().empty());
    EXPECT_EQ(inner()->getChildrenCount(), 0u);
    EXPECT_FALSE(Journal::instance().contains("assert", "removeBalloon"));
}

TEST_F(ObjectBalloonListTest, TheGaugeTakesTheBalloonsPlaceOnTheProgressLayer) {
    Balloon* cook = CookReadyBalloon::create();
    Node* gauge = Node::create();
    object->addBalloon(cook, 6);
    // The progress tag ranks above 6, so the gauge becomes the head of the list and the balloon
    // leaves its layer.
    object->addBalloon(gauge, FixedObject::kTagProgress);
    EXPECT_EQ(object->getCurrBalloon(), gauge);
    EXPECT_EQ(gauge->getParent(), area->getProgressLayerInner());
    EXPECT_EQ(cook->getParent(), nullptr);
    // Off the layer but still in the list, which is what lets it come back once the gauge goes.
    EXPECT_EQ(object->getBalloonByTag(6), cook);
    object->removeBalloon(gauge);
    EXPECT_EQ(object->getCurrBalloon(), cook);
    EXPECT_EQ(cook->getParent(), inner());

    // A gauge that removed itself is still removable by its owner.
    Node* second = Node::create();
    object->addBalloon(second, FixedObject::kTagProgress);
    // This takes the gauge off its layer only; the object's list still holds it until
    // removeBalloon() is called.
    second->removeFromParent();
    object->removeBalloon(second);
    // The balloon comes forward again and is the only entry left, so the detached gauge has not
    // stayed in the list.
    EXPECT_EQ(object->getCurrBalloon(), cook);
    EXPECT_EQ(object->getBalloons().size(), 1u);
}

}  // namespace
