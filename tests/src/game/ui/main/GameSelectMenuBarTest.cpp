// The edit menu bar: the five buttons right to left over the home-indicator area, the view switch
// offered only at the tile layer, the tutorial arrow on the return button, and empty callbacks.
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/TestDriver.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/main/GameSelectMenuBar.h"
#include "src/game/ui/main/HudTestSupport.h"

using namespace engine;

namespace {

// Builds the edit bar with callbacks that record a name and a sender, then activates its switches
// and buttons and reads the state back. The layer switch governs the view switch: index 0 shows it
// and sets it to normal, index 1 hides it. Setting an index from code changes only the state,
// while activating a switch also calls its callback, and the recorded list tells the two apart.
// The arrow depends on the tutorial number set before the bar is made.
class GameSelectMenuBarTest : public HudFixture {
protected:
    GameSelectMenuBar* onScene(bool withCallbacks = true) {
        // The inner callback keeps its own copies of the fixture pointer and the name, so it
        // outlives this local helper. The names are string literals, so the stored pointers stay
        // valid.
        auto record = [this](const char* what) {
            return [this, what](Ref* sender) { calls.push_back({what, sender}); };
        };
        GameSelectMenuBar* bar =
            withCallbacks ? GameSelectMenuBar::create(record("return"), record("shop"), record("inven"),
                                                      record("layer"), record("view"))
                          : GameSelectMenuBar::create(nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(bar, nullptr);
        if (bar) scene->addChild(bar);
        return bar;
    }
    struct Call {
        // Held as a string so that comparisons look at the text and not at the address of a
        // literal.
        std::string what;
        Ref* sender;
    };
    std::vector<Call> calls;
};

TEST_F(GameSelectMenuBarTest, ButtonsStandRightToLeftOnTheHomeIndicatorArea) {
    // Set before the bar is made, because the positions are checked straight after creation.
    TestDriver::setBottomInset(34);
    GameSelectMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    MenuItem* ret = bar->getReturnButton();
    Node* menu = ret->getParent();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 5u);
    float right = bar->getContentSize().width;
    // Only the return button stands on the very bottom edge; the other four are raised by the
    // inset of 34.
    const float bottoms[] = {0, 34, 34, 34, 34};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Node* item = menu->getChildren().at(i);
        EXPECT_EQ(item->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_RIGHT);
        EXPECT_EQ(item->getPosition(), Vec2(right, bottoms[i]));
        // Each button's right edge is the left edge of the one before. With widths of 200 and 150,
        // the first three would stand at w, w - 200 and w - 350.
        right -= item->getContentSize().width;
    }
    EXPECT_EQ(menu->getChildren().at(3), bar->getLayerSwitch());
    EXPECT_EQ(menu->getChildren().at(4), bar->getViewSwitch());
    // Shop and inventory call their callbacks directly.
    static_cast<MenuItem*>(menu->getChildren().at(1))->activate();
    static_cast<MenuItem*>(menu->getChildren().at(2))->activate();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "shop");
    EXPECT_EQ(calls[1].what, "inven");
}

TEST_F(GameSelectMenuBarTest, TheViewSwitchShowsOnlyAtTheTileLayer) {
    GameSelectMenuBar* bar = onScene();
    ASSERT_NE(bar, nullptr);
    // Entered with edit type 1: hidden at once.
    bar->setLayerSelectIndex(1);
    EXPECT_EQ(bar->getLayerSwitch()->getSelectedIndex(), 1u);
    EXPECT_FALSE(bar->getViewSwitch()->isVisible());
    // Back to tiles: shown, at normal whatever it showed before.
    bar->getViewSwitch()->setSelectedIndex(1);
    bar->getLayerSwitch()->activate();
    EXPECT_EQ(bar->getLayerSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(bar->getViewSwitch()->isVisible());
    EXPECT_EQ(bar->getViewSwitch()->getSelectedIndex(), 0u);
    // One call only: neither the two indices set from code nor the bar's own reset of the view
    // switch reached a callback.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "layer");
    EXPECT_EQ(calls[0].sender, bar->getLayerSwitch());
    // The view switch calls the scene directly with its new index.
    bar->getViewSwitch()->activate();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].what, "view");
    EXPECT_EQ(bar->getViewSwitch()->getSelectedIndex(), 1u);
    bar->getLayerSwitch()->activate();
    EXPECT_FALSE(bar->getViewSwitch()->isVisible());
}

TEST_F(GameSelectMenuBarTest, ReturnRemovesTheTutorialArrowBeforeTheCallback) {
    useEdition(edition::Global);
    // Must come before create, since the arrow is expected on the new bar without a call to
    // focusReturn.
    LevelMissionTutorialManager::getInstance()->setNo(110001);  // focuses the return button
    ASSERT_TRUE(LevelMissionTutorialManager::getInstance()->isFocusReturnGame());
    bool arrowGoneInCallback = false;
    // Declared ahead of the callback, which captures it by reference and reads it at the tap, when
    // it already points to the bar.
    GameSelectMenuBar* bar = nullptr;
    bar = GameSelectMenuBar::create([&](Ref*) { arrowGoneInCallback = bar->getFocusArrow() == nullptr; },
                                    nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    Sprite* arrow = bar->getFocusArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), bar);
    // Keeps the arrow alive after the bar lets go of it, so that its parent can still be read. The
    // release below balances this.
    arrow->retain();
    bar->getReturnButton()->activate();
    EXPECT_TRUE(arrowGoneInCallback);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    const size_t children = bar->getChildrenCount();
    bar->unfocusReturn();
    EXPECT_EQ(bar->getChildrenCount(), children) << "a second unfocus does nothing";
    // Focusing again replaces nothing twice: one arrow.
    bar->focusReturn();
    bar->focusReturn();
    int arrows = 0;
    // Counts the sprites that are direct children of the bar, so a second arrow would make it 2.
    for (Node* child : bar->getChildren()) arrows += dynamic_cast<Sprite*>(child) != nullptr;
    EXPECT_EQ(arrows, 1);
}

TEST_F(GameSelectMenuBarTest, EmptyCallbacksStillToggleAndRefresh) {
    GameSelectMenuBar* bar = onScene(false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getFocusArrow(), nullptr) << "no tutorial row";
    bar->getLayerSwitch()->activate();
    EXPECT_EQ(bar->getLayerSwitch()->getSelectedIndex(), 1u);
    EXPECT_FALSE(bar->getViewSwitch()->isVisible());
    bar->getReturnButton()->activate();
    bar->getViewSwitch()->activate();
    // The layer switch has now gone from 0 to 1 and back to 0, so the view switch returns at
    // normal even though it was activated in between.
    bar->getLayerSwitch()->activate();
    EXPECT_TRUE(bar->getViewSwitch()->isVisible());
    EXPECT_EQ(bar->getViewSwitch()->getSelectedIndex(), 0u);
}

}  // namespace
