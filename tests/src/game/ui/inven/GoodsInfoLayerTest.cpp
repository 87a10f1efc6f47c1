// The goods information popup: what it shows per product type and function type (cell, information
// table, bottom columns, the part-timer toggle), the figures' texts, the edge cases of the data, a
// type it does not know, and a screenshot of a cook station with the part-timer figures open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/StringUtil.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "src/game/ui/control/ShopWindowFixture.h"

using namespace engine;

namespace {

// 89000001 a material field, 89000002 a cook station with part-timers, 89000003 a cook station of a
// food of kind 7 with no cost and no part-timers, 89000004 a decoration; costumes 89001 (type 1, rate
// 0) and 89002 (type 2).
const char* kRows = R"SQL(
INSERT INTO t_food VALUES (899, 'odd food', 7, 61, 9, 'food_icon/food_101.png', '', '', 0);
INSERT INTO t_object_property (no, name, type, width, height, purify, popularity, function_type, ability_type,
    ability_value, fixed_type, ingredient_no, ingredient_output, ingredient_produce_time_per_unit,
    help_bonus_output, food_no, food_output, food_produce_time, food_produce_reward_xp, group_no, area_no) VALUES
    (89000001, 'field', 11, 2, 3, 5, 0, 1, 1, 7, 3, 1, 10, 60, 2, 0, 0, 0, 0, 1, 1),
    (89000002, 'grill', 51, 2, 2, 0, 0, 2, 3, 1500, 5, 0, 0, 0, 0, 102, 20, 600, 10, 1, 2),
    (89000003, 'odd grill', 51, 1, 1, 0, 4, 2, 9, 5, 5, 0, 0, 0, 0, 899, 3, 90, 4, 1, 2),
    (89000004, 'plant', 90, 1, 2, 3, 6, 0, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
INSERT INTO t_object VALUES
    (89000001, 89000001, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson', 'null', 0, 0),
    (89000002, 89000002, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson', 'null', 0, 0),
    (89000003, 89000003, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson', 'null', 0, 0),
    (89000004, 89000004, 'obj_icon/obj_830010100.png', 'obj_anim/obj_830010100.ExportJson', 'null', 0, 0);
INSERT INTO t_object_food VALUES
    (89000002, 101, 20, 600, 10, 1, 300, 1250, 12, 1, 8, 1, 2, 8, 11, 1, 0, 0, 0, 8, 3, 4, 0, 0, 0, 0, 0, 0, 0),
    (89000003, 101, 3, 90, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO t_costume VALUES
    (89001, 'plain', 0, 1, 1, 10, 0, 0, 0, 0, 'costume_icon/costume_11001.png', '', 1, 1),
    (89002, 'chef', 0, 1, 1, 10, 0, 5, 0, 7, 'costume_icon/costume_11001.png', '', 1, 2);
)SQL";

// Nodes that are not labels are skipped and the order of the rest is kept, so a bottom column made
// of other nodes alone compares equal to an empty list.
std::vector<std::string> texts(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes)
        if (auto* l = dynamic_cast<Label*>(n)) out.push_back(l->getString());
    return out;
}

// The label texts among an information table's rows at x (its left or right column), in order.
std::vector<std::string> column(Node* table, bool left) {
    std::vector<std::string> out;
    // A popup without an information table passes null here. The empty result lets those cases
    // state {} for both sides instead of needing a branch.
    if (!table) return out;
    for (Node* n : table->getChildren()) {
        // The anchor tells the sides apart: an x of exactly 0 counts as left, and every other
        // value counts as right.
        const bool isLeft = n->getAnchorPoint().x == 0;
        if (isLeft != left) continue;
        if (auto* l = dynamic_cast<Label*>(n)) {
            // A label standing directly in the table gives its bare text, such as "X 10".
            out.push_back(l->getString());
        } else if (n->getContentSize().equals(Size(192, 52))) {
            // A child of 192 by 52 is read as one unit whose labels are joined by "|" and put in
            // brackets: "U" and "+2" give "[U|+2]", a lone "10" gives "[10]". Other children that
            // are not labels are left out, so a unit of a different size would vanish from the
            // expected column.
            std::string unit;
            for (Node* part : n->getChildren())
                if (auto* l2 = dynamic_cast<Label*>(part))
                    unit += (unit.empty() ? "" : "|") + l2->getString();
            out.push_back("[" + unit + "]");
        }
    }
    return out;
}

}  // namespace

// Adds the rows above to the window fixture, so each test opens popups on numbers whose values it
// knows.
class GoodsInfoLayerTest : public ShopWindowFixture {
protected:
    // The base fixture is set up first and the rows are added to it, before a test body opens a
    // popup that looks them up.
    void SetUp() override {
        ShopWindowFixture::SetUp();
        addDataRows(kRows);
    }
    GoodsInfoLayer* open(int type, int no) { return show(GoodsInfoLayer::create(type, no)); }
    // The expected duration is built with timeStrBM itself, so the cases pin the letter and the
    // number of seconds, not how the time is written.
    static std::string t(long seconds) { return "T " + timeStrBM(seconds); }
};

// One product and what its popup must hold. The three flags say whether the information table, the
// list and the part-timer toggle exist; left and right are the table's sides as column() reads
// them, col2 to col4 the bottom columns. Column 1 has no field because it is expected empty for
// every case.
struct GoodsCase {
    const char* name;
    int type, no;
    bool infoTable, inList, toggle;
    std::vector<std::string> left, right, col2, col3, col4;
};

TEST_F(GoodsInfoLayerTest, ShowsTheFiguresOfEachKind) {
    // Expected texts follow from the rows: the field's 10 units of 60 seconds give t(600), the
    // grill's 20 portions at 30 gold give "G 600", the odd grill's 3 at 9 give "G 27". The odd
    // food's kind 7 gives no portion line, and ability type 9 gives no text in column 4 although
    // its value is 5. Figures of zero are left out too: the plain costume has no texts, and the
    // chef shows only its 5 and 7.
    const GoodsCase cases[] = {
        {"MaterialField",
         7,
         89000001,
         true,
         false,
         false,
         {t(600)},
         {"[10]", "[U|+2]"},
         {"# 2*3"},
         {"Y 5"},
         {"A 7"}},
        {"CookStation",
         7,
         89000002,
         true,
         false,
         true,
         // the food of the property (102, kind 1, 30 gold)
         {"p 20 * G 30", "G 600", "X 10", t(600)},
         {"[2]", "[1]", "[4]"},
         {"# 2*2"},
         {},
         {"B 1,500"}},
        {"CookStationOfAnOddFood",
         7,
         89000003,
         true,
         false,
         false,
         {"G 27", "X 4", t(90)},
         {},
         {"# 1*1"},
         {"Z 4"},
         {}},
        {"Decoration", 7, 89000004, false, true, false, {}, {}, {"# 1*2"}, {"Y 3", "Z 6"}, {"V 2"}},
        {"CostumeType1WithoutRate", 12, 89001, false, true, false, {}, {}, {}, {}, {}},
        {"CostumeType2", 12, 89002, false, true, false, {}, {}, {"t +5%"}, {}, {"w +7%"}},
    };
    for (const GoodsCase& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsInfoLayer* p = open(c.type, c.no);
        // A null popup ends the whole test, so the cases after it do not run; the trace names the
        // one that failed.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getInfoNode() != nullptr, c.infoTable);
        EXPECT_EQ(p->getListView() != nullptr, c.inList);
        ASSERT_NE(p->getCell(), nullptr);
        if (c.inList) {
            // A product shown in the list is its single item, so its cell has no fixed place to
            // compare.
            EXPECT_EQ(p->getListView()->getItems().size(), 1u);
        } else {
            // Without the list, the cell and the information table stand side by side at the same
            // height, measured from the table's corner.
            const Rect table = p->getTableRect();
            EXPECT_EQ(p->getCell()->getPosition(), table.origin + Vec2(234, 420));
            EXPECT_EQ(p->getInfoNode()->getPosition(), table.origin + Vec2(729, 420));
        }
        EXPECT_EQ(column(p->getInfoNode(), true), c.left);
        EXPECT_EQ(column(p->getInfoNode(), false), c.right);
        EXPECT_EQ(texts(p->getBottom(1)), std::vector<std::string>{});
        EXPECT_EQ(texts(p->getBottom(2)), c.col2);
        EXPECT_EQ(texts(p->getBottom(3)), c.col3);
        EXPECT_EQ(texts(p->getBottom(4)), c.col4);
        EXPECT_EQ(p->getAlbaToggle() != nullptr, c.toggle);
        // Each popup is taken down before the next case opens its own; p must not be used after
        // this.
        p->removeFromParent();
    }
}

TEST_F(GoodsInfoLayerTest, TheTitleNamesTheProduct) {
    GoodsInfoLayer* p = open(7, 89000002);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTitleLabel()->getString(), "grill");
    // The costume's popup opens while the cook station's is still up, so its title must come from
    // its own product.
    GoodsInfoLayer* c = open(12, 89002);
    EXPECT_EQ(c->getTitleLabel()->getString(), "chef");
}

TEST_F(GoodsInfoLayerTest, BottomColumnsStandWhereTheirAnchorsSay) {
    GoodsInfoLayer* p = open(7, 89000004);
    ASSERT_NE(p, nullptr);
    // Positions are compared relative to the table's corner, so the expected numbers hold wherever
    // the table stands.
    const Vec2 o = p->getTableRect().origin;
    // Column 3 has two rows, 50 apart around y 105.
    ASSERT_EQ(p->getBottom(3).size(), 2u);
    // Two rows 50 apart around 105 stand at 105 + 25 = 130 and 105 - 25 = 80. The plant's purify
    // comes first, then its popularity; columns 2 and 4 have one row each, which stays at 105.
    EXPECT_EQ(p->getBottom(3)[0]->getPosition(), o + Vec2(816, 130));
    EXPECT_EQ(p->getBottom(3)[1]->getPosition(), o + Vec2(816, 80));
    EXPECT_EQ(p->getBottom(3)[0]->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(p->getBottom(2)[0]->getPosition(), o + Vec2(597, 105));
    EXPECT_EQ(p->getBottom(4)[0]->getPosition(), o + Vec2(1073, 105));
}

TEST_F(GoodsInfoLayerTest, ThePartTimerToggleOpensItsFigures) {
    GoodsInfoLayer* p = open(7, 89000002);
    ASSERT_NE(p, nullptr);
    MenuItemToggle* toggle = p->getAlbaToggle();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    std::vector<std::string> figures;
    // The labels sit two levels down, inside the children of the selected face, hence the nested
    // loop.
    for (Node* n : toggle->getSelectedItem()->getChildren())
        for (Node* m : n->getChildren())
            if (auto* l = dynamic_cast<Label*>(m)) figures.push_back(l->getString());
    // These come from the station's t_object_food row (300 seconds, 1250 gold, 12 experience), not
    // from the 600 gold and 10 experience of the information table.
    EXPECT_EQ(figures, (std::vector<std::string>{"G 1,250", "X 12", t(300)}));
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
}

TEST_F(GoodsInfoLayerTest, AnUnknownTypeOrNumberShowsAnEmptyPopup) {
    // Asserts logged earlier are dropped, so the count below covers this popup alone.
    Journal::instance().clear("assert");
    GoodsInfoLayer* p = open(3, 89000002);
    ASSERT_NE(p, nullptr);
    // A missing title label and one with empty text are both accepted.
    EXPECT_EQ(p->getTitleLabel() ? p->getTitleLabel()->getString() : "", "");
    EXPECT_EQ(p->getCell(), nullptr);
    int asserts = 0;
    for (const std::string& line : Journal::instance().lines("assert"))
        asserts += line.find("Assert failed: GoodsInfoLayer::init") != std::string::npos;
    EXPECT_EQ(asserts, 2) << "the title and the content";
    // Type 7 is known but no row has this number: the popup is still created, without a cell or
    // bottom figures. It opens after the count, so its own asserts do not matter.
    GoodsInfoLayer* none = open(7, 12345);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getCell(), nullptr);
    EXPECT_TRUE(none->getBottom(2).empty());
}

TEST_F(GoodsInfoLayerTest, Screenshot) {
    GoodsInfoLayer* p = open(7, 89000002);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getAlbaToggle(), nullptr);
    p->getAlbaToggle()->activate();
    screenshot("goods_info_cook_station");
    // The selected item is fetched after the toggle is activated, because activating it changes
    // which face is selected.
    Node* face = p->getAlbaToggle()->getSelectedItem();
    const Vec2 mid = centreOf(face);
    // The screen is compared with the face's own drawing at its centre; they differ if something
    // else covers the face there. The cell is checked the same way below, 150 units off its
    // centre.
    EXPECT_EQ(TestDriver::pixelAt(mid), TestDriver::nodePixelAt(face, mid))
        << "the open part-timer face shows";
    const Vec2 cell = centreOf(p->getCell());
    EXPECT_EQ(TestDriver::pixelAt(cell + Vec2(0, -150)),
              TestDriver::nodePixelAt(p->getCell(), cell + Vec2(0, -150)));
}
