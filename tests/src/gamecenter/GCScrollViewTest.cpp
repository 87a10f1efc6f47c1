// The framework list: layout along the axis, the kept position, culling, row buttons that a drag
// cancels, and appends held in a batch laid out once as the same appends one by one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;
using Direction = engine::extension::ScrollView::Direction;

// A list row: centre-anchored, of one colour.
engine::LayerColor* row(float w, float h, engine::Color4B colour = engine::Color4B(200, 200, 200, 255)) {
    engine::LayerColor* r = engine::LayerColor::create(colour, w, h);
    r->setIgnoreAnchorPointForPosition(false);
    r->setAnchorPoint(Vec2(0.5f, 0.5f));
    return r;
}

// A scroll menu at the row's origin holding one button of the given box; taps counted.
GCScrollMenu* buttonMenu(engine::Node* parent, const Vec2& centre, int* taps) {
    engine::MenuItem* item = engine::MenuItem::create([taps](engine::Ref*) { ++*taps; });
    item->setContentSize(Size(200, 80));
    item->setPosition(centre);
    engine::Vector<engine::MenuItem*> items;
    items.pushBack(item);
    GCScrollMenu* menu = GCScrollMenu::createWithArray(items);
    menu->setPosition(Vec2(0, 0));
    parent->addChild(menu);
    return menu;
}

class ScrollViewTest : public GCSceneTest {
protected:
    // A vertical 600 × 400 list with its lower-left corner at (100, 100).
    GCScrollView* list(float padding = 0, bool reverse = false, Direction direction = Direction::VERTICAL) {
        GCScrollView* v = GCScrollView::create(Size(600, 400), padding, reverse);
        v->setDirection(direction);
        v->setBounceable(true);
        v->setAnchorPoint(Vec2(0, 0));
        v->setPosition(Vec2(100, 100));
        scene->addChild(v);
        return v;
    }
    static float offsetY(GCScrollView* v) { return v->getContentOffset().y; }
};

TEST_F(ScrollViewTest, AButtonFiresUnlessTheFingerTravelledMoreThanThirtyPoints) {
    struct Case {
        Vec2 move;
        int taps;
    };
    const Case cases[] = {
        {Vec2(30.0f, 0), 1},  // at the limit: a tap
        {Vec2(30.5f, 0), 0},  // past it: cancelled
        {Vec2(0, 10), 1},     // a short drag that moves the list
        {Vec2(0, 40), 0},     // a drag that moves the list with the button under the finger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move.x + c.move.y);
        scene->removeAllChildren();
        GCScrollView* v = list();
        int taps = 0;
        engine::LayerColor* r = row(600, 200);
        buttonMenu(r, Vec2(300, 100), &taps);
        v->addItem(r);
        v->scrollTop();
        TestDriver::step();
        const Vec2 start = r->convertToWorldSpace(Vec2(300, 100));
        TestDriver::touchDown(0, start);
        TestDriver::step();
        TestDriver::touchMove(0, start + c.move);
        TestDriver::step();
        TestDriver::touchUp(0, r->convertToWorldSpace(Vec2(300, 100)) + Vec2(c.move.x, 0));
        TestDriver::step();
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(ScrollViewTest, AScrollMenuOutsideAListIsANonSwallowingMenu) {
    int taps = 0;
    engine::Layer* holder = engine::Layer::create();
    scene->addChild(holder);
    GCScrollMenu* menu = buttonMenu(holder, Vec2(500, 500), &taps);
    struct Under : engine::Layer {
        int touches = 0;
        bool onTouchBegan(engine::Touch*, engine::Event*) override { return ++touches > 0; }
    };
    auto* under = new Under();
    under->init();
    under->autorelease();
    under->setTouchEnabled(true);
    scene->addChild(under, -1);
    TestDriver::step();
    TestDriver::tap(Vec2(500, 500));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(under->touches, 1);
    EXPECT_FALSE(menu->isMenuInMoving());
}

TEST_F(ScrollViewTest, VerticalLayoutStacksFromTheLastItemUpward) {
    GCScrollView* v = list(20);
    engine::LayerColor* a = row(600, 100);
    engine::LayerColor* b = row(600, 50);
    v->addItem(a);
    v->addItem(b);
    EXPECT_FLOAT_EQ(b->getPositionY(), 25);
    EXPECT_FLOAT_EQ(a->getPositionY(), 120);
    EXPECT_FLOAT_EQ(a->getPositionX(), 300);
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 190);
    v->scrollTop();
    EXPECT_FLOAT_EQ(offsetY(v), 400 - 190);

    v->setReverse(true);
    EXPECT_FLOAT_EQ(a->getPositionY(), 50);
    EXPECT_FLOAT_EQ(b->getPositionY(), 145);
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 190);
}

TEST_F(ScrollViewTest, HorizontalStripPutsTheLastItemAtTheLeftEnd) {
    GCScrollView* v = list(10, false, Direction::HORIZONTAL);
    engine::LayerColor* a = row(100, 80);
    engine::LayerColor* b = row(60, 80);
    v->addItem(a);
    v->addItem(b);
    EXPECT_FLOAT_EQ(b->getPositionX(), 30);
    EXPECT_FLOAT_EQ(a->getPositionX(), 60 + 10 + 50);
    EXPECT_FLOAT_EQ(b->getPositionY(), 200);
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().width, 180);
    // The container starts view-wide (600) from init, so the first layout shrinks it by 490 and
    // the second grows it by 70: the kept offset moves by the opposite.
    EXPECT_FLOAT_EQ(v->getContentOffset().x, 490 - 70);
    v->scrollLeft();
    EXPECT_FLOAT_EQ(v->getContentOffset().x, 0);
}

TEST_F(ScrollViewTest, AppendingMovesTheOffsetByTheGrowthFromTheSavedOne) {
    GCScrollView* v = list(10);
    v->addItem(row(600, 100));
    EXPECT_FLOAT_EQ(offsetY(v), -110);
    v->addItem(row(600, 50));
    EXPECT_FLOAT_EQ(offsetY(v), -170);
    // scrollTop leaves the saved offset alone: the next append counts from -170.
    v->scrollTop();
    EXPECT_FLOAT_EQ(offsetY(v), 400 - 170);
    v->addItem(row(600, 30), 0);
    EXPECT_FLOAT_EQ(offsetY(v), -210);
    // Removal lays out again and jumps to the top.
    engine::Node* first = v->getItemIndex(0);
    v->removeItem(first);
    EXPECT_EQ(v->getItemSize(), 2);
    EXPECT_FLOAT_EQ(offsetY(v), 400 - 170);
}

TEST_F(ScrollViewTest, RemoveAllAndIndexes) {
    GCScrollView* v = list(5);
    EXPECT_EQ(v->getLastIndex(), 0);
    EXPECT_EQ(v->getItemIndex(0), nullptr);
    v->removeAllItem();
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 0);

    v->addItem(row(600, 100));
    EXPECT_EQ(v->getLastIndex(), 0);
    v->addItem(row(600, 100));
    v->addItem(row(600, 100));
    EXPECT_EQ(v->getLastIndex(), 2);
    const Vec2 offset = v->getContentOffset();
    v->removeAllItem();
    EXPECT_EQ(v->getItemSize(), 0);
    EXPECT_EQ(v->getScrollContainer()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 315);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, offset.y);

    v->addItem(row(600, 100));
    v->resetViewSize(Size(300, 200));
    EXPECT_EQ(v->getItemSize(), 0);
    EXPECT_FLOAT_EQ(v->getViewSize().width, 300);
    EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 200);
}

// A row cut by the list's lower edge: its button takes a tap on its part inside the window, none
// on the part the list hides (a popup's button drawn there must not reach it too).
TEST_F(ScrollViewTest, ARowCutByTheWindowTakesNoTapOnItsHiddenPart) {
    struct Case {
        float y;  // the tap's height in the world; the window's lower edge is at 100
        int taps;
    };
    const Case cases[] = {{120, 1}, {90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        scene->removeAllChildren();
        GCScrollView* v = list();
        int taps = 0;
        engine::LayerColor* rows[3];
        for (engine::LayerColor*& r : rows) {
            r = row(600, 150);
            v->addItem(r);
        }
        // The third row spans 50 to 200 in the world, its button 85 to 165.
        buttonMenu(rows[2], Vec2(300, 75), &taps);
        v->scrollTop();
        TestDriver::step();
        ASSERT_FLOAT_EQ(rows[2]->convertToWorldSpace(Vec2(0, 0)).y, 50.0f);
        TestDriver::tap(Vec2(400, c.y));
        TestDriver::step();
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(ScrollViewTest, ItemsOutsideTheWindowAreHiddenEachFrame) {
    GCScrollView* v = list();
    std::vector<engine::LayerColor*> rows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back(row(600, 100));
        v->addItem(rows.back());
    }
    v->scrollTop();
    TestDriver::step();
    // Rows 0 to 3 fill the window; row 4 touches its lower edge; 5 and below are out.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[size_t(i)]->isVisible(), i <= 4) << i;

    rows[1]->setVisible(false);
    TestDriver::step();
    EXPECT_TRUE(rows[1]->isVisible());

    // No culling while the view is hidden or its touches are off.
    v->setContentOffset(Vec2(0, 0));
    v->setTouchEnabled(false);
    TestDriver::step();
    EXPECT_TRUE(rows[0]->isVisible());
    v->setTouchEnabled(true);
    TestDriver::step();
    EXPECT_FALSE(rows[0]->isVisible());
    EXPECT_TRUE(rows[9]->isVisible());
}

TEST_F(ScrollViewTest, TheContainerRegistersMenusInsideRows) {
    GCScrollView* v = list();
    int taps = 0;
    engine::LayerColor* deep = row(600, 100);
    engine::Node* panel = engine::Node::create();
    deep->addChild(panel);
    buttonMenu(panel, Vec2(100, 50), &taps);
    engine::LayerColor* shallow = row(600, 100);
    shallow->addChild(GCScrollMenu::create());  // holds no item: not examined
    v->addItem(deep);
    EXPECT_EQ(v->getScrollContainer()->getMoveCheck().size(), 1u);
    v->addItem(shallow);
    // Every relayout adds every row again, so the list is rebuilt, not grown.
    EXPECT_EQ(v->getScrollContainer()->getMoveCheck().size(), 1u);

    v->getScrollContainer()->clearChild();
    EXPECT_TRUE(v->getScrollContainer()->getMoveCheck().empty());
    EXPECT_EQ(v->getScrollContainer()->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, ARelayoutStopsTheItemsActions) {
    GCScrollView* v = list();
    engine::LayerColor* a = row(600, 100);
    v->addItem(a);
    TestDriver::step();
    a->runAction(engine::MoveBy::create(5, Vec2(100, 0)));
    EXPECT_EQ(a->getNumberOfRunningActions(), 1);
    v->addItem(row(600, 100));
    EXPECT_EQ(a->getNumberOfRunningActions(), 0);
}

// A row that counts how often it entered the running scene: once per layout that added it.
struct CountingRow : engine::LayerColor {
    int entered = 0;
    void onEnter() override {
        engine::LayerColor::onEnter();
        ++entered;
    }
};

CountingRow* countingRow(float w, float h) {
    auto* r = new CountingRow();
    r->initWithColor(engine::Color4B(200, 200, 200, 255), w, h);
    r->autorelease();
    r->setIgnoreAnchorPointForPosition(false);
    return r;
}

// What a list shows after a change: every item's place and whether the container holds it, the
// container's size, the offset and the row menus it registered.
struct Shown {
    std::vector<Vec2> places;
    std::vector<bool> held;
    Size container;
    Vec2 offset;
    size_t menus = 0;
};

Shown shown(GCScrollView* v) {
    Shown s;
    for (engine::Node* item : v->getItems()) {
        s.places.push_back(item->getPosition());
        s.held.push_back(item->getParent() == v->getScrollContainer());
    }
    s.container = v->getScrollContainer()->getContentSize();
    s.offset = v->getContentOffset();
    s.menus = v->getScrollContainer()->getMoveCheck().size();
    return s;
}

void expectSame(const Shown& a, const Shown& b) {
    ASSERT_EQ(a.places.size(), b.places.size());
    for (size_t i = 0; i < a.places.size(); ++i) {
        EXPECT_FLOAT_EQ(a.places[i].x, b.places[i].x) << "item " << i;
        EXPECT_FLOAT_EQ(a.places[i].y, b.places[i].y) << "item " << i;
        EXPECT_EQ(a.held[i], b.held[i]) << "item " << i;
    }
    EXPECT_FLOAT_EQ(a.container.width, b.container.width);
    EXPECT_FLOAT_EQ(a.container.height, b.container.height);
    EXPECT_FLOAT_EQ(a.offset.x, b.offset.x);
    EXPECT_FLOAT_EQ(a.offset.y, b.offset.y);
    EXPECT_EQ(a.menus, b.menus);
}

TEST_F(ScrollViewTest, AppendsHeldInABatchShowWhatTheSameAppendsOneByOneShow) {
    // Row k: 600 wide, 40 + 15 k high (a strip row 40 + 15 k wide), with one button menu.
    using Step = std::function<void(GCScrollView*, const std::function<engine::Node*()>&)>;
    const Step appendFour = [](GCScrollView* v, const std::function<engine::Node*()>& next) {
        for (int i = 0; i < 4; ++i) v->addItem(next());
    };
    struct Case {
        const char* name;
        float padding;
        bool reverse;
        Direction direction;
        bool bounce;
        int before;  // rows listed one by one first, then the top shown
        Step inBatch;
    };
    const Case cases[] = {
        {"a fresh list", 20, false, Direction::VERTICAL, true, 0, appendFour},
        {"reversed", 10, true, Direction::VERTICAL, true, 0, appendFour},
        {"a strip", 10, false, Direction::HORIZONTAL, true, 0, appendFour},
        {"the next page", 20, false, Direction::VERTICAL, true, 3, appendFour},
        {"without bouncing", 5, false, Direction::VERTICAL, false, 3, appendFour},
        {"inserted at the top", 10, false, Direction::VERTICAL, true, 2,
         [](GCScrollView* v, const std::function<engine::Node*()>& next) {
             for (int i = 0; i < 3; ++i) v->addItem(next(), 0);
             v->addItem(next(), 1);
         }},
        {"emptied on the way", 10, false, Direction::VERTICAL, true, 3,
         [](GCScrollView* v, const std::function<engine::Node*()>& next) {
             v->addItem(next());
             v->removeAllItem();
             v->addItem(next());
             v->addItem(next());
         }},
        {"a row removed on the way", 10, false, Direction::VERTICAL, true, 2,
         [](GCScrollView* v, const std::function<engine::Node*()>& next) {
             v->addItem(next());
             v->removeItem(v->getItemIndex(0));
             v->addItem(next());
         }},
        {"nested", 10, false, Direction::VERTICAL, true, 1,
         [](GCScrollView* v, const std::function<engine::Node*()>& next) {
             v->addItem(next());
             {
                 GCScrollView::Batch inner(v);
                 v->addItem(next());
             }
             v->addItem(next());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown result[2];
        for (bool batched : {false, true}) {
            scene->removeAllChildren();
            GCScrollView* v = list(c.padding, c.reverse, c.direction);
            v->setBounceable(c.bounce);
            int made = 0;
            int taps = 0;
            const auto next = [&]() -> engine::Node* {
                const float length = 40.0f + 15.0f * static_cast<float>(made++);
                engine::LayerColor* r =
                    c.direction == Direction::VERTICAL ? row(600, length) : row(length, 80);
                buttonMenu(r, Vec2(20, 20), &taps);
                return r;
            };
            for (int i = 0; i < c.before; ++i) v->addItem(next());
            if (c.before > 0) v->scrollTop();
            if (batched) {
                GCScrollView::Batch batch(v);
                c.inBatch(v, next);
            } else {
                c.inBatch(v, next);
            }
            result[batched ? 1 : 0] = shown(v);
        }
        expectSame(result[1], result[0]);
    }
}

TEST_F(ScrollViewTest, ABatchLaysItsRowsOutOnceAndAScrollToAnEndLaysOutFirst) {
    GCScrollView* v = list(10);
    std::vector<CountingRow*> rows;
    {
        GCScrollView::Batch batch(v);
        for (int i = 0; i < 5; ++i) {
            rows.push_back(countingRow(600, 100));
            v->addItem(rows.back());
        }
        EXPECT_EQ(v->getScrollContainer()->getChildrenCount(), 0u) << "held";
        EXPECT_EQ(v->getItemSize(), 5);
    }
    for (CountingRow* r : rows) EXPECT_EQ(r->entered, 1);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 4 * 110 + 50);
    EXPECT_FLOAT_EQ(rows[4]->getPositionY(), 50);

    // Within a batch the scroll to the top lays the held rows out, and the end has nothing left.
    CountingRow* more = countingRow(600, 60);
    {
        GCScrollView::Batch batch(v);
        v->addItem(more);
        v->scrollTop();
        EXPECT_FLOAT_EQ(v->getScrollContainer()->getContentSize().height, 5 * 110 + 70);
        EXPECT_FLOAT_EQ(offsetY(v), 400 - (5 * 110 + 70));
    }
    EXPECT_EQ(more->entered, 1);
    EXPECT_EQ(rows[0]->entered, 2) << "the rows listed before are laid out again with the page";
}

TEST_F(ScrollViewTest, ScreenshotOfAScrolledList) {
    TestDriver::setFrameSize(1920, 1080);
    GCScrollView* v = GCScrollView::create(Size(1200, 800), 20, false);
    v->setDirection(Direction::VERTICAL);
    v->setAnchorPoint(Vec2(0, 0));
    v->setPosition(Vec2(360, 140));
    scene->addChild(v);
    const engine::Color4B colours[] = {engine::Color4B(220, 60, 60, 255), engine::Color4B(60, 160, 220, 255)};
    int taps = 0;
    for (int i = 0; i < 12; ++i) {
        engine::LayerColor* r = row(1200, 180, colours[i % 2]);
        GCLevelLayer* badge = GCLevelLayer::create();
        badge->setAnchorPoint(Vec2(0, 0.5f));
        badge->setPosition(Vec2(40, 90));
        badge->setLevel(i + 1);
        r->addChild(badge);
        buttonMenu(r, Vec2(1000, 90), &taps);
        v->addItem(r);
    }
    v->scrollTop();
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("scroll_list.png", image));
    auto at = [&](int x, int y) { return pixel(image, x, y); };
    // The vector's first row lies at the top under the far-end gap (world y 740 to 920), the second
    // 200 lower; the 20-point gaps and the outside of the view stay dark.
    EXPECT_EQ(at(960, 850).r, 220);
    EXPECT_EQ(at(960, 650).b, 220);
    EXPECT_EQ(at(960, 730).r, 0);
    EXPECT_EQ(at(960, 930).r, 0);
    EXPECT_EQ(at(960, 1000).r, 0);
    EXPECT_EQ(at(960, 100).r, 0);
    // The level badge's icon at the row's left: the blue level badge.
    const engine::Color4B icon = at(360 + 40 + 21, 830);
    EXPECT_LT(icon.r, 120);
    EXPECT_GT(icon.b, 180);
}

}  // namespace
