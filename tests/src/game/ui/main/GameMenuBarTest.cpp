// The game menu bar: the sub-button row's slides on the virtual clock, the callbacks by tag, the new
// marks, the folded row of the Korean stand-alone edition with its cool-time ad cook item, the drop
// position, and the franchise-map button of the added menu bar.
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/manager/AwardManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "src/game/ui/main/HudTestSupport.h"

using namespace engine;

namespace {

// Puts a bar on the fixture's scene, activates its buttons and steps the test clock, then checks
// parents, positions, marks and sounds. The sub menu and the folded menu take turns as children of
// the bar, so a null parent means that row is off the screen. Open state and callbacks change
// within the tap itself, while a slide moves only when the clock is advanced, which is why many
// checks stand on both sides of an advance. Recorded taps pile up in one list that tests clear
// when they need a fresh count.
class GameMenuBarTest : public HudFixture {
protected:
    // Each callback records its place in the argument list of create, so a test can tell which of
    // the ten ran. The null check here only records a failure, so callers must still assert on the
    // result before using it.
    GameMenuBar* onScene() {
        std::vector<ccMenuCallback> cb;
        // The index is captured by value. By reference, the callbacks would read the loop variable
        // after its life had ended.
        for (int i = 0; i < 10; ++i) cb.push_back([this, i](Ref* sender) { calls.push_back({i, sender}); });
        GameMenuBar* bar =
            GameMenuBar::create(cb[0], cb[1], cb[2], cb[3], cb[4], cb[5], cb[6], cb[7], cb[8], cb[9]);
        EXPECT_NE(bar, nullptr);
        if (bar) scene->addChild(bar);
        return bar;
    }
    // Counts direct children instead of looking one up by tag, because a lookup returns a single
    // node and would hide a mark added twice.
    static int marks(Node* node, int tag) {
        int n = 0;
        for (Node* child : node->getChildren()) n += child->getTag() == tag;
        return n;
    }
    // Expects a folded bar: the main button toggles, so on an open bar the same tap would fold the
    // row. A quarter of a second covers the whole slide.
    static void openFully(GameMenuBar* bar) {
        bar->getMainButton()->activate();
        TestDriver::advance(0.25f);
    }
    // The sender is a plain pointer without a reference of its own, good for comparing while the
    // button is alive.
    struct Call {
        int index;
        Ref* sender;
    };
    std::vector<Call> calls;
};

TEST_F(GameMenuBarTest, TheMainButtonSlidesTheRowUpAndDown) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    Menu* sub = bar->getSubMenu();
    const float h = sub->getContentSize().height;
    EXPECT_EQ(sub->getParent(), nullptr) << "made folded";
    EXPECT_EQ(bar->getFoldedMenu()->getParent(), bar);
    bar->getMainButton()->activate();
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(sub->getParent(), bar);
    EXPECT_EQ(bar->getFoldedMenu()->getParent(), nullptr);
    // The clock has not moved since the tap, so this sees the start of the slide.
    EXPECT_FLOAT_EQ(sub->getPositionY(), -h) << "from one menu height below";
    EXPECT_EQ(sounds(24), 1);
    TestDriver::advance(0.25f);
    EXPECT_EQ(sub->getPosition(), Vec2::ZERO);
    bar->getMainButton()->activate();
    // The bar counts as folded from the tap on, not from the end of the slide. Until the slide
    // ends, both rows are children of the bar.
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bar->getFoldedMenu()->getParent(), bar);
    EXPECT_EQ(sub->getParent(), bar) << "still sliding away";
    TestDriver::advance(0.25f);
    EXPECT_EQ(sub->getParent(), nullptr);
    EXPECT_EQ(sounds(24), 2);
}

TEST_F(GameMenuBarTest, TheMainButtonDuringTheSlideAwayRestartsWithoutASecondAdd) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    openFully(bar);
    Menu* sub = bar->getSubMenu();
    const float h = sub->getContentSize().height;
    bar->getMainButton()->activate();
    // Stops partway through the slide. The two asserts below make sure of it: the row is still
    // attached but already below its resting place.
    TestDriver::advance(0.1f);
    ASSERT_EQ(sub->getParent(), bar);
    ASSERT_LT(sub->getPositionY(), 0);
    // Counted while both rows are attached. The next tap takes the folded row out, so the total
    // drops by one; adding the sliding row again would spoil that sum.
    const size_t children = bar->getChildrenCount();
    bar->getMainButton()->activate();
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(bar->getChildrenCount(), children - 1) << "the folded row left, the sliding row stayed once";
    // The slide up starts again from the bottom, not from where the row had got to.
    EXPECT_FLOAT_EQ(sub->getPositionY(), -h);
    // Long enough for the new slide and for what was left of the old one, so a removal still
    // pending would have shown by now.
    TestDriver::advance(0.5f);
    EXPECT_EQ(sub->getParent(), bar) << "the removal of the stopped slide never runs";
    EXPECT_EQ(sub->getPosition(), Vec2::ZERO);
}

TEST_F(GameMenuBarTest, ASubButtonFoldsWithTheSlideThenCallsItsTagsCallback) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    const float w = bar->getContentSize().width;
    for (int tag = 0; tag < GameMenuBar::kSubButtons; ++tag) {
        SCOPED_TRACE(tag);
        // The button tapped in the previous pass folded the row, so each pass has to open it
        // again.
        openFully(bar);
        MenuItem* button = bar->getSubButton(tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getLocalZOrder(), tag);
        EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_RIGHT);
        // Buttons run leftwards in steps of 149: tag 0 stands at w - 174, tag 1 at w - 323, tag 2
        // at w - 472.
        EXPECT_EQ(button->getPosition(), Vec2(w - 174 - 149 * static_cast<float>(tag), 0));
        calls.clear();
        button->activate();
        // The callback has run before any clock step, so it does not wait for the row to finish
        // sliding down.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].index, tag);
        EXPECT_EQ(calls[0].sender, button);
        EXPECT_FALSE(bar->isOpen());
        EXPECT_EQ(bar->getSubMenu()->getParent(), bar) << "sliding down";
        // The sound count is not reset between passes, so it grows with the tag.
        EXPECT_EQ(sounds(32), tag + 1);
        TestDriver::advance(0.25f);
        EXPECT_EQ(bar->getSubMenu()->getParent(), nullptr);
    }
}

TEST_F(GameMenuBarTest, OtherControlsFoldTheRowAtOnceButNotItsOwnNotice) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    openFully(bar);
    // A notice that names the bar itself leaves the row open; one that names another node, here
    // the scene, folds it.
    GameManager::getInstance()->notifyControl(bar);
    EXPECT_TRUE(bar->isOpen());
    GameManager::getInstance()->notifyControl(scene);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bar->getSubMenu()->getParent(), nullptr) << "without the slide";
    EXPECT_EQ(bar->getFoldedMenu()->getParent(), bar);
    // No tap flipped the toggle this time, so the bar has to set it back itself. Left at 1, the
    // button would disagree with the folded row.
    EXPECT_EQ(bar->getMainButton()->getSelectedIndex(), 0u);
}

TEST_F(GameMenuBarTest, NewMarksOnTheSubButtonsAndTheMainButton) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    MenuItem* award = bar->getSubButton(GameMenuBar::kAwardTag);
    MenuItem* gift = bar->getSubButton(GameMenuBar::kGiftTag);
    MenuItemToggle* main = bar->getMainButton();
    bar->setNewAward(true);
    bar->setNewAward(true);
    EXPECT_EQ(marks(award, 100), 1) << "one mark";
    Node* mark = award->getChildByTag(100);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 100);
    EXPECT_EQ(mark->getPosition(),
              Vec2(award->getContentSize().width + 4, award->getContentSize().height + 4));
    // The main button carries one mark on behalf of both sub-buttons. It stays while either of
    // them is marked and goes with the last one.
    EXPECT_EQ(marks(main, 100), 1);
    bar->setNewGift(true);
    EXPECT_EQ(marks(gift, 100), 1);
    bar->setNewAward(false);
    EXPECT_EQ(marks(award, 100), 0);
    EXPECT_EQ(marks(main, 100), 1) << "the gift mark is left";
    // An award notice of false keeps the gift mark and adds nothing; true marks the award again.
    AwardManager::getInstance()->setCompletedAward(false, Json::Value());
    EXPECT_EQ(marks(award, 100), 0);
    bar->setNewGift(false);
    EXPECT_EQ(marks(main, 100), 0) << "the last sub mark cleared the main one";
    // Only the manager is called here, so the mark shows that its notice reaches the bar.
    AwardManager::getInstance()->setCompletedAward(true, Json::Value());
    EXPECT_EQ(marks(award, 100), 1);
    AwardManager::getInstance()->setCompletedAward(false, Json::Value());
    EXPECT_EQ(marks(award, 100), 1) << "a notice of false leaves the mark";
    EXPECT_EQ(marks(main, 100), 1);
}

TEST_F(GameMenuBarTest, TheDropPositionIsTheMainButtonsTopMiddle) {
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    MenuItemToggle* main = bar->getMainButton();
    EXPECT_EQ(main->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_RIGHT);
    EXPECT_EQ(main->getPosition(), Vec2(bar->getContentSize().width, 0));
    // With the anchor at the bottom right and the position at (width, 0), a button of size b by h
    // gives the point (width - b / 2, h).
    const Rect box = main->getBoundingBox();
    EXPECT_EQ(bar->getDropPosition(), Vec2(box.getMidX(), box.getMaxY()));
    EXPECT_EQ(main->getParent()->getLocalZOrder(), 1);
}

TEST_F(GameMenuBarTest, TheFoldedRowHoldsTheCoolTimeItemOnlyInTheStandAloneEdition) {
    for (edition::Type e : {edition::Korea, edition::Japan, edition::Global}) {
        SCOPED_TRACE(e);
        // The edition is chosen before the bar is made, and each pass builds a new bar, since the
        // content of the folded row is checked straight after creation.
        useEdition(e);
        GameMenuBar* bar = onScene();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getFoldedMenu()->getChildrenCount(), 0u);
        // Takes the bar off the scene so that the next edition starts without it.
        bar->removeFromParent();
    }
    useEdition(edition::KoreaFree);
    GameMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getFoldedMenu()->getChildrenCount(), 1u);
    // The cast gives null for another class, so this checks the tag and the type together.
    auto* item = dynamic_cast<GameMenuBarMenuItemCoolTimeAdCookItem*>(bar->getFoldedMenu()->getChildByTag(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), Vec2(bar->getContentSize().width - 214, 0));
    EXPECT_EQ(item->getContentSize(), Size(160, 160));
    // Ready: a tap calls the tenth callback, the row stays.
    CoolTimeAdCookItemManager::getInstance()->setAd(1, Clock::now());
    ASSERT_TRUE(item->isEnabled());
    item->activate();
    ASSERT_EQ(calls.size(), 1u);
    // The sub-buttons use the indices equal to their tags; this item has the last one, 9.
    EXPECT_EQ(calls[0].index, 9);
    EXPECT_EQ(calls[0].sender, item);
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(bar->getFoldedMenu()->getParent(), bar);
}

TEST_F(GameMenuBarTest, TheCoolTimeItemCountsDownDisabledThenOffersTheVideo) {
    useEdition(edition::KoreaFree);
    GameMenuBarMenuItemCoolTimeAdCookItem* item = GameMenuBarMenuItemCoolTimeAdCookItem::create(nullptr);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    EXPECT_FALSE(item->isVisible()) << "no ad set";
    // The second argument is the time at which the ad becomes ready. Five seconds ahead starts a
    // countdown, while the current time, as in the test above, makes it ready at once.
    CoolTimeAdCookItemManager::getInstance()->setAd(1, Clock::now() + 5);
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->getPlayIcon()->isVisible());
    EXPECT_TRUE(item->isCounting());
    EXPECT_EQ(item->getCountLabel()->getString(), "x2") << "the count of the ad row's reward";
    EXPECT_EQ(item->getTimeLabel()->getString(),
              GameMenuBarMenuItemCoolTimeAdCookItem::getRemainTimeString(5));
    // Two of the five seconds pass, which leaves 3 on the label.
    TestDriver::advance(2.0f);
    EXPECT_EQ(item->getTimeLabel()->getString(),
              GameMenuBarMenuItemCoolTimeAdCookItem::getRemainTimeString(3));
    // The total is now 5.5 seconds, half a second past the ready time. The label must stop at the
    // text for 0 and not run below it.
    TestDriver::advance(3.5f);
    EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->getState(), 2);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->getPlayIcon()->isVisible());
    EXPECT_FALSE(item->isCounting());
    EXPECT_EQ(item->getTimeLabel()->getString(),
              GameMenuBarMenuItemCoolTimeAdCookItem::getRemainTimeString(0));
    // No offer: hidden and disabled again.
    CoolTimeAdCookItemManager::getInstance()->setAd(0, 0);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(GameMenuBarTest, TheCoolTimeItemStaysHiddenWhileTheFeatureIsOff) {
    useEdition(edition::Korea);
    GameMenuBarMenuItemCoolTimeAdCookItem* item = GameMenuBarMenuItemCoolTimeAdCookItem::create(nullptr);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    // Makes sure the feature is off, so that the hidden item below cannot be put down to anything
    // else: the ad set next is ready at once.
    ASSERT_FALSE(CoolTimeAdCookItemManager::getInstance()->isEnable());
    CoolTimeAdCookItemManager::getInstance()->setAd(1, Clock::now());
    // Refreshes the item directly, so the result does not depend on a notice from the manager
    // reaching it.
    item->refresh();
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->getPlayIcon()->isVisible());
}

TEST_F(GameMenuBarTest, TheFranchiseMapButtonAndItsMark) {
    int taps = 0;
    GameAddedMenuBar* bar = GameAddedMenuBar::create([&taps](Ref*) { ++taps; });
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    MenuItem* button = bar->getFranchiseMapButton();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(button->getPosition(), Vec2(194, 0));
    bar->setVisibleFranchiseMap(true);
    bar->setVisibleManito(true);
    bar->setNewFranchiseMap(true);
    bar->setNewFranchiseMap(true);
    EXPECT_EQ(marks(button, 1000), 1);
    Node* mark = button->getChildByTag(1000);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), 1000);
    // The mark's position lies 16 beyond the button's width and height, against 4 for the marks of
    // the main menu bar.
    EXPECT_EQ(mark->getPosition(),
              Vec2(button->getContentSize().width + 16, button->getContentSize().height + 16));
    // Goes through a touch at the button's centre instead of activate, so the button has to be
    // shown and within reach.
    TestDriver::tap(centreOf(button));
    EXPECT_EQ(taps, 1);
    bar->setNewFranchiseMap(false);
    EXPECT_EQ(marks(button, 1000), 0);
}

}  // namespace
