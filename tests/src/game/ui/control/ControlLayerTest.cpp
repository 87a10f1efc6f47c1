// The quantity chooser on the popup stand-in: steps of the arrows within 0 and the maximum, the
// confirm button following the quantity, tap and hold timing on the virtual clock, a touch ending
// off the arrow, a drag of the slider, the tutorial arrows moving, and a screenshot.
#include <string>

#include "../../../base/ui/UiFixture.h"
#include "engine/2d/Sprite.h"
#include "game/ui/control/ControlLayer.h"

using namespace engine;

namespace {

// A chooser that can be tested on its own: it counts the presses of confirm and the value changes,
// which the tests read next to the quantity itself.
class Quantity : public ControlLayerBuy {
public:
    static Quantity* create(int max) {
        auto* q = new Quantity();
        // The confirm callback holds the bare pointer q, so it must not be called once the chooser
        // is gone. When init fails, the object has not been autoreleased yet and is deleted by
        // hand.
        if (!q->ControlLayerBuy::init("qty", 0, max, [q](Ref*) { ++q->confirms; })) {
            delete q;
            return nullptr;
        }
        q->autorelease();
        return q;
    }
    // The base handler runs first and does the real work; the count is only added after it. A
    // chooser that reported a change while still in init would show up here as a count above 0.
    void valueChanged(Ref* sender, extension::Control::EventType type) override {
        ControlLayer::valueChanged(sender, type);
        ++changes;
    }
    int confirms = 0;
    int changes = 0;
};

class ControlLayerTest : public UiFixture {
protected:
    // The chooser comes back autoreleased, so adding it to the scene is what keeps it alive past
    // the frame. The step then runs one frame before the first touch or check.
    Quantity* open(int max) {
        Quantity* q = Quantity::create(max);
        EXPECT_NE(q, nullptr);
        scene->addChild(q);
        TestDriver::step();
        return q;
    }
    static Vec2 at(Node* n) { return centreOf(n); }
    static void tap(Node* n) { TestDriver::tap(at(n)); }
};

TEST_F(ControlLayerTest, ArrowsStepWithinZeroAndTheMaximum) {
    Quantity* q = open(3);
    EXPECT_EQ(q->getQuantity(), 0);
    EXPECT_EQ(q->changes, 0);  // none during init
    EXPECT_FALSE(q->getConfirmItem()->isEnabled());
    tap(q->getMinusArrow());
    EXPECT_EQ(q->getQuantity(), 0);
    tap(q->getPlusArrow());
    EXPECT_EQ(q->getQuantity(), 1);
    EXPECT_TRUE(q->getConfirmItem()->isEnabled());
    tap(q->getMinusArrow());
    EXPECT_EQ(q->getQuantity(), 0);
    EXPECT_FALSE(q->getConfirmItem()->isEnabled());
    // Starting from 0 with a maximum of 3, the five taps give 1, 2, 3, 3, 3.
    for (int i = 0; i < 5; ++i) tap(q->getPlusArrow());
    EXPECT_EQ(q->getQuantity(), 3);  // stops at the maximum

    // With a maximum of 0 the range has a single value, so the first plus tap is already stopped
    // and confirm stays disabled.
    Quantity* none = open(0);
    tap(none->getPlusArrow());
    EXPECT_EQ(none->getQuantity(), 0);
    EXPECT_FALSE(none->getConfirmItem()->isEnabled());
}

TEST_F(ControlLayerTest, TapStepsOnReleaseAndAHoldRepeats) {
    Quantity* q = open(99);
    // 0.15 s is shorter than the 0.24 s after which a hold starts repeating, so the quantity is
    // still 0 while the finger is down, and the one step comes from the release.
    TestDriver::touchDown(1, at(q->getPlusArrow()));
    TestDriver::advance(0.15f);
    EXPECT_EQ(q->getQuantity(), 0);
    TestDriver::touchUp(1, at(q->getPlusArrow()));
    TestDriver::step();
    EXPECT_EQ(q->getQuantity(), 1);

    // Frames of 10 ms, so that each 0.04 s repeat falls in a frame of its own (the scheduler runs a
    // step at most once a frame).
    q->getSlider()->setValue(0);
    TestDriver::touchDown(1, at(q->getPlusArrow()));
    TestDriver::advance(1, 0.01f);
    const int held = q->getQuantity();
    // Repeats from 0.24 s to 1 s make 0.76 / 0.04 = 19 intervals, so about 20 steps; the bounds
    // leave room for the rounding of frames.
    EXPECT_GE(held, 18);  // one every 0.04 s from 0.24 s on
    EXPECT_LE(held, 21);
    TestDriver::touchUp(1, at(q->getPlusArrow()));
    // A hold that has already repeated gets no extra step from its release, and no repeat goes on
    // after it.
    TestDriver::advance(0.5f);
    EXPECT_EQ(q->getQuantity(), held);

    // A hold of one second would make far more than 5 steps, so this shows that repeats stop at
    // the maximum just as taps do.
    Quantity* small = open(5);
    TestDriver::touchDown(1, at(small->getPlusArrow()));
    TestDriver::advance(1);
    TestDriver::touchUp(1, at(small->getPlusArrow()));
    TestDriver::step();
    EXPECT_EQ(small->getQuantity(), 5);
}

TEST_F(ControlLayerTest, TouchEndingOffTheArrowStepsOnlyWhileHeld) {
    Quantity* q = open(99);
    const Vec2 off(200, 100);
    TestDriver::touchDown(1, at(q->getPlusArrow()));
    // 0.1 s is too short for a repeat, so only the release could step, and a release off the arrow
    // does not.
    TestDriver::advance(0.1f);
    TestDriver::touchMove(1, off);
    TestDriver::step();
    TestDriver::touchUp(1, off);
    TestDriver::advance(0.5f);
    EXPECT_EQ(q->getQuantity(), 0);

    TestDriver::touchDown(1, at(q->getPlusArrow()));
    // This hold is long enough for repeats to begin. The steps made before the finger left the
    // arrow are kept, and the last half second shows that no more follow.
    TestDriver::advance(0.5f);
    TestDriver::touchMove(1, off);
    TestDriver::step();
    TestDriver::touchUp(1, off);
    TestDriver::step();
    const int stepped = q->getQuantity();
    EXPECT_GT(stepped, 0);
    TestDriver::advance(0.5f);
    EXPECT_EQ(q->getQuantity(), stepped);
}

TEST_F(ControlLayerTest, SliderValueIsTruncated) {
    Quantity* q = open(10);
    // 3.7 reads as 3, not rounded to 4. The tap after it gives 4 whether the step starts from 3 or
    // from 3.7, since 4.7 is truncated too.
    q->getSlider()->setValue(3.7f);
    EXPECT_EQ(q->getQuantity(), 3);
    EXPECT_TRUE(q->getConfirmItem()->isEnabled());
    tap(q->getPlusArrow());
    EXPECT_EQ(q->getQuantity(), 4);
    tap(q->getConfirmItem());
    EXPECT_EQ(q->confirms, 1);
}

TEST_F(ControlLayerTest, TutorialArrowFollowsTheQuantity) {
    Quantity* q = open(10);
    EXPECT_EQ(q->getQuantityFocusArrow(), nullptr);
    q->getSlider()->setValue(1);  // no tutorial yet: no arrows
    EXPECT_EQ(q->getConfirmFocusArrow(), nullptr);
    q->getSlider()->setValue(0);
    // This call starts the tutorial. The quantity is put back to 0 before it, so the arrow first
    // points at the plus button and not at confirm.
    q->focusValueChange();
    ASSERT_NE(q->getQuantityFocusArrow(), nullptr);
    const Rect plus = q->getPlusArrow()->getBoundingBox();
    // The bounding box is in the coordinates of the plus arrow's parent, so the tutorial arrow's
    // position has to be in that same space for the two to match.
    EXPECT_EQ(q->getQuantityFocusArrow()->getPosition(), Vec2(plus.getMaxX() + 50, plus.getMidY()));
    tap(q->getPlusArrow());
    EXPECT_EQ(q->getQuantityFocusArrow(), nullptr);
    ASSERT_NE(q->getConfirmFocusArrow(), nullptr);
    // Going back to 0 swaps the arrows again: one shows at a time, beside plus at 0 and at confirm
    // above it.
    tap(q->getMinusArrow());
    EXPECT_EQ(q->getConfirmFocusArrow(), nullptr);
    EXPECT_NE(q->getQuantityFocusArrow(), nullptr);
}

TEST_F(ControlLayerTest, ScreenshotShowsTheThumbAtTheChosenQuantity) {
    Quantity* q = open(10);
    q->getSlider()->setValue(7);
    screenshot("quantity_chooser");
    Sprite* thumb = q->getSlider()->getThumbSprite();
    const Vec2 thumbCentre = centreOf(thumb);
    EXPECT_EQ(TestDriver::pixelAt(thumbCentre), TestDriver::nodePixelAt(thumb, thumbCentre));
    // The thumb stands at 70 % of the track.
    Sprite* track = q->getSlider()->getBackgroundSprite();
    const Rect t = track->getBoundingBox();
    // The track's box is in its parent's space, so its left edge is converted to world space
    // before it is compared with the thumb's centre.
    const Vec2 left = track->getParent()->convertToWorldSpace(Vec2(t.getMinX(), t.getMidY()));
    EXPECT_NEAR(thumbCentre.x - left.x, 0.7f * t.size.width, 25);
    // The popup table around it.
    const Rect r = q->getTableRect();
    EXPECT_NE(TestDriver::pixelAt(Vec2(r.getMinX() + 100, r.getMidY() + 200)),
              TestDriver::pixelAt(Vec2(r.getMinX() - 40, r.getMidY())));
}

}  // namespace
