/*
 * Checks the tile arithmetic and the grids of a store area: snapping a tile to where its kind may
 * stand, converting between tiles, screen points and net points, testing footprints, and ordering
 * objects for drawing. A footprint is named by its highest tile and extends towards lower x and y,
 * a rule that most expected numbers rest on. In the grids 0 is open, 1 is taken without collision,
 * 2 is taken with collision, -1 is closed and -2 is a temporary dummy. Tests that write cells by
 * hand do so on the live grids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "../GameTestSupport.h"
#include "AreaTestSupport.h"
#include "db/AreaRecords.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/tilemap/TileMap.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"

using engine::Size;
using engine::Vec2;

namespace {

// A store on a 20 x 20 map: outer ring of 2, inner floor 18 x 18.
class AreaGridTest : public areatest::StoreTest {};

// The ring lies only on the high x and high y sides, so 20 less 2 gives 18: inner tiles run from 0
// to 17 and ring tiles are 18 and 19.
TEST_F(AreaGridTest, MapSizesComeFromTheMapLessTheOuterRing) {
    EXPECT_EQ(area->getOuterMapSize(), Size(20, 20));
    EXPECT_EQ(area->getInnerMapSize(), Size(18, 18));
    EXPECT_EQ(area->getTmxMapTileSize(), Size(128, 64));
    EXPECT_EQ(area->getLevel(), 1);
    EXPECT_EQ(area->getType(), 2);
    ASSERT_NE(area->getExpandData(), nullptr);
    EXPECT_EQ(area->getExpandData()->getWidth(), 20);
}

TEST_F(AreaGridTest, GridsAreOpenInsideTheMapAndTheOuterKindsOnlyInTheRing) {
    Area::Grid bottom = area->getGrid(0);
    EXPECT_EQ(bottom[0][0], 0);
    EXPECT_EQ(bottom[19][19], 0);
    // The grids are larger than the map, and the cells beyond its edge hold -1, so index 20 can be
    // read but nothing can be placed there.
    EXPECT_EQ(bottom[20][0], -1);
    EXPECT_EQ(bottom[0][20], -1);
    for (int g : {6, 7}) {  // outer floor and outer objects
        EXPECT_EQ(area->getGrid(g)[17][17], -1) << g;
        EXPECT_EQ(area->getGrid(g)[18][3], 0) << g;
        EXPECT_EQ(area->getGrid(g)[3][18], 0) << g;
        EXPECT_EQ(area->getGrid(g)[19][19], 0) << g;
    }
}

struct SnapCase {
    int fixedType;
    Vec2 asked;
    Size footprint;
    Vec2 expected;
};

// Each kind has its own allowed area, and the footprint must fit as well: a 2 x 3 object asked at
// (0, 0) moves to (1, 2), the lowest tile at which its cells stay on the map.
TEST_F(AreaGridTest, SnappingPerFixedType) {
    // Kind 5 keeps the larger coordinate and sets the other to 0: (5, 2) becomes (5, 0). Kind 9
    // keeps the smaller one and moves the other to the far inner edge: (10, 4) becomes (17, 4),
    // while the tie (6, 6) goes to (17, 17). Kind 11 is pushed into the ring in the same way, so
    // (12, 3) becomes (18, 3).
    const SnapCase cases[] = {
        {3, {-3, 40}, {1, 1}, {0, 17}}, {3, {0, 0}, {2, 3}, {1, 2}},    {4, {3, 7}, {1, 2}, {3, 1}},
        {5, {5, 2}, {1, 1}, {5, 0}},    {5, {2, 5}, {1, 1}, {0, 5}},    {5, {0, 0}, {1, 1}, {0, 0}},
        {11, {3, 3}, {1, 1}, {18, 18}}, {11, {12, 3}, {1, 1}, {18, 3}}, {11, {3, 12}, {1, 1}, {3, 18}},
        {9, {10, 4}, {1, 1}, {17, 4}},  {9, {4, 10}, {1, 1}, {4, 17}},  {9, {6, 6}, {1, 1}, {17, 17}},
        {7, {25, 5}, {1, 1}, {17, 5}},  {8, {5, 5}, {1, 1}, {5, 5}},    {12, {40, 40}, {2, 2}, {19, 19}},
    };
    for (const SnapCase& c : cases) {
        const Vec2 got = area->findTileCoordByTileCoord(c.asked, c.fixedType, c.footprint);
        EXPECT_EQ(got, c.expected) << "type " << c.fixedType << " at (" << c.asked.x << ", " << c.asked.y
                                   << ") got (" << got.x << ", " << got.y << ")";
        // Out of the map means that snapping would move the tile. An ordinary inner tile such as
        // (3, 3) therefore counts as out for kind 11.
        EXPECT_EQ(area->isOutOfMap(c.asked, c.fixedType, c.footprint), c.asked != c.expected);
    }
}

// A wall tile's direction follows from the edge it touches: row 0 gives 1 and column 0 gives 3.
// The corner touches both edges, so the direction passed in is kept, as it is for kinds that do
// not hang on a wall.
TEST_F(AreaGridTest, WallDirectionsAndNetPoints) {
    EXPECT_EQ(area->findObjectDirection(5, {5, 0}, {1, 1}, 0), 1);
    EXPECT_EQ(area->findObjectDirection(5, {0, 5}, {1, 1}, 0), 3);
    EXPECT_EQ(area->findObjectDirection(5, {0, 0}, {1, 1}, 2), 2);
    EXPECT_EQ(area->findObjectDirection(9, {17, 4}, {1, 1}, 0), 3);
    EXPECT_EQ(area->findObjectDirection(9, {4, 17}, {1, 1}, 0), 1);
    EXPECT_EQ(area->findObjectDirection(9, {17, 17}, {1, 1}, 2), 2);
    EXPECT_EQ(area->findObjectDirection(3, {0, 5}, {1, 1}, 2), 2);

    // Net points of the outer kinds count from the far corner of the whole map: 19 - 17 = 2 and 19
    // - 4 = 15. Applying the same subtraction again gives the tile back.
    EXPECT_EQ(area->convertToNetPoint(9, {17, 4}), Vec2(2, 15));
    EXPECT_EQ(area->convertToAreaPoint(9, {2, 15}), Vec2(17, 4));
    for (int ft : {10, 11, 12}) EXPECT_EQ(area->convertToNetPoint(ft, {18, 3}), Vec2(1, 16)) << ft;
    for (int ft : {1, 3, 5, 8}) EXPECT_EQ(area->convertToNetPoint(ft, {17, 4}), Vec2(17, 4)) << ft;
}

// A round trip from tile to world point and back, taking the corners and some inner tiles, where
// an error in either conversion would shift the result.
TEST_F(AreaGridTest, APointAtATileCentreFindsThatTile) {
    for (const Vec2& tile : {Vec2(0, 0), Vec2(5, 3), Vec2(17, 0), Vec2(0, 17), Vec2(9, 12), Vec2(17, 17)}) {
        const Vec2 world = area->getPositionner()->convertToWorldSpace(area->findTileCenterPosition(tile));
        EXPECT_EQ(area->findTileCoordByPoint(world, 3, {1, 1}), tile) << tile.x << ", " << tile.y;
    }
    // A point of the outer ring, snapped for an outer floor tile, stays in the ring.
    const Vec2 ring = area->getPositionner()->convertToWorldSpace(area->findTileCenterPosition({19, 4}));
    EXPECT_EQ(area->findTileCoordByPoint(ring, 11, {1, 1}), Vec2(19, 4));
}

TEST_F(AreaGridTest, FootprintCentreAndWallOffsets) {
    const Vec2 c11 = area->findTileCenterPosition({5, 5});
    const Vec2 c22 = area->findTileCenterPosition({5, 5}, {2, 2});
    const Vec2 c44 = area->findTileCenterPosition({4, 4});
    // A 2 x 2 footprint at (5, 5) covers (4..5, 4..5): its centre lies half-way between those tiles.
    EXPECT_FLOAT_EQ(c22.x, (c11.x + c44.x) / 2);
    EXPECT_FLOAT_EQ(c22.y, (c11.y + c44.y) / 2);
    const Vec2 centre = area->findTileCenterPosition({5, 0});
    // The offsets are a quarter of the 128 x 64 tile, 32 and 16. Directions 1 and 3 mirror each
    // other in x; kind 10 is shifted the opposite way in both axes, and kind 3 is not shifted at
    // all.
    EXPECT_EQ(area->findObjectPosition(5, {5, 0}, {1, 1}, 1), Vec2(centre.x + 32, centre.y + 16));
    EXPECT_EQ(area->findObjectPosition(5, {5, 0}, {1, 1}, 3), Vec2(centre.x - 32, centre.y + 16));
    EXPECT_EQ(area->findObjectPosition(10, {5, 0}, {1, 1}, 1), Vec2(centre.x - 32, centre.y - 16));
    EXPECT_EQ(area->findObjectPosition(10, {5, 0}, {1, 1}, 3), Vec2(centre.x + 32, centre.y - 16));
    EXPECT_EQ(area->findObjectPosition(3, {5, 0}, {1, 1}, 1), centre);
}

// Placing needs 0 in the footprint's cells, while moving also accepts 1, an object without
// collision.
TEST_F(AreaGridTest, PlaceAndMoveTests) {
    Area::Grid g = area->getGrid(1);
    struct Case {
        int value;
        bool place, move;
    } const cases[] = {
        {0, true, true}, {1, false, true}, {2, false, false}, {-1, false, false}, {-2, false, false}};
    for (const Case& c : cases) {
        // (4, 4) is the corner of the 2 x 2 footprint furthest from its tile (5, 5), so the whole
        // footprint has to be read for the value to matter.
        g[4][4] = c.value;
        EXPECT_EQ(area->isPlaceEnabled(g, {5, 5}, {2, 2}), c.place) << c.value;
        EXPECT_EQ(area->isMoveEnabled(g, {5, 5}, {2, 2}), c.move) << c.value;
    }
    g[4][4] = 0;
    // Footprints reaching off the map.
    EXPECT_FALSE(area->isPlaceEnabled(g, {0, 5}, {2, 1}));
    EXPECT_FALSE(area->isMoveEnabled(g, {20, 5}, {1, 1}));
    EXPECT_TRUE(area->isCharacterPlaceEnabled({3, 3}));
    // Characters are tested against grid 1 with the strict rule: a cell holding 1 allows moving
    // but not placing.
    g[3][3] = 1;
    EXPECT_FALSE(area->isCharacterPlaceEnabled({3, 3}));
    g[3][3] = 0;
}

// Converting a float outside int's range to int is undefined in C++, so such tiles must be refused
// before they become cell indices. 2147483647.0f itself rounds up to 2147483648 and is already out
// of range.
TEST_F(AreaGridTest, FootprintsFarOffTheMapTouchNoCell) {
    const std::vector<int> before = snapshot();
    Area::Grid g = area->getGrid(0);
    // Tiles past int's range, as a reply's coordinates out of range give.
    for (const Vec2 tile : {Vec2(2147483647.0f, 5), Vec2(5, 1e12f), Vec2(-1e12f, -1e12f)}) {
        EXPECT_FALSE(area->isPlaceEnabled(g, tile, {2, 2})) << tile.x << "," << tile.y;
        EXPECT_FALSE(area->isMoveEnabled(g, tile, {2, 2})) << tile.x << "," << tile.y;
        area->placeDummy(g, tile, {2, 2});
        area->unplaceDummy(g, tile, {2, 2});
    }
    EXPECT_EQ(snapshot(), before);
}

// The walk starts at the tile and goes down in y, then down in x: (5, 5), (5, 4), (4, 5), (4, 4).
// The taken cell (4, 5) is therefore the third flag. Flags are added behind what the list already
// holds, so the 9 survives.
TEST_F(AreaGridTest, FlagListFollowsTheWalkOrder) {
    Area::Grid g = area->getGrid(0);
    g[4][5] = 1;  // cell (x - 1, y) of a 2 x 2 footprint at (5, 5)
    std::vector<int> flags{9};
    EXPECT_FALSE(area->isPlaceEnabledWithFlagList(g, {5, 5}, {2, 2}, flags));
    EXPECT_EQ(flags, (std::vector<int>{9, 1, 1, 0, 1}));
    flags.clear();
    EXPECT_FALSE(area->isPlaceEnabledWithFlagList(g, {0, 0}, {2, 1}, flags));
    // The cell (-1, 0) is off the map but still gets its flag, so the list stays as long as the
    // footprint has cells.
    EXPECT_EQ(flags, (std::vector<int>{1, 0}));
}

// A 3 x 3 dummy at (1, 1) covers -1 to 1 on both axes, so only the four cells from (0, 0) to (1,
// 1) are marked, and unplacing must open just those again. A dummy on a taken cell is reported as
// an assert.
TEST_F(AreaGridTest, DummiesLeaveTheGridAsFound) {
    const std::vector<int> before = snapshot();
    Area::Grid g = area->getGrid(0);
    area->placeDummy(g, {1, 1}, {3, 3});  // reaches off the map: those cells are skipped
    EXPECT_EQ(g[1][1], -2);
    EXPECT_EQ(g[0][0], -2);
    EXPECT_FALSE(area->isPlaceEnabled(g, {1, 1}, {1, 1}));
    area->unplaceDummy(g, {1, 1}, {3, 3});
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(gametest::journal("assert").empty());
    g[2][2] = 1;
    area->placeDummy(g, {2, 2}, {1, 1});
    EXPECT_FALSE(gametest::journal("assert").empty());
}

TEST_F(AreaGridTest, ZOrderOnOneRow) {
    const float y = 300;
    // Facing 0 or 1, further right draws first; facing 2 or 3, further left draws first.
    for (int d : {0, 1})
        EXPECT_LT(area->calcLocalZOrder({500, y}, d), area->calcLocalZOrder({400, y}, d)) << d;
    for (int d : {2, 3})
        EXPECT_LT(area->calcLocalZOrder({400, y}, d), area->calcLocalZOrder({500, y}, d)) << d;
    // Lower on the screen draws later.
    EXPECT_GT(area->calcLocalZOrder({400, 100}, 0), area->calcLocalZOrder({400, 200}, 0));
    EXPECT_EQ(area->calcLocalZOrder({400, y}, 4), 0);
}

// Results too large for int stop at its limits instead of overflowing, and a NaN position gives 0.
// The sign of x depends on the facing: far left gives the highest order for direction 1 and the
// lowest for direction 3.
TEST_F(AreaGridTest, ZOrderFarOffTheMapSaturates) {
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    struct Case {
        Vec2 position;
        int direction;
        int z;
    };
    const Case cases[] = {
        {{400, -1e12f}, 0, most},  {{400, 1e12f}, 0, least}, {{-1e12f, 300}, 1, most},
        {{400, -1e12f}, 2, most},  {{400, 1e12f}, 3, least}, {{1e12f, 300}, 2, most},
        {{-1e12f, 300}, 3, least}, {{NAN, 300}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(area->calcLocalZOrder(c.position, c.direction), c.z)
            << c.position.x << "," << c.position.y << " facing " << c.direction;
}

// Floor and standing kinds use one grid whatever their direction, whereas the wall kinds 5, 6, 9
// and 10 have one grid for direction 1 and another for direction 3.
TEST_F(AreaGridTest, GridAndLayerTables) {
    struct Case {
        int fixedType, direction, grid;
    } const cases[] = {{1, 0, 0}, {2, 2, 0}, {7, 1, 0},   {3, 0, 1},  {4, 3, 1},  {8, 2, 1},
                       {5, 3, 2}, {5, 1, 3}, {6, 3, 4},   {6, 1, 5},  {11, 0, 6}, {12, 2, 7},
                       {9, 1, 8}, {9, 3, 9}, {10, 1, 10}, {10, 3, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(area->findObjectAstarMap(c.fixedType, c.direction), area->getGrid(c.grid)) << c.fixedType;
    // Checked before the deliberate misses below, which write to the same journal.
    EXPECT_TRUE(gametest::journal("assert").empty());
    for (int ft = 1; ft <= 12; ++ft) EXPECT_NE(area->findObjectLayer(ft), nullptr) << ft;
    EXPECT_EQ(area->findObjectLayer(1), area->findObjectLayer(7));
    EXPECT_NE(area->findObjectLayer(5), area->findObjectLayer(6));

    // Wall kinds have no grid for directions 0 and 2, and kinds 0 and 13 lie outside the valid
    // range of 1 to 12.
    for (auto [ft, d] : {std::pair{5, 0}, {6, 2}, {9, 0}, {10, 2}, {0, 0}, {13, 1}})
        EXPECT_EQ(area->findObjectAstarMap(ft, d), nullptr) << ft << " " << d;
    EXPECT_EQ(area->findObjectLayer(13), nullptr);
    EXPECT_EQ(area->findObjectLayer(0), nullptr);
    const auto asserts = gametest::journal("assert");
    ASSERT_FALSE(asserts.empty());
    bool named = false;
    for (const auto& line : asserts) named |= line.find("function:findObjectLayer") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(AreaGridTest, LayerStackOrderAndHiddenGrids) {
    EXPECT_EQ(area->findObjectLayer(1)->getLocalZOrder(), 2);
    EXPECT_EQ(area->findObjectLayer(3)->getLocalZOrder(), 5);
    EXPECT_EQ(area->findObjectLayer(11)->getLocalZOrder(), 3);
    EXPECT_EQ(area->findObjectLayer(12)->getLocalZOrder(), 9);
    EXPECT_EQ(area->getInnerWallLayer()->getLocalZOrder(), 4);
    EXPECT_EQ(area->getOuterWallLayer()->getLocalZOrder(), 8);
    EXPECT_EQ(area->getEditLayer()->getLocalZOrder(), 13);
    EXPECT_EQ(area->getMenuLayerFront()->getLocalZOrder(), 15);
    EXPECT_EQ(area->getTmxMap()->getLocalZOrder(), 1);
    EXPECT_FALSE(area->getBottomGridLayer()->isVisible());
    EXPECT_FALSE(area->getOuterBottomGridLayer()->isVisible());
    EXPECT_FALSE(area->getInnerWallGridLayer()->isVisible());
    EXPECT_FALSE(area->getOuterWallGridLayer()->isVisible());
    EXPECT_TRUE(area->getIsGuestInsertEnable());
    EXPECT_FLOAT_EQ(area->getMaxScale(), 4.0f);
    const Size win = engine::Director::getInstance()->getWinSize();
    const Size c = area->getContentSize();
    // The larger of the two ratios is the smallest scale at which the area still covers the window
    // both ways.
    EXPECT_FLOAT_EQ(area->getMinScale(), std::max(win.width / c.width, win.height / c.height));
}

}  // namespace
