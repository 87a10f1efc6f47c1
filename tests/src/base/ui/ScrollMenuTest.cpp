// Scroll, long-press and duration menus and the zoom scroll view, on the virtual clock: taps against
// drags inside a scrolling list, the hold-to-repeat rate, cancel and no-item touches, self-removal.
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/ListView.h"
#include "base/ui/ScrollMenu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"

using namespace engine;
using namespace engine::extension;

namespace {

class MenusTest : public UiFixture {
protected:
    // The callback writes through the pointer it was given, so the counter has to outlive the
    // button.
    MenuItemSprite* button(int* counter) {
        return MenuItemSprite::create(Sprite::createWithSpriteFrameName("popup_btn_buy.png"),
                                      Sprite::createWithSpriteFrameName("popup_btn_buy_p.png"),
                                      [counter](Ref*) { ++*counter; });
    }
    // Down at p, moves of at most 5 points to p + d, up there.
    static void drag(const Vec2& p, const Vec2& d) {
        TestDriver::touchDown(1, p);
        TestDriver::step();
        // The longer axis sets the number of moves, so neither axis goes more than 5 points in
        // one.
        const float length = std::max(std::fabs(d.x), std::fabs(d.y));
        // 21 points give ceil(4.2) = 5 moves of 4.2 points. A drag of zero length still makes one
        // move, at the starting point.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / 5)));
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start and not added to the last, so the final move
            // lands on p + d.
            TestDriver::touchMove(1, p + Vec2(d.x * i / steps, d.y * i / steps));
            TestDriver::step();
        }
        TestDriver::touchUp(1, p + d);
        TestDriver::step();
    }
};

TEST_F(MenusTest, ScrollMenuActivatesOnlyWhenTheTouchEndsNearItsStart) {
    struct Case {
        Vec2 move;
        bool activated;
    };
    // The limit is 20 points on each axis by itself: (20, 20) still activates although it is about
    // 28 points away, while 21 on one axis does not.
    const Case cases[] = {
        {{0, 0}, true},   {{15, 0}, true},   {{0, 15}, true},  {{-15, -15}, true}, {{20, 20}, true},
        {{21, 0}, false}, {{-21, 0}, false}, {{0, 21}, false}, {{0, -21}, false},  {{60, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        // Clears the list of the case before, which would otherwise lie under the same finger.
        scene->removeAllChildren();
        ScrollView* list = ScrollView::create(Size(400, 300));
        list->setContentSize(Size(1200, 1200));
        list->setDirection(ScrollView::Direction::BOTH);
        list->setPosition(100, 100);
        list->setContentOffset(Vec2(-400, -450));  // container origin at (-300, -350)
        scene->addChild(list);
        int taps = 0;
        MenuItemSprite* item = button(&taps);
        item->setPosition(Vec2(600, 600));  // world (300, 250)
        Vector<MenuItem*> items;
        items.pushBack(item);
        ScrollMenu* menu = ScrollMenu::createWithArray(items);
        ASSERT_NE(menu, nullptr);
        menu->setPosition(Vec2::ZERO);
        list->addChild(menu);
        TestDriver::step();
        // Read before the touches so that a drag past the limit can be seen to have moved the
        // list.
        const Vec2 before = list->getContentOffset();
        TestDriver::touchDown(1, Vec2(300, 250));
        TestDriver::step();
        EXPECT_TRUE(item->isSelected()) << "highlighted while the finger is down";
        // This touch only checks the highlight. Cancelling it must not activate the item, or the
        // count after the drag would be one too high.
        TestDriver::touchCancel(1, Vec2(300, 250));
        TestDriver::step();
        drag(Vec2(300, 250), c.move);
        EXPECT_EQ(taps, c.activated ? 1 : 0);
        if (!c.activated) {
            EXPECT_NE(list->getContentOffset(), before) << "the list scrolled";
        }
    }
}

TEST_F(MenusTest, ZoomScrollViewRaisesTheMinimumToFitTheContainer) {
    struct Case {
        float minScale, maxScale, minimum;
    };
    // The container is 3 times the view's width and twice its height, and the larger ratio is the
    // floor: a minimum of 1 is raised to 3, while 4 is already above it and stays.
    for (const Case& c : {Case{1, 3, 3}, Case{4, 5, 4}, Case{0.5f, 2, 3}}) {
        Node* container = Node::create();
        container->setContentSize(Size(300, 200));
        ZoomScrollView* view = ZoomScrollView::create(Size(100, 100), c.minScale, c.maxScale, container);
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->getMinScale(), c.minimum);
        EXPECT_FLOAT_EQ(view->getMaxScale(), c.maxScale);
    }
    // With no container passed in there is nothing to fit, so the minimum stays as given.
    ZoomScrollView* plain = ZoomScrollView::create(Size(100, 100), 0.5f, 2);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->getMinScale(), 0.5f);
}

TEST_F(MenusTest, ListViewKeepsItsItemsInOrder) {
    ListView* list = ListView::create();
    ASSERT_NE(list, nullptr);
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setItemMargin(5);
    scene->addChild(list);
    std::vector<Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        Node* n = Node::create();
        n->setContentSize(Size(100, 10.0f * (i + 1)));
        nodes.push_back(n);
    }
    list->pushBackItem(nodes[0]);
    // The orders 7, 3 and 1 run against the order of adding on purpose: the list goes by when an
    // item was added and gives it its index as its order.
    list->addChild(nodes[1], 7);
    list->addChild(nodes[2], 3, 42);
    list->addChild(nodes[3], 1, std::string("last"));
    ASSERT_EQ(list->getItems().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->getIndex(nodes[static_cast<size_t>(i)]), i);
    // An index outside 0 to 3 gives null, below as well as above.
    EXPECT_EQ(list->getItem(-1), nullptr);
    EXPECT_EQ(list->getItem(4), nullptr);
    EXPECT_EQ(list->getIndex(nullptr), -1);
    EXPECT_EQ(list->getIndex(Node::create()), -1);
    TestDriver::pixelAt(Vec2::ZERO);  // draws the scene, which refreshes the list
    // The margin counts between items and not at the ends: 100 points of items and three gaps of 5
    // make 115.
    EXPECT_FLOAT_EQ(list->getInnerLength(), 10 + 20 + 30 + 40 + 3 * 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(nodes[static_cast<size_t>(i)]->getLocalZOrder(), i);
    list->removeItem(1);
    list->removeItem(9);  // nothing
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getIndex(nodes[2]), 1);
    TestDriver::pixelAt(Vec2::ZERO);  // draws the scene, which refreshes the list
    // Without the item of 20 there are 80 points of items and two gaps, 90 in all.
    EXPECT_FLOAT_EQ(list->getInnerLength(), 10 + 30 + 40 + 2 * 5);
    // Removal through the plain node call has to update the item list too, not only the children.
    list->removeChild(nodes[0]);
    EXPECT_EQ(list->getItem(0), nodes[2]);
    list->removeAllChildren();
    EXPECT_TRUE(list->getItems().empty());
}

class LongPressMenuTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The null ends the item list. The counter is a member of the fixture, so it lives as long
        // as the test using the menu.
        menu = LongPressMenu::create(button(&taps), nullptr);
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu);  // item at the window centre
        TestDriver::step();
    }
    // Leaves the finger down, so a test has to end the touch with release() or a cancel.
    static void hold(float seconds) {
        TestDriver::touchDown(1, Vec2(960, 540));
        TestDriver::advance(seconds);
    }
    static void release() {
        TestDriver::touchUp(1, Vec2(960, 540));
        TestDriver::step();
    }
    LongPressMenu* menu = nullptr;
    int taps = 0;
};

TEST_F(LongPressMenuTest, ShortTapFiresOnce) {
    hold(0.2f);
    // The press itself does nothing; a short tap counts when the finger lifts.
    EXPECT_EQ(taps, 0);
    release();
    EXPECT_EQ(taps, 1);
    TestDriver::advance(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(LongPressMenuTest, HoldRepeatsEveryFiftiethOfASecondAfterTheDelayAndNotOnRelease) {
    hold(0.42f);
    EXPECT_EQ(taps, 0);
    TestDriver::advance(0.55f);  // 1 s held: first at 0.45 s, then every 0.05 s
    // 0.42 + 0.55 is 0.97 s: one call at 0.45 s and ten more up to 0.95 s make 11. The range
    // leaves room for frame timing.
    EXPECT_GE(taps, 11);
    EXPECT_LE(taps, 13);
    const int held = taps;
    release();
    TestDriver::advance(1);
    // A hold that has already repeated must not count once more when the finger lifts.
    EXPECT_EQ(taps, held);
    EXPECT_FALSE(menu->isPressing());
}

TEST_F(LongPressMenuTest, CancelStopsTheRepeatAndALaterTapFiresOnce) {
    hold(0.7f);
    EXPECT_GT(taps, 0);
    TestDriver::touchCancel(1, Vec2(960, 540));
    TestDriver::step();
    // The exact number depends on frame timing, so later checks compare with the count at this
    // moment.
    const int atCancel = taps;
    TestDriver::advance(1);
    EXPECT_EQ(taps, atCancel);
    TestDriver::tap(Vec2(960, 540));
    TestDriver::advance(1);
    // Exactly one more: nothing left from the cancelled hold may swallow the tap or start the
    // repeat again.
    EXPECT_EQ(taps, atCancel + 1);
}

TEST_F(LongPressMenuTest, TouchOnNoItemSchedulesNothing) {
    // Far from the item at the window centre, and held longer than the repeat delay.
    TestDriver::touchDown(1, Vec2(100, 100));
    TestDriver::advance(1);
    TestDriver::touchUp(1, Vec2(100, 100));
    TestDriver::step();
    EXPECT_EQ(taps, 0);
    // The missed touch must not leave the menu stuck; the next tap on the item works.
    TestDriver::tap(Vec2(960, 540));
    TestDriver::advance(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenusTest, DurationMenuIsGoneAfterItsDuration) {
    // Run with and without a tap to show that using the item neither ends the menu early nor
    // extends its time.
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched);
        int taps = 0;
        DurationMenu* menu = DurationMenu::create(3, button(&taps), nullptr);
        ASSERT_NE(menu, nullptr);
        menu->retain();  // kept to look at after it removed itself
        scene->addChild(menu);
        TestDriver::step();
        if (touched) TestDriver::tap(Vec2(960, 540));
        EXPECT_EQ(taps, touched ? 1 : 0);
        // 2.8 s is just short of the 3 s; the next advance brings the total past it.
        TestDriver::advance(2.8f);
        EXPECT_EQ(menu->getParent(), scene);
        TestDriver::advance(0.3f);
        EXPECT_EQ(menu->getParent(), nullptr);
        menu->release();
    }
}

}  // namespace
