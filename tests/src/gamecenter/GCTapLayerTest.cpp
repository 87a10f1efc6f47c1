// Tab bars and their tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/TestDriver.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;

// Builds bars of toggle tabs and checks their layout, selection and new marks. Taps are sent to a
// tab's centre on screen, the bar's callback appends the sender to a shared list, and the
// selection is read back from the toggle items, so silent changes show as a changed selection with
// an unchanged list. Expected positions are derived from the size of the tab picture rather than
// written as numbers. The last two tests cover a toggle used without a bar and the pixels of a
// drawn bar.
class TapLayerTest : public GCSceneTest {
protected:
    // No callback is given to the tab; a tap is reported through the bar it is added to.
    static GCToggleLayer* tab(const std::string& caption, bool clickNew = true) {
        return GCToggleLayer::create(caption, GCCommonUtil::gcImageFilePath(13, "btn_tiny_normal.png"),
                                     GCCommonUtil::gcImageFilePath(13, "btn_tiny_touch.png"),
                                     LabelTypeManager::getInstance()->preset(86),
                                     LabelTypeManager::getInstance()->preset(88), clickNew);
    }
    // The size of a tab: its picture's.
    static engine::Size tabSize() {
        engine::Sprite* face =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, "btn_tiny_normal.png"));
        // A picture that cannot be loaded gives a zero size, which the width assertion in the
        // first test catches.
        return face ? face->getContentSize() : engine::Size();
    }
    // A horizontal bar of `n` tabs, spacing 80, its lower-left corner at (100, 500).
    GCTapLayer* bar(int n, float spacing = 80, int align = 1) {
        GCTapLayer* b = GCTapLayer::create([this](engine::Ref* s) { changed.push_back(s); }, align, spacing);
        // Only the tab at index 1 is made with clickNew false; the test of the marks relies on
        // this.
        for (int i = 0; i < n; ++i) b->addToggleLayer(tab("Tab " + std::to_string(i), i != 1));
        b->setAnchorPoint(Vec2(0, 0));
        b->setPosition(Vec2(100, 500));
        scene->addChild(b);
        TestDriver::step();
        return b;
    }
    // Returns -2 when no tab or more than one is selected, so a match with an index also proves
    // that the selection is exclusive.
    static int selected(GCTapLayer* b) {
        int which = -1, count = 0;
        for (int i = 0; i < b->getToggleCount(); ++i)
            if (b->getToggleLayerIndex(i)->getToggleItem()->getSelectedIndex() == 1) {
                which = i;
                ++count;
            }
        return count == 1 ? which : -2;
    }
    static Vec2 centreOf(GCToggleLayer* t) {
        return t->convertToWorldSpace(Vec2(tabSize().width / 2, tabSize().height / 2));
    }
    std::vector<engine::Ref*> changed;
};

TEST_F(TapLayerTest, TwoTabsWithSpacingEighty) {
    GCTapLayer* b = bar(2);
    const float w = tabSize().width, h = tabSize().height;
    ASSERT_GT(w, 0);
    // Each tab takes the spacing before it and its own width; tabs stand at their centres.
    EXPECT_FLOAT_EQ(b->getContentSize().width, 2 * (80 + w));
    EXPECT_FLOAT_EQ(b->getContentSize().height, h);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(0)->getPositionX(), 80 + w / 2);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(1)->getPositionX(), 80 + w / 2 + 80 + w);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(0)->getPositionY(), h / 2);
    EXPECT_EQ(b->getToggleLayerIndex(0)->getToggleItem()->getTag(), 0);
    EXPECT_EQ(b->getToggleLayerIndex(1)->getToggleItem()->getTag(), 1);
    // The first tab starts selected.
    EXPECT_EQ(selected(b), 0);
}

TEST_F(TapLayerTest, TapsChangeTheTabAndReTapsStaySilent) {
    GCTapLayer* b = bar(3);
    // Nothing selected by the bar yet: the first tap calls back even on the first tab.
    TestDriver::tap(centreOf(b->getToggleLayerIndex(0)));
    ASSERT_EQ(changed.size(), 1u);
    // A toggle used alone flips back on a second tap, as the check box test shows; in a bar the
    // tab has to stay selected.
    TestDriver::tap(centreOf(b->getToggleLayerIndex(0)));
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(selected(b), 0);

    TestDriver::tap(centreOf(b->getToggleLayerIndex(2)));
    ASSERT_EQ(changed.size(), 2u);
    // The sender is the toggle item inside the tab, not the tab layer, and its tag tells the owner
    // which index was chosen.
    EXPECT_EQ(changed[1], b->getToggleLayerIndex(2)->getToggleItem());
    EXPECT_EQ(static_cast<engine::Node*>(changed[1])->getTag(), 2);
    EXPECT_EQ(selected(b), 2);
    TestDriver::tap(centreOf(b->getToggleLayerIndex(2)));
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(selected(b), 2);

    // Selecting by index calls nothing.
    b->setSelectToggleItem(1);
    EXPECT_EQ(selected(b), 1);
    EXPECT_EQ(changed.size(), 2u);
    // Selecting by index also counts as the bar's current tab, so this is a re-tap and stays
    // silent, unlike the very first tap above.
    TestDriver::tap(centreOf(b->getToggleLayerIndex(1)));
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(TapLayerTest, IndexesOutsideTheBarGiveNull) {
    GCTapLayer* b = bar(2);
    EXPECT_EQ(b->getToggleLayerIndex(-1), nullptr);
    EXPECT_EQ(b->getToggleLayerIndex(2), nullptr);
    EXPECT_NE(b->getToggleLayerIndex(1), nullptr);
}

TEST_F(TapLayerTest, AHiddenMiddleTabIsClosedUp) {
    GCTapLayer* b = bar(3);
    b->getToggleLayerIndex(1)->setVisible(false);
    // Lays the bar out again, leaving out hidden tabs. With a picture 100 wide, step is 180 and
    // first is 130: the third tab moves from 490 to 310 and the width becomes 360.
    b->reloadImage();
    const float step = 80 + tabSize().width, first = 80 + tabSize().width / 2;
    EXPECT_FLOAT_EQ(b->getContentSize().width, 2 * step);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(2)->getPositionX(), first + step);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(1)->getPositionX(), first + step);  // where it was

    b->getToggleLayerIndex(1)->setVisible(true);
    // Places the tabs from last to first without needing a reloadImage call, and the tab shown
    // again takes up its space once more.
    b->reverseToggleItem();
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(2)->getPositionX(), first);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(0)->getPositionX(), first + 2 * step);
    EXPECT_EQ(b->getToggleLayerIndex(2)->getLocalZOrder(), 2);
}

TEST_F(TapLayerTest, AVerticalBarGrowsUpward) {
    GCTapLayer* b = bar(2, 10, 0);
    const float w = tabSize().width, h = tabSize().height;
    EXPECT_FLOAT_EQ(b->getContentSize().width, w);
    // The same rule as for width, turned upright: with a height of 50 the bar is 120 high and the
    // tabs stand at 35 and 95.
    EXPECT_FLOAT_EQ(b->getContentSize().height, 2 * (10 + h));
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(0)->getPositionY(), 10 + h / 2);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(1)->getPositionY(), 10 + h / 2 + 10 + h);
    EXPECT_FLOAT_EQ(b->getToggleLayerIndex(1)->getPositionX(), w / 2);
}

TEST_F(TapLayerTest, MarksFollowTheSelectionUnlessClearedOnTap) {
    GCTapLayer* b = bar(3);
    GCToggleLayer* follows = b->getToggleLayerIndex(1);  // made with clickNew false
    GCToggleLayer* clears = b->getToggleLayerIndex(2);
    // Both tabs are unselected at this point, so either setter leaves the mark on the normal face.
    follows->setNewNormal(true);
    clears->setNew(true);
    EXPECT_TRUE(follows->isNew());

    TestDriver::tap(centreOf(follows));
    // Selecting the tab moves its mark from the normal to the selected face instead of removing
    // it.
    EXPECT_TRUE(follows->isNewSelect());
    EXPECT_FALSE(follows->isNewNormal());
    EXPECT_TRUE(clears->isNewNormal());  // the bar leaves clear-on-tap marks alone

    TestDriver::tap(centreOf(clears));
    // This tab's own tap takes its mark away, while the tab losing the selection gets its mark
    // back on the normal face.
    EXPECT_FALSE(clears->isNew());
    EXPECT_TRUE(follows->isNewNormal());
    EXPECT_FALSE(follows->isNewSelect());
}

TEST_F(TapLayerTest, ALoneToggleIsACheckBox) {
    int taps = 0;
    // This form takes a caption, picture and label preset for each state and a callback of its
    // own, which runs on both switching on and switching off.
    GCToggleLayer* box = GCToggleLayer::create(
        "", "", GCCommonUtil::gcImageFilePath(13, "btn_tiny_normal.png"),
        GCCommonUtil::gcImageFilePath(13, "btn_tiny_touch.png"), LabelTypeManager::getInstance()->preset(86),
        LabelTypeManager::getInstance()->preset(86), true, [&](engine::Ref*) { ++taps; });
    box->setPosition(Vec2(600, 600));
    scene->addChild(box);
    TestDriver::step();
    TestDriver::tap(Vec2(600, 600));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(box->getToggleItem()->getSelectedIndex(), 1u);
    TestDriver::tap(Vec2(600, 600));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(box->getToggleItem()->getSelectedIndex(), 0u);
}

TEST_F(TapLayerTest, ScreenshotOfATabBar) {
    TestDriver::setFrameSize(1920, 1080);
    GCTapLayer* b = bar(3);
    b->getToggleLayerIndex(2)->setNew(true);
    // Moves the selection off the first tab, so that its unselected face can be probed below.
    b->setSelectToggleItem(1);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("tab_bar.png", image));
    auto at = [&](float x, float y) { return pixel(image, static_cast<int>(x), static_cast<int>(y)); };
    // Here left is the first tab's left edge, the bar's x of 100 plus the first spacing, and tab i
    // starts at left + i * step.
    const float w = tabSize().width, h = tabSize().height, left = 100 + 80, step = 80 + w;
    // Selected face orange, unselected a light warm grey, probed beside the captions, 15 in from
    // the tabs' left edges.
    const engine::Color4B on = at(left + step + 15, 500 + 20);
    EXPECT_GT(on.r, 220);
    EXPECT_LT(on.b, 60);
    const engine::Color4B off = at(left + 15, 500 + 20);
    // Red and blue close together mean a grey; the next check makes it a light one.
    EXPECT_NEAR(off.r, off.b, 30);
    EXPECT_GT(off.b, 180);
    // The new mark on the third tab's top-right corner.
    const engine::Color4B mark = at(left + 2 * step + w, 500 + h);
    EXPECT_GT(mark.r, 200);
    EXPECT_LT(mark.g, 80);
}

}  // namespace
