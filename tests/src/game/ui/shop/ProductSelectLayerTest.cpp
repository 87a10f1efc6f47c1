// The product selection window: per product type its cells, region and icon-font texts; the panels of
// material producers and cook stations; the buy decisions; the list selection; the preview seams and
// the tutorial arrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/ArmatureAnimation.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/shop/ProductPreviewLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using popuptest::centreOf;
using selecttest::columnTexts;

namespace {

using Texts = std::vector<std::string>;

// Opens selection windows through the fixture's open() and reads back their cells, columns and
// panels. The fixture's delegate records each purchase as a pair of product number and cell tag,
// so "bought" and "not bought" are read from delegate.calls, and refusals or questions from the
// message boxes in the scene.
class ProductSelectLayerTest : public selecttest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        // Enough of both currencies for the products sold here, so a purchase is refused for lack
        // of money only where a test lowers an amount itself. The base SetUp runs first.
        PlayerUser::getInstance()->setGold(10000);
        PlayerUser::getInstance()->setRuby(10000);
    }
    // Collects the cell tags in display order. A tag is the object's number where the cell stands
    // for one design of a property, and -1 where the product has no designs to choose from.
    static std::vector<int> tags(ProductSelectLayer* w) {
        std::vector<int> found;
        for (ProductSelectItem* c : w->getCells()) found.push_back(c->getTag());
        return found;
    }
};

TEST_F(ProductSelectLayerTest, EveryProductTypeShowsItsCellsRegionAndTexts) {
    struct Case {
        const char* name;
        int product;
        bool list;  // in the list, else a single cell with its panel
        std::vector<int> tags;
        bool preview;
        Texts column1;  // the labels of column 1 (the price bar follows them)
        Texts column2, column3, column4;
        const char* limitDay;
    };
    // One row per product type. A value of 0 leaves its text out, as the second expansion shows,
    // while a negative one is printed with its sign ("Y -3"). Product 70003 gets two cells because
    // it has two designs; the material producer and the cook stations show a single cell beside an
    // info panel instead of a list.
    const Case cases[] = {
        {"expansion", 60001, true, {-1}, false, {"L 3"}, {"# 12*12"}, {"C 4", "B 5"}, {"A 2"}, nullptr},
        {"expansion with every limit 0", 60002, true, {-1}, false, {}, {"# 14*16"}, {}, {}, nullptr},
        {"material producer", 70001, false, {110010100}, true, {}, {"# 2*2"}, {}, {}, nullptr},
        {"cook station, first design only",
         70002,
         false,
         {510010100},
         true,
         {"L 2"},
         {"# 2*1"},
         {"Z 4"},
         {},
         nullptr},
        {"two-design table",
         70003,
         true,
         {720010100, 720010200},
         true,
         {"L 5"},
         {"# 2*2"},
         {"Y 2", "Z 3"},
         {"C 7"},
         "For 30 days"},
        {"negative purity", 70004, true, {310010100}, true, {}, {"# 1*1"}, {"Y -3"}, {}, nullptr},
        {"ability type without letter", 70005, true, {410010100}, true, {}, {"# 1*1"}, {}, {}, nullptr},
        {"keep stand ability", 70006, true, {610010100}, true, {}, {"# 1*1"}, {}, {"B 2"}, nullptr},
        {"background", 110001, true, {-1}, true, {}, {}, {}, {}, "For 30 days"},
        {"costume", 120001, true, {-1}, true, {}, {"t +5%"}, {"u +5%"}, {}, "For 30 days"},
        {"item", 100001, true, {-1}, false, {}, {}, {}, {}, nullptr},
        {"store product", 50001, true, {-1}, false, {}, {}, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductSelectLayer* w = open(c.product);
        ASSERT_NE(w, nullptr);
        // The list and the single cell with its panel exclude each other. When c.list is true the
        // list must exist and the other two must be null, and the reverse when it is false.
        EXPECT_EQ(w->getListView() != nullptr, c.list);
        EXPECT_EQ(w->getSingleItem() == nullptr, c.list);
        EXPECT_EQ(w->getInfoPanel() == nullptr, c.list);
        EXPECT_EQ(tags(w), c.tags);
        for (ProductSelectItem* cell : w->getCells()) {
            EXPECT_EQ(cell->getNo(), c.product);
            EXPECT_EQ(cell->getPreviewButton() != nullptr, c.preview);
            EXPECT_FLOAT_EQ(cell->getIcon()->getScale(), 1.5f);
        }
        const Texts col1 = columnTexts(w, 1);
        EXPECT_EQ(col1, c.column1);
        // The price bar is a node without a text of its own in this list, so column 1 holds one
        // node more than its labels: {"L 5"} means two nodes. The ASSERT also makes sure that
        // back() and front() below have something to return.
        ASSERT_EQ(w->getBottomColumn(1).size(), c.column1.size() + 1) << "the price bar ends column 1";
        EXPECT_FLOAT_EQ(w->getBottomColumn(1).back()->getScale(), 1.2f);
        if (!c.column1.empty()) {
            EXPECT_FLOAT_EQ(w->getBottomColumn(1).front()->getScale(), 1.0f);
        }
        EXPECT_EQ(columnTexts(w, 2), c.column2);
        EXPECT_EQ(columnTexts(w, 3), c.column3);
        EXPECT_EQ(columnTexts(w, 4), c.column4);
        // Columns 2 to 4 are drawn at 1.2 throughout, whereas in column 1 the label keeps scale 1
        // and only the price bar is enlarged.
        for (int column = 2; column <= 4; ++column)
            for (Node* n : w->getBottomColumn(column)) EXPECT_FLOAT_EQ(n->getScale(), 1.2f);
        if (c.limitDay) {
            ASSERT_NE(w->getLimitDayLabel(), nullptr);
            EXPECT_EQ(w->getLimitDayLabel()->getString(), c.limitDay);
        } else {
            EXPECT_EQ(w->getLimitDayLabel(), nullptr);
        }
        w->removeFromParent();
    }
}

TEST_F(ProductSelectLayerTest, TitleAndDescriptionComeFromTheProduct) {
    ProductSelectLayer* w = open(70003);
    ASSERT_NE(w->getTitleLabel(), nullptr);
    EXPECT_EQ(w->getTitleLabel()->getString(), "Table");
    const Rect r = w->getTableRect();
    ASSERT_NE(w->getDescLabel(), nullptr);
    EXPECT_EQ(w->getDescLabel()->getString(), "Two seats");
    EXPECT_EQ(w->getDescLabel()->getPosition(), Vec2(r.getMidX(), r.getMaxY() - 165));
    EXPECT_EQ(w->getDescLabel()->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(w->getDescLabel()->getDimensions().width, r.size.width - 168);
    // Each design's cell shows its own object's icon.
    const std::vector<ProductSelectItem*> cells = w->getCells();
    ASSERT_EQ(cells.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The two designs have icons of different colours. Sampling the centre of each icon proves
        // that the cell took the picture of its own object and not that of the first design twice.
        const Color4B expected = i == 0 ? selecttest::kTableIconColor : selecttest::kRedTableIconColor;
        EXPECT_EQ(TestDriver::nodePixelAt(cells[i]->getIcon(), centreOf(cells[i]->getIcon())), expected);
        EXPECT_EQ(cells[i]->getIcon()->getPosition(), Vec2(148, 150));
    }
}

TEST_F(ProductSelectLayerTest, TheJapaneseEditionLeftAlignsTheDescription) {
    edition::set(edition::Japan);
    ProductSelectLayer* w = open(60001);
    EXPECT_EQ(w->getDescLabel()->getHorizontalAlignment(), TextHAlignment::LEFT);
}

TEST_F(ProductSelectLayerTest, APropertyWithoutObjectRowsShowsNoCellPanelOrArrow) {
    ProductSelectLayer* w = open(70009);
    EXPECT_TRUE(w->getCells().empty());
    EXPECT_EQ(w->getInfoPanel(), nullptr);
    EXPECT_EQ(w->getListView(), nullptr);
    // Asking for the arrow when there is no single cell must do nothing. The size text in column 2
    // still appears, as the check after it shows, although the property has no object rows.
    w->focusListItemSingle();
    EXPECT_EQ(w->getListFocusArrow(), nullptr);
    EXPECT_EQ(columnTexts(w, 2), Texts({"# 2*2"}));
    ProductSelectLayer* again = ProductSelectLayer::create(&delegate, 70009, true, false, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(asserts("the property has no object rows"), 1);
}

TEST_F(ProductSelectLayerTest, TheMaterialProducerPanelShowsTimeIngredientAndHelpBonus) {
    ProductSelectLayer* w = open(70001);
    Node* panel = w->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    const Rect r = w->getTableRect();
    EXPECT_EQ(panel->getPosition(), r.origin + Vec2(729, 420));
    EXPECT_EQ(w->getSingleItem()->getPosition(), r.origin + Vec2(234, 420));
    EXPECT_EQ(w->getAlbaToggle(), nullptr);
    EXPECT_EQ(w->getDropStrip(), nullptr);
    const Size s = panel->getContentSize();
    std::vector<Node*> left, right;
    for (Node* child : panel->getChildren()) {
        // The panel's texts have no names, so they are told apart by position: 48 from the left
        // edge is the left column, 48 from the right edge the right column. Changing the margin in
        // the window empties both lists here.
        if (child->getPositionX() == 48) left.push_back(child);
        if (child->getPositionX() == s.width - 48) right.push_back(child);
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(static_cast<Label*>(left[0])->getString(), "T " + timeStrBM(1200));
    EXPECT_EQ(left[0]->getPositionY(), s.height / 2);
    ASSERT_EQ(right.size(), 2u);
    // Two rows are spread evenly around the middle, 29 above and 29 below, so they stand 58 apart.
    // The single row on the left sits exactly on the middle.
    EXPECT_EQ(right[0]->getPositionY(), s.height / 2 + 29);
    EXPECT_EQ(right[1]->getPositionY(), s.height / 2 - 29);
    EXPECT_EQ(right[0]->getAnchorPoint(), Vec2(1, 0.5f));
    auto unitLabel = [](Node* unit) {
        return static_cast<Label*>(unit->getChildByName("unit_label"))->getString();
    };
    EXPECT_EQ(unitLabel(right[0]), "4");
    ASSERT_NE(right[0]->getChildByName("unit_icon"), nullptr) << "the ingredient's icon";
    EXPECT_EQ(unitLabel(right[1]), "+2");
    EXPECT_EQ(static_cast<Label*>(right[1]->getChildByName("unit_icon"))->getString(), "U");
}

TEST_F(ProductSelectLayerTest, TheCookStationPanelShowsFoodRecipeToggleAndDrops) {
    ProductSelectLayer* w = open(70002);
    Node* panel = w->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    const Size s = panel->getContentSize();
    Texts left;
    std::vector<Node*> right;
    for (Node* child : panel->getChildren()) {
        if (child->getPositionX() == 48) left.push_back(static_cast<Label*>(child)->getString());
        if (child->getPositionX() == s.width - 48) right.push_back(child);
    }
    // The expected times go through timeStrBM as well, so the test pins the number of seconds and
    // not the wording of the time format.
    EXPECT_EQ(left, Texts({"p 20 * G 12", "G 240", "X 10", "T " + timeStrBM(600)}));
    Texts counts;
    for (Node* unit : right)
        counts.push_back(static_cast<Label*>(unit->getChildByName("unit_label"))->getString());
    EXPECT_EQ(counts, Texts({"2", "1", "12"})) << "a cost of number 0 shows nothing";

    MenuItemToggle* toggle = w->getAlbaToggle();
    ASSERT_NE(toggle, nullptr) << "the placeholder stands for the missing armature";
    EXPECT_EQ(toggle->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(toggle->getPosition(), Vec2(20, 278));
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    Texts values;
    // The second image of the toggle is the one with the part-timer's values. Its picture has
    // other children besides the labels, so the loop skips whatever is not a Label.
    Node* second = static_cast<MenuItemSprite*>(toggle->getSubItems().at(1))->getNormalImage();
    for (Node* child : second->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (!label) continue;
        values.push_back(label->getString());
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(label->getPositionX(), 54);
    }
    EXPECT_EQ(values, Texts({"G 100", "X 10", "T " + timeStrBM(300)}));
    // Activating the toggle moves it from index 0 to 1 and must not reach the delegate: it shows
    // other values but does not buy anything.
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u) << "a tap only flips the images";
    EXPECT_TRUE(delegate.calls.empty());

    Node* strip = w->getDropStrip();
    ASSERT_NE(strip, nullptr);
    const Rect r = w->getTableRect();
    EXPECT_EQ(strip->getPosition(), r.origin + Vec2(871, 105));
    EXPECT_EQ(strip->getContentSize(), Size(326, 84));
    Node* mark = strip->getChildByName("collection");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), Vec2(-4, 81));
    EXPECT_FLOAT_EQ(mark->getContentSize().height * mark->getScaleY(), 54);
    std::vector<std::pair<int, float>> icons;
    // Drop icons carry the item's number as their tag; the collection mark is left out by pointer,
    // and children with a tag of 0 or less are ignored. The second icon follows 74 after the
    // first, 54 + 74 = 128, so a skipped drop leaves no gap.
    for (Node* child : strip->getChildren())
        if (child != mark && child->getTag() > 0) icons.emplace_back(child->getTag(), child->getPositionX());
    EXPECT_EQ(icons, (std::vector<std::pair<int, float>>{{1201, 54.0f}, {1203, 128.0f}}))
        << "drops of 0 or less take no place";
}

TEST_F(ProductSelectLayerTest, WithItsArmatureTheToggleFirstPlaysThePartTimerAnimation) {
    // The file must exist before the window opens. It holds two movements, "wave" and "rest", so
    // that the check on "wave" proves the first one was chosen.
    objecttest::writeDownload(
        "code_fix/ui/effect_anim/alba_activate.ExportJson",
        "{\"armature_data\": [{\"name\": \"alba_activate\", \"bone_data\": [{\"name\": \"body\"}]}],"
        " \"animation_data\": [{\"name\": \"alba_activate\", \"mov_data\": [{\"name\": \"wave\","
        " \"dr\": 10, \"lp\": true, \"to\": 0, \"mov_bone_data\": []}, {\"name\": \"rest\","
        " \"dr\": 10, \"lp\": true, \"to\": 0, \"mov_bone_data\": []}]}]}");
    ProductSelectLayer* w = open(70002);
    ASSERT_NE(w->getAlbaToggle(), nullptr);
    auto* first = static_cast<MenuItemSprite*>(w->getAlbaToggle()->getSubItems().at(0));
    auto* armature = dynamic_cast<ArmatureEx*>(first->getNormalImage());
    ASSERT_NE(armature, nullptr) << "the window keeps the armature file loaded";
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave") << "its first movement";
}

TEST_F(ProductSelectLayerTest, ACookStationWithoutPartTimersOrDropsAndAFoodOfAnotherType) {
    ProductSelectLayer* w = open(70007);
    ASSERT_NE(w->getInfoPanel(), nullptr);
    EXPECT_EQ(w->getAlbaToggle(), nullptr);
    EXPECT_EQ(w->getDropStrip(), nullptr);
    Texts left;
    for (Node* child : w->getInfoPanel()->getChildren())
        if (child->getPositionX() == 48) left.push_back(static_cast<Label*>(child)->getString());
    EXPECT_EQ(left, Texts({"G 70", "X 5", "T " + timeStrBM(300)})) << "no food line for food type 5";
}

// ---- the buy decisions ----

struct Situation {
    // The defaults describe a player to whom nothing is forbidden: a store, good purity, free
    // places and plenty of money. Each case changes only what it wants to see refused, so a
    // failing case points to one rule.
    int areaNo = 2, areaType = 2, purity = 10;
    bool cookFull = false, keepFull = false;
    int gold = 10000, ruby = 10000, spoons = 5;
    int awardLevel = -1;  // the food's award at that completed level; -1 none
};

TEST_F(ProductSelectLayerTest, TheBuyDecisions) {
    // A case ends in one of three ways: a box with a refusal, a box asking for confirmation, or a
    // purchase handed over at once. The sound count separates the first two, since a refusal is
    // silent and a confirmation plays one button sound.
    struct Case {
        const char* name;
        int product;
        bool buyEnabled, confirmObjectBuy, checkAreaLimits;
        Situation setup;
        const char* box;  // the message of the box shown; null for none
        bool handedAtOnce;
        int sounds;
    };
    // Number and type are both set to 1, which makes the area a farm. The purity is the farm's
    // value before the purchase.
    auto farm = [](int purity) {
        Situation s;
        s.areaNo = 1;
        s.areaType = 1;
        s.purity = purity;
        return s;
    };
    auto inArea = [](int no, int awardLevel) {
        Situation s;
        s.areaNo = no;
        s.awardLevel = awardLevel;
        return s;
    };
    Situation poor, noRuby, noSpoons, cookFull, keepFull;
    // 299 gold is not enough for product 70003, while the default 10000 is. One spoon is likewise
    // too few for product 70008, and the default 5 is enough.
    poor.gold = 299;
    noRuby.ruby = 0;
    noSpoons.spoons = 1;
    cookFull.cookFull = true;
    keepFull.keepFull = true;
    // Two rules are worth tracing. Purity: 2 with an object of -3 would give -1 and is refused, 3
    // gives 0 and passes. Award: the level needed is one less than the area number, so area 3
    // needs 2, area 4 needs 3 and area 5 needs 4, while area 2 passes with level 0. Both are
    // tested at the last failing and first passing value.
    const Case cases[] = {
        {"buy disabled", 70003, false, false, true, {}, nullptr, false, 0},
        {"gold lacking", 70003, true, false, true, poor, "Earn more gold", false, 0},
        {"ruby lacking", 100001, true, false, true, noRuby, "Buy ruby in the shop", false, 0},
        {"item lacking", 70008, true, false, true, noSpoons, "You need golden spoon", false, 0},
        {"farm purity 2 and -3", 70004, true, false, true, farm(2), "Purity 2: Fence brings -3", false, 0},
        {"farm purity 3 and -3", 70004, true, false, true, farm(3), nullptr, true, 1},
        {"farm purity, area tests off", 70004, true, false, false, farm(2), nullptr, true, 1},
        {"another area's object", 70005, true, false, true, {}, "Only in Second store", false, 0},
        {"the object's own area", 70005, true, false, true, inArea(3, -1), nullptr, true, 1},
        {"farm skips the store tests", 70005, true, false, true, farm(10), nullptr, true, 1},
        {"cook stations full", 70002, true, false, true, cookFull, "Cook stations full", false, 0},
        {"award level 1 in area 3", 70002, true, false, true, inArea(3, 1), "Award step 2 needed", false, 0},
        {"award level 2 in area 3", 70002, true, false, true, inArea(3, 2), nullptr, true, 1},
        {"award level 2 in area 4", 70002, true, false, true, inArea(4, 2), "Award step 3 needed", false, 0},
        {"award level 3 in area 4", 70002, true, false, true, inArea(4, 3), nullptr, true, 1},
        {"award level 3 in area 5", 70002, true, false, true, inArea(5, 3), "Award step 4 needed", false, 0},
        {"award level 4 in area 5", 70002, true, false, true, inArea(5, 4), nullptr, true, 1},
        {"award level 0 in area 2", 70002, true, false, true, inArea(2, 0), nullptr, true, 1},
        {"keep stands full", 70006, true, false, true, keepFull, "Keep stands full", false, 0},
        {"gold object handed over", 70003, true, false, true, {}, nullptr, true, 1},
        {"gold object confirmed", 70003, true, true, true, {}, "Buy Table?", false, 1},
        {"item-priced object handed over", 70008, true, false, true, {}, nullptr, true, 1},
        {"ruby for gold", 30001, true, false, true, {}, "Buy Gold pack?", false, 1},
        {"other ruby product", 100001, true, false, true, {}, "Spend 1,500 ruby?", false, 1},
        {"costume for ruby", 120001, true, false, true, {}, "Spend 80 ruby?", false, 1},
        {"expansion for gold", 60001, true, false, true, {}, "Buy Bigger store?", false, 1},
        {"store product", 50001, true, false, true, {}, "Buy Ruby pack?", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes left by the previous case would be counted and read as this case's own, so they
        // are removed before anything is set up.
        for (BasePopupLayer* box : boxes()) box->removeFromParent();
        delegate.calls.clear();
        const Situation& s = c.setup;
        // The area, the money, the spoons and the awards are all in place before the window opens,
        // so the window sees the same state when it is built and when the cell is activated.
        useArea(s.areaNo, s.areaType, s.purity, s.cookFull, s.keepFull);
        PlayerUser::getInstance()->setGold(s.gold);
        PlayerUser::getInstance()->setRuby(s.ruby);
        InvenItemManager::getInstance()->setNum(7001, 0, s.spoons);
        AwardManager::getInstance()->clear();
        // The food of product 70002 has its award under number 11. A case without an award level
        // gets one under 12 instead, so the manager is not empty but holds nothing for that food.
        if (s.awardLevel >= 0)
            AwardManager::getInstance()->setAward(11, Award::create(11, s.awardLevel, 3, 0, 0));
        else
            AwardManager::getInstance()->setAward(12, Award::create(12, 1, 3, 0, 0));
        ProductSelectLayer* w = open(c.product, c.buyEnabled, c.confirmObjectBuy, c.checkAreaLimits);
        ASSERT_NE(w, nullptr);
        ProductSelectItem* cell = w->getCells().at(0);
        // Activates the cell directly and not by a touch, because these cases are about the
        // decision itself. Touches have their own tests further down.
        cell->activate();
        TestDriver::step();
        EXPECT_EQ(boxMessage(), c.box ? c.box : "");
        EXPECT_EQ(boxes().size(), c.box ? 1u : 0u);
        if (c.handedAtOnce) {
            ASSERT_EQ(delegate.calls.size(), 1u);
            EXPECT_EQ(delegate.calls[0], std::make_pair(c.product, cell->getTag()));
            EXPECT_EQ(w->getParent(), nullptr) << "removed at once";
        } else {
            EXPECT_TRUE(delegate.calls.empty());
            EXPECT_NE(w->getParent(), nullptr) << "the window stays";
        }
        EXPECT_EQ(buttonSounds(), c.sounds);
        // The tag is remembered as soon as a tap is accepted, before money, area or award are
        // looked at. It is therefore set even in the refused cases, and stays 0 only when buying
        // is disabled.
        EXPECT_EQ(w->getSelectedTag(), c.buyEnabled ? cell->getTag() : 0);
        w->removeFromParent();
    }
}

TEST_F(ProductSelectLayerTest, AMissingAwardPassesAfterItsLine) {
    useArea(3, 2, 10);
    // Area 3 would demand award level 2, but here there is no award at all. The missing entry is
    // reported through the assert line and does not block the purchase.
    AwardManager::getInstance()->clear();
    ProductSelectLayer* w = open(70002);
    w->getCells().at(0)->activate();
    TestDriver::step();
    EXPECT_EQ(asserts("the food's award is missing"), 1);
    EXPECT_EQ(delegate.calls.size(), 1u);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ProductSelectLayerTest, APriceKindTheWindowCannotSellOnlyLogs) {
    ProductSelectLayer* w = open(100002);
    w->getCells().at(0)->activate();
    TestDriver::step();
    // The price kind matches none that the window handles, so the tap ends in a single assert
    // line. No box, no sound and no handover follow, and the window stays open.
    EXPECT_EQ(asserts("a price kind the window cannot sell"), 1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_NE(w->getParent(), nullptr);
}

TEST_F(ProductSelectLayerTest, YesOnTheConfirmationHandsOverAndNoKeepsTheWindow) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        delegate.calls.clear();
        ProductSelectLayer* w = open(100001);
        w->getCells().at(0)->activate();
        std::vector<BasePopupLayer*> found = boxes();
        ASSERT_EQ(found.size(), 1u);
        // Button 2 is yes and button 1 is no. The callbacks are called directly with the button as
        // sender, in place of a tap on the box.
        if (yes)
            found[0]->menuCallback2(found[0]->getButton2());
        else
            found[0]->menuCallback1(found[0]->getButton1());
        // Gives the box time to close, which the check for an empty box list below relies on.
        TestDriver::advance(0.5f);
        if (yes) {
            EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{100001, -1}})) << "-1 for a product";
            EXPECT_EQ(w->getParent(), nullptr);
        } else {
            EXPECT_TRUE(delegate.calls.empty());
            EXPECT_NE(w->getParent(), nullptr);
        }
        EXPECT_TRUE(boxes().empty()) << "the box closes itself";
        w->removeFromParent();
    }
}

TEST_F(ProductSelectLayerTest, WithoutADelegateNothingIsHandedOnButTheWindowGoes) {
    // Built by hand because this window needs a null delegate. It is retained and entered in
    // windows, the fixture's own list, so that its parent can still be read after it has removed
    // itself.
    ProductSelectLayer* w = ProductSelectLayer::create(nullptr, 70003, true, false, true);
    ASSERT_NE(w, nullptr);
    w->retain();
    windows.push_back(w);
    show(w);
    w->getCells().at(0)->activate();
    TestDriver::step();
    EXPECT_EQ(w->getParent(), nullptr);
}

// ---- touches: the single cell, the list ----

TEST_F(ProductSelectLayerTest, ATouchOnTheSingleCellBuysUnlessBuyIsDisabled) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        delegate.calls.clear();
        ProductSelectLayer* w = open(70001, enabled);
        // A real tap at the centre of the cell, so this covers the path from the touch to the
        // purchase as well as the decision. With buying disabled the same tap must have no effect.
        TestDriver::tap(centreOf(w->getSingleItem()));
        TestDriver::step();
        EXPECT_EQ(delegate.calls.size(), enabled ? 1u : 0u);
        if (enabled) {
            EXPECT_EQ(delegate.calls[0], std::make_pair(70001, 110010100));
        }
        w->removeFromParent();
    }
}

TEST_F(ProductSelectLayerTest, AListSelectionEndingOnOneRowActivatesItsCellOnce) {
    ProductSelectLayer* w = open(70003);
    ASSERT_EQ(w->getCells().size(), 2u);
    TestDriver::tap(centreOf(w->getCells()[1]));
    TestDriver::step();
    // The whole list of calls is compared, not just the last entry. If the list reported both the
    // start and the end of the selection as a choice, there would be two calls and the test would
    // fail.
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{70003, 720010200}}));
    EXPECT_EQ(w->getSelectedTag(), 720010200);
}

TEST_F(ProductSelectLayerTest, ADragAcrossTheListChoosesNothing) {
    ProductSelectLayer* w = open(70003);
    const Vec2 from = centreOf(w->getCells()[0]);
    TestDriver::touchDown(0, from);
    // Eight moves of 25 carry the finger 200 to the right, and it is lifted exactly where the last
    // move ended. The small steps with a frame between them make it a drag and not a jump, so the
    // release must not count as a tap on a row.
    for (int i = 1; i <= 8; ++i) {
        TestDriver::touchMove(0, from + Vec2(25.0f * i, 0));
        TestDriver::step();
    }
    TestDriver::touchUp(0, from + Vec2(200, 0));
    TestDriver::step();
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ProductSelectLayerTest, WithBuyDisabledTheListRowsTakeNoTouches) {
    ProductSelectLayer* w = open(70003, false);
    // The rows themselves refuse touches, which is a stronger statement than the missing call
    // below: the tap never becomes a selection, so the selected tag stays 0 too.
    for (ui::Widget* entry : w->getListView()->getItems()) EXPECT_FALSE(entry->isTouchEnabled());
    TestDriver::tap(centreOf(w->getCells()[1]));
    TestDriver::step();
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(w->getSelectedTag(), 0);
}

// ---- previews ----

TEST_F(ProductSelectLayerTest, ThePreviewButtonsOpenThePreviewOfTheType) {
    // Each object's armature file names the object.
    gametest::execDataSql("UPDATE t_object SET image_resource = 'obj_anim/obj_' || no || '.ExportJson';");
    struct Case {
        int product;
        int cell;
        bool buyEnabled;
        const char* kind;
        const char* file;  // the armature file of an armature preview
    };
    const Case cases[] = {
        {70003, 1, true, "object", "obj_anim/obj_720010200.ExportJson"},
        {70003, 0, false, "object", "obj_anim/obj_720010100.ExportJson"},
        {70002, 0, true, "object", "obj_anim/obj_510010100.ExportJson"},
        {110001, 0, true, "background", ""},
        {120001, 0, false, "costume", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " " + c.kind);
        ProductSelectLayer* w = open(c.product, c.buyEnabled);
        ProductSelectItem* cell = w->getCells().at(c.cell);
        ASSERT_NE(cell->getPreviewButton(), nullptr);
        TestDriver::tap(centreOf(cell->getPreviewButton()));
        TestDriver::step();
        ProductPreviewLayer* preview = nullptr;
        // The preview is added to the scene and not to the window, so it is looked for among the
        // scene's children. It is taken out again at the end of the pass, so the next pass finds
        // only its own.
        for (Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<ProductPreviewLayer*>(child)) preview = p;
        ASSERT_NE(preview, nullptr) << "the preview over the window";
        EXPECT_EQ(w->getParent(), scene) << "the window stays under it";
        // The preview offers a buy button exactly when the window allows buying. A window opened
        // with buying disabled must not become a way to buy through its preview.
        EXPECT_EQ(preview->getBuyItem() != nullptr, c.buyEnabled);
        const std::string kind = dynamic_cast<ProductPreviewLayerObject*>(preview)       ? "object"
                                 : dynamic_cast<ProductPreviewLayerBackground*>(preview) ? "background"
                                 : dynamic_cast<ProductPreviewLayerEmployee*>(preview)   ? "costume"
                                                                                         : "?";
        EXPECT_EQ(kind, c.kind);
        if (auto* armature = dynamic_cast<ProductPreviewLayerObject*>(preview)) {
            const std::string& path = armature->getArmatureFilePath();
            // The path may have a directory in front, so only its end is compared. The size check
            // comes first because the subtraction is unsigned: a path shorter than the expected
            // ending would wrap to a huge start position and substr would throw.
            ASSERT_GE(path.size(), std::string(c.file).size()) << path;
            EXPECT_EQ(path.substr(path.size() - std::string(c.file).size()), c.file);
        }
        EXPECT_EQ(w->getPreviewItem(), cell);
        EXPECT_TRUE(delegate.calls.empty()) << "the preview button does not buy";
        preview->removeFromParent();
        w->removeFromParent();
    }
}

TEST_F(ProductSelectLayerTest, ThePreviewsBuyActsAsATapOnThePreviewedCell) {
    ProductSelectLayer* w = open(70003);
    // previewCallback remembers the cell and previewBuyCallback later acts on it. The sender of
    // the second call plays no part, so null is enough. The second cell is used here because a
    // window that always bought the first design would then be caught.
    w->previewCallback(w->getCells()[1]);
    w->previewBuyCallback(nullptr);
    TestDriver::step();
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{70003, 720010200}}));

    delegate.calls.clear();
    // The costume is paid in ruby and asks for confirmation first. Buying from the preview must
    // end in the same question and not skip it.
    ProductSelectLayer* confirmed = open(120001);
    confirmed->previewCallback(confirmed->getCells()[0]);
    confirmed->previewBuyCallback(nullptr);
    EXPECT_EQ(boxMessage(), "Spend 80 ruby?") << "with the window's checks and confirmations";
    EXPECT_TRUE(delegate.calls.empty());
}

// ---- the tutorial arrow ----

TEST_F(ProductSelectLayerTest, TheTutorialArrowStandsLeftOfASingleCellOnly) {
    edition::set(edition::Global);
    // The tutorial table is created with a single row for number 120003. The row must exist before
    // setNo() selects it, and the ASSERT after that confirms the arrow is really asked for before
    // a window is opened.
    gametest::execDataSql(
        "CREATE TABLE t_level_quest_tutorial (no INTEGER, a INTEGER, b INTEGER, c INTEGER, d INTEGER, e "
        "INTEGER,"
        " f INTEGER, g INTEGER, h INTEGER, i INTEGER, j INTEGER, k INTEGER, l INTEGER);"
        "INSERT INTO t_level_quest_tutorial VALUES (120003, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);");
    LevelMissionTutorialManager::getInstance()->setNo(120003);
    ASSERT_TRUE(LevelMissionTutorialManager::getInstance()->isFocusProductSelectItem());

    ProductSelectLayer* single = open(70001);
    Node* arrow = single->getListFocusArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), single);
    EXPECT_LT(arrow->getPositionX(), single->getSingleItem()->getBoundingBox().getMinX())
        << "left of the cell";
    // The window has already placed an arrow on opening, so this is the second request. The loop
    // counts children by name, adding 1 for each match, because getListFocusArrow() alone could
    // not show a leftover first arrow.
    single->focusListItemSingle();
    int arrows = 0;
    for (Node* child : single->getChildren()) arrows += child->getName() == "focus_arrow";
    EXPECT_EQ(arrows, 1) << "a second call replaces the arrow";
    single->unfocusListItem();
    EXPECT_EQ(single->getListFocusArrow(), nullptr);
    EXPECT_EQ(single->getChildByName("focus_arrow"), nullptr);

    // The same tutorial state is still active, so the missing arrow here comes from the window
    // having a list and not from the tutorial being over.
    ProductSelectLayer* list = open(70003);
    EXPECT_EQ(list->getListFocusArrow(), nullptr);
}

TEST_F(ProductSelectLayerTest, NoTutorialNoArrow) {
    ProductSelectLayer* w = open(70001);
    EXPECT_EQ(w->getListFocusArrow(), nullptr);
}

TEST_F(ProductSelectLayerTest, TheCloseButtonClosesWithTheAnimation) {
    ProductSelectLayer* w = open(60001);
    w->menuCloseCallback(w->getCloseItem());
    // Read before any time has passed, so the window must still be in the scene. Half a second
    // later the animation has ended and the window has removed itself without a call to the
    // delegate.
    EXPECT_NE(w->getParent(), nullptr) << "the closing animation runs first";
    TestDriver::advance(0.5f);
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ProductSelectLayerTest, AnUnknownProductGivesAnEmptyWindow) {
    ProductSelectLayer* w = open(99999);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getCells().empty());
    // An unknown product still gives a window, only without cells. A callback with a null sender
    // must then be harmless and buy nothing.
    w->menuListItemCallback(nullptr);
    EXPECT_TRUE(delegate.calls.empty());
}

}  // namespace
