/*
 * Drives the scroll view through its offset, drag, zoom and clipping behaviour. The fixture places
 * a 400 by 300 view over 1200 points of content, and a Watcher counts the delegate calls. Gestures
 * go through TestDriver one frame at a time, so deceleration and animations advance only with
 * stepped frames and a repeated gesture must give the same result. Offsets are those of the
 * container: 0 shows the bottom of the content and -900 the top.
 */
#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::extension;

namespace {

// Only counts. Setting up the view may already raise a scroll, so tests compare with a count taken
// beforehand instead of with zero.
class Watcher : public ScrollViewDelegate {
public:
    int scrolls = 0, zooms = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        view = ScrollView::create(Size(400, 300));
        // After create has fixed the visible size, this sets the size of the content. The two are
        // read back separately as getViewSize and getContentSize.
        view->setContentSize(Size(400, 1200));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setDelegate(&watcher);
        view->setPosition(100, 100);  // 100..500 × 100..400
        scene->addChild(view);
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    // One drag of `dy` from (300, 200) in steps of 10 points.
    void drag(float dy) {
        // A frame is stepped after each move, which gives the release a repeatable speed to carry
        // on with. Pass multiples of 10: for 25 the moves would reach 30 and the release would
        // come back to 25. The sign of dy gives the direction.
        Vec2 p(300, 200);
        TestDriver::touchDown(1, p);
        TestDriver::step();
        for (float d = 0; std::fabs(d) < std::fabs(dy);) {
            d += dy > 0 ? 10 : -10;
            TestDriver::touchMove(1, Vec2(p.x, p.y + d));
            TestDriver::step();
        }
        TestDriver::touchUp(1, Vec2(p.x, p.y + dy));
        TestDriver::step();
    }
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    Watcher watcher;
};

}  // namespace

TEST_F(ScrollViewTest, OffsetLimitsAndBounce) {
    EXPECT_EQ(view->getViewSize(), Size(400, 300));
    EXPECT_EQ(view->getContentSize(), Size(400, 1200));
    EXPECT_EQ(view->getBoundingBox(), Rect(100, 100, 400, 300));
    // The lower limit is view height minus content height, 300 - 1200 = -900.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -900));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    int before = watcher.scrolls;
    view->setContentOffset(Vec2(0, -450));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -450));
    EXPECT_EQ(watcher.scrolls, before + 1);
    // With bouncing off, an offset past a limit is clamped at once: 200 becomes 0 and -5000
    // becomes -900.
    view->setBounceable(false);
    view->setContentOffset(Vec2(0, 200));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -5000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -900));
    // Animated: reaches the target after 0.15 s of frames, telling the delegate on the way.
    before = watcher.scrolls;
    view->setContentOffset(Vec2(0, -300), true);
    // Twelve frames at 60 a second are 0.2 s, a little more than the animation needs.
    TestDriver::step(12);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_GT(watcher.scrolls, before + 5);
}

TEST_F(ScrollViewTest, DragSlopDecelerationAndBounceBackAreDeterministic) {
    view->setContentOffset(Vec2(0, -900));
    // 5 points is under the slop (7 at 160 dpi): nothing moves.
    TestDriver::touchDown(1, Vec2(300, 200));
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(300, 205));
    TestDriver::step();
    EXPECT_FALSE(view->isTouchMoved());
    // The touch is tracked from the moment it goes down, even though it has not yet become a drag.
    EXPECT_EQ(view->getTouchesCount(), 1);
    TestDriver::touchUp(1, Vec2(300, 205));
    TestDriver::step();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -900));
    EXPECT_EQ(view->getTouchesCount(), 0);

    drag(100);
    float afterDrag = view->getContentOffset().y;
    // Up to 20 of the 100 points may be lost, because the first step of the drag can be spent on
    // passing the slop.
    EXPECT_GT(afterDrag, -900 + 80);
    // Long enough for the deceleration to run out, so that the value read next is a resting
    // position.
    TestDriver::step(200);
    float settled = view->getContentOffset().y;
    EXPECT_GT(settled, afterDrag);  // kept going after the release
    EXPECT_LE(settled, 0);
    // The same gesture from the same place ends at the same offset.
    view->setContentOffset(Vec2(0, -900));
    drag(100);
    TestDriver::step(200);
    EXPECT_EQ(view->getContentOffset().y, settled);

    // Dragged past the top, it springs back inside.
    view->setContentOffset(Vec2(0, -20));
    // From -20 a drag of 150 goes well beyond the upper limit of 0.
    drag(150);
    TestDriver::step(200);
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, ZoomIsClampedAndReported) {
    // The scale limits come first, since the calls below rely on them: 3.0 is cut to 2.0 and 0.1
    // raised to 0.5.
    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    view->setZoomScale(3.0f);
    EXPECT_EQ(view->getZoomScale(), 2.0f);
    EXPECT_GE(watcher.zooms, 1);
    view->setZoomScale(0.1f);
    EXPECT_EQ(view->getZoomScale(), 0.5f);
    view->setZoomScale(1.0f, true);
    TestDriver::step(12);
    EXPECT_EQ(view->getZoomScale(), 1.0f);
}

TEST_F(ScrollViewTest, ClipsToTheViewAndHiddenParentsRefuseTouches) {
    Sprite* tall = Sprite::create();
    // The sprite has no picture and is filled with its colour. Anchored at its lower-left corner,
    // it covers the whole 400 by 1200 content.
    tall->setTextureRect(Rect(0, 0, 400, 1200));
    tall->setColor(Color3B(0, 255, 0));
    tall->setAnchorPoint(Vec2(0, 0));
    view->addChild(tall);
    // Children added to the view end up in its container, which is what makes them move with the
    // offset.
    EXPECT_EQ(tall->getParent(), view->getContainer());
    // The content now spans world y 100 - 450 = -350 to 850. The point at y 450 is therefore
    // covered by the sprite, and only clipping can keep it black.
    view->setContentOffset(Vec2(0, -450));
    EXPECT_EQ(TestDriver::pixelAt(Vec2(300, 250)), Color4B(0, 255, 0, 255));
    EXPECT_EQ(TestDriver::pixelAt(Vec2(300, 450)), Color4B(0, 0, 0, 255));  // above the view
    view->setClippingToBounds(false);
    EXPECT_EQ(TestDriver::pixelAt(Vec2(300, 450)), Color4B(0, 255, 0, 255));

    Node* holder = Node::create();
    scene->addChild(holder);
    // The extra reference keeps the view alive between leaving its old parent and joining the new
    // one.
    view->retain();
    view->removeFromParentAndCleanup(false);
    holder->addChild(view);
    view->release();
    holder->setVisible(false);
    // The point lies inside the view, and the view itself is still visible, so only the hidden
    // parent can be the reason for refusing the touch.
    TestDriver::touchDown(3, Vec2(300, 200));
    TestDriver::step();
    EXPECT_EQ(view->getTouchesCount(), 0);
}
