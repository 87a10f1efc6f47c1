#include <gtest/gtest.h>

#include <memory>

#include "DrawTestUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Image.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

Sprite* box(float w, float h, const Color3B& c) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, w, h));
    s->setColor(c);
    s->setAnchorPoint(Vec2(0, 0));
    return s;
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        TextureCache::getInstance()->removeAllTextures();
        dir = drawtest::makeTempDir();
        FileUtils::getInstance()->setSearchPaths({dir});
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
        TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(dir);
    }
    Color4B at(float x, float y) {
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        return r->pixelAtPoint(Vec2(x, y));
    }
    std::string dir;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(OffscreenTest, ClippingAndInvertedClipping) {
    // Content: red 200×200 at (100,100); stencil: 50×50 at (150,150) in the clipping node's space.
    ClippingNode* clip = ClippingNode::create(box(50, 50, Color3B::WHITE));
    clip->getStencil()->setPosition(150, 150);
    clip->addChild(box(200, 200, Color3B(255, 0, 0)));
    clip->getChildren().at(0)->setPosition(100, 100);
    scene->addChild(clip);
    EXPECT_EQ(at(175, 175), kRed);
    EXPECT_EQ(at(120, 120), kBlack);
    EXPECT_EQ(at(210, 175), kBlack);
    clip->setInverted(true);
    EXPECT_EQ(at(175, 175), kBlack);
    EXPECT_EQ(at(120, 120), kRed);
    EXPECT_EQ(at(290, 290), kRed);
    EXPECT_EQ(at(310, 310), kBlack);

    // Alpha threshold: a half-transparent stencil counts at 1.0, not at 0.6.
    clip->setInverted(false);
    clip->getStencil()->setOpacity(100);
    EXPECT_EQ(at(175, 175), kRed);
    clip->setAlphaThreshold(0.6f);
    EXPECT_EQ(at(175, 175), kBlack);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(at(175, 175), kRed);
}

TEST_F(OffscreenTest, NestedClippingIntersects) {
    ClippingNode* outer = ClippingNode::create(box(100, 100, Color3B::WHITE));  // 0..100
    ClippingNode* inner = ClippingNode::create(box(100, 100, Color3B::WHITE));
    inner->getStencil()->setPosition(50, 50);  // 50..150
    inner->addChild(box(300, 300, Color3B(0, 255, 0)));
    outer->addChild(inner);
    scene->addChild(outer);
    EXPECT_EQ(at(75, 75), kGreen);
    EXPECT_EQ(at(25, 25), kBlack);
    EXPECT_EQ(at(125, 125), kBlack);
    inner->setInverted(true);  // outer square less the inner one
    EXPECT_EQ(at(25, 25), kGreen);
    EXPECT_EQ(at(75, 75), kBlack);
    EXPECT_EQ(at(125, 125), kBlack);
}

TEST_F(OffscreenTest, RenderTextureDrawsOneNodeAndReadsPixels) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    Sprite* s = box(10, 10, Color3B(0, 0, 255));
    s->setPosition(20, 30);
    std::vector<int> order;
    rt->beginWithClear(0, 0, 0, 0);
    EXPECT_EQ(Renderer::getCurrent(), rt->getRenderer());
    rt->visitNode(s);
    rt->getRenderer()->addCustomCommand([&] {
        order.push_back(1);
        EXPECT_EQ(RenderTexture::readPixelFromCurrentTarget(25, 35), kBlue);
    });
    rt->getRenderer()->addCustomCommand([&] { order.push_back(2); });
    rt->end();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(Renderer::getCurrent(), nullptr);
    EXPECT_EQ(rt->readPixel(25, 35), kBlue);
    EXPECT_EQ(rt->readPixel(5, 5).a, 0);
    EXPECT_EQ(rt->readPixel(31, 35).a, 0);
    ASSERT_TRUE(rt->saveToFile("rt.png"));
    Image* img = new Image();
    ASSERT_TRUE(img->initWithImageFile(FileUtils::getInstance()->getWritablePath() + "rt.png"));
    EXPECT_EQ(img->getPixel(25, 63 - 35), kBlue);
    img->release();

    // Shown in the scene at its place.
    rt->setAnchorPoint(Vec2(0, 0));
    rt->setPosition(400, 400);
    scene->addChild(rt);
    EXPECT_EQ(at(425, 435), kBlue);
}

TEST_F(OffscreenTest, ProgressBarRadialAndActions) {
    drawtest::writeSolidPng(dir + "bar.png", 100, 20, 1, 0, 0);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(100, 100);
    scene->addChild(bar);
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(at(105, 110), kBlack);
    bar->setPercentage(40);
    EXPECT_EQ(at(135, 110), kRed);
    EXPECT_EQ(at(145, 110), kBlack);

    drawtest::writeSolidPng(dir + "ring.png", 100, 100, 0, 1, 0);
    ProgressTimer* ring = ProgressTimer::create(Sprite::create("ring.png"));
    ring->setPosition(600, 600);  // centre; covers 550..650
    scene->addChild(ring);
    ring->setPercentage(25);  // twelve to three o'clock: the top-right quarter
    EXPECT_EQ(at(630, 630), kGreen);
    EXPECT_EQ(at(570, 630), kBlack);
    EXPECT_EQ(at(630, 570), kBlack);
    ring->setReverseDirection(true);  // twelve to nine o'clock
    EXPECT_EQ(at(570, 630), kGreen);
    EXPECT_EQ(at(630, 630), kBlack);

    ring->runAction(ProgressFromTo::create(1.0f, 0, 100));
    TestDriver::step(30, 1.0f / 60);
    EXPECT_NEAR(ring->getPercentage(), 50, 0.01);
    TestDriver::step(30, 1.0f / 60);
    EXPECT_EQ(ring->getPercentage(), 100);
    ring->runAction(ProgressTo::create(0.5f, 0));
    TestDriver::step(15, 1.0f / 60);
    EXPECT_NEAR(ring->getPercentage(), 50, 0.01);
    TestDriver::step(15, 1.0f / 60);
    EXPECT_EQ(ring->getPercentage(), 0);
}

TEST_F(OffscreenTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30×30: red border 10 wide, blue centre.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 10, 10, 10, 10);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, (dir + "frame9.png").c_str());
    cairo_surface_destroy(s);

    EXPECT_EQ(Scale9Sprite::create("missing9.png"), nullptr);
    Scale9Sprite* n = Scale9Sprite::create("frame9.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getContentSize(), Size(30, 30));
    EXPECT_EQ(n->getCapInsets(), Rect(10, 10, 10, 10));
    n->setPreferredSize(Size(200, 100));
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(100, 100);
    scene->addChild(n);
    EXPECT_EQ(at(105, 105), kRed);   // bottom-left corner
    EXPECT_EQ(at(295, 195), kRed);   // top-right corner
    EXPECT_EQ(at(200, 150), kBlue);  // stretched centre
    EXPECT_EQ(at(112, 150), kBlue);  // the border stays 10 wide
    EXPECT_EQ(at(200, 108), kRed);
    Scale9Sprite* p = Scale9Sprite::createOrPlaceholder("missing9.png");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isPlaceholder());
}
