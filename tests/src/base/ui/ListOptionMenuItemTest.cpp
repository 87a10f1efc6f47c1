// Filter and sort buttons against their settings: texts at creation, every live button following a
// change, a destroyed button detached, the tap leaving the text alone, an out-of-range stored order,
// and the same picture pressed and not.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/ListOptionMenuItem.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Every manager starts fresh: the test main destroys the singletons before each test.
class ListOptionMenuItemTest : public UiFixture {
protected:
    // Expected strings are looked up by key, so the checks compare with whatever wording the
    // dictionary holds and not with fixed text.
    static std::string text(const char* key) { return DownDic::getInstance()->get(key); }
    static std::string shown(TextSwitchMenuItem* item) {
        return item->getShownLabel() ? item->getShownLabel()->getString() : "<none>";
    }
    static std::vector<std::string> texts(TextSwitchMenuItem* item) {
        std::vector<std::string> out;
        for (Label* l : item->getLabels()) out.push_back(l->getString());
        return out;
    }
};

TEST_F(ListOptionMenuItemTest, FilterButtonsShowWhetherAFilterIsOn) {
    // If both keys gave the same text, the shown-text checks below would pass in either state, so
    // the test stops here.
    ASSERT_NE(text("filterbar_noall"), text("filterbar_all"));
    AwardFilterMenuItem* none = AwardFilterMenuItem::create(nullptr);
    ASSERT_NE(none, nullptr);
    // The test takes its own reference, so the button outlives any drain of the autorelease pool;
    // the release() calls further down balance it.
    none->retain();
    // Index 1 is the text for no flag set and index 0 the text for at least one flag set.
    EXPECT_EQ(none->getIndex(), 1);
    EXPECT_EQ(shown(none), text("filterbar_all"));
    AwardFilterManager::getInstance()->set(false, true, false, false);
    EXPECT_EQ(shown(none), text("filterbar_noall"));
    AwardFilterMenuItem* second = AwardFilterMenuItem::create(nullptr);  // made while a flag is set
    second->retain();
    EXPECT_EQ(second->getIndex(), 0);
    // One change has to reach both buttons, the one made before a flag was set and the one made
    // after.
    AwardFilterManager::getInstance()->set(false, false, false, false);
    EXPECT_EQ(shown(none), text("filterbar_all"));
    EXPECT_EQ(shown(second), text("filterbar_all"));
    // Only the shown label is a child.
    EXPECT_EQ(none->getShownLabel()->getParent(), none);
    // Index 1 is shown at this point, so label 0 is the one off the tree; it is still reachable
    // through getLabels().
    EXPECT_EQ(none->getLabels().at(0)->getParent(), nullptr);
    none->release();
    second->release();

    BuddyFilterMenuItem* buddy = BuddyFilterMenuItem::create(nullptr);
    ShopFilterMenuItem* shop = ShopFilterMenuItem::create(nullptr);
    ASSERT_TRUE(buddy && shop);
    // Only the last flag of each manager is set, the fourth here and the eighth for the shop, so a
    // test for "any flag on" that stopped short of the last one would be caught.
    BuddyFilterManager::getInstance()->set(false, false, false, true);
    ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, true);
    EXPECT_EQ(buddy->getIndex(), 0);
    EXPECT_EQ(shop->getIndex(), 0);
    ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
    EXPECT_EQ(shop->getIndex(), 1);
    // Clearing the shop's flags must leave the other manager's button at its own state.
    EXPECT_EQ(buddy->getIndex(), 0);
}

TEST_F(ListOptionMenuItemTest, DestroyedButtonsAreDetached) {
    // No pointer is kept and nothing is retained, so the pool holds the buttons' last references
    // when it is cleared.
    AwardFilterMenuItem::create(nullptr);
    ShopSortMenuItem::create(nullptr);
    AutoreleasePool::instance().clear();  // both freed
    // With a freed button still attached these would reach freed memory.
    AwardFilterManager::getInstance()->set(true, false, false, false);
    ShopSortManager::getInstance()->setType(2);
    // Getting here without a crash is the whole check; there is no value to compare.
    SUCCEED();
}

TEST_F(ListOptionMenuItemTest, SortButtonsHoldTheirKindsOrdersAndFollowTheSetting) {
    struct Kind {
        TextSwitchMenuItem* item;
        // Held by reference, so each key table has to outlive the loop below.
        const std::vector<const char*>& keys;
    };
    BuddySortMenuItem* buddy = BuddySortMenuItem::create(nullptr);
    InvenSortMenuItem* inven = InvenSortMenuItem::create(nullptr);
    ShopSortMenuItem* shop = ShopSortMenuItem::create(nullptr);
    ASSERT_TRUE(buddy && inven && shop);
    for (const Kind& k :
         {Kind{buddy, buddySortKeys()}, Kind{inven, invenSortKeys()}, Kind{shop, shopSortKeys()}}) {
        // Built in table order, so the comparison checks the order of the labels as well as their
        // texts.
        std::vector<std::string> expected;
        for (const char* key : k.keys) expected.push_back(text(key));
        EXPECT_EQ(texts(k.item), expected);
        EXPECT_EQ(k.item->getIndex(), 0);
        EXPECT_EQ(shown(k.item), expected[0]);
    }
    EXPECT_EQ(buddySortKeys().size(), 6u);
    EXPECT_EQ(invenSortKeys().size(), 3u);
    EXPECT_EQ(shopSortKeys().size(), 7u);
    // A button off the running scene follows too.
    ShopSortMenuItem* other = ShopSortMenuItem::create(nullptr);
    // Order 4 of the shop and order 2 of the inventory both read sort_level_low: a number only has
    // meaning within its own table.
    ShopSortManager::getInstance()->setType(4);
    EXPECT_EQ(shown(shop), text("sort_level_low"));
    EXPECT_EQ(shown(other), text("sort_level_low"));
    // The shop's change must not reach a button that follows another manager.
    EXPECT_EQ(inven->getIndex(), 0);
    InvenSortManager::getInstance()->setType(2);
    EXPECT_EQ(shown(inven), text("sort_level_low"));
    BuddySortManager::getInstance()->setType(3);
    EXPECT_EQ(shown(buddy), text("sort_login_low"));
}

TEST_F(ListOptionMenuItemTest, StoredOrderOutsideTheTableShowsOrderZero) {
    // The inventory has orders 0 to 2, so 9 lies past its end; -2 covers the side below zero.
    UserDefault::getInstance()->setIntegerForKey("gm_invensort", 9);
    UserDefault::getInstance()->setIntegerForKey("gm_shopsort", -2);
    // Dropping both managers after the values are stored makes the next getInstance() start again
    // from those values.
    InvenSortManager::destroyInstance();
    ShopSortManager::destroyInstance();
    InvenSortMenuItem* inven = InvenSortMenuItem::create(nullptr);
    ShopSortMenuItem* shop = ShopSortMenuItem::create(nullptr);
    ASSERT_TRUE(inven && shop);
    EXPECT_EQ(inven->getIndex(), 0);
    EXPECT_EQ(shown(inven), text("sort_none"));
    EXPECT_EQ(shop->getIndex(), 0);
    // The first number past the three inventory orders, this time set at run time and not read
    // from storage.
    InvenSortManager::getInstance()->setType(3);
    EXPECT_EQ(shown(inven), text("sort_none"));
}

TEST_F(ListOptionMenuItemTest, TapRunsTheCallbackAndChangesNothing) {
    // Both callbacks add to one counter, so one tap on each button must give 2.
    int taps = 0;
    ShopSortMenuItem* sort = ShopSortMenuItem::create([&](Ref*) { ++taps; });
    ShopFilterMenuItem* filter = ShopFilterMenuItem::create([&](Ref*) { ++taps; });
    ASSERT_TRUE(sort && filter);
    Vector<MenuItem*> items;
    items.pushBack(sort);
    items.pushBack(filter);
    Menu* menu = Menu::createWithArray(items);
    // With the menu at the origin, the item positions below are also the window points to tap.
    menu->setPosition(Vec2::ZERO);
    sort->setPosition(Vec2(500, 500));
    filter->setPosition(Vec2(900, 500));
    scene->addChild(menu);
    TestDriver::step();
    TestDriver::tap(Vec2(500, 500));
    TestDriver::tap(Vec2(900, 500));
    EXPECT_EQ(taps, 2);
    // The callbacks only count and set no order or filter, so an index that moved here would have
    // been moved by the button itself.
    EXPECT_EQ(sort->getIndex(), 0);
    EXPECT_EQ(filter->getIndex(), 1);
    // The pressed look is the same picture.
    auto* normal = dynamic_cast<Sprite*>(sort->getNormalImage());
    auto* pressed = dynamic_cast<Sprite*>(sort->getSelectedImage());
    ASSERT_TRUE(normal && pressed);
    EXPECT_EQ(normal->getTexture(), pressed->getTexture());
    // Pictures packed in one sheet share a texture, so the rectangle has to match too before the
    // two count as the same picture.
    EXPECT_EQ(normal->getTextureRect(), pressed->getTextureRect());
    EXPECT_EQ(sort->getShownLabel()->getPosition(), Vec2(195, sort->getContentSize().height / 2));
}

}  // namespace
