// The grid view in both fill orders: cell places, content size, the rows prepared at the top, middle
// and bottom of a short view, the index bounds, points off the content, no cells, a zero column
// count, tap against drag and a second finger, and a screenshot.
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/GridView.h"

using namespace engine;
using namespace engine::extension;

namespace {

using Order = TableView::VerticalFillOrder;

// Lays out small grids of 100 x 50 cells and checks their geometry, the cells in use, the touch
// events and the drawn colours. A Cells object on the test's stack serves each grid as data source
// and delegate: it builds or recolours cells on request and logs touches as text. grid() sets up
// the view, puts it at (200, 200) and loads it, so world points in the tests are container points
// plus the scroll offset plus 200. cellColour() ties an index to a colour for painting and for the
// screenshot check.
Color4B cellColour(long i) {
    // Both channels fit a byte for indices 0 to 7: index 7 gives red 250 and green 60, while 8
    // would take red to 280 and wrap it to 24.
    return Color4B(static_cast<uint8_t>(40 + 30 * i), static_cast<uint8_t>(200 - 20 * i), 90, 255);
}

class Cells : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Cells(long count) : count(count) {}
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(100, 50); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        // A recycled cell already holds its fill, so the child is added only to a new one.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            // 96 x 46 at (2, 2) leaves a gap of 2 on each side of the 100 x 50 cell.
            LayerColor* fill = LayerColor::create(Color4B(0, 0, 0, 255), 96, 46);
            fill->setPosition(Vec2(2, 2));
            fill->setTag(1);
            cell->addChild(fill);
        }
        // Runs for recycled cells too, which still wear the colour of their former index.
        cell->getChildByTag(1)->setColor(Color3B(cellColour(idx).r, cellColour(idx).g, cellColour(idx).b));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        events.push_back("touch " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        events.push_back("high " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        events.push_back("low " + std::to_string(cell->getIdx()));
    }
    long count;
    // In order of arrival; the tests compare the whole list, so an extra or misplaced event fails
    // them.
    std::vector<std::string> events;
};

class GridViewTest : public UiFixture {
protected:
    GridView* grid(Cells& cells, Size view, int columns, Order order) {
        GridView* g = GridView::create(&cells, view);
        EXPECT_NE(g, nullptr);
        g->setDirection(ScrollView::Direction::VERTICAL);
        // Fill order and column count go in before reloadData(), as the tests read the resulting
        // layout straight after.
        g->setVerticalFillOrder(order);
        g->setColNum(columns);
        g->setDelegate(&cells);
        g->setPosition(Vec2(200, 200));
        scene->addChild(g);
        g->reloadData();
        return g;
    }
    static std::set<long> used(GridView* g) {
        // A set, so the order in which the grid keeps its used cells does not matter.
        std::set<long> out;
        for (TableViewCell* c : g->getCellsUsed()) out.insert(long(c->getIdx()));
        return out;
    }
};

TEST_F(GridViewTest, SevenCellsInThreeColumnsInEachFillOrder) {
    struct Case {
        Order order;
        float row0y, row1y, row2y;  // y of the cells of rows 0, 1 and 2 in the container
    };
    // With the content 200 high, top-down row r sits at 200 - 50 * (r + 1), giving 150, 100, 50
    // and a free strip at the bottom; bottom-up it sits at 50 * r.
    for (const Case& c : {Case{Order::TOP_DOWN, 150, 100, 50}, Case{Order::BOTTOM_UP, 0, 50, 100}}) {
        SCOPED_TRACE(c.order == Order::TOP_DOWN ? "top-down" : "bottom-up");
        Cells cells(7);
        GridView* g = grid(cells, Size(300, 200), 3, c.order);
        EXPECT_EQ(g->getContentSize(), Size(300, 200));  // 150 raised to the view height
        EXPECT_EQ(g->maxRowIdx(), 2);
        EXPECT_EQ(g->maxColIdx(), 2);
        EXPECT_EQ(used(g), (std::set<long>{0, 1, 2, 3, 4, 5, 6}));
        const float rowY[3] = {c.row0y, c.row1y, c.row2y};
        for (long i = 0; i < 7; ++i) {
            TableViewCell* cell = g->cellAtIndex(i);
            ASSERT_NE(cell, nullptr) << i;
            // The fill order changes only y: cell 5 is row 1, column 2 either way, at x = 200.
            EXPECT_EQ(g->rowOfIndex(i), i / 3);
            EXPECT_EQ(g->colOfIndex(i), i % 3);
            EXPECT_EQ(cell->getPosition(), Vec2(100.0f * (i % 3), rowY[i / 3])) << "cell " << i;
        }
        // The grid points at cells, which ends with this pass, so it leaves the scene first.
        scene->removeChild(g);
    }
}

TEST_F(GridViewTest, RowsPreparedInAShortViewFollowTheRowsInSight) {
    // Content 300 x 150 in a 300 x 100 view; offsets -50 (top), -25 (middle) and 0 (bottom).
    struct Case {
        Order order;
        float offsetY;
        std::set<long> cells;
    };
    // A view edge lying on the line between two rows counts for the row with the higher index.
    // Bottom-up at offset 0 the view spans 0..100, which rows 0 and 1 fill, yet the line at 100
    // brings in row 2; top-down at offset 0 the same line belongs to row 1, so row 0 stays out.
    const std::set<long> all{0, 1, 2, 3, 4, 5, 6}, lowerTwoRows{3, 4, 5, 6};
    const Case cases[] = {
        {Order::TOP_DOWN, -50, all},  // rows 0..2: the line at 50 counts for row 2
        {Order::TOP_DOWN, -25, all},           {Order::TOP_DOWN, 0, lowerTwoRows},
        {Order::BOTTOM_UP, -50, lowerTwoRows},  // rows 1 and 2 fill 50..150
        {Order::BOTTOM_UP, -25, all},          {Order::BOTTOM_UP, 0, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order == Order::TOP_DOWN ? "top-down " : "bottom-up ") +
                     std::to_string(c.offsetY));
        Cells cells(7);
        GridView* g = grid(cells, Size(300, 100), 3, c.order);
        EXPECT_EQ(g->getContentSize(), Size(300, 150));
        // 100 - 150 = -50, in both orders, so a bottom-up grid opens on its last rows.
        EXPECT_EQ(g->getContentOffset(), Vec2(0, -50));  // starts at the top
        g->setContentOffset(Vec2(0, c.offsetY));
        // No frame is stepped in between: setContentOffset() itself has to bring the used cells up
        // to date.
        EXPECT_EQ(used(g), c.cells);
        scene->removeChild(g);
    }
}

TEST_F(GridViewTest, FewerCellsThanColumnsAndPointsOffTheContent) {
    Cells cells(3);
    GridView* g = grid(cells, Size(400, 100), 4, Order::TOP_DOWN);
    EXPECT_EQ(g->maxRowIdx(), 0);
    // Follows the column count, not the three cells present.
    EXPECT_EQ(g->maxColIdx(), 3);
    EXPECT_EQ(g->getContentSize(), Size(400, 100));
    Cells more(7);
    GridView* tall = grid(more, Size(300, 100), 3, Order::TOP_DOWN);
    // The points are in the 150 high content, not the view: row 0 spans 100..150, row 1 50..100
    // and row 2 0..50. Points outside are clamped to the nearest row or column.
    EXPECT_EQ(tall->rowFromOffset(Vec2(10, 400)), 0);  // above the content
    EXPECT_EQ(tall->rowFromOffset(Vec2(10, -80)), 2);  // below it
    EXPECT_EQ(tall->rowFromOffset(Vec2(10, 120)), 0);
    EXPECT_EQ(tall->rowFromOffset(Vec2(10, 70)), 1);
    EXPECT_EQ(tall->colFromOffset(Vec2(-30, 0)), 0);
    EXPECT_EQ(tall->colFromOffset(Vec2(250, 0)), 2);
    EXPECT_EQ(tall->colFromOffset(Vec2(900, 0)), 2);
}

TEST_F(GridViewTest, NoCellsAndNoColumns) {
    Cells none(0);
    GridView* empty = grid(none, Size(300, 100), 3, Order::TOP_DOWN);
    // Without cells the size is not raised to the view's height, as it is for a short grid.
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setContentOffset(Vec2(0, -10));
    EXPECT_TRUE(empty->getCellsUsed().empty());

    engine::setLogToStdout(false);
    // Emptied first, so the assert found below can only come from this grid.
    Journal::instance().clear();
    Cells seven(7);
    GridView* g = grid(seven, Size(300, 100), 0, Order::TOP_DOWN);  // both counts 0: nothing laid out
    EXPECT_TRUE(g->getCellsUsed().empty());
    EXPECT_TRUE(Journal::instance().contains("assert", "_colNum != 0"));
    // A failed EXPECT does not leave the test, so the log is switched back on for later tests even
    // then.
    engine::setLogToStdout(true);
}

TEST_F(GridViewTest, TapTouchesTheCellButADragOrASecondFingerDoesNot) {
    Cells cells(7);
    GridView* g = grid(cells, Size(300, 100), 3, Order::TOP_DOWN);  // world 200..500 x 200..300
    TestDriver::step();
    // At the top, cell 4 (row 1, column 1) lies at world (300..400, 200..250).
    TestDriver::tap(Vec2(350, 225));
    EXPECT_EQ(cells.events, (std::vector<std::string>{"high 4", "low 4", "touch 4"}));

    cells.events.clear();
    TestDriver::touchDown(1, Vec2(350, 225));
    TestDriver::step();
    // Moves 40 up in steps of 5, a frame each, within the 50 the content can scroll that way.
    for (int dy = 5; dy <= 40; dy += 5) {
        TestDriver::touchMove(1, Vec2(350, 225 + dy));
        TestDriver::step();
    }
    TestDriver::touchUp(1, Vec2(350, 265));
    TestDriver::step();
    EXPECT_EQ(cells.events, (std::vector<std::string>{"high 4", "low 4"}));

    // The offset is set only once the motion has ended, as a running scroll would move it again;
    // it puts cell 4 back under the first finger.
    TestDriver::advance(2);  // the drag's deceleration and bounce end
    g->setContentOffset(Vec2(0, -50));
    cells.events.clear();
    TestDriver::touchDown(1, Vec2(350, 225));
    TestDriver::step();
    // This finger lands on cell 2, which must log nothing, while cell 4 loses its highlight
    // without a touch.
    TestDriver::touchDown(2, Vec2(450, 275));
    TestDriver::step();
    TestDriver::touchUp(2, Vec2(450, 275));
    TestDriver::touchUp(1, Vec2(350, 225));
    TestDriver::step();
    EXPECT_EQ(cells.events, (std::vector<std::string>{"high 4", "low 4"}));
}

TEST_F(GridViewTest, ScreenshotShowsTheGridFromTheTopLeft) {
    Cells cells(7);
    GridView* g = grid(cells, Size(300, 200), 3, Order::TOP_DOWN);  // world 200..500 x 200..400
    (void)g;
    screenshot("grid");
    auto colour = [](long i) { return cellColour(i); };
    // Cell 0 is at container (0, 150), so its middle is 200 + 50 across and 200 + 150 + 25 up.
    EXPECT_EQ(TestDriver::pixelAt(Vec2(250, 375)), colour(0));  // top-left
    EXPECT_EQ(TestDriver::pixelAt(Vec2(450, 375)), colour(2));
    EXPECT_EQ(TestDriver::pixelAt(Vec2(250, 325)), colour(3));
    EXPECT_EQ(TestDriver::pixelAt(Vec2(250, 275)), colour(6));  // alone in the third row
    EXPECT_NE(TestDriver::pixelAt(Vec2(350, 275)), colour(6));  // nothing beside it
    // Index 7 is one past the last cell, so its colour would mean a cell was made beyond the
    // count.
    EXPECT_NE(TestDriver::pixelAt(Vec2(350, 275)), colour(7));
}

}  // namespace
