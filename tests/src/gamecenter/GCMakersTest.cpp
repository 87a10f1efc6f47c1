// The framework's widget makers and label operations: caption boxes, popup frame, empty buttons,
// control-button captions and the shrink-to-fit.
#include <gtest/gtest.h>

#include <string>

#include "base/util/Edition.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/GCFontDefinition.h"
#include "gamecenter/LabelFit.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace {

using engine::Size;
using engine::Vec2;

// A caption 3 units wide per point of its whole font size, one line of the size's height.
struct LinearCaption {
    // This may hold a fraction when it is set directly, as in LinearCaption{36.5f}. The reader and
    // the setter both cut it to a whole number.
    float size;
    float fontSize() const { return static_cast<float>(static_cast<int>(size)); }
    void set(float s) { size = static_cast<float>(static_cast<int>(s)); }
    // The width is exactly three times the size, so the expected results can be worked by hand:
    // size 33 measures 99 wide and size 34 measures 102.
    Size measure() const { return Size(3 * fontSize(), fontSize()); }
};

// Runs the shrink on a made-up caption and returns the size it ends at. entry is the size before
// the request and requested is the size asked for. The box is 1000 high, so with the sizes used
// here only the width can force a change.
float fit(float entry, float requested, float boxWidth) {
    LinearCaption c{entry};
    // The width has to be taken before the requested size is set. The shrink is told how wide the
    // caption was on entry, and that decides which way it searches.
    const float w0 = c.measure().width;
    c.set(requested);
    labelfit::shrink(
        w0, Size(boxWidth, 1000), [&] { return c.fontSize(); }, [&](float s) { c.set(s); },
        [&] { return c.measure(); });
    return c.fontSize();
}

TEST(LabelFit, SingleStepsBisectionAndItsFigures) {
    struct Case {
        // Row {30, 38, 103}: the entry width of 90 fits, so the size goes down from 38 one at a
        // time. 35 gives 105, still too wide, and 34 gives 102. Row {40, 30, 103}: the entry width
        // of 120 does not fit, so the result is 28 even though 30 would measure only 90.
        float entry, requested, box, expected;
    } cases[] = {
        {36, 36, 100, 27},                     // steps to 33, the bisection settles at 27
        {30, 30, 100, 30},                     // fits: nothing changes
        {38, 38, 103, 28}, {30, 38, 103, 34},  // fitted on entry: single steps only
        {40, 30, 103, 28},                     // too wide on entry: the bisection runs though 30 fits
        {8, 8, 10, 8},                         // never below 9, and a size of 9 or less is left alone
        {60, 60, 10, 9},
    };
    // In the last row 9 points still measure 27 in a box of 10, so the lower limit wins over
    // fitting. The row starting at 8 is also too wide and keeps its 8, since the shrink does not
    // raise a small size to the limit.
    for (const Case& c : cases)
        EXPECT_EQ(fit(c.entry, c.requested, c.box), c.expected) << c.entry << "/" << c.requested;
    // Height steps have no limit but the floor.
    LinearCaption tall{48};
    labelfit::shrink(
        0, Size(1000, 20), [&] { return tall.fontSize(); }, [&](float s) { tall.set(s); },
        [&] { return tall.measure(); });
    // An entry width of 0 and a box 1000 wide leave the height as the only constraint. The size
    // goes from 48 down to 20, so a height equal to the box counts as fitting.
    EXPECT_EQ(tall.fontSize(), 20);
}

// Each test gets a 200 x 80 sprite frame made in memory, a 300 x 110 button picture written to
// disk, and a font definition of size 30. The expected sizes in the tests are worked out from
// these figures, so changing one here changes them there.
class GCMakersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        // The frame is registered under a name without any atlas file, which is what the maker
        // that takes frame names looks up.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(
                testsupport::makeTexture(200, 80, engine::Color4B(20, 200, 40, 255)),
                engine::Rect(0, 0, 200, 80)),
            "frame_200x80.png");
        definition = GCFontDefinition::create();
        // The definition is used across whole tests, some of which run frames, so the fixture
        // holds its own reference until TearDown.
        definition->retain();
        definition->fontName = "fonts/GodoB.ttf";
        definition->fontSize = 30;
        // The other makers take a file path, so this picture has to exist on disk before any of
        // them is called.
        ASSERT_TRUE(testsupport::writePng(button, 300, 110, engine::Color4B(240, 190, 60, 255)));
    }
    void TearDown() override {
        definition->release();
        // The made-up frame is dropped while the cache still exists, before all singletons are
        // destroyed, so nothing registered here reaches the next test.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::destroyAllSingletons();
        engine::FileUtils::getInstance()->reset();
    }
    // Used by the tests that tap. A tap needs a running scene to land in, and the step after
    // runWithScene lets that scene take its place before anything is added.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
        return scene;
    }
    GCFontDefinition* definition = nullptr;
    // A button picture of its own, whatever size the sample art's buttons have.
    const std::string button = engine::TestDriver::processFolder() + "gcmakers/btn_300x110.png";
};

// The control takes its target as an object plus a member function, so counting presses needs a
// small class rather than a lambda.
struct ClickTarget : engine::Ref {
    int clicks = 0;
    void onButton(engine::Ref*, engine::extension::Control::EventType) { ++clicks; }
};

TEST_F(GCMakersTest, CaptionBoxes) {
    auto* item = GCCommonUtil::makeMenuItemLabelSpriteFrameName("frame_200x80.png", "frame_200x80.png",
                                                                "확인", definition, nullptr);
    ASSERT_NE(item, nullptr);
    for (engine::Node* n : {item->getNormalImage(), item->getSelectedImage()}) {
        auto* s = dynamic_cast<LabelSprite*>(n);
        ASSERT_NE(s, nullptr);
        // The caption box is the picture less 30 in each direction: 200 x 80 gives 170 x 50, and
        // the 300 x 110 file below gives 270 x 80. The loop checks both faces of the item, since
        // each is a separate captioned sprite.
        EXPECT_EQ(s->getLabelDimensions(), Size(170, 50));
    }
    auto* fromFile = GCCommonUtil::makeMenuItemLabelSprite(button, button, "확인", definition, nullptr);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(dynamic_cast<LabelSprite*>(fromFile->getNormalImage())->getLabelDimensions(), Size(270, 80));
    auto* given =
        GCCommonUtil::makeMenuItemLabelSprite(button, button, "확인", definition, Size(90, 40), nullptr);
    // A size given by the caller replaces the derived one and is taken as it stands, with no 30
    // subtracted.
    EXPECT_EQ(dynamic_cast<LabelSprite*>(given->getSelectedImage())->getLabelDimensions(), Size(90, 40));

    definition->fontSize = 25;
    LabelScale9Sprite* nine = GCCommonUtil::makeEmptyButtonWithLabelScale9Sprite(button, Size(300, 100),
                                                                                 "확인", definition, nullptr);
    ASSERT_NE(nine, nullptr);
    // The stretched variant leaves a smaller margin, 12 in each direction: 300 x 100 gives 288 x
    // 88. The label sits at (150, 50), the centre of the full button.
    EXPECT_EQ(nine->getLabelDimensions(), Size(288, 88));
    EXPECT_EQ(nine->getContentSize(), Size(300, 100));
    EXPECT_EQ(nine->getLabel()->getPosition(), Vec2(150, 50));

    GCCommonUtil::setMenuItemLabelName(item, "취소");
    // The new text is read from the selected face and the new position from the normal face, so
    // between them the two setters are seen to reach either picture.
    EXPECT_STREQ(dynamic_cast<LabelSprite*>(item->getSelectedImage())->getString(), "취소");
    GCCommonUtil::setMenuItemLabelPosition(item, Vec2(10, 20));
    EXPECT_EQ(dynamic_cast<LabelSprite*>(item->getNormalImage())->getLabel()->getPosition(), Vec2(10, 20));
}

TEST_F(GCMakersTest, PopupFrameWithAndWithoutItsTopPicture) {
    engine::Scale9Sprite* plain = GCCommonUtil::makeBackgroundPopUpImage(Size(800, 600), button, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(800, 600));
    EXPECT_TRUE(plain->getChildren().empty());
    engine::Scale9Sprite* topped = GCCommonUtil::makeBackgroundPopUpImage(Size(800, 600), button, true);
    ASSERT_NE(topped, nullptr);
    // Asking for the top picture changes the result's width as well: the requested 800 is replaced
    // by the picture's 300, while the height stays 600.
    EXPECT_EQ(topped->getContentSize(), Size(300, 600));  // the top picture's width
    ASSERT_EQ(topped->getChildren().size(), 1u);
    engine::Node* top = topped->getChildren().front();
    // 150 is half the frame's new width. 55 is half the picture's height of 110, measured down
    // from the frame's top at 600.
    EXPECT_EQ(top->getPosition(), Vec2(150, 600 - 55));
}

TEST_F(GCMakersTest, TheHiddenEmptyButtonStillTaps) {
    engine::Scene* scene = runScene();
    int taps = 0;
    LabelSprite* picture = GCCommonUtil::makeEmptyButtonWithLabelSprite(button, "확인", definition,
                                                                        [&](engine::Ref*) { ++taps; });
    ASSERT_NE(picture, nullptr);
    engine::Menu* menu = GCCommonUtil::getEmptyMenu(picture);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 505);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().front());
    ASSERT_NE(item, nullptr);
    // Opacity 0 makes the item unseen without switching it off. It keeps the full 300 x 110 size,
    // so the whole button picture takes the tap.
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 0);
    EXPECT_EQ(item->getNormalImage()->getContentSize(), Size(300, 110));
    // The tap below uses this same point. The menu is a child of the picture, so moving the
    // picture moves the area that reacts.
    picture->setPosition(Vec2(960, 540));
    scene->addChild(picture);
    engine::TestDriver::step();
    engine::TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(taps, 1);
    auto* shown = GCCommonUtil::makeEmptyButton(Size(40, 20), nullptr, true);
    // With the last argument true the selected face gets an opacity of 150. The callback is null,
    // which is no matter here because this button is not added to the scene or tapped.
    EXPECT_EQ(shown->getSelectedImage()->getOpacity(), 150);
}

TEST_F(GCMakersTest, ControlButtonCaptions) {
    engine::Scene* scene = runScene();
    definition->fontSize = 40;
    ClickTarget target;
    auto* b = GCCommonUtil::makeControlButtonLabelSprite(button, "확인", definition, &target,
                                                         cccontrol_selector(ClickTarget::onButton));
    ASSERT_NE(b, nullptr);
    // The caption is found under tag 0, so code that adds further children to such a button should
    // keep that tag for it.
    auto* caption = dynamic_cast<LabelScale9Sprite*>(b->getChildByTag(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(b->doesAdjustBackgroundImage());
    EXPECT_EQ(caption->getFontSize(), 40);
    GCCommonUtil::setControlButtonLabelSize(b, 20);
    // This size lasts only until the text changes. Setting a new name returns the caption to its
    // base of 40, so to have both a new text and a special size, set the text first.
    EXPECT_EQ(caption->getFontSize(), 20);
    GCCommonUtil::setControlButtonLabelName(b, "취소");
    EXPECT_EQ(caption->getFontSize(), 40);  // back to the base
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(b), "취소");
    b->setPosition(Vec2(400, 300));
    scene->addChild(b);
    engine::TestDriver::step();
    engine::TestDriver::tap(Vec2(400, 300));
    EXPECT_EQ(target.clicks, 1);
    // The target is a local of this test, so the button that refers to it leaves the scene before
    // the target goes out of scope.
    scene->removeChild(b);

    auto* sized = GCCommonUtil::makeControlButtonLabelSprite(button, "확인", Size(200, 90), definition,
                                                             nullptr, nullptr);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getPreferredSize(), Size(200, 90));
    // With a given button size the caption box is 40 smaller in each direction: 200 x 90 gives 160
    // x 50.
    EXPECT_EQ(dynamic_cast<LabelScale9Sprite*>(sized->getChildByTag(0))->getLabelDimensions(), Size(160, 50));
}

TEST_F(GCMakersTest, LabelOperations) {
    engine::Label* label = engine::Label::createWithTTF("확인 버튼 글자", "fonts/GodoB.ttf", 40);
    GCCommonUtil::setFontSize(label, 20.9f);
    // The fraction is cut off, not rounded: 20.9 becomes 20.
    EXPECT_EQ(GCCommonUtil::getFontSize(label), 20);
    GCFontDefinition* preset = LabelTypeManager::getInstance()->preset(1);
    GCCommonUtil::setLabelFontDefinition(label, preset);
    EXPECT_EQ(GCCommonUtil::getFontSize(label), 48);
    EXPECT_EQ(label->getOutlineSize(), 5);
    EXPECT_EQ(label->getAdditionalKerning(), -5);
    // A real label shrinks into the box and never below 9.
    GCCommonUtil::setLabelAutoSize(label, 60, Size(120, 400));
    EXPECT_LT(GCCommonUtil::getFontSize(label), 60);
    EXPECT_GE(GCCommonUtil::getFontSize(label), 9);
    // Widths of a real font cannot be worked out by hand, so the test only sets bounds: the text
    // is narrower than 120, or the size has reached the limit of 9 and may still be too wide.
    EXPECT_TRUE(label->getContentSize().width < 120 || GCCommonUtil::getFontSize(label) == 9);

    engine::Node* node = engine::Node::create();
    node->setContentSize(Size(50, 25));
    GCCommonUtil::fitNode(node, 100);
    // The single number is the target for both sides and each axis is scaled alone: 100 / 50 = 2
    // and 100 / 25 = 4. The proportions are not kept.
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 4);
    GCCommonUtil::fitNode(node, Size(25, 25));
    // The scale is worked out from the unscaled content size, 25 / 50 = 0.5. The factors left by
    // the previous call play no part, so repeated calls do not build up.
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 1);
}

TEST_F(GCMakersTest, StackedPicture) {
    // Only the size of a piece matters to the layout, so the colour is arbitrary.
    auto piece = [](int w, int h) {
        return engine::Sprite::createWithTexture(
            testsupport::makeTexture(w, h, engine::Color4B(1, 2, 3, 255)));
    };
    engine::LayerColor* c =
        GCCommonUtil::makeAutoHeightSprite(piece(100, 10), piece(100, 20), piece(100, 30), Size(100, 60));
    ASSERT_NE(c, nullptr);
    // The 60 passed in is the height of the middle part alone, not of the whole. The middle piece
    // is 20 high and is counted as 60, with the 10 and 30 of the other two added.
    EXPECT_EQ(c->getContentSize(), Size(100, 10 + 60 + 30));
    EXPECT_FALSE(c->isIgnoreAnchorPointForPosition());
    ASSERT_EQ(c->getChildren().size(), 3u);
    // Children are ordered from the bottom up, the reverse of the arguments. The 30-high third
    // piece is centred at 15, the middle runs from 30 to 90 with its centre at 60, and the 10-high
    // first piece is centred at 95.
    EXPECT_EQ(c->getChildren().at(0)->getPosition(), Vec2(50, 15));
    EXPECT_EQ(c->getChildren().at(1)->getPosition(), Vec2(50, 60));
    EXPECT_EQ(c->getChildren().at(2)->getPosition(), Vec2(50, 95));
}

}  // namespace
