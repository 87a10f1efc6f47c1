/*
 * Draws sprites into an off-screen image and checks single pixels against the expected colours.
 * The fixture writes small pictures into a temporary folder, makes that folder the only search
 * path and runs an empty scene, to which the tests add their nodes. The at() helper renders the
 * scene afresh on every call, so a changed property shows in the next probe without a step in
 * between. The director and the texture and frame caches are shared singletons, so they are reset
 * or emptied both before and after a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DrawTestUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

class SpriteRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        dir = drawtest::makeTempDir();
        // Set before any sprite is made, since the tests name their pictures without a folder.
        FileUtils::getInstance()->setSearchPaths({dir});
        drawtest::writeSolidPng(dir + "red.png", 40, 20, 1, 0, 0);
        drawtest::writeQuadPng(dir + "quad.png", 20, 20);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(dir);
    }
    // Takes a point in scene coordinates with y up, unlike pixelAt, which counts frame pixels from
    // the top. The renderer lives only for this call.
    Color4B at(float x, float y) {
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        return r->pixelAtPoint(Vec2(x, y));
    }
    std::string dir;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SpriteRenderTest, CreateFromFileIsNullWhenMissingOrUndecodable) {
    EXPECT_EQ(Sprite::create("nothing.png"), nullptr);
    // This file exists but holds text, so here it is the decoding that fails, not the lookup.
    drawtest::writeText(dir + "broken.png", "not a picture");
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    // With a placeholder allowed, the same missing name gives a sprite of the requested size
    // instead of null.
    Sprite* p = Sprite::createOrPlaceholder("nothing.png", Size(30, 30));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isPlaceholder());
    EXPECT_EQ(p->getContentSize(), Size(30, 30));
}

TEST_F(SpriteRenderTest, RedSpriteLandsWhereItIsPlaced) {
    Sprite* s = Sprite::create("red.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(40, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPosition(100, 200);  // covers x 80..120, y 190..210
    scene->addChild(s);
    EXPECT_EQ(at(100, 200), Color4B(255, 0, 0, 255));
    // One unit inside the lower left corner, then one inside the upper right; the two black probes
    // lie 2 units beyond the left and top edges.
    EXPECT_EQ(at(81, 191), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(119, 209), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(78, 200), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(100, 212), Color4B(0, 0, 0, 255));
    // The anchor is the centre, so the sprite grows evenly to both sides of (100, 200), and (62,
    // 182) is covered only after scaling.
    s->setScale(2);  // 60..140, 180..220
    EXPECT_EQ(at(62, 182), Color4B(255, 0, 0, 255));
    s->setVisible(false);
    EXPECT_EQ(at(100, 200), Color4B(0, 0, 0, 255));
}

TEST_F(SpriteRenderTest, OrientationTintOpacityAndZOrder) {
    Sprite* q = Sprite::create("quad.png");
    ASSERT_NE(q, nullptr);
    // With the anchor at the lower left the picture covers 500..520 both ways, and the probes at
    // 505 and 515 hit the middle of each 10-unit quarter.
    q->setAnchorPoint(Vec2(0, 0));
    q->setPosition(500, 500);
    scene->addChild(q);
    // Top-left of the picture is at the top-left on screen (y up).
    EXPECT_EQ(at(505, 515), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(515, 515), Color4B(0, 255, 0, 255));
    EXPECT_EQ(at(505, 505), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(515, 505), Color4B(255, 255, 255, 255));
    q->setFlippedX(true);
    EXPECT_EQ(at(505, 515), Color4B(0, 255, 0, 255));
    q->setFlippedX(false);

    // The tint multiplies the picture's colour, so the white quarter shows the tint itself: 255 *
    // 166 / 255 = 166.
    q->setColor(Color3B(166, 166, 166));
    EXPECT_EQ(at(515, 505), Color4B(166, 166, 166, 255));
    q->setColor(Color3B::WHITE);
    q->setOpacity(128);
    Color4B half = at(505, 515);
    // Red at opacity 128 over the black background: 255 * 128 / 255 = 128, with 2 allowed for
    // rounding.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);

    q->setOpacity(255);
    Sprite* over = Sprite::create("red.png");
    // Covers x 490..530, y 500..520, so the whole quad is hidden while this sprite is on top.
    // Order -1 moves it behind, and the white quarter shows again.
    over->setPosition(510, 510);
    scene->addChild(over, 5);
    EXPECT_EQ(at(515, 505), Color4B(255, 0, 0, 255));
    over->setLocalZOrder(-1);
    EXPECT_EQ(at(515, 505), Color4B(255, 255, 255, 255));
}

TEST_F(SpriteRenderTest, CascadedOpacityAndEmptySpriteWithSize) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    scene->addChild(parent);
    Sprite* box = Sprite::create();
    // A sprite without a picture has its size from this rect and is filled with its colour.
    box->setTextureRect(Rect(0, 0, 50, 50));
    box->setColor(Color3B(0, 0, 255));
    box->setPosition(300, 300);
    parent->addChild(box);
    EXPECT_EQ(at(300, 300), Color4B(0, 0, 255, 255));
    // The box's own opacity is never changed, so it can vanish only through the parent's value,
    // which cascades because that was enabled above.
    parent->setOpacity(0);
    EXPECT_EQ(at(300, 300), Color4B(0, 0, 0, 255));
}

TEST_F(SpriteRenderTest, SheetFramesTrimmedAndRotated) {
    // Sheet picture 16×16: left half red (frame "r", 8×16), right half green (frame "g", stored
    // rotated: drawn 16×8).
    // A blue mark at the stored top-right of "g".
    drawtest::writeRectsPng(dir + "sheet.png", 16, 16,
                            {{0, 0, 8, 16, 1, 0, 0}, {8, 0, 8, 16, 0, 1, 0}, {14, 0, 2, 2, 0, 0, 1}});
    // The frame size of "g" is given as drawn, 16 x 8; being rotated, it takes up 8 x 16 of the
    // sheet, from x = 8.
    drawtest::writeText(dir + "sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>r</key><dict><key>frame</key><string>{{0,0},{8,16}}</string><key>offset</key><string>{-2,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{20,16}</string></dict>
<key>g</key><dict><key>frame</key><string>{{8,0},{16,8}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{16,8}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Sprite* r = Sprite::createWithSpriteFrameName("r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getContentSize(), Size(20, 16));
    r->setAnchorPoint(Vec2(0, 0));
    r->setPosition(100, 100);
    scene->addChild(r);
    // Trimmed 8 wide, centred in 20, moved 2 left: x 104..112.
    EXPECT_EQ(at(103, 108), Color4B(0, 0, 0, 255));
    // The left margin is (20 - 8) / 2 - 2 = 4, so red starts at 104. The probes sit one unit to
    // either side of both edges.
    EXPECT_EQ(at(105, 108), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(111, 108), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(113, 108), Color4B(0, 0, 0, 255));

    Sprite* g = Sprite::createWithSpriteFrameName("g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getContentSize(), Size(16, 8));
    g->setAnchorPoint(Vec2(0, 0));
    g->setPosition(200, 100);
    scene->addChild(g);
    EXPECT_EQ(at(208, 104), Color4B(0, 255, 0, 255));
    // The stored top-right corner is the drawn top-left.
    EXPECT_EQ(at(200.5f, 107.5f), Color4B(0, 0, 255, 255));
    // The other top corner is still green, which rules out a frame turned the wrong way or
    // mirrored.
    EXPECT_EQ(at(215.5f, 107.5f), Color4B(0, 255, 0, 255));

    // Changing the frame also replaces the content size, from the untrimmed 20 x 16 of "r" to 16 x
    // 8.
    r->setSpriteFrame("g");
    EXPECT_EQ(r->getContentSize(), Size(16, 8));
    EXPECT_TRUE(r->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("g")));
}

TEST_F(SpriteRenderTest, DesignResolutionScalesTheFrame) {
    TestDriver::setFrameSize(960, 540);
    Sprite* s = Sprite::create("red.png");
    s->setPosition(100, 200);
    scene->addChild(s);
    // Rendered here rather than through at(), because the checks are in frame pixels.
    std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
    EXPECT_EQ(r->getWidth(), 960);
    // Design (100, 200) is frame pixel (50, 540 - 100).
    EXPECT_EQ(r->pixelAt(50, 440), Color4B(255, 0, 0, 255));
    // At half scale the 40 x 20 sprite is 20 x 10 pixels and covers rows 435..445, so row 450 is
    // just below it.
    EXPECT_EQ(r->pixelAt(50, 450), Color4B(0, 0, 0, 255));
}
