// The area menu bar over area lists of a farm and 0 to 6 stores: what it shows per store count, the
// fan's buttons, taps on the fan, the main toggle and the switch, the current area's changes and
// the pinned setting kept across bars.
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/ui/main/AreaMenuBar.h"
#include "src/game/ui/main/HudTestSupport.h"

using namespace engine;

namespace {

// Each test starts with one farm at area index 0, and addStore appends stores behind it. Store n
// therefore has area index n + 1: store 0 is index 1 and store 2 is index 3.
class AreaMenuBarTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        held.pushBack(TypedArea::create(1, 1));
        AreaManager::getInstance()->addArea(held.back());
    }
    AreaMenuBar* onScene() {
        AreaMenuBar* bar = AreaMenuBar::create();
        EXPECT_NE(bar, nullptr);
        // EXPECT is used here because ASSERT can only return from a void function. Callers
        // therefore check the returned pointer themselves.
        if (bar) scene->addChild(bar);
        return bar;
    }
    Area* addStore() {
        // The farm is already in held, so the first store gets 2 as its first argument, the next
        // one 3, and so on, with no repeats.
        held.pushBack(TypedArea::create(static_cast<int>(held.size()) + 1, 2));
        AreaManager::getInstance()->addArea(held.back());
        return held.back();
    }
    // Call this before the bar is created if the test depends on the starting state, as the bar
    // takes its pin from this key.
    static void pinnedSetting(bool on) { UserDefault::getInstance()->setBoolForKey("gm_areamenu_fix", on); }
    // The fan buttons shown, by store number, in their order.
    static std::vector<int> shownFanButtons(Menu* fan) {
        // A fan keeps buttons for stores that do not exist and hides them, so the visible ones
        // have to be filtered out. Each button's tag is its store number.
        std::vector<int> out;
        for (Node* b : fan->getChildren())
            if (b->isVisible()) out.push_back(b->getTag());
        return out;
    }
    static Vec2 mainPosition() {
        // The position is measured from the top right corner: a 1920 x 1080 window gives (1790,
        // 847).
        const Size win = Director::getInstance()->getWinSize();
        return Vec2(win.width - 130, win.height - 233);
    }
    static int currentIndex() {
        return AreaManager::getInstance()->getAreaIndex(AreaManager::getInstance()->getCurrArea());
    }
    // The vector retains its areas, so they outlive their removal from the manager. Its order
    // matches the area indices while nothing is removed: held.at(0) is the farm and held.at(1) is
    // store 0.
    Vector<Area*> held;
};

TEST_F(AreaMenuBarTest, WhatTheBarShowsForZeroToThreeStores) {
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getChildrenCount(), 0u) << "no store: nothing";
    EXPECT_EQ(bar->getShownMainMenu(), nullptr);

    // Only the manager is told of the new store. The bar already on the scene has to follow by
    // itself, here and for each later store.
    addStore();
    EXPECT_EQ(bar->getStoreNum(), 1);
    ASSERT_NE(bar->getShownMainMenu(), nullptr);
    EXPECT_EQ(bar->getShownMainMenu()->getParent(), bar);
    EXPECT_EQ(bar->getShownMainMenu()->getPosition(), mainPosition());
    EXPECT_EQ(bar->getShownMainToggle()->getName(), "areamenu_mainbtn_store") << "the single-store toggle";
    EXPECT_EQ(bar->getControlMenu()->getParent(), nullptr) << "one store: no switch";
    EXPECT_EQ(bar->getShownFan(), nullptr);

    // The second store: the numbered toggle, the switch and, by the stored default, the pinned fan.
    addStore();
    EXPECT_EQ(bar->getStoreNum(), 2);
    EXPECT_EQ(bar->getShownMainToggle()->getName(), "areamenu_mainbtn2_store0");
    EXPECT_EQ(bar->getControlMenu()->getParent(), bar);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(bar->isPinned());
    ASSERT_NE(bar->getShownFan(), nullptr);
    EXPECT_EQ(bar->getShownFan()->getParent(), bar);
    // Store 0 is selected and its fan leaves it out, so with two stores only button 1 is shown.
    EXPECT_EQ(shownFanButtons(bar->getShownFan()), std::vector<int>{1});

    // A store added while pinned: the fan again, one more button.
    addStore();
    EXPECT_TRUE(bar->isPinned());
    EXPECT_EQ(bar->getShownFan()->getParent(), bar);
    EXPECT_EQ(shownFanButtons(bar->getShownFan()), (std::vector<int>{1, 2}));
}

TEST_F(AreaMenuBarTest, TheFanOfStoreZeroHoldsTheOtherStoresAtTheFirstOffsets) {
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3; ++i) addStore();
    Menu* fan = bar->getShownFan();
    ASSERT_EQ(fan, bar->getFan(0));
    EXPECT_EQ(fan->getPosition(), mainPosition());
    // The offsets are relative to the main button, as the fan stands at the same position. They
    // lie on an arc of about 187 to 188 around it, from the left round to below: (-179, 55) is
    // about 187.3 away.
    const Vec2 offsets[] = {Vec2(-179, 55), Vec2(-171, -77), Vec2(-76, -171), Vec2(58, -179)};
    const int stores[] = {1, 2, 3, 4};
    // The fan has four buttons whatever the store count. With three stores, 1 and 2 exist and are
    // shown, while 3 and 4 are present but hidden.
    const bool shown[] = {true, true, false, false};
    ASSERT_EQ(fan->getChildrenCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Node* b = fan->getChildren().at(i);
        EXPECT_EQ(b->getTag(), stores[i]);
        EXPECT_EQ(b->getPosition(), offsets[i]);
        EXPECT_EQ(b->isVisible(), shown[i]);
    }
    // Store 2's fan skips its own number.
    std::vector<int> tags;
    for (Node* b : bar->getFan(2)->getChildren()) tags.push_back(b->getTag());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(AreaMenuBarTest, FanTapsAndTheMainToggleMoveBetweenTheFarmAndTheChosenStore) {
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3; ++i) addStore();
    // Starting on the farm makes the tap below a real change of area.
    AreaManager::getInstance()->setCurrAreaByIndex(0);
    // A tap on store 2's fan button: store 2 is current, the toggle shows the farm.
    MenuItem* store2 = dynamic_cast<MenuItem*>(bar->getShownFan()->getChildByTag(2));
    ASSERT_NE(store2, nullptr);
    TestDriver::tap(centreOf(store2));
    EXPECT_EQ(currentIndex(), 3);
    EXPECT_EQ(bar->getSelectedStore(), 2);
    EXPECT_EQ(bar->getShownMainToggle()->getName(), "areamenu_mainbtn2_store2");
    // Index 1 is the toggle's state while a store is current and 0 its state on the farm, so the
    // checks below read it together with the current area index.
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(bar->getShownFan(), bar->getFan(2));
    EXPECT_EQ(bar->getShownFan()->getParent(), bar);
    EXPECT_EQ(sounds(32), 1);
    // The toggle goes to the farm; the next tap back to store 2.
    TestDriver::tap(centreOf(bar->getShownMainToggle()));
    EXPECT_EQ(currentIndex(), 0);
    EXPECT_EQ(bar->getSelectedStore(), 2) << "a current farm keeps the selection";
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 0u);
    TestDriver::tap(centreOf(bar->getShownMainToggle()));
    EXPECT_EQ(currentIndex(), 3);
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 1u);
    // One sound per tap: the fan button, the toggle to the farm and the toggle back.
    EXPECT_EQ(sounds(32), 3);
    // The current area changed elsewhere: the store becomes the selection, its fan follows.
    AreaManager::getInstance()->setCurrAreaByIndex(1);
    EXPECT_EQ(bar->getSelectedStore(), 0);
    EXPECT_EQ(bar->getShownMainToggle()->getName(), "areamenu_mainbtn2_store0");
    EXPECT_EQ(bar->getShownFan(), bar->getFan(0));
    EXPECT_EQ(bar->getShownFan()->getParent(), bar);
    // The fan of the earlier selection must be detached, or two fans would be on the bar at once.
    EXPECT_EQ(bar->getFan(2)->getParent(), nullptr);
}

TEST_F(AreaMenuBarTest, TheSingleStoreToggleFollowsTheCurrentArea) {
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    addStore();
    TestDriver::tap(centreOf(bar->getShownMainToggle()));
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 1u);
    AreaManager::getInstance()->setCurrAreaByIndex(0);
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 0u);
}

TEST_F(AreaMenuBarTest, TheSwitchWritesThePinAndANewBarReadsItBack) {
    // This has to come before the bar is made: by the stored default the fan would open pinned
    // with the second store.
    pinnedSetting(false);
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    addStore();
    addStore();
    EXPECT_FALSE(bar->isOpen()) << "unpinned in the settings: made folded";
    EXPECT_EQ(bar->getShownFan()->getParent(), nullptr);
    const Size win = Director::getInstance()->getWinSize();
    struct Step {
        bool open, pinned, stored;
        Vec2 switchAt;
    };
    // Three taps lead once round the cycle: folded to open, open to pinned, pinned back to folded.
    // The switch stands 120 further left while the fan is open (408 against 288 from the right
    // edge). Only the pinned state is stored as true.
    const Step steps[] = {{true, false, false, Vec2(win.width - 408, win.height - 254)},
                          {true, true, true, Vec2(win.width - 408, win.height - 254)},
                          {false, false, false, Vec2(win.width - 288, win.height - 254)}};
    int taps = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(taps);
        // The centre is worked out anew for each tap because the switch moves when the fan opens
        // or folds.
        TestDriver::tap(centreOf(bar->getSwitch()));
        ++taps;
        EXPECT_EQ(bar->isOpen(), s.open);
        EXPECT_EQ(bar->isPinned(), s.pinned);
        EXPECT_EQ(bar->getShownFan()->getParent() == bar, s.open);
        EXPECT_EQ(bar->getControlMenu()->getPosition(), s.switchAt);
        EXPECT_EQ(sounds(24), taps);
        UserDefault::getInstance()->reset();  // read back from the file written at once
        // The default passed is the opposite of the expected value, so a key missing from the file
        // fails the check and cannot pass by luck.
        EXPECT_EQ(UserDefault::getInstance()->getBoolForKey("gm_areamenu_fix", !s.stored), s.stored);
    }
    // Pinned again, then a new bar built for two stores starts pinned open.
    TestDriver::tap(centreOf(bar->getSwitch()));
    // The loop ended folded, so it takes two taps to get back to pinned: the first opens the fan,
    // the second pins it.
    TestDriver::tap(centreOf(bar->getSwitch()));
    bar->removeFromParent();
    UserDefault::getInstance()->reset();
    AreaMenuBar* next = onScene();
    ASSERT_NE(next, nullptr);
    // The stores were added before this bar existed, so no notice of them reaches it and the test
    // sets the count itself.
    next->setStoreNum(2);
    EXPECT_TRUE(next->isPinned());
    EXPECT_EQ(next->getShownFan()->getParent(), next);
}

TEST_F(AreaMenuBarTest, OnlyAPinnedFanSurvivesAControlNotice) {
    pinnedSetting(false);
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    addStore();
    addStore();
    // One tap from folded gives an open fan that is not pinned, the state in which a notice can
    // fold it.
    TestDriver::tap(centreOf(bar->getSwitch()));
    ASSERT_TRUE(bar->isOpen());
    // The argument names the sender. The bar ignores a notice that carries itself, while one from
    // another node, here the scene, folds an unpinned fan.
    GameManager::getInstance()->notifyControl(bar);
    EXPECT_TRUE(bar->isOpen()) << "its own notice";
    GameManager::getInstance()->notifyControl(scene);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bar->getShownFan()->getParent(), nullptr);
    // The notice has folded the fan, so it is opened again before it is pinned. The same notice
    // from the scene then leaves it open.
    bar->expandSub();
    bar->fixSub();
    GameManager::getInstance()->notifyControl(scene);
    EXPECT_TRUE(bar->isOpen());
}

TEST_F(AreaMenuBarTest, StoresPastTheFifthAreLeftOut) {
    AreaMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 5; ++i) addStore();
    EXPECT_EQ(bar->getStoreNum(), 5);
    EXPECT_EQ(shownFanButtons(bar->getShownFan()), (std::vector<int>{1, 2, 3, 4}));
    Area* sixth = addStore();
    EXPECT_EQ(bar->getStoreNum(), 5);
    EXPECT_EQ(shownFanButtons(bar->getShownFan()), (std::vector<int>{1, 2, 3, 4}));
    // Index 3 is store 2, chosen as a selection that differs from the first store. Were the
    // selection reset or moved by the sixth store, the check below would show it.
    AreaManager::getInstance()->setCurrAreaByIndex(3);
    ASSERT_EQ(bar->getSelectedStore(), 2);
    AreaManager::getInstance()->setCurrArea(sixth);
    EXPECT_EQ(bar->getSelectedStore(), 2) << "the sixth store leaves the selection";
    EXPECT_EQ(bar->getShownMainToggle()->getSelectedIndex(), 1u);
    // Removing it leaves the five; removing one of those counts down.
    AreaManager::getInstance()->removeArea(sixth);
    EXPECT_EQ(bar->getStoreNum(), 5);
    // held.at(1) is store 0, as the farm comes first. With the sixth store already gone, four
    // stores remain and the count falls below the limit of five.
    AreaManager::getInstance()->removeArea(held.at(1));
    EXPECT_EQ(bar->getStoreNum(), 4);
}

}  // namespace
