/*
 * Checks the marker layout computed for an object from its fixed type, direction, size and tile,
 * without a scene or any shared state. One table drives layoutFor() and compares the visited
 * cells, the marked ones, the anchor, the offset and the flip. Two shorter tests cover how a
 * fractional tile is cut to a cell and how the layout's offset, given in tiles, becomes a shift in
 * points in markerPosition(). The last test pins the direction groups, the frame names and which
 * fixed types count as walls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/object/PlaceMarkerLayout.h"

using engine::Size;
using engine::Vec2;

namespace {

using CellList = std::vector<std::pair<int, int>>;

// Keeps the order of layout.cells, so a comparison with the result checks the visiting order as
// well as which cells are marked.
CellList markedCells(const placemarker::Layout& layout) {
    CellList cells;
    for (const auto& c : layout.cells) {
        if (c.marked) cells.emplace_back(c.column, c.row);
    }
    return cells;
}

// Takes marked and unmarked cells alike; on a wall this list can be longer than markedCells().
CellList visitedCells(const placemarker::Layout& layout) {
    CellList cells;
    for (const auto& c : layout.cells) cells.emplace_back(c.column, c.row);
    return cells;
}

// One row of the table. A row that builds nothing stops after `built`; aggregate initialization
// fills the remaining fields with defaults, and the loop never reads them.
struct LayoutCase {
    const char* name;
    int fixedType;
    int direction;
    int width, height;
    Vec2 tile;
    bool built;
    bool rotated;
    bool flipped;
    Vec2 anchor;
    Vec2 offsetInTiles;
    CellList visited;  // outer i, inner j
    CellList marked;
};

// The tile is the highest column and row of the footprint, and cells are listed downwards from it.
// A 2 x 3 floor object at (5, 7) takes columns 5 and 4, each with rows 7, 6 and 5. Directions 2
// and 3 swap width and height, giving columns 5 to 3 with rows 7 and 6. Inner walls mark only
// cells on row 0 or column 0, outer walls only those on the tile's own row or column.
TEST(PlaceMarkerLayout, CellsAnchorOffsetAndFlipPerFixedTypeAndDirection) {
    const LayoutCase cases[] = {
        {"floor 2x3 dir 0",
         8,
         0,
         2,
         3,
         {5, 7},
         true,
         false,
         false,
         {0.5f, 0.5f},
         {0, 0},
         {{5, 7}, {5, 6}, {5, 5}, {4, 7}, {4, 6}, {4, 5}},
         {{5, 7}, {5, 6}, {5, 5}, {4, 7}, {4, 6}, {4, 5}}},
        {"floor 2x3 dir 1",
         3,
         1,
         2,
         3,
         {5, 7},
         true,
         false,
         false,
         {0.5f, 0.5f},
         {0, 0},
         {{5, 7}, {5, 6}, {5, 5}, {4, 7}, {4, 6}, {4, 5}},
         {{5, 7}, {5, 6}, {5, 5}, {4, 7}, {4, 6}, {4, 5}}},
        {"floor 2x3 dir 2 swaps",
         12,
         2,
         2,
         3,
         {5, 7},
         true,
         true,
         false,
         {0.5f, 0.5f},
         {0, 0},
         {{5, 7}, {5, 6}, {4, 7}, {4, 6}, {3, 7}, {3, 6}},
         {{5, 7}, {5, 6}, {4, 7}, {4, 6}, {3, 7}, {3, 6}}},
        {"floor 2x3 dir 3 swaps",
         7,
         3,
         2,
         3,
         {5, 7},
         true,
         true,
         false,
         {0.5f, 0.5f},
         {0, 0},
         {{5, 7}, {5, 6}, {4, 7}, {4, 6}, {3, 7}, {3, 6}},
         {{5, 7}, {5, 6}, {4, 7}, {4, 6}, {3, 7}, {3, 6}}},
        {"inner wall 2 wide dir 1 on row 0",
         6,
         1,
         2,
         1,
         {4, 0},
         true,
         false,
         false,
         {0, 0},
         {0, 0},
         {{4, 0}, {3, 0}},
         {{4, 0}, {3, 0}}},
        {"inner wall 2 wide dir 3 on column 0",
         6,
         3,
         2,
         1,
         {0, 4},
         true,
         true,
         true,
         {0, 0},
         {-0.5f, 0},
         {{0, 4}, {0, 3}},
         {{0, 4}, {0, 3}}},
        {"inner wall tile dir 1 marks only row 0",
         5,
         1,
         1,
         2,
         {3, 1},
         true,
         false,
         false,
         {0, 0},
         {0, 0},
         {{3, 1}, {3, 0}},
         {{3, 0}}},
        {"inner wall tile dir 3 marks only column 0",
         5,
         3,
         1,
         2,
         {1, 3},
         true,
         true,
         true,
         {0, 0},
         {-0.5f, 0},
         {{1, 3}, {0, 3}},
         {{0, 3}}},
        {"outer wall dir 1 marks the first row",
         10,
         1,
         2,
         2,
         {17, 6},
         true,
         false,
         false,
         {0, 0},
         {-0.5f, -0.5f},
         {{17, 6}, {17, 5}, {16, 6}, {16, 5}},
         {{17, 6}, {16, 6}}},
        {"outer wall dir 3 marks the first column",
         9,
         3,
         2,
         2,
         {6, 17},
         true,
         true,
         true,
         {0, 0},
         {0, -0.5f},
         {{6, 17}, {6, 16}, {5, 17}, {5, 16}},
         {{6, 17}, {6, 16}}},
        {"inner wall dir 0 builds none", 5, 0, 1, 1, {3, 0}, false},
        {"inner wall dir 2 builds none", 6, 2, 1, 1, {0, 3}, false},
        {"outer wall dir 0 builds none", 9, 0, 1, 1, {17, 3}, false},
        {"outer wall dir 2 builds none", 10, 2, 1, 1, {3, 17}, false},
        {"direction 4 builds none", 8, 4, 1, 1, {3, 3}, false},
        {"direction -1 builds none", 8, -1, 1, 1, {3, 3}, false},
        {"zero width builds none", 8, 0, 0, 2, {3, 3}, false},
        {"zero height builds none", 8, 2, 2, 0, {3, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = placemarker::layoutFor(c.fixedType, c.direction, c.width, c.height, c.tile);
        EXPECT_EQ(layout.built, c.built);
        // A refused layout must also be empty, so that code walking the cells draws nothing even
        // when it does not look at `built`.
        if (!c.built) {
            EXPECT_TRUE(layout.cells.empty());
            continue;
        }
        EXPECT_EQ(layout.wall, placemarker::isWallKind(c.fixedType));
        EXPECT_EQ(layout.rotated, c.rotated);
        EXPECT_EQ(layout.flipped, c.flipped);
        EXPECT_EQ(layout.anchor, c.anchor);
        EXPECT_EQ(layout.offsetInTiles, c.offsetInTiles);
        EXPECT_EQ(visitedCells(layout), c.visited);
        EXPECT_EQ(markedCells(layout), c.marked);
        // outer and inner are the loop lengths after any swap, so their product must match the
        // list: 3 * 2 = 6 for the swapped 2 x 3 floor.
        EXPECT_EQ(static_cast<int>(layout.cells.size()), layout.outer * layout.inner);
    }
}

TEST(PlaceMarkerLayout, FractionalTilesTruncateTowardZero) {
    // Column 1.5 becomes 1 and row 0.5 becomes 0; rounding up would start the object at (2, 1).
    const auto layout = placemarker::layoutFor(8, 0, 2, 1, Vec2(1.5f, 0.5f));
    EXPECT_EQ(visitedCells(layout), (CellList{{1, 0}, {0, 0}}));
}

// The offset is scaled by the tile size on each axis. Type 9 facing 1 has (-0.5, -0.5), so with a
// 128 x 64 tile the centre (300, 200) moves by (-64, -32) to (236, 168). A floor object has no
// offset and stays on the centre.
TEST(PlaceMarkerLayout, MarkerPositionShiftsTheCentreByTheRowOffset) {
    const Size tile(128, 64);
    const Vec2 centre(300, 200);
    struct Case {
        int fixedType, direction;
        Vec2 expected;
    };
    const Case cases[] = {
        {8, 0, {300, 200}}, {5, 1, {300, 200}}, {6, 3, {236, 200}}, {9, 1, {236, 168}}, {10, 3, {300, 168}},
    };
    for (const auto& c : cases) {
        const auto layout = placemarker::layoutFor(c.fixedType, c.direction, 1, 1, Vec2(0, 0));
        EXPECT_EQ(placemarker::markerPosition(layout, centre, tile), c.expected)
            << c.fixedType << "/" << c.direction;
    }
}

// Directions 0 and 1 share one group and 2 and 3 the other; -1 stands for a direction outside 0 to
// 3.
TEST(PlaceMarkerLayout, OrientationGroupsAndPictures) {
    const std::pair<int, int> groups[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, -1}, {-1, -1}};
    for (const auto& g : groups) EXPECT_EQ(placemarker::orientationGroup(g.first), g.second) << g.first;
    // The std::string makes the check compare characters; EXPECT_EQ on two char pointers would
    // compare addresses.
    EXPECT_EQ(std::string(placemarker::flatFrame(true)), "flattile_wall.png");
    EXPECT_EQ(std::string(placemarker::flatFrame(false)), "flattile_bottom.png");
    EXPECT_EQ(std::string(placemarker::placeFrame(true, true)), "edittile_wall_enable.png");
    EXPECT_EQ(std::string(placemarker::placeFrame(true, false)), "edittile_wall_disable.png");
    EXPECT_EQ(std::string(placemarker::placeFrame(false, true)), "edittile_bottom_enable.png");
    EXPECT_EQ(std::string(placemarker::placeFrame(false, false)), "edittile_bottom_disable.png");
    // Walks through the non-wall numbers on both sides of the four wall types, so a range test
    // such as 5 to 10 would fail at 7 and 8.
    for (int t = 0; t <= 13; ++t) {
        EXPECT_EQ(placemarker::isWallKind(t), t == 5 || t == 6 || t == 9 || t == 10) << t;
    }
}

}  // namespace
