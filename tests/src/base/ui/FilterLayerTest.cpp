// The filter windows: box layout and window heights (award four boxes, shop five with the fifth
// alone), boxes starting from the manager, Apply and All storing every flag in one call, close and
// back storing nothing, gone in the tap's frame with sound 32, and a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/FilterLayer.h"
#include "base/ui/ListOptionMenuItem.h"
#include "game/manager/ShopFilterManager.h"

using namespace engine;

namespace {

// Opens the award, buddy and shop filter windows and checks their layout and what they store in
// their manager singletons. Each test sets a manager's flags, creates the window, which takes its
// ticks from them, taps through the scene and reads the manager back. The helpers find boxes and
// buttons by type and child order, so reordering a window's children changes what the tests tap.
// The layout test sets no flags and expects every box unticked, so it needs the managers to start
// with no filter set.
class FilterLayerTest : public UiFixture {
protected:
    static std::vector<FilterLayerListItem*> boxes(FilterLayer* layer) {
        std::vector<FilterLayerListItem*> out;
        for (Node* child : layer->getCheckMenu()->getChildren())
            if (auto* b = dynamic_cast<FilterLayerListItem*>(child)) out.push_back(b);
        return out;
    }
    // The All (0) or Apply (1) button: the menus after the check-box menu, in order.
    static Node* textButton(FilterLayer* layer, int which) {
        int seen = 0;
        bool afterBoxes = false;
        for (Node* child : layer->getChildren()) {
            if (child == layer->getCheckMenu()) {
                afterBoxes = true;
                continue;
            }
            // seen++ runs only when the first two tests hold, so it counts just the menus after
            // the check-box menu. For which = 1 the first such menu compares 0 and moves on, the
            // second compares 1 and gives its first child.
            if (afterBoxes && dynamic_cast<Menu*>(child) && seen++ == which)
                return child->getChildren().at(0);
        }
        return nullptr;
    }
};

TEST_F(FilterLayerTest, BoxesFillRowsOfTwoAndSizeTheWindow) {
    struct Case {
        FilterLayer* layer;
        std::vector<int> tags;
        float rows;
    };
    // None of these windows joins the scene: the layout has to be complete once create() returns.
    for (const Case& c : {Case{AwardFilterLayer::create(), {0, 1, 2, 3}, 2},
                          Case{BuddyFilterLayer::create(), {0, 1, 2, 3}, 2},
                          Case{ShopFilterLayer::create(), {0, 1, 2, 3, 5}, 3}}) {
        ASSERT_NE(c.layer, nullptr);
        auto list = boxes(c.layer);
        ASSERT_EQ(list.size(), c.tags.size());
        const float h = list[0]->getContentSize().height;
        const Rect r = c.layer->getTableRect();
        EXPECT_FLOAT_EQ(r.size.width, 664);
        // The two extra rows are part of the formula: with h at 60, four boxes give 4 * 72 + 219 =
        // 507 and the shop's five give 579.
        EXPECT_FLOAT_EQ(r.size.height, (c.rows + 2) * (h + 12) + 219);
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k]->getTag(), c.tags[k]);
            EXPECT_FALSE(list[k]->isChecked());
            // Places follow k, not the tag: the shop's fifth box has tag 5 but k = 4, so it starts
            // row 2 on the left. k / 2 must stay an integer division, or k = 3 would land between
            // two rows.
            EXPECT_FLOAT_EQ(list[k]->getPosition().x, r.getMidX() + (k % 2 == 0 ? -154 : 154));
            EXPECT_FLOAT_EQ(list[k]->getPosition().y, r.getMaxY() - 163 - (k / 2) * (h + 12));
        }
        EXPECT_FLOAT_EQ(textButton(c.layer, 0)->getPosition().y, r.getMinY() + 250);
        EXPECT_FLOAT_EQ(textButton(c.layer, 1)->getPosition().y, r.getMinY() + 132);
    }
}

TEST_F(FilterLayerTest, ApplyStoresTheBoxesAndLeavesAtOnce) {
    // Only flags without a box in this window start on, so every box starts unticked and one tap
    // ticks it. Apply must then clear these three.
    ShopFilterManager::getInstance()->set(false, false, false, false, true, false, true,
                                          true);  // hot, sale, bonus
    ShopFilterMenuItem* button = ShopFilterMenuItem::create(nullptr);
    // The button has no parent, so the test holds its own reference until the release() at the
    // end.
    button->retain();
    ShopFilterLayer* layer = ShopFilterLayer::create();
    scene->addChild(layer);
    TestDriver::step();
    for (FilterLayerListItem* box : boxes(layer)) TestDriver::tap(centreOf(box));
    for (FilterLayerListItem* box : boxes(layer)) EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(sounds(32), 0);
    TestDriver::tap(centreOf(textButton(layer, 1)));
    EXPECT_TRUE(scene->getChildren().empty()) << "gone in the tap's frame";
    EXPECT_EQ(sounds(32), 1);
    // From here only the manager and the button are read, since the window has left the scene and
    // may be gone.
    ShopFilterManager* m = ShopFilterManager::getInstance();
    EXPECT_EQ((std::vector<bool>{m->isBuyEnable(), m->isGold(), m->isRuby(), m->isNew(), m->isHot(),
                                 m->isEvent(), m->isSale(), m->isBonus()}),
              (std::vector<bool>{true, true, true, true, false, true, false, false}));
    EXPECT_EQ(button->getIndex(), 0);
    // Reopened: as applied.
    ShopFilterLayer* again = ShopFilterLayer::create();
    // Read before the window is added: the ticks are set during creation, not on entering the
    // scene.
    for (FilterLayerListItem* box : boxes(again)) EXPECT_TRUE(box->isChecked());
    scene->addChild(again);
    TestDriver::step();
    TestDriver::tap(centreOf(textButton(again, 0)));  // All
    // All wins over the boxes, which are still ticked when it is tapped.
    EXPECT_TRUE(m->isAll());
    EXPECT_EQ(button->getIndex(), 1);
    EXPECT_EQ(sounds(32), 2);
    button->release();
}

TEST_F(FilterLayerTest, ApplyWithNothingCheckedIsAll) {
    AwardFilterManager::getInstance()->set(true, false, true, false);
    AwardFilterLayer* layer = AwardFilterLayer::create();
    auto list = boxes(layer);
    EXPECT_TRUE(list[0]->isChecked());
    EXPECT_TRUE(list[2]->isChecked());
    scene->addChild(layer);
    TestDriver::step();
    TestDriver::tap(centreOf(list[0]));
    TestDriver::tap(centreOf(list[2]));
    TestDriver::tap(centreOf(textButton(layer, 1)));
    EXPECT_TRUE(AwardFilterManager::getInstance()->isAll());
}

TEST_F(FilterLayerTest, CloseAndBackStoreNothing) {
    // Set once, before the loop, so the second pass also starts from what the first one left.
    BuddyFilterManager::getInstance()->set(false, true, false, false);
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        BuddyFilterLayer* layer = BuddyFilterLayer::create();
        scene->addChild(layer);
        TestDriver::step();
        // Flips every box, so a stray store would turn false, true, false, false into its opposite
        // and show below.
        for (FilterLayerListItem* box : boxes(layer)) TestDriver::tap(centreOf(box));
        if (back) {
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        } else {
            const Rect r = layer->getTableRect();
            // The close button is reached at the table's top right corner.
            TestDriver::tap(Vec2(r.getMaxX(), r.getMaxY()));
        }
        TestDriver::advance(1);
        EXPECT_TRUE(scene->getChildren().empty());
        BuddyFilterManager* m = BuddyFilterManager::getInstance();
        EXPECT_EQ((std::vector<bool>{m->isEach(), m->isFollowing(), m->isAlbaEnable(), m->isHelpEnable()}),
                  (std::vector<bool>{false, true, false, false}));
    }
    EXPECT_EQ(sounds(32), 0);
}

TEST_F(FilterLayerTest, ScreenshotShowsCheckedAndUncheckedBoxesOnThePopupTable) {
    ShopFilterManager::getInstance()->set(false, true, false, false, false, false, false, false);
    ShopFilterLayer* layer = ShopFilterLayer::create();
    scene->addChild(layer);
    screenshot("filter_window");
    auto list = boxes(layer);
    // Bounding boxes are in the parent's space but serve as screen points here, which holds while
    // the window and its check-box menu stand unscaled at the origin.
    const Vec2 unchecked(list[0]->getBoundingBox().getMinX() + 8, list[0]->getBoundingBox().getMidY());
    const Vec2 checked(list[1]->getBoundingBox().getMinX() + 8, list[1]->getBoundingBox().getMidY());
    EXPECT_NE(TestDriver::pixelAt(unchecked), TestDriver::pixelAt(checked));
    EXPECT_EQ(TestDriver::pixelAt(checked), TestDriver::nodePixelAt(list[1], checked));
    const Rect r = layer->getTableRect();
    EXPECT_NE(TestDriver::pixelAt(Vec2(r.getMinX() + 40, r.getMidY())),
              TestDriver::pixelAt(Vec2(r.getMinX() - 40, r.getMidY())));
}

}  // namespace
