// The material bar: the held total against the storage volume, the plus effect only on a rise, the
// bar without a panel, the three-state switch, and the panel's grid of ingredients (rows, hidden
// locked ingredients, closing up on a level change).
#include <cmath>
#include <set>
#include <string>

#include "engine/2d/Menu.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/main/HudTestSupport.h"
#include "src/support/SampleDataRows.h"

using namespace engine;

namespace {

// Drives the material bar and its ingredient panel through the shared inventory and player
// singletons: a test changes a count, the volume or the level there, and the bar has to follow
// without being called itself. The bar alone is checked for its numbers, the plus effect and the
// text scale. With a panel it is tapped through its three states, and the panel is also created on
// its own to check the grid. Values set before creation test the starting state, those set
// afterwards test the updates, so the order of the calls matters in each test.
class PlayerMaterialBarTest : public HudFixture {
protected:
    static int plusEffects(Node* bar) {
        int n = 0;
        // The plus effect is a particle child of the bar. The test that counts them lets no frame
        // pass between its changes, so no effect can end and drop out, and the result is a running
        // total.
        for (Node* child : bar->getChildren()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
        return n;
    }
    PlayerMaterialBar* onScene(bool withPanel) {
        PlayerMaterialBar* bar = PlayerMaterialBar::create(withPanel);
        // ASSERT macros return without a value and can't be used in a function that returns a
        // pointer. This one records the failure and returns null, and the caller asserts on that.
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        bar->setPosition(Vec2(900, 900));
        scene->addChild(bar);
        return bar;
    }
    // Looks a unit up by ingredient number, because its index in the list depends on the show
    // order. Hidden units are found too, since hiding leaves them in the list.
    static MaterialInfoUnit* unitOf(MaterialInfoBar* panel, int no) {
        for (MaterialInfoUnit* unit : panel->getUnits())
            if (unit->getNum() == no) return unit;
        return nullptr;
    }
};

TEST_F(PlayerMaterialBarTest, UsingIngredientsRewritesBothNumbersAndOnlyARisePlaysTheEffect) {
    InvenMaterialManager* materials = InvenMaterialManager::getInstance();
    // The stock is set before the bar is made, so the first text, 700 + 600 = 1,300 of 2,000, has
    // to come from creation and not from an update.
    materials->setNum(1, 0, 700);
    materials->setNum(2, 0, 600);
    PlayerUser::getInstance()->setMaterialStorageVolume(2000);
    PlayerMaterialBar* bar = onScene(false);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getLabel(), nullptr);
    EXPECT_EQ(bar->getLabel()->getString(), "1,300/2,000");
    EXPECT_EQ(bar->getLabel()->getPosition(),
              Vec2(bar->getContentSize().width / 2, bar->getContentSize().height / 2))
        << "the numbers stand at the bar's centre";
    struct Step {
        const char* what;
        int wheat;   // ingredient 1's count, or -1 to leave it
        int volume;  // the storage volume, or -1 to leave it
        const char* text;
        int effects;  // total so far
    };
    // Each step changes one number and leaves the other alone. With 600 of ingredient 2 always
    // held, 600 of ingredient 1 gives 1,200, a fall without effect, and 650 gives 1,250, a rise
    // with one. A larger volume counts as a rise as well, so the total becomes 2, while repeating
    // a count or shrinking the store adds nothing.
    const Step steps[] = {{"use 100", 600, -1, "1,200/2,000", 0},
                          {"gain 50", 650, -1, "1,250/2,000", 1},
                          {"same count", 650, -1, "1,250/2,000", 1},
                          {"larger store", -1, 2500, "1,250/2,500", 2},
                          {"smaller store", -1, 1000, "1,250/1,000", 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.wheat >= 0) materials->setNum(1, 0, s.wheat);
        if (s.volume >= 0) PlayerUser::getInstance()->setMaterialStorageVolume(s.volume);
        EXPECT_EQ(bar->getLabel()->getString(), s.text);
        EXPECT_EQ(plusEffects(bar), s.effects);
    }
    // The held total may exceed the volume: neither number is cut, and the bar keeps 1250 against
    // 1000.
    EXPECT_EQ(bar->getValue(), 1250);
    EXPECT_EQ(bar->getMaxValue(), 1000);
}

// The numbers keep to the frame right of the icon: a short text at its own size, a long one drawn
// smaller, centred either way, and full size again when it becomes short.
TEST_F(PlayerMaterialBarTest, TheNumbersStayOnTheFrameClearOfTheIcon) {
    InvenMaterialManager* materials = InvenMaterialManager::getInstance();
    PlayerMaterialBar* bar = onScene(false);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->getLabel() && bar->getIcon());
    Label* label = bar->getLabel();
    const float width = bar->getContentSize().width;
    // A whole icon width is taken off although the text only has to clear half of it, because the
    // text is centred and loses the same room on both sides. For a bar 300 wide with an icon 80
    // wide the room is 220, and centred text then starts at 150 - 110 = 40, half the icon's width.
    const float room = width - bar->getIcon()->getContentSize().width;
    struct Case {
        int held, volume;
        const char* text;
        bool smaller;
    };
    // The short text comes back after two long ones, so a scale left over from an earlier text
    // would show in the last case.
    const Case cases[] = {{30, 100, "30/100", false},
                          {12078, 20000, "12,078/20,000", true},
                          {1234567, 2000000, "1,234,567/2,000,000", true},
                          {5, 10, "5/10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        materials->setNum(1, 0, c.held);
        PlayerUser::getInstance()->setMaterialStorageVolume(c.volume);
        ASSERT_EQ(label->getString(), c.text);
        // The content size ignores the label's own scale, so the drawn width is the product of the
        // two.
        const float drawn = label->getContentSize().width * label->getScaleX();
        EXPECT_LE(drawn, room + 0.01f);
        // Both axes shrink alike, so the digits keep their shape.
        EXPECT_EQ(label->getScaleX(), label->getScaleY());
        if (c.smaller) {
            EXPECT_LT(label->getScaleX(), 1.f);
            EXPECT_NEAR(drawn, room, 0.01f) << "as large as the room allows";
        } else {
            EXPECT_EQ(label->getScaleX(), 1.f);
        }
        const Rect box = label->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMidX(), width / 2);
        EXPECT_GE(box.getMinX(), bar->getIcon()->getContentSize().width / 2 - 0.01f) << "clear of the icon";
    }
}

TEST_F(PlayerMaterialBarTest, ABarWithoutPanelHasNoSwitchAndIgnoresEverything) {
    PlayerMaterialBar* bar = onScene(false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSwitch(), nullptr);
    EXPECT_EQ(bar->getPanel(), nullptr);
    // Taken before the calls below, so that a switch or panel added late by one of them would
    // change the count.
    const size_t children = bar->getChildrenCount();
    bar->expandSub();
    bar->fixSub();
    GameManager::getInstance()->notifyControl(scene);
    bar->foldSub();
    // There is no switch to pass as the sender, so the call has to cope with null.
    bar->switchSub(nullptr);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_FALSE(bar->isPinned());
    EXPECT_EQ(bar->getChildrenCount(), children);
    EXPECT_EQ(sounds(24), 0);
}

TEST_F(PlayerMaterialBarTest, SwitchTapsRunFoldedOpenPinnedFolded) {
    PlayerMaterialBar* bar = onScene(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getSwitch(), nullptr);
    MaterialInfoBar* panel = bar->getPanel();
    ASSERT_NE(panel, nullptr);
    const float w = bar->getContentSize().width;
    EXPECT_EQ(panel->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_TOP);
    EXPECT_EQ(panel->getPosition(), Vec2(w / 2 - 16, -4));
    EXPECT_EQ(panel->getParent(), nullptr) << "made folded";
    Node* menu = bar->getSwitch()->getParent();
    ASSERT_NE(menu, nullptr);
    const Vec2 folded(w / 2 - 16, -47);
    // The switch hangs below the panel, so opening moves its menu down by the panel's height and
    // the gap of 4. A panel 200 high would take it from -47 to -251.
    const Vec2 open(w / 2 - 16, -47 - (panel->getContentSize().height + 4));
    EXPECT_EQ(menu->getPosition(), folded);
    struct Step {
        int index;
        bool open, pinned;
        Vec2 menuAt;
    };
    // The rows depend on each other: each tap starts from the state the one before it left, and
    // the third returns the menu to its folded place.
    const Step steps[] = {{1, true, false, open}, {2, true, true, open}, {0, false, false, folded}};
    int taps = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        // The centre is worked out for every tap, because the switch moves when the panel opens or
        // folds.
        TestDriver::tap(centreOf(bar->getSwitch()));
        ++taps;
        EXPECT_EQ(static_cast<int>(bar->getSwitch()->getSelectedIndex()), s.index);
        EXPECT_EQ(bar->isOpen(), s.open);
        EXPECT_EQ(bar->isPinned(), s.pinned);
        // Folding takes the panel off the bar instead of hiding it, so its parent tells whether it
        // is open.
        EXPECT_EQ(panel->getParent() == bar, s.open);
        EXPECT_EQ(menu->getPosition(), s.menuAt);
        EXPECT_EQ(sounds(24), taps);
    }
    // The panel stays alive while folded and comes back on the next tap.
    TestDriver::tap(centreOf(bar->getSwitch()));
    EXPECT_EQ(panel->getParent(), bar);
}

TEST_F(PlayerMaterialBarTest, SevenIngredientsMakeFourRowsTheSeventhAloneOnTheLeft) {
    // The rows have to change before the panel is made, since it builds its units from them at
    // creation.
    testsupport::addSampleDataRows("UPDATE t_ingredient SET is_show = 0 WHERE show_order > 8 OR no = 8;");
    PlayerUser::getInstance()->setLevel(99);
    MaterialInfoBar* panel = MaterialInfoBar::create();
    ASSERT_NE(panel, nullptr);
    const std::vector<MaterialInfoUnit*>& units = panel->getUnits();
    ASSERT_EQ(units.size(), 7u);
    // By show order: ingredient 7 comes after 8's place, which is hidden now.
    const int order[] = {1, 2, 3, 4, 5, 6, 7};
    for (size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i]->getNum(), order[i]);
    // The panel keeps 32 of its width for its edges. The two columns start at 0 and at half of
    // what remains.
    const float contentWidth = panel->getContentSize().width - 32;
    // Four rows of 80 make 320, and 320 - 4 - 38 puts the first row at 278. The others follow at
    // 198, 118 and 38.
    const float top = std::trunc(80.f * 4 - 4 - 38);
    std::set<float> rows;
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        // The remainder picks the column and the whole division picks the row. Index 5 gives
        // column 1 and row 2, so y is 278 - 160 = 118.
        const Vec2 expected((i % 2) * contentWidth / 2, top - static_cast<float>(i / 2) * 80);
        EXPECT_EQ(units[i]->getPosition(), expected);
        EXPECT_EQ(units[i]->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_LEFT);
        // Units of one row have exactly the same y, so the set ends up with one entry for each
        // row.
        rows.insert(units[i]->getPositionY());
    }
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(units[6]->getPositionX(), 0) << "the seventh is alone in the left column";
    EXPECT_EQ(panel->getSlots().size(), 7u);
}

TEST_F(PlayerMaterialBarTest, LockedIngredientsWithoutStockHideAndALevelChangeClosesTheGaps) {
    // Unlock levels of the sample: 1 and 2 at 1, 3 at 2, 4 at 3, 5 at 5, 6 at 6.
    PlayerUser::getInstance()->setLevel(2);
    InvenMaterialManager::getInstance()->setNum(5, 0, 3);  // held before its level
    MaterialInfoBar* panel = MaterialInfoBar::create();
    ASSERT_NE(panel, nullptr);
    MaterialInfoUnit* tomato = unitOf(panel, 3);
    MaterialInfoUnit* lettuce = unitOf(panel, 4);
    MaterialInfoUnit* onion = unitOf(panel, 5);
    ASSERT_TRUE(tomato && lettuce && onion);
    // The player's level equals the unlock level here, which is enough to unlock.
    EXPECT_TRUE(tomato->isVisible());
    EXPECT_FALSE(lettuce->isVisible()) << "locked, none held";
    EXPECT_TRUE(onion->isVisible()) << "held before its level";
    EXPECT_EQ(onion->getCountLabel()->getString(), "3");
    // This is a copy, so the positions after repacking are compared with the slots as they were at
    // the start.
    const std::vector<Vec2> slots = panel->getSlots();
    EXPECT_EQ(onion->getPosition(), slots[4]) << "init keeps every unit at its own slot";
    // A count change shows or hides a unit in place.
    InvenMaterialManager::getInstance()->setNum(4, 0, 1200);
    // A stock of 1200 shows the unit although it is still locked at level 2. Back at 0 it hides
    // again, but it keeps its slot because a count change doesn't repack.
    EXPECT_TRUE(lettuce->isVisible());
    EXPECT_EQ(lettuce->getCountLabel()->getString(), "1,200");
    InvenMaterialManager::getInstance()->setNum(4, 0, 0);
    EXPECT_FALSE(lettuce->isVisible());
    EXPECT_EQ(lettuce->getPosition(), slots[3]);
    // The level change repacks: onion closes up into lettuce's slot, lettuce goes to the origin.
    PlayerUser::getInstance()->setLevel(2);
    EXPECT_EQ(onion->getPosition(), slots[3]);
    EXPECT_EQ(lettuce->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(lettuce->isVisible());
    MaterialInfoUnit* corn = unitOf(panel, 6);
    ASSERT_NE(corn, nullptr);
    EXPECT_FALSE(corn->isVisible());
    // Level 6 just reaches corn's unlock level. With lettuce shown again no gap remains, so the
    // units return to the slots they had at first.
    PlayerUser::getInstance()->setLevel(6);
    EXPECT_TRUE(lettuce->isVisible());
    EXPECT_EQ(lettuce->getPosition(), slots[3]);
    EXPECT_EQ(onion->getPosition(), slots[4]);
    EXPECT_TRUE(corn->isVisible());
    EXPECT_EQ(corn->getPosition(), slots[5]);
}

TEST_F(PlayerMaterialBarTest, AnIngredientWithoutARowHasNoUnit) {
    // Creation fails for a number without a row, so whoever builds units has to check for null.
    EXPECT_EQ(MaterialInfoUnit::create(4242), nullptr);
    MaterialInfoUnit* wheat = MaterialInfoUnit::create(1);
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->getUnlockLevel(), 1);
    EXPECT_EQ(wheat->getContentSize(), Size(76, 76)) << "the unit takes its icon's size";
}

}  // namespace
