// The level badge and the help balloon.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Image.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/layerUtil/GCBalloonLayer.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

using BadgeTest = GCSceneTest;

TEST_F(BadgeTest, TheBadgeIsAsWideAsItsIconGapAndNumber) {
    GCLevelLayer* badge = GCLevelLayer::create();
    ASSERT_NE(badge, nullptr);
    scene->addChild(badge);
    // Before a level: the 42 × 42 icon and the gap, no number.
    EXPECT_FLOAT_EQ(badge->getContentSize().width, 42 + 20);
    EXPECT_FLOAT_EQ(badge->getContentSize().height, 42);
    EXPECT_EQ(badge->getLevelLabel()->getString(), "");

    badge->setLevel(7);
    // The label's width is read back instead of hard-coded, so the test holds for whatever font is
    // in use; it has to be read again after each setLevel, because the number's width changes.
    const float seven = badge->getLevelLabel()->getContentSize().width;
    EXPECT_GT(seven, 0);
    EXPECT_FLOAT_EQ(badge->getContentSize().width, seven + 62);
    badge->setLevel(123);
    const float big = badge->getLevelLabel()->getContentSize().width;
    EXPECT_GT(big, seven);
    EXPECT_FLOAT_EQ(badge->getContentSize().width, big + 62);
    EXPECT_FLOAT_EQ(badge->getContentSize().height, 42);
    // The number starts 20 right of the icon.
    EXPECT_FLOAT_EQ(badge->getLevelLabel()->getPositionX(), 62);

    // A negative level is displayed with its sign, neither clamped to zero nor hidden.
    badge->setLevel(-5);
    EXPECT_EQ(badge->getLevelLabel()->getString(), "-5");
}

TEST_F(BadgeTest, ARightMiddleAnchorGrowsTheBadgeToTheLeft) {
    GCLevelLayer* badge = GCLevelLayer::create();
    badge->setAnchorPoint(Vec2(1, 0.5f));
    badge->setPosition(Vec2(1000, 500));
    scene->addChild(badge);
    // The same badge goes from one digit to three after its anchor and position were set, so the
    // right end must hold still while the content size changes.
    for (int level : {7, 123}) {
        badge->setLevel(level);
        engine::Label* number = badge->getLevelLabel();
        // The label's own right edge, taken to world space. Anchor x 1 puts the badge's right edge
        // at 1000, and its left edge at 1000 minus the current width.
        const float rightEnd = number->convertToWorldSpace(Vec2(number->getContentSize().width, 0)).x;
        // With the 42-point icon the number ends exactly at the position.
        EXPECT_NEAR(rightEnd, 1000, 0.01) << level;
        EXPECT_NEAR(badge->convertToWorldSpace(Vec2(0, 0)).x, 1000 - badge->getContentSize().width, 0.01);
    }
}

class GCBalloonTest : public GCSceneTest {
protected:
    // Adds the balloon to the scene and runs one frame, so callers get it already entered; tests
    // that need the state before any frame call create themselves.
    GCBalloonLayer* open(int direction, int percent, float width = 570) {
        GCBalloonLayer* b =
            GCBalloonLayer::create("Help", "Tap to collect", direction, width, Vec2(0, 300), percent);
        scene->addChild(b);
        TestDriver::step();
        return b;
    }
    // The balloon's last child when a tail was added (after the two labels).
    static engine::Node* tail(GCBalloonLayer* b) {
        const auto& kids = b->getBalloon()->getChildren();
        // Any child count other than three gives null, so a further child in the balloon would
        // make this report a missing tail.
        return kids.size() == 3 ? kids.at(2) : nullptr;
    }
};

TEST_F(GCBalloonTest, AShortBalloonIsAsHighAsItsPicture) {
    GCBalloonLayer* b = open(3, 85);
    EXPECT_FLOAT_EQ(b->getBalloon()->getContentSize().width, 570);
    EXPECT_FLOAT_EQ(b->getBalloon()->getContentSize().height, 240);
    // Its top centre sits 300 above the layer's centre.
    EXPECT_FLOAT_EQ(b->getBalloon()->getPositionX(), 960);
    EXPECT_FLOAT_EQ(b->getBalloon()->getPositionY(), 540 + 300);
}

TEST_F(GCBalloonTest, ALongTextMakesItTaller) {
    const std::string text(120, 'a');
    // The offset is zero here because only sizes and positions inside the balloon are compared.
    GCBalloonLayer* b = GCBalloonLayer::create("Help", text, 3, 560, Vec2(0, 0), 60);
    scene->addChild(b);
    const auto& kids = b->getBalloon()->getChildren();
    const float titleH = kids.at(0)->getContentSize().height;
    const float textH = kids.at(1)->getContentSize().height;
    // Guards the premise: at or below 240 the picture's height would decide, and the sum below
    // would prove nothing. The 85 is 30 above the title, 25 between the labels and the remaining
    // 30 under the text.
    ASSERT_GT(titleH + textH + 85, 240);
    EXPECT_FLOAT_EQ(b->getBalloon()->getContentSize().height, titleH + textH + 85);
    // Title 30 below the top, text 25 below the title.
    const float h = b->getBalloon()->getContentSize().height;
    // Label positions are centres, so half the height is added to reach the top edge.
    EXPECT_FLOAT_EQ(kids.at(0)->getPositionY() + titleH / 2, h - 30);
    EXPECT_FLOAT_EQ(kids.at(1)->getPositionY() + textH / 2, kids.at(0)->getPositionY() - titleH / 2 - 25);
}

TEST_F(GCBalloonTest, TheTailSitsOnItsSideAtThePercent) {
    struct Case {
        int direction, percent;
        float x, y;  // in the balloon's space; the picture tails are 40 × 30 (top, bottom), 30 × 40 (sides)
    };
    const float w = 570, h = 240;
    // Directions 0 to 3 are top, bottom, left and right. The percent runs from the left or from
    // the bottom, and 0 or less means the middle: 85 on the right gives y 204 of 240, while 0
    // gives 120. The 15 is half the tail's depth, so the tail touches the edge from outside.
    const Case cases[] = {
        {3, 85, w + 15, 0.85f * h}, {3, 0, w + 15, h / 2},  {0, 25, 0.25f * w, h + 15},
        {0, -3, w / 2, h + 15},     {1, 50, 0.5f * w, -15}, {2, 10, -15, 0.1f * h},
    };
    for (const Case& c : cases) {
        GCBalloonLayer* b = open(c.direction, c.percent);
        engine::Node* t = tail(b);
        ASSERT_NE(t, nullptr) << c.direction;
        EXPECT_NEAR(t->getPositionX(), c.x, 0.01) << c.direction << " " << c.percent;
        EXPECT_NEAR(t->getPositionY(), c.y, 0.01) << c.direction << " " << c.percent;
        // Each case starts without the previous balloon on the scene.
        b->removeFromParent();
    }
}

TEST_F(GCBalloonTest, ADirectionOutsideTheFourSidesDrawsNoTailAndLogs) {
    // Emptied first, so that an earlier message cannot satisfy the check below.
    engine::Journal::instance().clear("log");
    GCBalloonLayer* b = open(4, 50);
    EXPECT_EQ(tail(b), nullptr);
    EXPECT_TRUE(engine::Journal::instance().contains("log", "balloon direction 4 has no tail"));
}

TEST_F(GCBalloonTest, ItZoomsOpenFromAFifth) {
    GCBalloonLayer* b = GCBalloonLayer::create("Help", "Tap to collect", 3, 570, Vec2(0, 300), 85);
    scene->addChild(b);
    EXPECT_TRUE(b->getBalloon()->isVisible());
    // Read before any frame has run, while the zoom is still at its starting scale.
    EXPECT_FLOAT_EQ(b->getBalloon()->getScale(), 0.2f);
    TestDriver::advance(1.0f);
    TestDriver::step();
    EXPECT_FLOAT_EQ(b->getBalloon()->getScale(), 1.0f);
}

TEST_F(GCBalloonTest, AnyTapRemovesIt) {
    // The balloon covers x 675 to 1245 and y 600 to 840, so the first point, (960, 720), is its
    // centre and the second lies well outside it.
    for (const Vec2& point : {Vec2(960, 840 - 120), Vec2(100, 100)}) {
        GCBalloonLayer* b = open(3, 85);
        // The extra reference keeps the balloon alive once the tap has detached it, so its parent
        // can still be read; the release below balances it.
        b->retain();
        TestDriver::advance(1.0f);
        TestDriver::tap(point);
        TestDriver::step();
        EXPECT_EQ(b->getParent(), nullptr) << point.x;
        b->release();
    }
}

TEST_F(GCBalloonTest, ScreenshotOfTheBadgeAndTheBalloon) {
    TestDriver::setFrameSize(1920, 1080);
    GCLevelLayer* badge = GCLevelLayer::create();
    badge->setAnchorPoint(Vec2(0, 0.5f));
    badge->setPosition(Vec2(200, 200));
    badge->setLevel(27);
    scene->addChild(badge);
    GCBalloonLayer* b = open(3, 85);
    // Lets the opening zoom finish, since the probes below assume the balloon at full scale.
    TestDriver::advance(1.0f);
    engine::Image image;
    ASSERT_TRUE(shoot("badge_balloon.png", image));
    auto at = [&](int x, int y) { return pixel(image, x, y); };
    // The balloon's light fill between its two labels' rows, right of the texts.
    const engine::Color4B fill = at(960 + 200, 840 - 120);
    EXPECT_GT(fill.b, 200);
    EXPECT_GT(fill.g, 200);
    // The right tail (purple) at 85 % of the height above the bottom, just right of the edge.
    const engine::Color4B tailPixel = at(960 + 285 + 15, 840 - 240 + 204);
    // The probe is at (1260, 804): the right edge is 960 + 285 = 1245, plus 15 to the tail's
    // centre, and 204 is 85 % of 240 above the bottom at 600.
    EXPECT_GT(tailPixel.r, 120);
    EXPECT_LT(tailPixel.g, 100);
    EXPECT_GT(tailPixel.b, 160);
    // The badge under the dimmed layer: its blue level icon darkened, still blue.
    const engine::Color4B icon = at(221, 200);
    // The badge's left edge is at x 200 and its icon is 42 wide, so x 221 is the icon's centre.
    // The comparison is between channels because the dimming lowers the absolute values.
    EXPECT_GT(icon.b, icon.r + 50);
    (void)b;
}

}  // namespace
