/*
 * Checks the list view's layout, index bookkeeping and touch handling. The fixture puts a 200 by
 * 120 list with four 100 by 50 items into a running scene, and a listener packs each event and the
 * selected index into one number. Touches are injected through TestDriver and take effect over
 * stepped frames. Inner positions count upwards from the bottom of the inner container, so showing
 * the top of the list means a negative container y. The horizontal test builds its own list
 * without a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/ui/ListView.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Touches are enabled because the tap and drag tests expect the items to be hit.
Layout* item(float w, float h) {
    Layout* l = Layout::create();
    l->setContentSize(Size(w, h));
    l->setTouchEnabled(true);
    return l;
}

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One frame passes so that the director takes up the new scene before the list is added to
        // it.
        TestDriver::step();
        list = ListView::create();
        list->setContentSize(Size(200, 120));
        list->setPosition(100, 100);  // view 100..300 × 100..220
        list->setItemsMargin(10);
        list->setGravity(ListView::Gravity::CENTER_HORIZONTAL);
        for (int i = 0; i < 4; ++i) list->pushBackCustomItem(item(100, 50));
        list->addEventListener([this](Ref*, ListView::EventType t) {
            // The event type goes into the hundreds and the index into the rest, so 1 is a start
            // on item 1 and 101 an end on item 1. This stays unambiguous for indices 0 to 99.
            events.push_back(int(t) * 100 + int(list->getCurSelectedIndex()));
        });
        scene->addChild(list);
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
    ListView* list = nullptr;
    std::vector<int> events;
};

}  // namespace

TEST_F(ListViewTest, StacksItemsFromTheTopWithMarginAndGravity) {
    // Margins lie only between items, so four items have three of them: 200 + 30 = 230.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 4 * 50 + 3 * 10));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 120 - 230));  // showing the top
    Widget* first = list->getItem(0);
    // Centred, x is (200 - 100) / 2 = 50. Item 0 hangs from the top of the container at 230 - 50 =
    // 180, and item 1 follows at 180 - 10 - 50 = 120.
    EXPECT_EQ(first->getPosition(), Vec2(50, 180));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 120));
    list->setGravity(ListView::Gravity::LEFT);
    // The layout must be up to date when positions are read, with no frame stepped after the
    // gravity changed.
    EXPECT_EQ(first->getPosition().x, 0);
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->jumpToTop();
    EXPECT_EQ(list->getInnerContainerPosition().y, -110);
}

TEST_F(ListViewTest, InsertRemoveAndIndices) {
    Layout* extra = item(100, 30);
    list->insertCustomItem(extra, 0);
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getIndex(extra), 0);
    EXPECT_EQ(extra->getPosition().y, 270 - 30);  // 30 + 4 × 50 + 4 margins
    // Taking out the extra item must also take back its margin: 270 - 30 - 10 = 230. The removed
    // item then reports index -1.
    list->removeItem(0);
    EXPECT_EQ(list->getIndex(extra), -1);
    EXPECT_EQ(list->getInnerContainerSize().height, 230);
    list->removeLastItem();
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getInnerContainerSize().height, 170);
    list->removeItem(7);  // out of range: nothing
    EXPECT_EQ(list->getItems().size(), 3u);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The inner container never shrinks below the view, so an empty list reports 120 and not 0.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 120));
}

TEST_F(ListViewTest, TapRaisesStartAndEndWithTheSelectedIndex) {
    // Item 1 spans inner y 120..170, the inner container sits at y -110: world y 110..160.
    TestDriver::tap(Vec2(200, 150));
    EXPECT_EQ(events, (std::vector<int>{0 * 100 + 1, 1 * 100 + 1}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    // Outside the view nothing is hit, even where an item lies hidden.
    events.clear();
    // World y 90 maps to inner y 90 - 100 + 110 = 100, which lies within item 2 (60..110). Only
    // the view's lower edge at 100 keeps this tap from hitting it.
    TestDriver::tap(Vec2(200, 90));
    EXPECT_TRUE(events.empty());
}

TEST_F(ListViewTest, DragScrollsAndGivesNoEnd) {
    // The finger travels 50 points upwards over several frames, enough to turn the press into a
    // scroll.
    TestDriver::touchDown(1, Vec2(200, 150));
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(200, 170));
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(200, 200));
    TestDriver::step();
    TestDriver::touchUp(1, Vec2(200, 200));
    TestDriver::step();
    EXPECT_EQ(events, (std::vector<int>{1}));  // the start only
    // Only the direction and the limit are checked, since part of the movement may be spent on
    // recognising the drag.
    EXPECT_GT(list->getInnerContainerPosition().y, -110);
    EXPECT_LE(list->getInnerContainerPosition().y, 0);
}

TEST(ListViewHorizontalTest, PercentJumpAndCentredRows) {
    TestDriver::reset();
    ListView* h = ListView::create();
    h->setDirection(ListView::Direction::HORIZONTAL);
    h->setContentSize(Size(100, 80));
    for (int i = 0; i < 3; ++i) h->pushBackCustomItem(item(60, 40));
    EXPECT_EQ(h->getInnerContainerSize(), Size(180, 80));
    EXPECT_EQ(h->getItem(2)->getPosition(), Vec2(120, 20));  // layouts anchor at their corner
    h->jumpToPercentHorizontal(50);
    // The scroll range is 180 - 100 = 80, so 50 percent means -40 and 100 percent -80.
    EXPECT_EQ(h->getInnerContainerPosition().x, -40);
    h->jumpToPercentHorizontal(100);
    EXPECT_EQ(h->getInnerContainerPosition().x, -80);
    h->setInnerContainerPosition(Vec2(-10, 0));
    EXPECT_EQ(h->getInnerContainerPosition(), Vec2(-10, 0));
    // This test has no fixture, so it clears the pool itself.
    AutoreleasePool::instance().clear();
}
