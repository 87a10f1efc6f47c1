/*
 * Checks which cells the table view creates, recycles and reports as touched while it scrolls.
 * Source acts as both data source and delegate and counts the calls, handing back a dequeued cell
 * where there is one. The fixture shows 200 points of a table with 50 point rows, so about four of
 * its 20 cells are in use at a time. Tests choose a fill order, call reloadData and then compare
 * the used indices with the content offset. As in the scroll view, offset 0 shows the bottom of
 * the content.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/ui/TableView.h"

using namespace engine;
using namespace engine::extension;

namespace {

class Source : public TableViewDataSource, public TableViewDelegate {
public:
    // Tests change this directly; the table is told by the reloadData that follows.
    ssize_t count = 20;
    int created = 0, reused = 0, touched = -1, highlights = 0, unhighlights = 0, scrolls = 0;
    Size cellSizeForTable(TableView*) override { return Size(300, 50); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override {
        // A recycled cell is asked for first, and a new one is made only when there is none. The
        // two counters therefore show whether scrolling really reuses cells.
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize(Size(300, 50));
        return cell;
    }
    // The source never writes an index into a cell, so this number shows that the table keeps it
    // right for reused cells as well. It stays at -1 until a cell is touched.
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched = int(cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell*) override { ++highlights; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { ++unhighlights; }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

std::set<ssize_t> indices(TableView* t) {
    // A set is sorted, so its first and last elements are the lowest and highest index in use.
    std::set<ssize_t> s;
    for (TableViewCell* c : t->getCellsUsed()) s.insert(c->getIdx());
    return s;
}

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        table = TableView::create(&source, Size(300, 200));
        // The data source was passed to create; the delegate has to be set separately, although
        // here it is the same object.
        table->setDelegate(&source);
        table->setPosition(100, 100);  // view covers x 100..400, y 100..300
        scene->addChild(table);
    }
    void TearDown() override {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
    TableView* table = nullptr;
    Source source;
};

}  // namespace

TEST_F(TableViewTest, TopDownFillShowsTheFirstRowsAtTheTop) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(300, 1000));
    // With 20 × 50 = 1000 points of content, the top is showing at 200 - 1000 = -800.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    std::set<ssize_t> shown = indices(table);
    EXPECT_EQ(*shown.begin(), 0);
    EXPECT_GE(shown.size(), 4u);
    // Four rows fill the 200 points exactly. A fifth is tolerated for a row that merely touches
    // the edge.
    EXPECT_LE(shown.size(), 5u);
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // Row 0 sits at 1000 - 50 = 950. Its upper edge in the world is 100 - 800 + 950 + 50 = 300.
    EXPECT_EQ(first->getPosition(), Vec2(0, 950));
    EXPECT_EQ(first->convertToWorldSpace(Vec2(0, 50)), Vec2(100, 300));  // at the top edge

    // Scrolling down to the bottom recycles the top cells and reuses them.
    int createdBefore = source.created;
    table->setContentOffset(Vec2(0, 0));
    shown = indices(table);
    EXPECT_EQ(*shown.rbegin(), 19);
    // At offset 0 the rows 16 to 19 fill the view, and row 15 may touch its upper edge.
    EXPECT_GE(*shown.begin(), 15);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_GT(source.reused, 0);
    // Recycling must cover the jump to the other end, apart from at most one more cell.
    EXPECT_LE(source.created, createdBefore + 1);
    // A cell may not stand in both lists or twice in one, which would push the sum above the
    // number of cells ever made.
    EXPECT_LE(table->getCellsUsed().size() + table->getCellsFreed().size(), size_t(source.created));
}

TEST_F(TableViewTest, BottomUpFillStartsAtTheBottom) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    table->reloadData();
    // The initial offset shows the top of the content: the last cells.
    std::set<ssize_t> shown = indices(table);
    // From the bottom up, cell i sits at y = 50 × i. Offset -800 shows y 800 to 1000, which are
    // cells 16 to 19.
    EXPECT_EQ(*shown.rbegin(), 19);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    table->setContentOffset(Vec2(0, 0));
    shown = indices(table);
    EXPECT_EQ(*shown.begin(), 0);
    // Cells 0 to 3 fill the view now, and cell 4 may touch its upper edge.
    EXPECT_LE(*shown.rbegin(), 4);
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(0, 0));
}

TEST_F(TableViewTest, ReloadRecyclesAndFewerCellsThanTheView) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    size_t used = table->getCellsUsed().size();
    source.count = 2;
    table->reloadData();
    EXPECT_EQ(indices(table), (std::set<ssize_t>{0, 1}));
    EXPECT_EQ(table->getContentSize(), Size(300, 100));
    // At most two of the earlier cells can still be in use, so the others must wait in the freed
    // list instead of being dropped.
    EXPECT_GE(table->getCellsFreed().size(), used - 2);
    source.count = 0;
    table->reloadData();
    // Zero rows are valid and must leave no old cell in use.
    EXPECT_TRUE(table->getCellsUsed().empty());
}

TEST_F(TableViewTest, TapTouchesTheCellAndADragDoesNot) {
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    // The view's upper edge is at y 300, so this is 20 points into the first row.
    TestDriver::tap(Vec2(200, 280));  // the top row: cell 0
    EXPECT_EQ(source.touched, 0);
    EXPECT_EQ(source.highlights, 1);
    TestDriver::tap(Vec2(200, 230));  // 70 below the top: cell 1
    EXPECT_EQ(source.touched, 1);

    // Reset, so that the 1 left by the last tap can't be taken for a result of the drag.
    source.touched = -1;
    TestDriver::touchDown(1, Vec2(200, 180));
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(200, 200));  // past the 7/160 in slop
    TestDriver::step();
    TestDriver::touchMove(1, Vec2(200, 240));
    TestDriver::step();
    EXPECT_TRUE(table->isTouchMoved());
    // The first move past the slop only starts the drag; the second moves the content.
    EXPECT_EQ(table->getContentOffset().y, -800 + 40);
    TestDriver::touchUp(1, Vec2(200, 240));
    TestDriver::step();
    EXPECT_EQ(source.touched, -1);
    // Both taps and the drag must each take back the highlight they caused.
    EXPECT_GE(source.unhighlights, 3);
    // The release keeps it going a little, then it settles on the virtual clock.
    TestDriver::step(120);
    float settled = table->getContentOffset().y;
    TestDriver::step(10);
    // Ten further frames that change nothing show that the table is at rest, not merely slow.
    EXPECT_EQ(table->getContentOffset().y, settled);
    EXPECT_LE(settled, 0);
    EXPECT_GE(settled, -800);
}
