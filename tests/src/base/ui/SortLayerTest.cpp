// The sort windows: their buttons in order with the dictionary texts and the layout of the frame, a
// tap storing and announcing the order (also the current one) and leaving in the same frame, sound
// 32 only in the buddy window, close and back storing nothing, and a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Registers for exactly its own lifetime: the destructor detaches it, so the manager is not left
// notifying a spy that went out of scope with its test. Declare it before the first tap, or the
// early announcements are missed.
struct ShopSpy : IShopSortObserver {
    ShopSpy() { ShopSortManager::getInstance()->attach(this); }
    ~ShopSpy() { ShopSortManager::getInstance()->detach(this); }
    void onShopSortUpdate(int type) override { told.push_back(type); }
    // Keeps repeats and their order, which a single last value could not show.
    std::vector<int> told;
};

class SortLayerTest : public UiFixture {
protected:
    // Looks two levels down, at the items of the menus that are direct children of the layer; the
    // cast drops items of other classes. The place in the result serves the tests as the order
    // number. The pointers belong to the layer, so fetch them anew for each window.
    static std::vector<SortLayerListItem*> buttons(SortLayer* layer) {
        std::vector<SortLayerListItem*> out;
        for (Node* child : layer->getChildren())
            if (dynamic_cast<Menu*>(child))
                for (Node* item : child->getChildren())
                    if (auto* b = dynamic_cast<SortLayerListItem*>(item)) out.push_back(b);
        return out;
    }
    static std::string textOf(Node* button) {
        for (Node* child : button->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) return l->getString();
        // A visible marker, so a button without a label fails the text comparison instead of
        // crashing it.
        return "<none>";
    }
};

TEST_F(SortLayerTest, ButtonsInOrderWithTheirTextsAndTheFrameAroundThem) {
    struct Kind {
        SortLayer* layer;
        const std::vector<const char*>& keys;
    };
    for (const Kind& k :
         {Kind{BuddySortLayer::create(), buddySortKeys()}, Kind{InvenSortLayer::create(), invenSortKeys()},
          Kind{ShopSortLayer::create(), shopSortKeys()}}) {
        ASSERT_NE(k.layer, nullptr);
        auto list = buttons(k.layer);
        // Must stop the test on a mismatch, because the code below reads list[0] and indexes the
        // keys by the button's place.
        ASSERT_EQ(list.size(), k.keys.size());
        const float h = list[0]->getContentSize().height;
        const Rect r = k.layer->getTableRect();
        EXPECT_FLOAT_EQ(r.size.width, 664);
        // The 203 is the 163 above the first button plus the 40 below the last. With 4 buttons of
        // height 100 that gives 4 * 112 - 12 + 203 = 639.
        EXPECT_FLOAT_EQ(r.size.height, k.keys.size() * (h + 12) - 12 + 203);
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->getTag(), static_cast<int>(i));
            EXPECT_EQ(textOf(list[i]), DownDic::getInstance()->get(k.keys[i]));
            // Each button starts one height plus the gap of 12 below the one before. For i = 2 and
            // h = 100 the top edge lies 163 + 224 = 387 under the table's top.
            EXPECT_FLOAT_EQ(list[i]->getBoundingBox().getMaxY(), r.getMaxY() - 163 - i * (h + 12));
            EXPECT_FLOAT_EQ(list[i]->getPosition().x, r.getMidX());
        }
        EXPECT_FLOAT_EQ(list.back()->getBoundingBox().getMinY(), r.getMinY() + 40);
    }
}

TEST_F(SortLayerTest, TapStoresAnnouncesAndLeavesInTheSameFrame) {
    ShopSpy spy;
    ShopSortMenuItem* button = ShopSortMenuItem::create(nullptr);
    button->retain();  // a live button off the scene
    // The second 4 picks the order that is already current, and 0 shows that the lowest order is
    // stored like the others.
    for (int order : {4, 4, 0}) {
        SCOPED_TRACE(order);
        ShopSortLayer* layer = ShopSortLayer::create();
        scene->addChild(layer);
        TestDriver::step();
        TestDriver::tap(centreOf(buttons(layer)[static_cast<size_t>(order)]));
        // Nothing advances time between the tap and this check, so a window that closed with an
        // animation would still be in the scene.
        EXPECT_TRUE(scene->getChildren().empty()) << "gone in the tap's frame";
        // The default of -1 keeps a missing entry apart from a stored order 0.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gm_shopsort", -1), order);
        // The test never sets the button's index, so it can only have followed from the tap,
        // although the button is in no scene.
        EXPECT_EQ(button->getIndex(), order);
    }
    button->release();
    EXPECT_EQ(spy.told, (std::vector<int>{4, 4, 0}));  // the current order announced again
    EXPECT_EQ(sounds(32), 0);
}

TEST_F(SortLayerTest, OnlyTheBuddyWindowPlaysItsSound) {
    BuddySortLayer* buddy = BuddySortLayer::create();
    scene->addChild(buddy);
    TestDriver::step();
    TestDriver::tap(centreOf(buttons(buddy)[3]));
    EXPECT_EQ(BuddySortManager::getInstance()->getType(), 3);
    EXPECT_EQ(sounds(32), 1);
    InvenSortLayer* inven = InvenSortLayer::create();
    scene->addChild(inven);
    TestDriver::step();
    TestDriver::tap(centreOf(buttons(inven)[2]));
    EXPECT_EQ(InvenSortManager::getInstance()->getType(), 2);
    // Still 1 and not 0: the count runs over the whole test and includes the buddy window's sound.
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(SortLayerTest, CloseAndBackStoreNothing) {
    ShopSpy spy;
    ShopSortLayer* layer = ShopSortLayer::create();
    scene->addChild(layer);
    TestDriver::step();
    const Rect r = layer->getTableRect();
    TestDriver::tap(Vec2(r.getMaxX(), r.getMaxY()));  // the close button
    // Unlike a tap on an order, closing gets a second here to finish before the scene is checked.
    TestDriver::advance(1);
    EXPECT_TRUE(scene->getChildren().empty());
    scene->addChild(ShopSortLayer::create());
    TestDriver::step();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(1);
    EXPECT_TRUE(scene->getChildren().empty());
    // Checked once after both ways out, so an announcement from either one would show.
    EXPECT_TRUE(spy.told.empty());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gm_shopsort", -1), -1);
}

TEST_F(SortLayerTest, ScreenshotShowsThePopupTableAndTheButtons) {
    ShopSortLayer* layer = ShopSortLayer::create();
    scene->addChild(layer);
    // Has to come before the pixel reads, since it also runs the frame that draws the new layer. A
    // failed assertion inside it leaves only the helper, and the checks below still run.
    screenshot("sort_window");
    const Rect r = layer->getTableRect();
    // The boxes are used as world points below without conversion, which holds only while the
    // layer and its menu sit unscaled at the origin.
    SortLayerListItem* first = buttons(layer)[0];
    // The table at its left inner edge, a button at its left end, the backdrop outside the table.
    const Vec2 table(r.getMinX() + 40, r.getMidY()),
        button(first->getBoundingBox().getMinX() + 10, first->getBoundingBox().getMidY()),
        outside(r.getMinX() - 40, r.getMidY());
    EXPECT_NE(TestDriver::pixelAt(table), TestDriver::pixelAt(outside));
    EXPECT_NE(TestDriver::pixelAt(button), TestDriver::pixelAt(table));
    // The finished picture must equal the button's own pixel, so nothing may be drawn over the
    // button at this point.
    EXPECT_EQ(TestDriver::pixelAt(button), TestDriver::nodePixelAt(first, button));
}

}  // namespace
