// The table view layer: uniform rows from the top, a tap firing the row's first menu item, cells
// reused while scrolling.
#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "gamecenter/layerUtil/GCTableViewLayer.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;

class TableViewLayerTest : public GCSceneTest {
protected:
    // A 600 × 330 table at (100, 100) with `n` rows of 600 × 100 and padding 10; each row holds a
    // small menu item in its left corner counting taps per row.
    GCTableViewLayer* table(int n) {
        GCTableViewLayer* t = GCTableViewLayer::create(Size(600, 330), 10);
        t->setAnchorPoint(Vec2(0, 0));
        t->setPosition(Vec2(100, 100));
        taps.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(90, 90, 90, 255), 600, 100);
            row->setIgnoreAnchorPointForPosition(false);
            engine::MenuItem* item = engine::MenuItem::create([this, i](engine::Ref*) { ++taps[size_t(i)]; });
            item->setContentSize(Size(40, 40));
            item->setPosition(Vec2(20, 20));
            engine::Vector<engine::MenuItem*> items;
            items.pushBack(item);
            row->addChild(engine::Menu::createWithArray(items));
            rows.push_back(row);
            t->addCellNode(row, i == n - 1);
        }
        scene->addChild(t);
        TestDriver::step();
        return t;
    }
    std::vector<int> taps;
    std::vector<engine::Node*> rows;
};

TEST_F(TableViewLayerTest, RowsAreTheTallestPlusPaddingFromTheTop) {
    GCTableViewLayer* t = table(3);
    EXPECT_EQ(t->numberOfCellsInTableView(t->getTableView()), 3);
    const Size cell = t->cellSizeForTable(t->getTableView());
    EXPECT_FLOAT_EQ(cell.width, 600);
    EXPECT_FLOAT_EQ(cell.height, 110);
    // The first row fills the top 110 points of the 330-high view.
    const Vec2 first = rows[0]->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(first.y, 100 + 330 - 110);
    EXPECT_FLOAT_EQ(rows[2]->convertToWorldSpace(Vec2(0, 0)).y, 100);
    EXPECT_FLOAT_EQ(rows[0]->getAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(rows[0]->getPositionX(), 300);
}

TEST_F(TableViewLayerTest, ATapOnARowFiresItsFirstMenuItemAnywhereInTheRow) {
    table(3);
    // The right end of the second row, far from its item.
    const Vec2 point = rows[1]->convertToWorldSpace(Vec2(550, 50));
    TestDriver::tap(point);
    EXPECT_EQ(taps, (std::vector<int>{0, 1, 0}));
}

TEST_F(TableViewLayerTest, ScrollingMovesRowsIntoReusedCells) {
    GCTableViewLayer* t = table(20);
    engine::extension::TableView* view = t->getTableView();
    EXPECT_EQ(rows[15]->getParent(), nullptr);
    // The bottom of the table: rows 17 to 19 in sight, in cells freed by the top rows.
    view->setContentOffset(Vec2(0, 0));
    TestDriver::step();
    ASSERT_NE(rows[19]->getParent(), nullptr);
    auto* cell = dynamic_cast<engine::extension::TableViewCell*>(rows[19]->getParent());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getIdx(), 19);
    EXPECT_EQ(rows[0]->getParent(), nullptr);
    EXPECT_LE(view->getCellsUsed().size() + view->getCellsFreed().size(), 5u);
}

}  // namespace
