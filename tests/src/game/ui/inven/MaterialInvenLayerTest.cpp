// The material storage window: which materials get a card, the grid at three widths, counts that
// follow the material inventory (a credit with an end time included), the tutorial arrow, closing,
// the window's sheets, and a screenshot with the arrow shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ScrollMenu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/control/ShopWindowFixture.h"

using namespace engine;

// Opens the real material storage window on a test scene and checks its cards, grid, counts,
// tutorial arrow and closing through the window's getters. A case first sets the player's level
// and the material counts, because the set of cards stays as it was when the window opened, and
// then calls open(), which adds the window to the scene and runs one step. Cards are looked up in
// the scroll menu, where a card's tag is its material number. The player and the material
// inventory are singletons shared between cases, so SetUp brings them back to a known state.
class MaterialInvenLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        PlayerUser::getInstance()->setMaterialStorageVolume(500);
        // Nothing held and nothing unlocked: each case says what it holds.
        PlayerUser::getInstance()->setLevel(0);
        // The units stay in the list with a count of zero, so holdFirst and the order checks can
        // still walk it.
        for (InvenUnit* u : materials()->getList()) u->setNum(0);
    }
    static InvenMaterialManager* materials() { return InvenMaterialManager::getInstance(); }
    // Uses EXPECT and returns null on failure, since gtest's ASSERT macros work only in functions
    // returning void. Callers assert on the result themselves.
    MaterialInvenLayer* open() {
        MaterialInvenLayer* w = MaterialInvenLayer::create();
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // Null when no child has the tag or the child is not a card, so a null result serves as "no
    // card" in the cases.
    static MaterialInvenLayerItem* card(MaterialInvenLayer* w, int no) {
        return dynamic_cast<MaterialInvenLayerItem*>(w->getScrollMenu()->getChildByTag(no));
    }
    static std::vector<int> cardNumbers(MaterialInvenLayer* w) {
        std::vector<int> out;
        for (Node* c : w->getScrollMenu()->getChildren()) out.push_back(c->getTag());
        return out;
    }
    // Frame and design size change together, which keeps one design unit equal to one pixel. Call
    // it before open(), as the grid case does.
    void setWidth(float width) {
        TestDriver::setFrameSize(width, 1080);
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(width, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
    }
    // The first `n` materials of the list, each held once.
    static void holdFirst(int n) {
        // The countdown runs on below zero without a break, so later units are left alone and a
        // list shorter than n simply gets a 1 in each unit.
        for (InvenUnit* u : materials()->getList())
            if (n-- > 0) u->setNum(1);
    }
};

// Material 5 unlocks at level 5.
TEST_F(MaterialInvenLayerTest, AMaterialGetsACardWhenHeldOrUnlocked) {
    // Level 4 with none held is the one row without a card. Holding a single unit is enough below
    // the unlock level, and level 5 exactly is enough with none held, which gives a card reading
    // "*0".
    struct Case {
        int level, held;
        bool card;
    } cases[] = {{4, 0, false}, {4, 1, true}, {4, 7, true}, {5, 0, true}, {6, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.held));
        PlayerUser::getInstance()->setLevel(c.level);
        // Also overwrites the count of the row before: the 7 of the third row would otherwise
        // still be held in the fourth.
        materials()->setNum(5, 0, c.held);
        MaterialInvenLayer* w = open();
        ASSERT_NE(w, nullptr);
        MaterialInvenLayerItem* k = card(w, 5);
        EXPECT_EQ(k != nullptr, c.card);
        if (k) {
            EXPECT_EQ(k->getNum(), c.held);
            EXPECT_EQ(k->getNumLabel()->getString(), "*" + std::to_string(c.held));
            EXPECT_EQ(k->getType(), 8);
            EXPECT_EQ(k->getEndTime(), 0);
            // The id is the material number and the end time joined by a colon, with 0 for no end
            // time.
            EXPECT_EQ(k->getId(), "5:0");
            EXPECT_TRUE(k->isNumVisible());
            EXPECT_EQ(k->getNameLabel()->getString(), DataDB::getInstance()->getIngredientData(5)->getName());
        }
        // The next row needs a fresh window, because an open one does not add or drop cards.
        w->removeFromParent();
    }
}

TEST_F(MaterialInvenLayerTest, CardsFollowTheInventoryOrder) {
    PlayerUser::getInstance()->setLevel(3);  // materials 1 to 4 unlocked
    // Material 9 is beyond the unlocked ones, so its count alone earns it a card.
    materials()->setNum(9, 0, 2);
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    // Built by walking the inventory list, so the check holds even if that list is not sorted by
    // number.
    std::vector<int> expected;
    for (InvenUnit* u : materials()->getList())
        if (u->getNo() <= 4 || u->getNo() == 9) expected.push_back(u->getNo());
    EXPECT_EQ(cardNumbers(w), expected);
}

TEST_F(MaterialInvenLayerTest, TheGridHasAsManyColumnsAsTheInnerPanelHolds) {
    struct Case {
        float width;
        int columns;
    } cases[] = {{1920, 5}, {2160, 6}, {2340, 7}};
    // Eleven cards leave the last row partly filled at each width: 5+5+1, 6+5 and 7+4.
    holdFirst(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setWidth(c.width);
        MaterialInvenLayer* w = open();
        ASSERT_NE(w, nullptr);
        // Integer division rounded up: 11 / 5 is 2 with a rest of 1, so 3 rows; six and seven
        // columns both give 2.
        const int rows = 11 / c.columns + (11 % c.columns ? 1 : 0);
        // A cell is 312 by 372 including the gap after it, and the last gap is taken off. Five
        // columns and three rows give 1560 - 12 = 1548 by 1116 - 16 = 1100.
        const Size grid(c.columns * 312.f - 12, rows * 372.f - 16);
        EXPECT_EQ(w->getGrid()->getContentSize(), grid);
        EXPECT_EQ(w->getScrollView()->getViewSize(), Size(grid.width, 725));
        EXPECT_NEAR(w->getScrollView()->getPositionX(), c.width / 2 - grid.width / 2, 0.5f);
        EXPECT_NEAR(w->getScrollView()->getPositionY(), 424 - 725.f / 2, 0.5f);
        const auto& cards = w->getScrollMenu()->getChildren();
        ASSERT_EQ(cards.size(), 11u);
        for (int i = 0; i < 11; ++i) {
            const Vec2 p = cards.at(static_cast<size_t>(i))->getPosition();
            EXPECT_FLOAT_EQ(p.x, 150 + (i % c.columns) * 312.f) << i;
            // The first row sits at the top, so y falls with the row: 922, 550 and 178 for a grid
            // 1100 high.
            EXPECT_FLOAT_EQ(p.y, grid.height - 178 - (i / c.columns) * 372.f) << i;
        }
        EXPECT_EQ(w->getScrollView()->getContainer()->getPosition(), w->getScrollView()->minContainerOffset())
            << "the first rows are shown";
        w->removeFromParent();
    }
    setWidth(1920);
    MaterialInvenLayer* w = open();
    EXPECT_EQ(w->getGrid()->getContentSize(), Size(1548, 1100));
    EXPECT_EQ(
        w->getScrollMenu()->getChildByTag(w->getScrollMenu()->getChildren().at(10)->getTag())->getPosition(),
        Vec2(150, 1100 - 178 - 2 * 372))
        << "the eleventh card alone in the third row";
}

TEST_F(MaterialInvenLayerTest, NoCardLeavesAnEmptyGrid) {
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getScrollMenu()->getChildrenCount(), 0);
    // The grid formula would give 0 * 372 - 16 = -16 for no rows, so the empty case has to end at
    // zero instead.
    EXPECT_EQ(w->getGrid()->getContentSize().height, 0);
    ASSERT_NE(w->getFrame().title, nullptr);
    ASSERT_EQ(w->getBars().size(), 5u);
}

TEST_F(MaterialInvenLayerTest, CountsFollowTheUntimedUnitWhileOpen) {
    // Level 10 also gives material 1 a card with a count of zero, to compare against.
    PlayerUser::getInstance()->setLevel(10);
    materials()->setNum(3, 0, 4);
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    MaterialInvenLayerItem* three = card(w, 3);
    ASSERT_NE(three, nullptr);
    const std::vector<int> before = cardNumbers(w);
    // A sale takes two.
    materials()->addNum(3, 0, -2);
    // No step runs between the change and this check, so the label has to be up to date as soon as
    // addNum returns.
    EXPECT_EQ(three->getNumLabel()->getString(), "*2");
    EXPECT_EQ(card(w, 1)->getNum(), 0) << "other cards keep their counts";
    // A credit with an end time (a gift's or a collection's) lands on the same unit.
    const int64_t sumBefore = w->getMaterialBar()->getValue();
    materials()->addNum(3, 1800003600L, 5);
    EXPECT_EQ(materials()->get(3, 0)->getNum(), 7);
    EXPECT_EQ(three->getNum(), 7);
    EXPECT_EQ(three->getNumLabel()->getString(), "*7");
    EXPECT_EQ(w->getMaterialBar()->getValue(), sumBefore + 5);
    EXPECT_EQ(cardNumbers(w), before) << "the set of cards stays while the window is open";
}

TEST_F(MaterialInvenLayerTest, TheMaterialBarSitsUnderTheLevelBar) {
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    Node* level = w->getBars().front();
    ASSERT_NE(w->getMaterialBar(), nullptr);
    const Rect b = w->getMaterialBar()->getBoundingBox();
    EXPECT_NEAR(b.getMinX(), level->getBoundingBox().getMinX(), 0.5f);
    // Counted down from the top edge at 1080: a margin of 8, the level bar's height, then a gap of
    // 6.
    EXPECT_NEAR(b.getMaxY(), 1080 - 8 - (level->getContentSize().height + 6), 0.5f);
    EXPECT_EQ(w->getMaterialBar()->getPanel(), nullptr) << "the plain bar";
}

TEST_F(MaterialInvenLayerTest, TheTutorialArrowStaysUntilItsCardIsTapped) {
    PlayerUser::getInstance()->setLevel(10);
    useEdition(edition::Global);                                // the edition with tutorial rows
    LevelMissionTutorialManager::getInstance()->setNo(110002);  // points at material 1
    ASSERT_EQ(LevelMissionTutorialManager::getInstance()->getFocusMaterialInvenItemNo(), 1);
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getFocusArrow(), nullptr);
    EXPECT_EQ(w->getFocusArrow()->getParent(), card(w, 1));
    // The tap is made by calling the card callback directly, without a touch event.
    w->listItemCallback(card(w, 2));
    EXPECT_NE(w->getFocusArrow(), nullptr) << "another card keeps the arrow";
    EXPECT_EQ(sounds(32), 1);
    Node* arrow = w->getFocusArrow();
    // Keeps the node alive once the window lets go of it, so its parent can still be read. The
    // release below balances it.
    arrow->retain();
    w->listItemCallback(card(w, 1));
    EXPECT_EQ(w->getFocusArrow(), nullptr);
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    EXPECT_EQ(sounds(32), 2);
    int sells = 0;
    for (Node* child : scene->getChildren()) sells += dynamic_cast<MaterialSellLayer*>(child) != nullptr;
    // One sell window per tap; the first was never closed.
    EXPECT_EQ(sells, 2);
    EXPECT_TRUE(onScene(w)) << "the window stays under the sell window";
    // focus again moves it; a number without a card shows none.
    w->focus(3);
    EXPECT_EQ(w->getFocusArrow()->getParent(), card(w, 3));
    // Also takes away the arrow that the call before put on card 3.
    w->focus(77);
    EXPECT_EQ(w->getFocusArrow(), nullptr);
}

TEST_F(MaterialInvenLayerTest, TheBackKeyAndTheCloseButtonCloseAndTheSheetsGo) {
    // The second round also shows that a new window loads the sheets again after the first one
    // dropped them.
    for (bool backKey : {true, false}) {
        MaterialInvenLayer* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("materialinven_bg_top.png"));
        w->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
        EXPECT_TRUE(onScene(w));
        if (backKey) {
            w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        } else {
            w->getFrame().close->activate();
        }
        EXPECT_FALSE(onScene(w));
        // The window leaves the scene at once, but its sheets are only expected to be gone after a
        // step.
        TestDriver::step();
        EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("materialinven_bg_top.png"));
    }
    EXPECT_EQ(sounds(32), 0) << "closing plays no sound";
}

TEST_F(MaterialInvenLayerTest, Screenshot) {
    PlayerUser::getInstance()->setLevel(10);
    materials()->setNum(2, 0, 12);
    useEdition(edition::Global);
    LevelMissionTutorialManager::getInstance()->setNo(110002);
    MaterialInvenLayer* w = open();
    ASSERT_NE(w, nullptr);
    screenshot("material_inven");
    // The arrow hangs under card 1, pointing up at it.
    Node* arrow = w->getFocusArrow();
    ASSERT_NE(arrow, nullptr);
    const Vec2 at = centreOf(arrow);
    // Matching pixels mean the arrow is what the screen shows at that point.
    EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(arrow, at));
    EXPECT_LT(at.y, centreOf(card(w, 1)).y);
    // The top picture spans the window's top edge.
    ASSERT_NE(w->getFrame().header, nullptr);
    // Both points lie 4 units in from the top corners of the 1920 by 1080 screen.
    for (const Vec2& p : {Vec2(4, 1076), Vec2(1916, 1076)})
        EXPECT_EQ(TestDriver::pixelAt(p), TestDriver::nodePixelAt(w->getFrame().header, p));
}
