// The zoom layer: slop before a pan, scale held in 1 to 4, the window kept covered, the gesture
// dropped by a third finger, fixed-scale nodes, and a pinch cancelling a zoom-menu press.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "gamecenter/layerUtil/GCZoomLayer.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

class ZoomLayerTest : public GCSceneTest {
protected:
    GCZoomLayer* zoom() {
        GCZoomLayer* z = GCZoomLayer::create();
        scene->addChild(z);
        TestDriver::step();
        return z;
    }
    static void down(int id, Vec2 p) {
        TestDriver::touchDown(id, p);
        TestDriver::step();
    }
    static void move(int id, Vec2 p) {
        TestDriver::touchMove(id, p);
        TestDriver::step();
    }
    static void up(int id, Vec2 p) {
        TestDriver::touchUp(id, p);
        TestDriver::step();
    }
};

// The slop is measured in the layer's own space: at scale 1 on a map twice the window's size, a
// drag to the left can pan.
TEST_F(ZoomLayerTest, APanStartsPastTheSlopAndThenFollowsTheFinger) {
    struct Case {
        int dpi;
        float still, first, later;  // drag lengths: below the slop, just past it, further
    };
    const Case cases[] = {
        {160, 0.04f * 160, 7.5f, 17.5f},
        {320, 0.04f * 320, 14.5f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        scene->removeAllChildren();
        TestDriver::setDPI(c.dpi);
        GCZoomLayer* z = zoom();
        z->setContentSize(Size(3840, 2160));
        const Vec2 start(1500, 800);
        down(0, start);
        move(0, start - Vec2(c.still, 0));
        EXPECT_FLOAT_EQ(z->getPositionX(), 0);
        // The first move past the slop pans by that move alone.
        move(0, start - Vec2(c.first, 0));
        EXPECT_NEAR(z->getPositionX(), -(c.first - c.still), 0.01);
        move(0, start - Vec2(c.later, 0));
        EXPECT_NEAR(z->getPositionX(), -(c.later - c.still), 0.01);
        up(0, start - Vec2(c.later, 0));
    }
}

TEST_F(ZoomLayerTest, AWindowSizedLayerAtScaleOneStaysPut) {
    GCZoomLayer* z = zoom();
    down(0, Vec2(500, 500));
    move(0, Vec2(700, 650));
    move(0, Vec2(300, 200));
    up(0, Vec2(300, 200));
    EXPECT_FLOAT_EQ(z->getPositionX(), 0);
    EXPECT_FLOAT_EQ(z->getPositionY(), 0);
}

TEST_F(ZoomLayerTest, TheScaleIsHeldBetweenOneAndFour) {
    GCZoomLayer* z = zoom();
    z->scaleWithCenter(10, Vec2(960, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 4);
    z->scaleWithCenter(0.3f, Vec2(960, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 1);
    EXPECT_FLOAT_EQ(z->getPositionX(), 0);

    // A pinch far apart stops at 4, a pinch together at 1.
    down(0, Vec2(900, 540));
    down(1, Vec2(1020, 540));
    move(1, Vec2(1900, 540));
    move(0, Vec2(10, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 4);
    move(0, Vec2(1400, 540));
    move(1, Vec2(1410, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 1);
    up(0, Vec2(1400, 540));
    up(1, Vec2(1410, 540));
}

TEST_F(ZoomLayerTest, ZoomingAboutAPointKeepsItUnderTheFingersInsideTheClamp) {
    GCZoomLayer* z = zoom();
    z->scaleWithCenter(2, Vec2(1200, 700));
    // The layer point under (1200, 700) stays there: 2 × (1200 − 960) + 960 + x = 1200.
    EXPECT_FLOAT_EQ(z->getPositionX(), -240);
    EXPECT_FLOAT_EQ(z->getPositionY(), -160);
    EXPECT_EQ(z->getPositionInViewRect(Vec2(5000, -5000)), Vec2(960, -540));
}

TEST_F(ZoomLayerTest, AThirdFingerDropsTheGesture) {
    GCZoomLayer* z = zoom();
    down(0, Vec2(900, 540));
    down(1, Vec2(1020, 540));
    down(2, Vec2(300, 300));
    move(1, Vec2(1500, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 1);
    up(0, Vec2(900, 540));
    up(1, Vec2(1500, 540));
    up(2, Vec2(300, 300));
    // After every finger lifted, a new pinch works again.
    down(0, Vec2(900, 540));
    down(1, Vec2(1020, 540));
    move(1, Vec2(1140, 540));
    EXPECT_FLOAT_EQ(z->getScale(), 2);
    up(0, Vec2(900, 540));
    up(1, Vec2(1140, 540));
}

TEST_F(ZoomLayerTest, FixedScaleNodesKeepTheirSizeOnScreen) {
    GCZoomLayer* z = zoom();
    engine::LayerColor* marker = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 100, 100);
    marker->setIgnoreAnchorPointForPosition(false);
    marker->setPosition(Vec2(300, 500));
    z->addChild(marker);
    GCZoomDataManager::getInstance()->addZoomFixedScale(marker);
    z->setScale(2);
    EXPECT_FLOAT_EQ(marker->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(marker->getPositionY(), 475);
    EXPECT_FLOAT_EQ(marker->getPositionX(), 300);
    GCZoomDataManager::getInstance()->removeZoomFixedScale(marker);
    z->setScale(4);
    EXPECT_FLOAT_EQ(marker->getScale(), 0.5f);
}

TEST_F(ZoomLayerTest, APinchCancelsAZoomMenuPress) {
    GCZoomLayer* z = zoom();
    int taps = 0;
    engine::MenuItem* item = engine::MenuItem::create([&](engine::Ref*) { ++taps; });
    item->setContentSize(Size(200, 200));
    item->setPosition(Vec2(960, 540));
    engine::Vector<engine::MenuItem*> items;
    items.pushBack(item);
    GCZoomMenu* menu = GCZoomMenu::createWithArray(items);
    menu->setPosition(Vec2(0, 0));
    z->addChild(menu);
    GCZoomDataManager::getInstance()->addZoomMenu(menu);
    TestDriver::step();

    TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(taps, 1);

    down(0, Vec2(960, 540));
    down(1, Vec2(1300, 540));
    move(1, Vec2(1400, 540));
    EXPECT_TRUE(menu->isZooming());
    up(1, Vec2(1400, 540));
    up(0, Vec2(960, 540));
    EXPECT_EQ(taps, 1);

    // The next press starts clear.
    TestDriver::tap(item->convertToWorldSpace(Vec2(100, 100)));
    EXPECT_EQ(taps, 2);
}

TEST_F(ZoomLayerTest, ScreenshotOfAZoomedMap) {
    TestDriver::setFrameSize(1920, 1080);
    GCZoomLayer* z = zoom();
    engine::LayerColor* block = engine::LayerColor::create(engine::Color4B(230, 40, 40, 255), 100, 100);
    block->setPosition(Vec2(860, 440));
    z->addChild(block);
    engine::LayerColor* marker = engine::LayerColor::create(engine::Color4B(40, 40, 230, 255), 100, 100);
    marker->setIgnoreAnchorPointForPosition(false);
    marker->setPosition(Vec2(1200, 700));
    z->addChild(marker);
    GCZoomDataManager::getInstance()->addZoomFixedScale(marker);
    z->scaleWithCenter(2, Vec2(960, 540));
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("zoom_layer.png", image));
    auto at = [&](int x, int y) { return pixel(image, x, y); };
    // The block, doubled about the centre: 760 to 960 by 340 to 540.
    EXPECT_GT(at(780, 360).r, 200);
    EXPECT_GT(at(940, 520).r, 200);
    // The layer's green wash beside it.
    const engine::Color4B wash = at(1000, 360);
    EXPECT_GT(wash.g, 120);
    EXPECT_LT(wash.r, 40);
    // The marker kept at 100 points on screen around (1440, 810): its registered y 700 lowered
    // to 675, doubled about the centre.
    EXPECT_GT(at(1440, 810).b, 200);
    EXPECT_GT(at(1395, 765).b, 200);
    EXPECT_LT(at(1380, 810).b, 60);
}

}  // namespace
