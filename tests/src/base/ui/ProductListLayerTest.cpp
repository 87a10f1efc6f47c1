// The tabbed product-list frame on test pictures: tab row and sub-tab strip placement, the status
// bars, tab states and kept pages, sounds 23 and 24 once per tap, switchTabByTag by page tag, null
// pictures, the back key closing as the close button does, and a screenshot.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/ProductListLayer.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// State 0 is the normal picture and state 1 the selected one, in the order they are pushed; the
// state checks in the tests read these numbers.
MenuItemToggle* toggle(const std::string& base, const ccMenuCallback& callback) {
    auto* off = MenuItemSprite::create(Sprite::createWithSpriteFrameName(base + ".png"), nullptr);
    auto* on = MenuItemSprite::create(Sprite::createWithSpriteFrameName(base + "_p.png"), nullptr);
    Vector<MenuItem*> states;
    states.pushBack(off);
    states.pushBack(on);
    return MenuItemToggle::createWithCallback(callback, states);
}

// The button callbacks hold the bare page pointer, so the buttons must not be activated once the
// page is gone.
class TestPage : public ProductListTabLayer {
public:
    static TestPage* create(int subTabs, int tag) {
        auto* p = new TestPage();
        Vector<MenuItem*> buttons;
        Vector<Layer*> contents;
        // Button i and content i belong together, so the two lists must stay the same length and
        // order.
        for (int i = 0; i < subTabs; ++i) {
            buttons.pushBack(
                toggle("shop_subtab_" + std::to_string(i + 1), [p](Ref* s) { p->menuTabCallback(s); }));
            Layer* content = Layer::create();
            // Gives each content its own tag: sub-tab 2 of the page tagged 10 is 1002, which lets
            // a test tell from one number which page and sub-tab is showing.
            content->setTag(tag * 100 + i);
            contents.pushBack(content);
        }
        p->setTag(tag);
        // A page whose init() fails has not been handed to the pool yet, so it is deleted
        // directly.
        if (!p->init(buttons, contents)) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
};

class TestFrame : public ProductListLayer {
public:
    static TestFrame* create(int tabs, int subTabs, bool pictures, int* closes) {
        auto* f = new TestFrame();
        // May be null when a test does not count closes; the callback below checks for that.
        f->_closes = closes;
        Vector<MenuItem*> buttons;
        Vector<ProductListTabLayer*> pages;
        for (int i = 0; i < tabs; ++i) {
            buttons.pushBack(
                toggle("shop_tab_" + std::to_string(i + 1), [f](Ref* s) { f->menuTabCallback(s); }));
            // Tags start at 10 so that they cannot be mistaken for button positions 0, 1, 2 when a
            // tab is chosen by tag.
            pages.pushBack(TestPage::create(subTabs, 10 + i));  // page tags 10, 11, ...
        }
        // Without pictures init() gets three null pointers, which it has to accept.
        Sprite* top = pictures ? Sprite::createWithSpriteFrameName("popup_sliderTrack.png") : nullptr;
        Sprite* title = pictures ? Sprite::createWithSpriteFrameName("popup_textbtn.png") : nullptr;
        Sprite* backdrop = pictures ? Sprite::createWithSpriteFrameName("popup_listtable9.png") : nullptr;
        if (!f->init(top, title, backdrop, buttons, pages)) {
            delete f;
            return nullptr;
        }
        f->autorelease();
        return f;
    }
    // A subclass's extra step before closing.
    void menuCloseCallback(Ref* sender) override {
        // Counted before the base call, because that call takes the frame out of the scene and may
        // drop its last reference.
        if (_closes) ++*_closes;
        ProductListLayer::menuCloseCallback(sender);
    }

private:
    int* _closes = nullptr;
};

class ProductListLayerTest : public UiFixture {
protected:
    // Gives 0 for unselected and 1 for selected. The item has to be a toggle, as the cast is not
    // checked.
    static unsigned state(MenuItem* item) { return dynamic_cast<MenuItemToggle*>(item)->getSelectedIndex(); }
    // Relies on the menu keeping its children in the order the buttons were passed in.
    static MenuItem* tab(const TabSwitcher& tabs, size_t i) {
        return dynamic_cast<MenuItem*>(tabs.menu()->getChildren().at(i));
    }
};

TEST_F(ProductListLayerTest, TabRowStripAndBarsArePlaced) {
    TestFrame* frame = TestFrame::create(3, 10, true, nullptr);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    TestDriver::step();
    const Rect row = frame->tabs().menu()->getBoundingBox();
    // Three tabs of 184 take 552 points, and the row's right edge stays 170 from the window's, so
    // more tabs extend it to the left.
    EXPECT_FLOAT_EQ(row.getMinX(), 1920 - 170 - 3 * 184);  // 1198
    EXPECT_FLOAT_EQ(row.getMinY(), 829);
    EXPECT_EQ(tab(frame->tabs(), 2)->getPosition(), Vec2(2 * 184, 0));
    // The table reaches up to 849 while the tab row starts at 829, so the two overlap by 20
    // points.
    EXPECT_EQ(frame->getTableRect(), Rect(0, 0, 1920, 849));

    auto* page = dynamic_cast<ProductListTabLayer*>(frame->tabs().currentLayer());
    ASSERT_NE(page, nullptr);
    auto* strip = dynamic_cast<extension::ScrollView*>(page->getStrip());
    // Ten buttons need 1480 points, so the view is cut to the room there is and the rest is
    // reached by scrolling.
    EXPECT_FLOAT_EQ(strip->getViewSize().width, 1054);  // 10 x 148 is more than 1920 - 866
    EXPECT_FLOAT_EQ(strip->getPosition().x, 1920 - 60 - 1054);
    EXPECT_FLOAT_EQ(strip->getPosition().y, 697);
    // Five buttons need 740 points, less than the limit of 1054, so the strip shrinks to them and
    // its left edge becomes 1920 - 60 - 740 = 1120.
    TestPage* five = TestPage::create(5, 1);
    auto* fiveStrip = dynamic_cast<extension::ScrollView*>(five->getStrip());
    EXPECT_FLOAT_EQ(fiveStrip->getViewSize().width, 740);
    EXPECT_FLOAT_EQ(fiveStrip->getPosition().x, 1120);

    const auto& bars = frame->getStatusBars();
    ASSERT_EQ(bars.size(), 5u);
    // Each bar must start 40 points right of the one before. The widths are measured, so the check
    // holds for bars of different sizes.
    float x = 235;
    for (Node* bar : bars) {
        EXPECT_FLOAT_EQ(bar->getBoundingBox().getMinX(), x);
        EXPECT_FLOAT_EQ(bar->getBoundingBox().getMaxY(), 1080 - 8);
        x = bar->getBoundingBox().getMaxX() + 40;
    }
}

TEST_F(ProductListLayerTest, WiderWindowMovesTheRowStripAndCloseButtonWithItsRightEdge) {
    // A 2400 x 1080 screen keeping the design height: the window is 2400 points wide.
    GLView* view = Director::getInstance()->getOpenGLView();
    // The window has to be changed before the frame is created, as the expected places come from
    // the size seen then.
    view->setFrameSize(2400, 1080);
    view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::FIXED_HEIGHT);
    // The numbers below are all worked out from this width, so the test stops if the window did
    // not become wider.
    ASSERT_FLOAT_EQ(Director::getInstance()->getVisibleSize().width, 2400);
    int closes = 0;
    TestFrame* frame = TestFrame::create(3, 10, true, &closes);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    TestDriver::step();
    EXPECT_EQ(frame->getTableRect(), Rect(0, 0, 2400, 849));
    const Rect row = frame->tabs().menu()->getBoundingBox();
    EXPECT_FLOAT_EQ(row.getMinX(), 2400 - 170 - 3 * 184);  // 1678
    EXPECT_FLOAT_EQ(row.getMinY(), 829);
    auto* page = dynamic_cast<ProductListTabLayer*>(frame->tabs().currentLayer());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTableRect(), Rect(0, 0, 2400, 849));
    auto* strip = dynamic_cast<extension::ScrollView*>(page->getStrip());
    // The same ten buttons that had to scroll at 1920 now fit, so the strip takes their full
    // width.
    EXPECT_FLOAT_EQ(strip->getViewSize().width, 10 * 148);  // 1480 fits in 2400 - 866 here
    EXPECT_FLOAT_EQ(strip->getPosition().x, 2400 - 60 - 1480);
    // Twelve buttons need 1776 points, which brings the limit back into play in the wider window.
    TestPage* twelve = TestPage::create(12, 1);
    auto* twelveStrip = dynamic_cast<extension::ScrollView*>(twelve->getStrip());
    EXPECT_FLOAT_EQ(twelveStrip->getViewSize().width, 2400 - 866);  // 1534: 12 x 148 does not fit
    EXPECT_FLOAT_EQ(twelveStrip->getPosition().x, 2400 - 60 - 1534);
    // The bars still start at 235 and the close button stands in the new top-right corner.
    EXPECT_FLOAT_EQ(frame->getStatusBars().front()->getBoundingBox().getMinX(), 235);
    // The point is (2352, 1032). A button left at its place in a 1920-wide window would not be
    // hit.
    TestDriver::tap(Vec2(2400 - 8 - 40, 1080 - 8 - 40));
    EXPECT_EQ(closes, 1);
}

TEST_F(ProductListLayerTest, TabsSwitchPagesKeepTheirStateAndPlayTheirSounds) {
    TestFrame* frame = TestFrame::create(3, 4, false, nullptr);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    TestDriver::step();
    const TabSwitcher& tabs = frame->tabs();
    ProductListTabLayer* first = dynamic_cast<ProductListTabLayer*>(tabs.layers().at(0));
    EXPECT_EQ(state(tab(tabs, 0)), 1u);
    EXPECT_EQ(state(tab(tabs, 1)), 0u);
    EXPECT_EQ(first->getParent(), frame);
    // An unselected page has no parent but stays in the switcher's list, which is what keeps it
    // and its state alive.
    EXPECT_EQ(tabs.layers().at(1)->getParent(), nullptr);

    // A sub-tab of the first page, then main tab 1 (tapped at its button).
    const Rect sub = first->tabs().menu()->getParent()->getBoundingBox();  // the strip's container
    (void)sub;
    // The callback is called directly with the button as sender, which is enough to switch and to
    // play the sub-tab sound.
    first->menuTabCallback(tab(first->tabs(), 2));
    EXPECT_EQ(sounds(24), 1);
    EXPECT_EQ(first->tabs().currentLayer()->getTag(), 1002);
    // The second tab starts at 1198 + 184 = 1382, so the tap lands 90 points right of and 45 above
    // its bottom-left corner.
    TestDriver::tap(Vec2(1198 + 184 + 90, 829 + 45));
    EXPECT_EQ(sounds(23), 1);
    EXPECT_EQ(state(tab(tabs, 0)), 0u);
    EXPECT_EQ(state(tab(tabs, 1)), 1u);
    // The old page must leave the frame, or both pages would be drawn and touched together.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(tabs.currentLayer(), tabs.layers().at(1));
    // The selected tab again: stays selected, sound again.
    TestDriver::tap(Vec2(1198 + 184 + 90, 829 + 45));
    EXPECT_EQ(sounds(23), 2);
    // A toggle flips its own state when it is activated, so the switcher has to put the selected
    // tab back to 1.
    EXPECT_EQ(state(tab(tabs, 1)), 1u);
    // Back to the first page: as it was left.
    frame->switchTabByTag(10);
    // Switching by tag is silent; the count is still 2 from the two taps.
    EXPECT_EQ(sounds(23), 2);
    EXPECT_EQ(tabs.currentLayer(), first);
    // The sub-tab chosen before the page was taken off is still the current one.
    EXPECT_EQ(first->tabs().currentLayer()->getTag(), 1002);
    EXPECT_EQ(state(tab(first->tabs(), 2)), 1u);
    EXPECT_EQ(state(tab(first->tabs(), 0)), 0u);
    // By page tag, not button position.
    frame->switchTabByTag(12);
    // Tag 12 is 10 + 2, the page of the third tab.
    EXPECT_EQ(state(tab(tabs, 2)), 1u);
    // No page with that tag: nothing changes.
    engine::setLogToStdout(false);
    // 2 is a valid button position but no page's tag, so it shows that positions are not accepted.
    // Logging is off just for these two failed lookups.
    frame->switchTabByTag(2);
    first->switchTabByTag(77);
    engine::setLogToStdout(true);
    EXPECT_EQ(state(tab(tabs, 2)), 1u);
    EXPECT_EQ(tabs.currentLayer()->getTag(), 12);
    EXPECT_EQ(first->tabs().currentLayer()->getTag(), 1002);
    first->switchTabByTag(1003);
    EXPECT_EQ(first->tabs().currentLayer()->getTag(), 1003);
    // The one sound is from the sub-tab callback near the top; the switches by tag added none.
    EXPECT_EQ(sounds(24), 1);
}

TEST_F(ProductListLayerTest, NullPicturesAreLeftOut) {
    TestFrame* with = TestFrame::create(2, 2, true, nullptr);
    TestFrame* without = TestFrame::create(2, 2, false, nullptr);
    ASSERT_TRUE(with && without);
    // Each of the three pictures is a direct child, so leaving them out makes the frame exactly
    // three children smaller.
    EXPECT_EQ(with->getChildren().size(), without->getChildren().size() + 3);
}

TEST_F(ProductListLayerTest, BackKeyClosesLikeTheCloseButton) {
    int closes = 0;
    TestFrame* frame = TestFrame::create(2, 2, false, &closes);
    scene->addChild(frame);
    TestDriver::step();
    // The point is 40 points in from the close button's top-right corner, which is itself 8 points
    // in from the window's.
    TestDriver::tap(Vec2(1920 - 8 - 40, 1080 - 8 - 40));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(scene->getChildren().empty());
    // The first frame has left the scene, so the key can only reach this one. The counter carries
    // on, which makes the second close number 2.
    TestFrame* again = TestFrame::create(2, 2, false, &closes);
    scene->addChild(again);
    TestDriver::step();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(scene->getChildren().empty());
    // Closing plays neither the main-tab nor the sub-tab sound.
    EXPECT_EQ(sounds(23) + sounds(24), 0);
}

TEST_F(ProductListLayerTest, ScreenshotShowsTheSelectedTabAtTheRowsLeftEnd) {
    TestFrame* frame = TestFrame::create(3, 5, true, nullptr);
    scene->addChild(frame);
    screenshot("product_list_frame");
    // The selected first tab shows its selected picture at the row's left end.
    const Vec2 firstTab(1198 + 20, 829 + 20), secondTab(1198 + 184 + 20, 829 + 20);
    Sprite* selected = Sprite::createWithSpriteFrameName("shop_tab_1_p.png");
    // With the anchor at its corner, the lone sprite covers the same window area as the tab, and
    // the two pixels can be compared directly.
    selected->setAnchorPoint(Vec2::ZERO);
    selected->setPosition(Vec2(1198, 829));
    EXPECT_EQ(TestDriver::pixelAt(firstTab), TestDriver::nodePixelAt(selected, firstTab));
    Sprite* unselected = Sprite::createWithSpriteFrameName("shop_tab_2.png");
    unselected->setAnchorPoint(Vec2::ZERO);
    unselected->setPosition(Vec2(1198 + 184, 829));
    EXPECT_EQ(TestDriver::pixelAt(secondTab), TestDriver::nodePixelAt(unselected, secondTab));
    // Left of the row: the table's frame, not a tab.
    EXPECT_NE(TestDriver::pixelAt(Vec2(1190, 829 + 20)), TestDriver::pixelAt(firstTab));
}

}  // namespace
