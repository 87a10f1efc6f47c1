// The regions of the product selection window (list, single cell and panel, information units, bottom
// columns, limit-day line) and its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Adds just a maker of blank nodes to the shared fixture. Most positions in these tests are
// measured from the origin of getTableRect(), so the expectations move with the window's table
// area, while offsets inside a cell, unit or panel are relative to that node.
class ProductSelectRegionsTest : public selecttest::SelectFixture {
protected:
    // Each call makes new nodes with no parent. The layout calls under test take them as children,
    // and a node can have one parent at a time, so every case needs its own set.
    static std::vector<Node*> plainNodes(int n) {
        std::vector<Node*> nodes;
        for (int i = 0; i < n; ++i) nodes.push_back(Node::create());
        return nodes;
    }
};

TEST_F(ProductSelectRegionsTest, TheListIsCentredOnItsBandInsideItsFrame) {
    ProductSelectLayer* w = open(70003);
    const Rect r = w->getTableRect();
    ui::ListView* list = w->getListView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), Size(1009, 358));
    // The list is centred across the table rect. Vertically, its middle is 419 above the rect's
    // origin; taking off half the height of 358 puts the position at 240.
    EXPECT_EQ(list->getPosition(), Vec2(r.origin.x + (r.size.width - 1009) / 2, r.origin.y + 419 - 179));
    EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 8);
    Node* frame = w->getChildByName("list_frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(1057, 398));
    // The offset is half of 1009 by 358, so frame and list share a centre. The frame is 48 wider
    // and 40 taller, which leaves a border of 24 at each side and 20 above and below.
    EXPECT_EQ(frame->getPosition(), list->getPosition() + Vec2(504.5f, 179));
    const auto& children = w->getChildren();
    // Siblings with the same z order are drawn in child order, so the frame has to come first or
    // it would cover the cells.
    EXPECT_LT(std::find(children.begin(), children.end(), frame),
              std::find(children.begin(), children.end(), list))
        << "the list is drawn over its frame";
    // Child positions are turned into offsets from the frame's middle at 528.5. The comparison
    // also fixes the child order: the centre one first, then left and right at 362 from it.
    std::vector<float> marks;
    for (Node* child : frame->getChildren()) marks.push_back(child->getPositionX() - 1057 / 2.0f);
    EXPECT_EQ(marks, (std::vector<float>{0, -362, 362}));
    for (ui::Widget* entry : list->getItems()) {
        EXPECT_EQ(entry->getContentSize(), ProductSelectItem::GetSize());
        EXPECT_TRUE(entry->isTouchEnabled());
        // The cell is the entry's first child, and (148, 179) is the middle of the 296 by 358
        // entry.
        Node* cell = entry->getChildren().at(0);
        EXPECT_EQ(cell->getPosition(), Vec2(148, 179));
    }
}

TEST_F(ProductSelectRegionsTest, TheSingleCellSitsInAMenuBesideItsPanel) {
    ProductSelectLayer* w = open(70002);
    const Rect r = w->getTableRect();
    MenuItem* cell = w->getSingleItem();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(dynamic_cast<Menu*>(cell->getParent()), nullptr);
    // With the menu at zero, the cell's own position can be read directly in the window's
    // coordinates, which the next check relies on.
    EXPECT_EQ(cell->getParent()->getPosition(), Vec2::ZERO);
    EXPECT_EQ(cell->getPosition(), r.origin + Vec2(234, 420));
    EXPECT_EQ(w->getInfoPanel()->getPosition(), r.origin + Vec2(729, 420));
    EXPECT_EQ(w->getInfoPanel()->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ProductSelectRegionsTest, PanelColumnsAreSpreadRowsApartAroundTheMiddle) {
    ProductSelectLayer* w = open(60001);
    struct Case {
        int n;
        std::vector<float> offsets;
    };
    // Rows are 58 apart and centred, first node on top: the offset of row i is ((n - 1) / 2 - i) *
    // 58. For four rows this gives 1.5 * 58 = 87, then 29, -29 and -87.
    const Case cases[] = {{1, {0}}, {2, {29, -29}}, {4, {87, 29, -29, -87}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<Node*> left = plainNodes(c.n), right = plainNodes(c.n);
        Node* panel = w->createInfoNode(left, right, nullptr);
        const Size s = panel->getContentSize();
        for (int i = 0; i < c.n; ++i) {
            // Left nodes are anchored at their left edge and right nodes at their right edge, both
            // 48 in from the panel's sides, so longer content grows towards the middle and the
            // margins hold.
            EXPECT_EQ(left[i]->getPosition(), Vec2(48, s.height / 2 + c.offsets[i]));
            EXPECT_EQ(left[i]->getAnchorPoint(), Vec2(0, 0.5f));
            EXPECT_EQ(right[i]->getPosition(), Vec2(s.width - 48, s.height / 2 + c.offsets[i]));
            EXPECT_EQ(right[i]->getAnchorPoint(), Vec2(1, 0.5f));
        }
    }
}

TEST_F(ProductSelectRegionsTest, AnInformationUnitHoldsWhatItIsGiven) {
    ProductSelectLayer* w = open(60001);
    struct Case {
        const char* name;
        bool icon, label;
    };
    // Either part may be null. The unit keeps its size of 192 by 52 in each case, so units line up
    // in a column whatever they hold.
    for (const Case& c :
         {Case{"both", true, true}, Case{"label only", false, true}, Case{"icon only", true, false}}) {
        SCOPED_TRACE(c.name);
        Node* icon = c.icon ? Sprite::createOrPlaceholder("none.png", Size(40, 40)) : nullptr;
        Label* label = c.label ? popupkit::iconFontLabel("12") : nullptr;
        Node* unit = w->createInfoNodeUnit(icon, label);
        EXPECT_EQ(unit->getContentSize(), Size(192, 52));
        // The two flags add up as integers, giving 2 for both parts and 1 for a single one; a null
        // part must not leave an empty child behind.
        EXPECT_EQ(unit->getChildrenCount(), static_cast<ssize_t>(c.icon + c.label));
        if (icon) {
            EXPECT_EQ(icon->getPosition(), Vec2(0, 26));
            EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0.5f));
            EXPECT_EQ(unit->getChildren().at(0), icon) << "icon first";
        }
        if (label) {
            EXPECT_EQ(label->getPosition(), Vec2(192, 26));
            EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
        }
    }
}

TEST_F(ProductSelectRegionsTest, BottomColumnsStandAtTheirXRowsApartAroundTheBand) {
    ProductSelectLayer* w = open(100001);
    const Rect r = w->getTableRect();
    const float xs[] = {63, 383, 622, 860};
    struct Case {
        int n;
        std::vector<float> ys;  // against R.y
    };
    // Rows are 50 apart around a middle 105 above the rect's origin. Three rows stand at 155, 105
    // and 55; two straddle the middle at 130 and 80.
    const Case cases[] = {{1, {105}}, {2, {130, 80}}, {3, {155, 105, 55}}};
    for (int column = 1; column <= 4; ++column) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(column) + " with " + std::to_string(c.n));
            std::vector<Node*> nodes = plainNodes(c.n);
            // Each column has its own setter. Columns count from 1, hence the column - 1 when the
            // expected x is looked up.
            switch (column) {
                case 1:
                    w->setBottomInfos1(nodes);
                    break;
                case 2:
                    w->setBottomInfos2(nodes);
                    break;
                case 3:
                    w->setBottomInfos3(nodes);
                    break;
                default:
                    w->setBottomInfos4(nodes);
                    break;
            }
            for (int i = 0; i < c.n; ++i) {
                EXPECT_EQ(nodes[i]->getPosition(), Vec2(r.origin.x + xs[column - 1], r.origin.y + c.ys[i]));
                EXPECT_EQ(nodes[i]->getAnchorPoint(), Vec2(0, 0.5f));
                EXPECT_EQ(nodes[i]->getParent(), w);
            }
        }
    }
    // Counted after the loop has filled the columns, so the comparison measures the empty call
    // alone.
    const ssize_t before = w->getChildrenCount();
    w->setBottomInfos2({});
    EXPECT_EQ(w->getChildrenCount(), before) << "an empty column adds nothing";
}

TEST_F(ProductSelectRegionsTest, TheLimitDayLine) {
    ProductSelectLayer* w = open(100001);
    // The window must open without this line, otherwise the label found further down could not be
    // credited to setLimitDay(30). Zero days adds no child.
    ASSERT_EQ(w->getLimitDayLabel(), nullptr);
    const ssize_t before = w->getChildrenCount();
    w->setLimitDay(0);
    EXPECT_EQ(w->getChildrenCount(), before);
    w->setLimitDay(30);
    Label* line = w->getLimitDayLabel();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), "For 30 days");
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(line->getPosition(), w->getTableRect().origin + Vec2(72, 189));
}

TEST_F(ProductSelectRegionsTest, AnEndedSelectionActsOnlyWithExactlyOneHighlightedRow) {
    ProductSelectLayer* w = open(70003);
    ui::ListView* list = w->getListView();
    // The handler is called directly, without a touch, so the highlight and the current index that
    // it reads are set by hand first.
    list->getItem(0)->setHighlighted(true);
    list->setCurSelectedIndex(0);
    // Exactly one row is highlighted here, so the event type alone is what keeps the delegate from
    // being called.
    w->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_START);
    EXPECT_TRUE(delegate.calls.empty()) << "the start of a selection does nothing";
    list->getItem(1)->setHighlighted(true);
    w->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_TRUE(delegate.calls.empty()) << "two highlighted rows";
    // Now row 1 is the sole highlighted row and also the current index. The recorded calls are
    // never cleared, so the exact match below also proves that the two earlier events added
    // nothing.
    list->getItem(0)->setHighlighted(false);
    list->setCurSelectedIndex(1);
    w->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{70003, 720010200}}));
}

TEST_F(ProductSelectRegionsTest, ASingleRegionNeedsCellAndPanel) {
    ProductSelectLayer* w = open(100001);
    // A panel without a cell is refused as a whole: no single item is stored and the assertion is
    // reported once.
    w->setListItemWithInfo(nullptr, Node::create());
    EXPECT_EQ(w->getSingleItem(), nullptr);
    EXPECT_EQ(asserts("the single cell and its panel must both be given"), 1);
}

// ---- the cell ----

TEST_F(ProductSelectRegionsTest, TheCellShowsNameIconAndAPreviewButtonWhenAsked) {
    // Both lists outlive the loop and collect over its two passes. The pass without a preview runs
    // first, so previews must still be empty then and hold exactly one entry after the second.
    std::vector<Ref*> taps, previews;
    for (bool withPreview : {false, true}) {
        SCOPED_TRACE(withPreview);
        Sprite* icon = Sprite::createOrPlaceholder("none.png", Size(60, 60));
        // Stays empty in the first pass, which is how a caller asks for a cell without a preview
        // button.
        ProductSelectItem::Callback preview;
        if (withPreview) preview = [&previews](Ref* s) { previews.push_back(s); };
        ProductSelectItem* cell = ProductSelectItem::create(
            77, "A rather long product name that has to wrap inside the card", icon,
            [&taps](Ref* s) { taps.push_back(s); }, preview);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(ProductSelectItem::GetSize(), Size(296, 358));
        EXPECT_EQ(cell->getContentSize(), ProductSelectItem::GetSize());
        EXPECT_EQ(cell->getNo(), 77);
        // The product number is not stored in the node's tag, which stays at -1; look a cell up by
        // getNo().
        EXPECT_EQ(cell->getTag(), -1);
        Label* name = cell->getNameLabel();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getPosition(), Vec2(148, 358 - 51));
        // The wrapping width of 264 leaves 16 free at each side of the centred name.
        EXPECT_FLOAT_EQ(name->getDimensions().width, 296 - 32);
        EXPECT_EQ(name->getHorizontalAlignment(), TextHAlignment::CENTER);
        EXPECT_EQ(icon->getParent(), cell);
        EXPECT_EQ(icon->getPosition(), Vec2(148, 150));
        int menus = 0;
        for (Node* child : cell->getChildren()) menus += dynamic_cast<Menu*>(child) != nullptr;
        EXPECT_EQ(menus, withPreview ? 1 : 0);
        EXPECT_FALSE(cell->isLock() || cell->isSoldOut() || cell->isExpandComplete());
        // The three flags are plain state as far as tapping goes: with all of them set, activate()
        // still reaches the tap callback. Refusing a locked or sold out product is therefore not
        // the cell's job.
        cell->setLock(true);
        cell->setSoldOut(true);
        cell->setExpandComplete(true);
        EXPECT_TRUE(cell->isLock() && cell->isSoldOut() && cell->isExpandComplete());
        cell->activate();
        ASSERT_FALSE(taps.empty());
        EXPECT_EQ(taps.back(), cell);
        if (withPreview) {
            MenuItem* button = cell->getPreviewButton();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getAnchorPoint(), Vec2(1, 0.5f));
            // Anchored at the middle of its right edge, the 120 square button ends flush with the
            // cell's right side and covers y from 170 to 290.
            EXPECT_EQ(button->getPosition(), Vec2(296, 358 - 128));
            EXPECT_EQ(button->getContentSize(), Size(120, 120));
            button->activate();
            ASSERT_EQ(previews.size(), 1u);
            EXPECT_EQ(previews[0], cell) << "the cell, not the button, is the sender";
        } else {
            EXPECT_EQ(cell->getPreviewButton(), nullptr);
            // Called directly because there is no button to press. The handler has to skip an
            // empty callback, not invoke it.
            cell->menuPreviewCallback(cell);
            EXPECT_TRUE(previews.empty());
        }
    }
}

TEST_F(ProductSelectRegionsTest, ThePreviewPictureFitsInItsBox) {
    // A null icon is accepted. The preview callback does nothing but must be given, since the
    // button exists only when there is one.
    ProductSelectItem* cell = ProductSelectItem::create(
        1, "x", nullptr, [](Ref*) {}, [](Ref*) {});
    ASSERT_NE(cell, nullptr);
    auto* button = static_cast<MenuItemSprite*>(cell->getPreviewButton());
    Node* picture = button->getNormalImage()->getChildren().at(0);
    // The picture is scaled by 48 / 96 = 0.5 and sits at the centre of the 120 square button.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f) << "96 points fit in 48";
    EXPECT_EQ(picture->getPosition(), Vec2(60, 60));
}

}  // namespace
