// Storage cards: the marks and stars of object cards, the buttons of their action menus and of
// background menus, the menu's height, the ids the buttons carry and the information button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/SeamLog.h"

using namespace engine;

namespace {

// The grill 510010100 cooks hamburger 101 of award 11 (three steps) and has an enchant record of
// level 2; a door that may not be sold; a chair that may not be sold; background 204 unsellable.
const char* const kCardSql = R"SQL(
INSERT INTO t_object_property (no, name, type, fixed_type, is_sell, sort_level, area_no) VALUES
    (820010100, 'Door', 82, 8, 0, 4, 2), (730010100, 'Chair', 73, 8, 0, 6, 2);
INSERT INTO t_object VALUES (820010100, 820010100, 'obj_icon/door.png', '', NULL, 0, 0),
    (730010100, 730010100, 'obj_icon/chair.png', '', NULL, 0, 0);
UPDATE t_object_property SET sort_level = 9 WHERE no = 510010100;
INSERT INTO t_background VALUES (204, 'Old street', 2, 0, 1, 0, 0, 0, '', '', 1, 'bg_icon/204.png', 142, 1, 3);
DROP TABLE IF EXISTS t_award;
CREATE TABLE t_award (no INTEGER, name TEXT, type INTEGER, step INTEGER, total_step INTEGER, [group] INTEGER,
    target_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, desc TEXT, hint TEXT,
    show_order INTEGER, post_reward_type INTEGER, post_reward_no INTEGER, post_reward_count INTEGER,
    is_cooktable INTEGER);
INSERT INTO t_award VALUES (1101, 'Burgers', 11, 1, 3, 0, 10, 1, 0, 10, '', '', 1, 0, 0, 0, 1),
    (1102, 'Burgers', 11, 2, 3, 0, 50, 1, 0, 10, '', '', 1, 0, 0, 0, 1),
    (1103, 'Burgers', 11, 3, 3, 0, 99, 1, 0, 10, '', '', 1, 0, 0, 0, 1);
DROP TABLE IF EXISTS t_object_enchant;
CREATE TABLE t_object_enchant (no INTEGER PRIMARY KEY, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13,
    c14, c15, c16, c17);
INSERT INTO t_object_enchant VALUES (510010100, 'Grill+', 2, 2, 0, 100, 0, 0, 0, 7, 510010100, 1, 100, '', '', '',
    '', 0);
)SQL";

// Height given to the button frames made in SetUp. The menu heights and button positions expected
// below are worked out from it.
constexpr float kButtonHeight = 84;
// An end time other than 0, so that the ids on the buttons show whether it is carried along, as in
// "510010100:1700086400".
constexpr long kEnd = 1700086400;

// The current area, whose count of placed objects that link to enchanting the test sets.
class EnchantArea : public selecttest::AreaDouble {
public:
    EnchantArea() : AreaDouble(2, 2, 10, false, false) {}
    // Writes the count directly, so a test can turn the link on or off without placing an object.
    void setLinks(int n) { objectNumObjectEnchantLink = n; }
};

class ObjectInvenMenuItemTest : public selecttest::SelectFixture {
protected:
    // The data rows go in after the base set-up, since they change tables that must exist by then.
    // The managers are shared between tests, so areas, storage and awards are emptied before a
    // card is made.
    void SetUp() override {
        SelectFixture::SetUp();
        gametest::execDataSql(kCardSql);
        // Four names with two suffixes make eight frames, each 290 wide and 84 high. The known
        // size lets the menu heights be computed exactly.
        for (const char* name : {"inven_btn_place", "inven_btn_enchant", "inven_btn_sell", "inven_btn_apply"})
            for (const char* suffix : {".png", "_p.png"})
                popuptest::addFrame(std::string(name) + suffix, Color4B(200, 120, 60, 255), 290,
                                    static_cast<int>(kButtonHeight));
        popuptest::addFrame("inven_menu_table9.png", Color4B(60, 60, 60, 255), 30, 30);
        // The fixture keeps its own reference to the area and gives it up in TearDown, after the
        // area manager has been cleared.
        area = new EnchantArea();
        AreaManager::getInstance()->clear();
        AreaManager::getInstance()->addArea(area);
        AreaManager::getInstance()->setCurrArea(area);
        InvenObjectManager::getInstance()->clear();
        InvenBackgroundManager::getInstance()->clear();
        AwardManager::getInstance()->setAwardList({});
    }
    // The cards go first, while the area and the managers they were made with are still there.
    // Each release matches a retain in objectCard or backgroundCard, so a card must not be added
    // to the list without one.
    void TearDown() override {
        for (Node* c : cards) c->release();
        cards.clear();
        AreaManager::getInstance()->clear();
        area->release();
        SelectFixture::TearDown();
    }
    // Adds two units to the storage and makes a card for that stack. The callbacks write down what
    // was called: the card itself gives its tag, the menu buttons their name, which is the unit's
    // id.
    ObjectInvenMenuItemObject* objectCard(int no, long endTime = 0) {
        InvenObjectManager::getInstance()->addNum(no, endTime, 2);
        auto* unit = static_cast<InvenObject*>(InvenObjectManager::getInstance()->get(no, endTime));
        ObjectInvenMenuItemObject* card = ObjectInvenMenuItemObject::create(
            unit,
            [this](Ref* s) { taps.push_back("select " + std::to_string(static_cast<Node*>(s)->getTag())); },
            [this](Ref* s) { taps.push_back("place " + static_cast<Node*>(s)->getName()); },
            [this](Ref* s) { taps.push_back("enchant " + static_cast<Node*>(s)->getName()); },
            [this](Ref* s) { taps.push_back("sell " + static_cast<Node*>(s)->getName()); });
        // create gives null for an object that lacks its rows, and that null is passed on for the
        // test to check.
        if (card) {
            // The card is not put in a scene, so this reference is what keeps it alive until
            // TearDown.
            card->retain();
            cards.push_back(card);
        }
        return card;
    }
    // Works like objectCard but with one unit and no enchant action. The select callback is null,
    // as the tests here do not tap a background card itself.
    ObjectInvenMenuItemBackground* backgroundCard(int no, long endTime = 0) {
        InvenBackgroundManager::getInstance()->addNum(no, endTime, 1);
        auto* unit = static_cast<InvenBackground*>(InvenBackgroundManager::getInstance()->get(no, endTime));
        ObjectInvenMenuItemBackground* card = ObjectInvenMenuItemBackground::create(
            unit, nullptr, [this](Ref* s) { taps.push_back("apply " + static_cast<Node*>(s)->getName()); },
            [this](Ref* s) { taps.push_back("sell " + static_cast<Node*>(s)->getName()); });
        if (card) {
            card->retain();
            cards.push_back(card);
        }
        return card;
    }
    // Counts the stars that are visible. A slot without a sprite counts as not shown, so a card
    // that has no stars at all gives 0 and needs no special case.
    static int shownStars(ObjectInvenMenuItem* card, bool filled) {
        int n = 0;
        for (int i = 0; i < ObjectInvenMenuItem::kStarSlots; ++i) {
            Sprite* s = filled ? card->getFilledStar(i) : card->getEmptyStar(i);
            if (s && s->isVisible()) ++n;
        }
        return n;
    }

    EnchantArea* area = nullptr;
    std::vector<Node*> cards;
    std::vector<std::string> taps;
};

TEST_F(ObjectInvenMenuItemTest, ACookStationsStarsFollowItsFoodsAward) {
    // The empty stars follow the award's three steps, and the filled ones the rewards already
    // taken. Level 2 in state 2 still has its reward waiting and fills 1 star; in state 3 it fills
    // 2. An award not held shows 3 empty stars, while a food without an award shows none.
    struct Case {
        const char* what;
        int object;
        int level, state;  // the award held (level 0: none)
        int empty, filled;
    };
    const Case cases[] = {
        {"level 2, its reward waiting", 510010100, 2, 2, 3, 1},
        {"level 2, its reward taken", 510010100, 2, 3, 3, 2},
        {"an award the player does not hold", 510010100, 0, 0, 3, 0},
        {"a station whose food has award 0", 510020100, 0, 0, 0, 0},
        {"not a station", 720010100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The awards are shared by the cases, so the one set before must go or the case of level 0
        // would still find it.
        AwardManager::getInstance()->setAwardList({});
        if (c.level > 0)
            AwardManager::getInstance()->setAward(11, Award::create(11, c.level, c.state, 0, 50));
        ObjectInvenMenuItemObject* card = objectCard(c.object);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(shownStars(card, false), c.empty);
        EXPECT_EQ(shownStars(card, true), c.filled);
        // Cards without stars have no sprites to look at, so the positions are checked only where
        // stars are expected.
        if (c.empty > 0) {
            // Stars stand 46 apart starting at 47, so the third one, index 2, is at x = 47 + 92 =
            // 139.
            EXPECT_EQ(card->getEmptyStar(2)->getPosition(), Vec2(47 + 46 * 2, 134));
            EXPECT_EQ(card->getFilledStar(0)->getPosition(), card->getEmptyStar(0)->getPosition());
            const auto& children = card->getChildren();
            // Both stars are at the same place, so their order among the children decides which is
            // seen. The filled one has to come later to be drawn over the empty one.
            EXPECT_GT(std::find(children.begin(), children.end(), static_cast<Node*>(card->getFilledStar(0))),
                      std::find(children.begin(), children.end(), static_cast<Node*>(card->getEmptyStar(0))))
                << "the filled star drawn above";
        }
    }
    // The list refreshes the card when its sub-tab shows again.
    AwardManager::getInstance()->setAwardList({});
    // Level 1 with its reward still waiting fills no star. The award is then changed in place to
    // level 3, and after refresh the same card must show 3 - 1 = 2.
    Award* award = Award::create(11, 1, 2, 0, 10);
    AwardManager::getInstance()->setAward(11, award);
    ObjectInvenMenuItemObject* card = objectCard(510010100, kEnd);
    EXPECT_EQ(shownStars(card, true), 0);
    award->setLevel(3);
    card->refresh();
    EXPECT_EQ(shownStars(card, true), 2);
}

TEST_F(ObjectInvenMenuItemTest, ObjectCardMarksAndSortLevel) {
    // The sort levels come from the data rows: kCardSql gives the grill 9 and the door 4. The
    // enchant mark needs an enchant record, which only the grill has among these three.
    struct Case {
        int object;
        bool enchantMark, areaMark;
        int sortLevel;
    };
    const Case cases[] = {
        {510010100, true, false, 9},  // enchant level 2, no area
        {720010100, false, true, 1},  // store 2
        {820010100, false, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        ObjectInvenMenuItemObject* card = objectCard(c.object);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getType(), 7);
        EXPECT_EQ(card->getSortLevel(), c.sortLevel);
        EXPECT_EQ(card->getEnchantMark() != nullptr, c.enchantMark);
        EXPECT_EQ(card->getAreaMark() != nullptr, c.areaMark);
        ASSERT_NE(card->getInfoButton(), nullptr) << "always";
        const Size s = card->getContentSize();
        // The position is measured from the card's own size: on the right edge and 128 below the
        // top. The enchant mark is at the same height but 60 from the left.
        EXPECT_EQ(card->getInfoButton()->getPosition(), Vec2(s.width, s.height - 128));
        EXPECT_EQ(card->getInfoButton()->getContentSize(), Size(120, 120));
        if (c.enchantMark) {
            EXPECT_EQ(card->getEnchantMark()->getPosition(), Vec2(60, s.height - 128));
        }
        if (c.areaMark) {
            // Unlike the two above, this position is fixed and does not depend on the card's size.
            EXPECT_EQ(card->getAreaMark()->getPosition(), Vec2(72, 150));
        }
        EXPECT_TRUE(card->isNumVisible());
    }
    // The units are added to the storage all the same; it is making the card that must fail, with
    // null and not with a half-built card.
    EXPECT_EQ(objectCard(4242), nullptr) << "an object without its rows";
}

TEST_F(ObjectInvenMenuItemTest, TheMenusButtonsAndHeights) {
    const float b = kButtonHeight;
    // Which buttons appear depends on the unit and the area. Enchant needs both a record and a
    // linked object in the area. Door and chair both have is_sell 0, yet the door keeps its sell
    // button and the chair does not.
    struct Case {
        const char* what;
        int object;  // 0: a background card of `background`
        int background;
        int links;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"enchantable, linked", 510010100, 0, 1, {"place", "enchant", "sell"}},
        {"enchantable, nothing linked", 510010100, 0, 0, {"place", "sell"}},
        {"no enchant record", 720010100, 0, 1, {"place", "sell"}},
        {"a door is always sellable", 820010100, 0, 0, {"place", "sell"}},
        {"unsellable and no door", 730010100, 0, 1, {"place"}},
        {"a sellable background", 0, 203, 1, {"apply", "sell"}},
        {"an unsellable background", 0, 204, 1, {"apply"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The link count is set before the menu is first shown, because the buttons are chosen
        // when the menu is made.
        area->setLinks(c.links);
        ObjectInvenMenuItem* card = c.object ? static_cast<ObjectInvenMenuItem*>(objectCard(c.object, kEnd))
                                             : backgroundCard(c.background, kEnd);
        ASSERT_NE(card, nullptr);
        card->setMenuVisible(true);
        auto* menu = dynamic_cast<ObjectInvenMenuItemMenuNode*>(card->getChildByName("menu_node"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        const size_t n = c.buttons.size();
        // This has to be an ASSERT, since the loop below reads the buttons by index up to n.
        ASSERT_EQ(menu->getButtons().size(), n);
        // One button gives 84 + 48 = 132, and each further one adds 84 + 12 = 96, so two give 228
        // and three give 324. The 48 is a margin of 24 above and 24 below.
        EXPECT_FLOAT_EQ(menu->getContentSize().height, b + 48 + (n - 1) * (b + 12));
        EXPECT_FLOAT_EQ(menu->getContentSize().width, 337);
        EXPECT_EQ(menu->getPosition(), Vec2(card->getContentSize().width / 2, 0));
        EXPECT_EQ(menu->getAnchorPoint(), Vec2(0.5f, 0));
        // Going down from the top margin, three buttons in a menu of 324 are at y = 300, 204 and
        // 108. Taking 84 from the last leaves 24, the lower margin.
        float top = menu->getContentSize().height - 24;
        const std::string id = std::to_string(card->getNo()) + ":" + std::to_string(kEnd);
        for (size_t i = 0; i < n; ++i) {
            MenuItem* button = menu->getButtons()[i];
            EXPECT_EQ(button->getPosition(), Vec2(337.0f / 2, top)) << i;
            top -= b + 12;
            EXPECT_EQ(button->getName(), id);
            EXPECT_EQ(button->getTag(), card->getNo());
            // The name is looked up in the storage the card came from, which proves that a
            // callback can find its unit again from the button alone.
            InvenUnit* unit = c.object ? InvenObjectManager::getInstance()->getById(button->getName())
                                       : InvenBackgroundManager::getInstance()->getById(button->getName());
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->getNo(), card->getNo());
        }
        // Each button calls its own action with itself.
        taps.clear();
        for (MenuItem* button : menu->getButtons()) button->activate();
        std::vector<std::string> expected;
        for (const std::string& verb : c.buttons) expected.push_back(verb + " " + id);
        EXPECT_EQ(taps, expected);
        // The menu is made once and then only shown and hidden.
        card->setMenuVisible(false);
        EXPECT_FALSE(menu->isVisible());
        // The link count is flipped while the menu is hidden. A menu built again would gain or
        // lose the enchant button of the grill, so the same node and the same number of buttons
        // show that it was kept.
        area->setLinks(c.links ? 0 : 1);
        card->setMenuVisible(true);
        EXPECT_EQ(card->getChildByName("menu_node"), menu);
        EXPECT_EQ(menu->getButtons().size(), n);
    }
}

TEST_F(ObjectInvenMenuItemTest, TheButtonsCallBackWithTheirIdAndTheInformationButtonOpensTheGoods) {
    area->setLinks(1);
    ObjectInvenMenuItemObject* card = objectCard(510010100, kEnd);
    card->setMenuVisible(true);
    auto* menu = static_cast<ObjectInvenMenuItemMenuNode*>(card->getMenuNode());
    // The three menu buttons are tapped from top to bottom and then the card itself, so the
    // expected list also fixes their order.
    for (MenuItem* button : menu->getButtons()) button->activate();
    card->activate();
    const std::string id = "510010100:" + std::to_string(kEnd);
    EXPECT_EQ(taps,
              (std::vector<std::string>{"place " + id, "enchant " + id, "sell " + id, "select 510010100"}));
    // This button has no callback in the test's list: the card opens the goods popup on its own,
    // so the popup is looked for in the running scene.
    card->getInfoButton()->activate();
    // The goods popup of the object (its title is the object's name).
    auto* goods = testsupport::findInRunningScene<GoodsInfoLayer>();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->getTitleLabel()->getString(),
              DataDB::getInstance()->getObjectPropertyDataByObjectNo(510010100)->getName());
    // The journal is not cleared in this test, so this covers the menu buttons and the card tap as
    // well as the information button.
    EXPECT_EQ(popuptest::count("audio", ".ogg"), 0) << "no sound";

    // Background cards share the menu but differ in the rest: their type is 11 where object cards
    // have 7, and there is no child named info.
    ObjectInvenMenuItemBackground* bg = backgroundCard(203);
    EXPECT_EQ(bg->getType(), 11);
    EXPECT_EQ(bg->getSortLevel(), 1);
    EXPECT_EQ(bg->getChildByName("info"), nullptr) << "no information button";
}

}  // namespace
