/*
 * Draws small grids as text, runs the A* finder over them and checks the returned end node, the
 * route behind it and what is left in the open and closed lists. Most tests call setMap, then
 * findPath, and follow parent links back from the result; a few call insertNode, makeChild or
 * makeChildSub directly to pin down the order of the open list. The finder reads the grid through
 * raw column pointers, so a Grid has to outlive the searches made on it. A step costs 1, straight
 * or diagonal, and h is the squared distance to the goal, which explains the f values quoted
 * below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/util/AStar.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

namespace {

// A grid drawn as rows of text (row = y, column = x): '.' 0, '#' -1, '2' 2, '1' 1, '3' 3.
class Grid {
public:
    // Needs at least one row, and the first row sets the width, so the others must be no shorter.
    // Text is indexed [y][x] but cells [x][y], because the finder takes an array of columns.
    explicit Grid(const std::vector<std::string>& rows) {
        height = static_cast<int>(rows.size());
        width = static_cast<int>(rows[0].size());
        cells.assign(static_cast<size_t>(width), std::vector<int>(static_cast<size_t>(height), 0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                // A digit stands for its own value, so '2' becomes 2.
                cells[x][y] = c == '#' ? -1 : c == '.' ? 0 : c - '0';
            }
        // Taken last, once the columns have their final size: resizing cells or a column later
        // would leave these pointers dangling.
        for (auto& column : cells) columns.push_back(column.data());
    }
    // An all-open grid, built as h rows of w dots.
    Grid(int w, int h)
        : Grid(std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'))) {}
    // The finder gets pointers into cells, not a copy, so a later write to cells[x][y] shows up
    // here too.
    int** map() { return columns.data(); }
    int width = 0, height = 0;
    std::vector<std::vector<int>> cells;

private:
    std::vector<int*> columns;
};

// Parent links lead from the end to the start, so each cell goes in at the front and the list
// reads start first. A null end gives an empty list.
std::vector<std::pair<int, int>> route(AStarNode* end) {
    std::vector<std::pair<int, int>> cells;
    for (AStarNode* n = end; n; n = n->parent) cells.insert(cells.begin(), {n->x, n->y});
    return cells;
}

// isClosed gives a node or null for a cell; this counts the cells that have one, which is how many
// cells were expanded.
int closedCount(const AStar& finder, const Grid& grid) {
    int n = 0;
    for (int x = 0; x < grid.width; ++x)
        for (int y = 0; y < grid.height; ++y) n += finder.isClosed(x, y) ? 1 : 0;
    return n;
}

TEST(AStar, StartEqualsGoal) {
    Grid grid(5, 5);
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(2, 3, 2, 3);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->x, 2);
    EXPECT_EQ(end->y, 3);
    EXPECT_EQ(end->g, 0);
    EXPECT_EQ(end->parent, nullptr);
}

// All eight neighbours of (2, 2) are blocked, the straight ones by -1 and the diagonal ones by 2.
// Nothing can be opened after the start, and the result is null rather than the start node.
TEST(AStar, WalledInStartGivesNoRoute) {
    Grid grid({"#####", "#2#2#", "##.##", "#2#2#", "#####"});
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    EXPECT_EQ(finder.findPath(2, 2, 0, 0), nullptr);
}

// Two diagonal steps give g 2, so a diagonal counts as one step, not as two.
TEST(AStar, OpenGridRouteAndStepCount) {
    Grid grid(3, 3);
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(0, 0, 2, 2);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(route(end), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(end->g, 2);
    EXPECT_EQ(end->h, 0);
}

// Both -1 and 2 block, while 0, 1 and 3 can be walked on. A blocked middle still gives a non-null
// end, since the left column has cells to expand, so reaching the goal must be judged by the end's
// coordinates and not by null.
TEST(AStar, BlockedValuesAreNeverEntered) {
    // The only way from the left column to the right one is through the middle column's cell.
    struct Case {
        char middle;
        bool reached;
    } cases[] = {{'.', true}, {'1', true}, {'3', true}, {'#', false}, {'2', false}};
    for (const Case& c : cases) {
        Grid grid({".#.", std::string(".") + c.middle + ".", ".#."});
        AStar finder;
        finder.setMap(grid.map(), grid.width, grid.height);
        AStarNode* end = finder.findPath(0, 1, 2, 1);
        ASSERT_NE(end, nullptr) << c.middle;
        EXPECT_EQ(end->x == 2 && end->y == 1, c.reached) << c.middle;
        for (auto& cell : route(end)) EXPECT_TRUE(finder.isMove(cell.first, cell.second)) << c.middle;
        EXPECT_EQ(finder.isMove(1, 1), c.reached) << c.middle;
    }
}

// A cell outside the grid is answered with false on either side: x -1 is below the range and x 2
// is one past the last column of a grid two wide.
TEST(AStar, IsMoveBounds) {
    Grid grid({"..", "#2"});
    AStar finder;
    EXPECT_FALSE(finder.isMove(0, 0));  // no grid yet
    finder.setMap(grid.map(), grid.width, grid.height);
    EXPECT_TRUE(finder.isMove(0, 0));
    EXPECT_TRUE(finder.isMove(1, 0));
    EXPECT_FALSE(finder.isMove(0, 1));
    EXPECT_FALSE(finder.isMove(1, 1));
    EXPECT_FALSE(finder.isMove(-1, 0));
    EXPECT_FALSE(finder.isMove(2, 0));
    EXPECT_FALSE(finder.isMove(0, 2));
}

// The step from (2, 2) to (3, 3) passes between (3, 2) and (2, 3), and one of them being open is
// enough. With both closed the goal is still reached, but by a detour, so g is above 1.
TEST(AStar, DiagonalNeedsOneOpenSide) {
    struct Case {
        bool rightOpen;  // (3, 2)
        bool downOpen;   // (2, 3)
        bool direct;     // reached in one diagonal step
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        Grid grid(6, 6);
        // The two sides are closed with different values, -1 and 2, so both kinds of blocked cell
        // are tried as a corner.
        grid.cells[3][2] = c.rightOpen ? 0 : -1;
        grid.cells[2][3] = c.downOpen ? 0 : 2;
        AStar finder;
        finder.setMap(grid.map(), grid.width, grid.height);
        AStarNode* end = finder.findPath(2, 2, 3, 3);
        ASSERT_NE(end, nullptr);
        ASSERT_EQ(end->x, 3);
        ASSERT_EQ(end->y, 3);
        EXPECT_EQ(end->g == 1 && end->parent && end->parent->x == 2 && end->parent->y == 2, c.direct)
            << c.rightOpen << c.downOpen;
    }
}

TEST(AStar, EqualCostTieGoesToTheLaterInsertedNode) {
    // From (1,0) to (1,2) around the blocked (1,1): (2,1) and (0,1) both have f 3; (0,1) is offered
    // later, so it is expanded first and the route passes on the left.
    Grid grid({"...", ".#.", "..."});
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(1, 0, 1, 2);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(route(end), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 2}}));
    // Once (0,1) is expanded, the goal enters with g 2 and h 0, f 2, ahead of the f 3 of (2,1).
    // The search ends there, leaving (2,1) open and never expanded.
    EXPECT_EQ(finder.isClosed(2, 1), nullptr);
    ASSERT_NE(finder.isOpen(2, 1), nullptr);
}

// No grid is set: insertNode and isOpen work on the list alone. The nodes differ in x so that
// isOpen can tell them apart, and b goes in after a with the same f, so it must land in front of
// it.
TEST(AStar, InsertNodeKeepsAscendingOrderNewestFirstAmongEquals) {
    AStar finder;
    auto* a = new AStarNode();
    a->f = 5;
    auto* b = new AStarNode();
    b->f = 5;
    b->x = 1;
    auto* c = new AStarNode();
    c->f = 9;
    c->x = 2;
    auto* d = new AStarNode();
    d->f = 1;
    d->x = 3;
    finder.insertNode(a);
    finder.insertNode(c);
    finder.insertNode(b);
    finder.insertNode(d);
    EXPECT_EQ(d->next, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->next, nullptr);
    EXPECT_EQ(finder.isOpen(1, 0), b);
}

// A cheaper parent updates g, f and parent in place without sorting the list again. The f of
// `other`, 20, lies between the node's first value, 22, and its improved one, 17, so a re-sort
// would show as a changed link.
TEST(AStar, ImprovedNodeKeepsItsPlace) {
    Grid grid(8, 1);
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode far;  // parents owned by the test
    far.g = 5;
    AStarNode near;
    near.g = 0;
    auto* other = new AStarNode();
    other->x = 7;
    other->f = 20;
    finder.insertNode(other);
    finder.makeChildSub(&far, 1, 0, 5, 0);  // h 16, g 6, f 22: after `other`
    AStarNode* n = finder.isOpen(1, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->f, 22);
    EXPECT_EQ(other->next, n);
    finder.makeChildSub(&near, 1, 0, 5, 0);  // g 1, f 17: better than `other`, yet not moved
    EXPECT_EQ(n->g, 1);
    EXPECT_EQ(n->f, 17);
    EXPECT_EQ(n->parent, &near);
    EXPECT_EQ(other->next, n);
    EXPECT_EQ(n->next, nullptr);
    finder.makeChildSub(&far, 1, 0, 5, 0);  // worse: unchanged
    EXPECT_EQ(n->g, 1);
    EXPECT_EQ(n->parent, &near);
    // The reset empties the open list, so the node pointers held here are not read after it.
    finder.resetPath();
    EXPECT_EQ(finder.isOpen(1, 0), nullptr);
}

TEST(AStar, MakeChildLeavesTheOfferedNodesLinkedInListOrder) {
    // From the middle of an open 3 x 3 grid towards (2, 2): the eight neighbours are offered and open,
    // linked from the lowest f on, newest first among equals, the last one's link empty.
    Grid grid(3, 3);
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode parent;  // owned by the test
    parent.x = 1;
    parent.y = 1;
    ASSERT_TRUE(finder.makeChild(&parent, 2, 2));
    std::vector<AStarNode*> open;
    // The list head is not asked for directly; the open nodes are gathered cell by cell and the
    // order is rebuilt from their links.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (AStarNode* n = finder.isOpen(x, y)) open.push_back(n);
    ASSERT_EQ(open.size(), 8u);
    // The head is the one node no other links to.
    std::vector<const AStarNode*> chain;
    for (AStarNode* n : open)
        if (std::none_of(open.begin(), open.end(), [n](const AStarNode* o) { return o->next == n; }))
            chain.push_back(n);
    // Must hold before the walk below, which starts from chain.back().
    ASSERT_EQ(chain.size(), 1u);
    while (chain.back()->next) chain.push_back(chain.back()->next);
    ASSERT_EQ(chain.size(), 8u);
    std::vector<std::pair<int, int>> cells;
    for (const AStarNode* n : chain) cells.push_back({n->x, n->y});
    // f = h + 1, offered left, right, up, down, then the diagonals: (2, 2) 1; (2, 1) and (1, 2) 2,
    // (2, 0) and (0, 2) 5, (0, 1) and (1, 0) 6, each pair the later offered first; (0, 0) 9.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{
                         {2, 2}, {1, 2}, {2, 1}, {0, 2}, {2, 0}, {1, 0}, {0, 1}, {0, 0}}));
}

// The goal cell is open itself but ringed by walls, so the start can reach just the outer ring: 5
// + 5 cells in the top and bottom rows and 2 in each of the three between, 16 in all.
TEST(AStar, UnreachableGoalInSmallRegionReturnsLastExpanded) {
    Grid grid({".....", ".###.", ".#.#.", ".###.", "....."});
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(0, 0, 2, 2);
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->x == 2 && end->y == 2);
    EXPECT_NE(finder.isClosed(end->x, end->y), nullptr);
    // The open list emptied: every one of the 16 reachable cells was expanded.
    EXPECT_EQ(closedCount(finder, grid), 16);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_EQ(finder.isOpen(x, y), nullptr);
}

// Of 3600 cells, 3 are walls and the goal is cut off, which leaves 3596 to expand, well past the
// cap.
TEST(AStar, ExpansionCapOfOneThousand) {
    // The goal is walled off in a corner of a big open grid: the search stops after 1000 expansions.
    Grid grid(60, 60);
    grid.cells[58][59] = -1;
    grid.cells[59][58] = -1;
    grid.cells[58][58] = -1;
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(0, 0, 59, 59);
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->x == 59 && end->y == 59);
    EXPECT_EQ(closedCount(finder, grid), AStar::kMaxExpansions);
    EXPECT_NE(finder.isClosed(end->x, end->y), nullptr);
    // A goal that needs just under the cap is still reached.
    Grid small(30, 30);
    // The same finder takes a new grid and starts afresh. 30 x 30 is 900 cells, fewer than the
    // cap, and the straight diagonal from corner to corner takes 29 steps.
    finder.setMap(small.map(), small.width, small.height);
    AStarNode* reached = finder.findPath(0, 0, 29, 29);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->x, 29);
    EXPECT_EQ(reached->g, 29);
}

TEST(AStar, SearchesReadTheGridAsItIsNow) {
    Grid grid({"...", "...", "..."});
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    AStarNode* end = finder.findPath(0, 0, 2, 2);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->g, 2);
    // Changed without another setMap. The two-step route through the centre is gone, and going
    // round it takes three, for example (0, 1), (1, 2), (2, 2).
    grid.cells[1][1] = 2;
    end = finder.findPath(0, 0, 2, 2);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->g, 3);
    for (auto& cell : route(end)) EXPECT_FALSE(cell.first == 1 && cell.second == 1);
}

// Start and goal must lie inside the grid; 4 is one past the last index of a grid four wide. A
// walled-in start gives null as well, so the log entry is what marks a broken precondition.
TEST(AStar, BrokenPreconditionIsReportedAndGivesNoRoute) {
    engine::TestDriver::reset();
    Grid grid(4, 4);
    AStar finder;
    finder.setMap(grid.map(), grid.width, grid.height);
    engine::setLogToStdout(false);
    struct Case {
        int sx, sy, gx, gy;
    } cases[] = {{-1, 0, 1, 1}, {0, -1, 1, 1}, {0, 0, 4, 1}, {0, 0, 1, 4}};
    for (const Case& c : cases) {
        // Cleared for each case, so an entry left by the previous one cannot satisfy the check.
        engine::Journal::instance().clear();
        EXPECT_EQ(finder.findPath(c.sx, c.sy, c.gx, c.gy), nullptr);
        EXPECT_TRUE(engine::Journal::instance().contains("log", "src/base/util/AStar.cpp function:findPath"));
    }
    engine::setLogToStdout(true);
    // A blocked start is still expanded.
    grid.cells[0][0] = -1;
    AStarNode* end = finder.findPath(0, 0, 3, 3);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->x, 3);
}

}  // namespace
