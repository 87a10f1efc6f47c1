// The item layer: one tab per item-list category, each tab's strip built once in show order, the
// held counts over every unit of an item number following the item inventory, the product popup,
// and a screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/ItemLayer.h"
#include "game/ui/shop/ProductSelectLayerItem.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;

// Opens the item layer in the shop fixture's scene and drives it through its tab callbacks and the
// item inventory. Helpers reach from the layer's tab switcher to a tab, its toggle button, and a
// cell found by product number. Item counts live in a shared manager: tests set them before
// opening to check the first reading, or afterwards to check that open cells follow. The picture
// sheet is held from set-up to tear-down, because the layer does not stand in its usual window
// here.
class ItemLayerTest : public ShopWindowFixture {
protected:
    // Returns null after a recorded failure, so callers must assert on the result. A fatal
    // assertion cannot be used here, as it needs a function returning void.
    ItemLayer* open() {
        ItemLayer* layer = ItemLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) scene->addChild(layer);
        TestDriver::step();
        return layer;
    }
    static ItemTabLayer* tab(ItemLayer* layer, size_t i) {
        return static_cast<ItemTabLayer*>(layer->getTabs().layers().at(i));
    }
    // Toggles are the menu's children in tab order, so one index means the same tab here and in
    // tab().
    static MenuItemToggle* toggle(ItemLayer* layer, size_t i) {
        return static_cast<MenuItemToggle*>(layer->getTabs().menu()->getChildren().at(i));
    }
    // Reads the product numbers in child order, so comparing the list checks the show order as
    // well as the contents.
    static std::vector<int> products(ItemTabLayer* t) {
        std::vector<int> out;
        for (Node* c : t->getMenu()->getChildren()) out.push_back(c->getTag());
        return out;
    }
    // Gives null when no child has that product number as its tag, or when the child is not a
    // cell.
    static ItemTabLayerItem* cell(ItemTabLayer* t, int productNo) {
        return dynamic_cast<ItemTabLayerItem*>(t->getMenu()->getChildByTag(productNo));
    }
    static InvenItemManager* items() { return InvenItemManager::getInstance(); }

    void SetUp() override {
        ShopWindowFixture::SetUp();
        sheets = std::make_unique<fullscreen::Sheets>("ui_itemncollection", true);
    }
    void TearDown() override {
        sheets.reset();
        ShopWindowFixture::TearDown();
    }

    // The collection window's sheet, which holds the title the layer shows.
    std::unique_ptr<fullscreen::Sheets> sheets;
};

TEST_F(ItemLayerTest, OneTabPerCategoryEachBuiltOnce) {
    ItemLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const TabSwitcher& tabs = layer->getTabs();
    ASSERT_EQ(tabs.layers().size(), 3u);
    float x = 0;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tab(layer, i)->getCategory(), static_cast<int>(i) + 1);
        EXPECT_EQ(toggle(layer, i)->getSelectedIndex(), i == 0 ? 1u : 0u);
        EXPECT_EQ(toggle(layer, i)->getPosition(), Vec2(x, 0));
        x += toggle(layer, i)->getContentSize().width + ItemLayer::kTabGap;
    }
    // x has by now summed every width plus a gap after each, the last included. The row of tabs
    // therefore ends 50 points and one more gap short of the right edge at 1920.
    EXPECT_EQ(tabs.menu()->getPosition(), Vec2(1920 - 50 - x, 697));
    EXPECT_EQ(tabs.currentLayer(), tab(layer, 0));
    EXPECT_TRUE(tab(layer, 0)->isBuilt());
    EXPECT_FALSE(tab(layer, 1)->isBuilt()) << "a tab builds when first shown";
    EXPECT_EQ(products(tab(layer, 0)), (std::vector<int>{100001, 100002, 100003, 100004, 100010}));
    // The third product has index 2, and cells are 340 apart, so it stands at x = 680.
    EXPECT_EQ(cell(tab(layer, 0), 100003)->getPosition(), Vec2(2 * 340, 0));
    EXPECT_EQ(cell(tab(layer, 0), 100003)->getNo(), 1002) << "the item of the product's reward";
    EXPECT_EQ(cell(tab(layer, 0), 100003)->getType(), 10);

    // Cleared so that the sound count at the end covers just the three tab presses below.
    TestDriver::clearJournal();
    // Kept to compare by address: a rebuilt tab would have a different menu.
    Menu* first = tab(layer, 0)->getMenu();
    layer->menuTabCallback(toggle(layer, 2));
    EXPECT_EQ(tabs.currentLayer(), tab(layer, 2));
    // A tab that is left is detached but stays alive in the switcher, so it can come back with the
    // same menu.
    EXPECT_EQ(tab(layer, 0)->getParent(), nullptr);
    EXPECT_EQ(toggle(layer, 0)->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle(layer, 2)->getSelectedIndex(), 1u);
    EXPECT_EQ(products(tab(layer, 2)), (std::vector<int>{140001, 140002, 140003}));
    layer->menuTabCallback(toggle(layer, 0));
    EXPECT_EQ(tab(layer, 0)->getMenu(), first) << "built once";
    // Pressing the shown tab must not detach it or switch its toggle off, though the press still
    // plays the sound.
    layer->menuTabCallback(toggle(layer, 0));
    EXPECT_EQ(tabs.currentLayer(), tab(layer, 0)) << "the shown tab again";
    EXPECT_EQ(tab(layer, 0)->getParent(), layer);
    EXPECT_EQ(tab(layer, 0)->getMenu(), first);
    EXPECT_EQ(sounds(ItemLayer::kSoundTab), 3);
    EXPECT_FALSE(tab(layer, 1)->isBuilt());
}

TEST_F(ItemLayerTest, CellsCountEveryUnitOfTheirItem) {
    // Units are stored per item and end time, with 0 for untimed ones, so these two calls make
    // separate entries that add up to 2 + 3 = 5.
    items()->setNum(1002, 0, 2);
    items()->setNum(1002, 5000, 3);
    items()->setNum(1003, 0, 7);
    ItemLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ItemTabLayerItem* c = cell(tab(layer, 0), 100003);
    ItemTabLayerItem* other = cell(tab(layer, 0), 100004);
    ASSERT_TRUE(c && other);
    EXPECT_EQ(c->getNum(), 5) << "untimed and timed units";
    struct Step {
        const char* name;
        long endTime;
        int num;
        int shown;
    } steps[] = {
        {"a timed unit added", 9000, 4, 9},    {"the untimed unit changed", 0, 1, 8},
        {"a timed unit removed", 5000, 0, 5},  {"the untimed unit removed", 0, 0, 4},
        {"the last unit removed", 9000, 0, 0}, {"an untimed unit again", 0, 6, 6},
    };
    // The steps build on each other, and setNum replaces an entry's count instead of adding to it.
    // Starting from 2 untimed and 3 timed: 2+3+4 = 9, 1+3+4 = 8, 1+4 = 5, then 4, 0 and 6.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        items()->setNum(1002, s.endTime, s.num);
        EXPECT_EQ(c->getNum(), s.shown);
        EXPECT_EQ(c->getNumLabel()->getString(), "*" + std::to_string(s.shown));
        EXPECT_EQ(other->getNum(), 7) << "another item's cell stays";
    }
    // Shows that the second cell does follow its own item, so its steady 7 above was not just a
    // cell that ignores changes.
    items()->setNum(1003, 10, 1);
    EXPECT_EQ(other->getNum(), 8);
}

TEST_F(ItemLayerTest, ACellOpensItsProductPopup) {
    ItemLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    TestDriver::clearJournal();
    tab(layer, 0)->listItemCallback(cell(tab(layer, 0), 100010));
    EXPECT_EQ(sounds(ItemTabLayer::kSoundButton), 1);
    // Searched for in the running scene, so the popup must have been attached there, not merely
    // created.
    auto* popup = testsupport::findInRunningScene<ProductSelectLayerItem>();
    ASSERT_NE(popup, nullptr);
}

TEST_F(ItemLayerTest, Screenshot) {
    items()->setNum(1001, 0, 3);
    items()->setNum(5006, 0, 12);
    ItemLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    MenuItemToggle* selected = toggle(layer, 0);
    const Vec2 at = centreOf(selected);
    // Comparing the screen with the node drawn by itself shows that nothing covers it at that
    // point.
    EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(selected, at)) << "the selected tab shows";
    EXPECT_NE(TestDriver::pixelAt(at), TestDriver::pixelAt(centreOf(toggle(layer, 1))))
        << "the selected tab looks apart from the others";
    ItemTabLayerItem* c = cell(tab(layer, 0), 100001);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(c)), TestDriver::nodePixelAt(c, centreOf(c)));
    Node* title = nullptr;
    // The title is picked out by its type and exact position, so moving it in the layer means
    // changing this point too.
    for (Node* child : layer->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child))
            if (s->getPosition() == Vec2(202, 965)) title = s;
    ASSERT_NE(title, nullptr) << "the title";
    EXPECT_EQ(TestDriver::pixelAt(centreOf(title)), TestDriver::nodePixelAt(title, centreOf(title)));
    screenshot("item_layer");
}
