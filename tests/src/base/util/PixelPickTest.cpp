// The pixel-exact touch test on rendered nodes.
#include <gtest/gtest.h>

#include "base/util/MyUtil.h"
#include "base/util/PixelReadNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

class PixelPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        scene->retain();
        // 100 x 80, opaque, with a transparent 20 x 20 hole whose corner is at (40, 30).
        sprite = Sprite::createWithTexture(
            testsupport::makeTexture(100, 80, Color4B(200, 50, 50, 255), 40, 30, 20));
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
    }
    void TearDown() override { scene->release(); }
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(PixelPickTest, OpaquePixelsHitAndTheHoleAndOutsideMiss) {
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(300, 200));
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(310, 210)), 255);
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(350, 240)), 0) << "inside the transparent hole";
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(365, 245)), 255) << "right of the hole";
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(299, 210)), 0) << "left of the content box";
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(350, 281)), 0) << "above the content box";
}

TEST_F(PixelPickTest, TheNodesTransformIsUndoneAndRestored) {
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(Vec2(500, 400));
    sprite->setScale(2.0f, 3.0f);
    sprite->setRotation(90);
    // The hole's centre (50, 40) in node space is the sprite's anchor point: at (500, 400).
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(500, 400)), 0);
    // A point 30 units left of the hole's centre in node space is opaque wherever the turned,
    // stretched node puts it.
    Vec2 world = sprite->convertToWorldSpace(Vec2(20, 40));
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, world), 255);
    EXPECT_EQ(sprite->getPosition(), Vec2(500, 400));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 3.0f);
}

TEST_F(PixelPickTest, ANodeAtTheOriginEndsAtTheOriginAgain) {
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(0, 0));
    EXPECT_EQ(MyUtil::getPixelColorAt(sprite, Vec2(5, 5)), 255);
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->convertToWorldSpace(Vec2(5, 5)), Vec2(5, 5)) << "the transform was rebuilt";
}

TEST_F(PixelPickTest, PartialAlphaIsReported) {
    Sprite* faint = Sprite::createWithTexture(testsupport::makeTexture(10, 10, Color4B(0, 0, 255, 128)));
    scene->addChild(faint);
    faint->setAnchorPoint(Vec2(0, 0));
    faint->setPosition(Vec2(50, 50));
    unsigned char a = MyUtil::getPixelColorAt(faint, Vec2(55, 55));
    EXPECT_NEAR(a, 128, 1);
}

TEST_F(PixelPickTest, ReadNodeReadsTheCurrentTargetAtItsTruncatedPoint) {
    RenderTexture* rt = RenderTexture::create(20, 20);
    LayerColor* square = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    PixelReadNode* inside = PixelReadNode::create(Vec2(9.9f, 9.9f));
    PixelReadNode* outside = PixelReadNode::create(Vec2(10.2f, 3.0f));
    rt->begin();
    square->visit(rt->getRenderer(), AffineTransform::IDENTITY, 0);
    inside->visit(rt->getRenderer(), AffineTransform::IDENTITY, 0);
    outside->visit(rt->getRenderer(), AffineTransform::IDENTITY, 0);
    rt->end();
    EXPECT_EQ(inside->getPixelColor(), Color4B(0, 255, 0, 255));
    EXPECT_EQ(outside->getPixelColor().a, 0);
}

}  // namespace

// The armature form of the test, on the engine's test armature "hero": a body 40 x 60 from
// (-20, 0) to (20, 60) in armature space, offset (20, 0), anchor (0.5, 0).
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"

namespace {

class ArmaturePickTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            std::string(TEST_DATA_DIR) + "/armature/hero.ExportJson"));
        scene = Scene::create();
        scene->retain();
        hero = engine::Armature::create("hero");
        ASSERT_NE(hero, nullptr);
        scene->addChild(hero);
    }
    void TearDown() override { scene->release(); }
    Scene* scene = nullptr;
    engine::Armature* hero = nullptr;
};

TEST_F(ArmaturePickTest, HitsItsOwnDrawingAndMissesBesideIt) {
    hero->setPosition(Vec2(100, 100));
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(90, 110)), 255) << "body";
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(110, 140)), 255) << "the hole display over the body";
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(79, 110)), 0) << "left of the body";
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(100, 161)), 0) << "above the body";
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(100, 99)), 0) << "below its origin";
    EXPECT_EQ(hero->getPosition(), Vec2(100, 100));
    EXPECT_EQ(hero->getAnchorPoint(), Vec2(0.5f, 0));
}

TEST_F(ArmaturePickTest, FollowsAMirroredAndScaledArmature) {
    hero->setPosition(Vec2(300, 50));
    hero->setScale(-2.0f, 2.0f);
    // Armature x from -20 to 20 becomes world x from 340 down to 260; y from 50 to 170.
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(265, 60)), 255);
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(335, 165)), 255);
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(345, 100)), 0);
    EXPECT_EQ(MyUtil::getPixelColorAtArmature(hero, Vec2(300, 175)), 0);
    EXPECT_FLOAT_EQ(hero->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 2.0f);
}

}  // namespace
