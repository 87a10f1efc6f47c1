/*
 * Drives a menu through simulated touches and checks when its item is selected, activated or left
 * alone. The fixture puts one 100×100 item in a menu in a running scene, and the item's callback
 * raises a counter that the tests read. Touches go in through the test driver, and separate down,
 * move and up calls are each followed by a step before state is checked. The last two tests call
 * toggle and image items directly, without touches.
 */
#include <gtest/gtest.h>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

// A box item of 100×100 centred at a world point (the menu's origin is the window centre).
MenuItemSprite* boxItem(int* counter) {
    Sprite* normal = Sprite::create();
    normal->setTextureRect(Rect(0, 0, 100, 100));
    Sprite* selected = Sprite::create();
    selected->setTextureRect(Rect(0, 0, 100, 100));
    // The callback keeps the raw pointer, so the counter must outlive every activation of the
    // item.
    return MenuItemSprite::create(normal, selected, [counter](Ref*) { ++*counter; });
}

// Google Test builds a new fixture for each test, so `activations` starts at 0 every time.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        item = boxItem(&activations);
        // With the menu's origin at (960, 540), 960 - 460 = 500 and 540 - 140 = 400. The item
        // therefore covers 450..550 by 350..450, which decides which touches below hit.
        item->setPosition(-460, -140);  // world (500, 400)
        menu = Menu::create(item, nullptr);
        scene->addChild(menu);
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;
    int activations = 0;
};

// Counts the touches that reach it. It claims each one but swallows none.
class Catcher : public Layer {
public:
    static Catcher* create() {
        auto* c = new Catcher();
        c->init();
        c->setTouchEnabled(true);
        c->setSwallowsTouches(false);
        c->autorelease();
        return c;
    }
    bool onTouchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

}  // namespace

TEST_F(MenuTest, WindowSizedAndCentred) {
    Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(menu->getContentSize(), win);
    EXPECT_EQ(menu->getPosition(), Vec2(win.width / 2, win.height / 2));
    // (50, 50) is the middle of the box in its own space.
    EXPECT_EQ(item->convertToWorldSpace(Vec2(50, 50)), Vec2(500, 400));
}

TEST_F(MenuTest, TapActivatesAndDragOffDoesNot) {
    TestDriver::tap(Vec2(500, 400));
    EXPECT_EQ(activations, 1);

    TestDriver::touchDown(1, Vec2(500, 400));
    TestDriver::step();
    // Selection shows while the finger is still down, by swapping which of the two images is
    // visible.
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    TestDriver::touchMove(1, Vec2(800, 800));
    TestDriver::step();
    EXPECT_FALSE(item->isSelected());
    TestDriver::touchUp(1, Vec2(800, 800));
    TestDriver::step();
    EXPECT_EQ(activations, 1);

    // Moving back onto the item selects it again, and lifting there activates.
    TestDriver::touchDown(2, Vec2(500, 400));
    TestDriver::step();
    TestDriver::touchMove(2, Vec2(800, 800));
    TestDriver::step();
    // (520, 420) is off centre but still inside the item's 450..550 by 350..450.
    TestDriver::touchMove(2, Vec2(520, 420));
    TestDriver::step();
    TestDriver::touchUp(2, Vec2(520, 420));
    TestDriver::step();
    EXPECT_EQ(activations, 2);
}

TEST_F(MenuTest, BeganClaimsOnlyWhenEverythingAllows) {
    // Each case blocks the tap in one way, and `undo` must lift it before the next, or a later
    // case would pass because of an earlier block.
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } cases[] = {
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"parent hidden", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
    };
    for (auto& c : cases) {
        c.apply();
        TestDriver::tap(Vec2(500, 400));
        EXPECT_EQ(activations, 0) << c.what;
        c.undo();
    }
    TestDriver::tap(Vec2(700, 400));  // beside the item
    EXPECT_EQ(activations, 0);
    // The same tap now counts, which shows that the cases failed because of their blocks and that
    // every undo worked.
    TestDriver::tap(Vec2(500, 400));
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, OneTouchAtATimeAndCancelUnselects) {
    TestDriver::touchDown(1, Vec2(500, 400));
    TestDriver::step();
    // This point is also on the item, so the touch is refused because touch 1 is being tracked,
    // not because it missed.
    TestDriver::touchDown(2, Vec2(510, 410));
    TestDriver::step();
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    TestDriver::touchUp(2, Vec2(510, 410));
    TestDriver::step();
    EXPECT_EQ(activations, 0);  // the second touch was never claimed
    TestDriver::touchCancel(1, Vec2(500, 400));
    TestDriver::step();
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, SwallowingAndNonSwallowing) {
    Catcher* below = Catcher::create();
    // Order -1 puts the catcher beneath the menu, so it sees a touch only if the menu lets it
    // pass.
    scene->addChild(below, -1);
    TestDriver::tap(Vec2(500, 400));
    EXPECT_EQ(below->began, 0);
    menu->setSwallowTouches(false);
    TestDriver::tap(Vec2(500, 400));
    EXPECT_EQ(below->began, 1);
    // Both taps activated the item: swallowing decides who else gets the touch, not whether the
    // menu acts.
    EXPECT_EQ(activations, 2);
    Vector<MenuItem*> none;
    Menu* open = Menu::createNonSwallowing(none);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isSwallowsTouches());
}

TEST_F(MenuTest, ToggleCyclesAndIndexSetsWithoutCallback) {
    int toggles = 0;
    // Takes the inner items' own callbacks, so `toggles` counts just the toggle's.
    int unused = 0;
    MenuItem* a = boxItem(&unused);
    MenuItem* b = boxItem(&unused);
    MenuItemToggle* t = MenuItemToggle::createWithCallback([&](Ref*) { ++toggles; }, a, b, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getSelectedIndex(), 0u);
    // The selected item is the toggle's child; selecting another detaches it.
    EXPECT_EQ(a->getParent(), t);
    t->setSelectedIndex(1);
    EXPECT_EQ(toggles, 0);
    EXPECT_EQ(t->getSelectedItem(), b);
    EXPECT_EQ(a->getParent(), nullptr);
    t->activate();
    EXPECT_EQ(toggles, 1);
    // Activating steps from index 1 past the last of two items, back to 0.
    EXPECT_EQ(t->getSelectedIndex(), 0u);
    t->setEnabled(false);
    t->activate();
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(t->getSelectedIndex(), 0u);
}

TEST_F(MenuTest, ImageItemWithMissingFilesStillHasANode) {
    int n = 0;
    MenuItemImage* img = MenuItemImage::create("none.png", "none_s.png", [&](Ref*) { ++n; });
    ASSERT_NE(img, nullptr);
    ASSERT_NE(img->getNormalImage(), nullptr);
    // A width above 0 means the item still has an area despite both files missing.
    EXPECT_GT(img->getContentSize().width, 0);
    img->activate();
    EXPECT_EQ(n, 1);
}
