/*
 * Drives a store area through inserting, editing and turning an object, and checks the object's
 * state, the collision grids and the recorded delegate calls side by side. insertObject and
 * editObject float an object on the edit layer, outside the object list and the grids;
 * placeInsertedObject and placeEditedObject commit it, while uninsertObject and uneditObject drop
 * it or put it back. Grid snapshots taken before a step and compared after it show which steps may
 * write cells. The area also remembers the tiles of the last two placed inserts, and the next
 * insert takes its tile from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../GameTestSupport.h"
#include "AreaTestSupport.h"
#include "engine/Log.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"

using engine::Size;
using engine::Vec2;

namespace {

// Inserting, editing and turning objects on a 20 x 20 store (inner floor 18 x 18).
class AreaEditTest : public areatest::StoreTest {
protected:
    // The final false turns collision off, so a placed floor tile writes 1 into its grid cell,
    // where a colliding object writes 2.
    FixedObject* floorTile() { return make(74, 7, 1, 1, false); }
    bool listed(FixedObject* o) const { return area->isObjectExist(o); }
};

TEST_F(AreaEditTest, FirstInsertFloatsUnderTheWindowCentreOffTheGrids) {
    // One network call stays open for the whole test; the menu's networking count of 1 below comes
    // from it.
    area->fixedObjectNetworkStart();
    const std::vector<int> before = snapshot();
    FixedObject* tile = floorTile();
    area->prepareInsertObject(tile);
    area->insertObject(tile, true, false);
    // The expected tile is asked from the area and not written as numbers, so the test does not
    // depend on the window size.
    EXPECT_EQ(tile->getTileCoord(), area->findTileCoordForInsert(7, {1, 1}));
    EXPECT_EQ(tile->getTileCoordNet(), tile->getTileCoord());
    EXPECT_EQ(tile->getParent(), area->getEditLayer());
    EXPECT_EQ(tile->getArea(), area);
    EXPECT_EQ(area->getInsertedObject(), tile);
    EXPECT_FALSE(listed(tile));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(tile->isPlaceEnabled());
    EXPECT_TRUE(tile->isPlaceAreaShown());
    EXPECT_EQ(tile->getShownMenu(), 1);
    EXPECT_EQ(tile->getMenuNetworking(), 1);
    EXPECT_TRUE(tile->getMenuFocusOk());
    EXPECT_FALSE(tile->getMenuFocusCancel());
    EXPECT_TRUE(area->getBottomGridLayer()->isVisible());
    // Floating an object tells the delegate nothing; "placed" is reported only once the object is
    // committed.
    EXPECT_TRUE(recorder.calls.empty());

    area->placeInsertedObject();
    EXPECT_EQ(area->getInsertedObject(), nullptr);
    EXPECT_TRUE(listed(tile));
    EXPECT_EQ(tile->getParent(), area->findObjectLayer(7));
    // The first remembered tile is the newest one. (-1, -1) in the second marks that no older
    // placement exists yet.
    EXPECT_EQ(area->getInsertTile1(), tile->getTileCoord());
    EXPECT_EQ(area->getInsertTile2(), Vec2(-1, -1));
    EXPECT_FALSE(tile->isPlaceAreaShown());
    EXPECT_EQ(tile->getShownMenu(), 0);
    // A new object logs "b" when placed; one flagged as coming from storage logs "s" instead, as
    // the storage test below checks.
    EXPECT_EQ(tile->getEffects(), "b");
    EXPECT_FALSE(area->getBottomGridLayer()->isVisible());
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"placed"}));
}

// The next tile is the newest tile plus the step between the last two, as long as that step fits
// the footprint. Placing (3, 3) and then (4, 3) gives the step (1, 0) and so (5, 3). Placing (3,
// 3) and then (6, 3) gives a step of 3 for a tile 1 wide, so the default applies and the result is
// (7, 3).
TEST_F(AreaEditTest, InsertRunsRepeatTheirStepOrFallBackToTheDefault) {
    struct Case {
        Vec2 first, second, expected;
    } const cases[] = {
        {{3, 3}, {4, 3}, {5, 3}},  // same step along x
        {{3, 3}, {3, 4}, {3, 5}},  // same step along y
        {{3, 3}, {4, 4}, {5, 5}},  // diagonal step fits the footprint
        {{3, 3}, {6, 3}, {7, 3}},  // step longer than the footprint: default + (1, 0)
        {{3, 3}, {3, 3}, {3, 3}},  // a zero step is repeated too
    };
    for (const Case& c : cases) {
        area->prepareInsertObject(nullptr);
        for (const Vec2& t : {c.first, c.second}) {
            FixedObject* o = floorTile();
            area->insertObject(o, t, false, false);
            area->placeInsertedObject();
        }
        // The order is reversed from the table: the tile placed last is remembered first, and the
        // one before it moves to the second slot.
        EXPECT_EQ(area->getInsertTile1(), c.second);
        EXPECT_EQ(area->getInsertTile2(), c.first);
        FixedObject* next = floorTile();
        area->insertObject(next, false, false);
        EXPECT_EQ(next->getTileCoord(), c.expected)
            << c.first.x << "," << c.first.y << " " << c.second.x << "," << c.second.y;
        // The third object only probes the suggested tile. Dropping it frees the single inserted
        // slot for the next case and leaves the remembered run alone.
        area->uninsertObject();
    }
}

// With one placement there is no step to repeat, so the default tile is used and then snapped into
// the map. A floor tile at (3, 3) suggests (4, 3); a wall tile at (0, 4) facing 3 suggests (0, 5),
// because that wall runs along y.
TEST_F(AreaEditTest, SecondInsertTakesTheDefaultNextTileBroughtIntoTheMap) {
    struct Case {
        int type, fixedType, w, h, direction;
        Vec2 last;
    } const cases[] = {
        {74, 7, 1, 1, 0, {3, 3}},   // floor: + (width, 0)
        {74, 7, 2, 1, 0, {5, 8}},   // wider footprint: + (2, 0)
        {74, 7, 1, 1, 0, {17, 3}},  // past the inner floor's edge: snapped back
        {75, 5, 1, 1, 3, {0, 4}},   // wall tile not facing 1: + (0, height)
        {75, 5, 1, 1, 1, {4, 0}},   // wall tile facing 1: + (width, 0)
    };
    for (const Case& c : cases) {
        area->prepareInsertObject(nullptr);
        FixedObject* first = make(c.type, c.fixedType, c.w, c.h, false);
        first->setDirection(c.direction);
        area->insertObject(first, c.last, false, false);
        // Tile and direction are read back from the first object and not taken from the table,
        // because an insert may snap the tile and a wall tile takes its direction from the wall it
        // stands on.
        const Vec2 placedAt = first->getTileCoord();
        area->placeInsertedObject();
        FixedObject* next = make(c.type, c.fixedType, c.w, c.h, false);
        next->setDirection(first->getDirection());
        area->insertObject(next, false, false);
        // The size is read after the insert, since the footprint turns with the direction.
        const Size size = next->getObjectSize();
        const bool wall = c.fixedType == 5 && next->getDirection() != 1;
        const Vec2 candidate = placedAt + (wall ? Vec2(0, size.height) : Vec2(size.width, 0));
        EXPECT_EQ(next->getTileCoord(), area->findTileCoordByTileCoord(candidate, c.fixedType, size))
            << c.last.x;
        area->uninsertObject();
    }
    // The clamped case lands on the last inner column.
    area->prepareInsertObject(nullptr);
    FixedObject* a = floorTile();
    // Inner columns run from 0 to 17, so the default (18, 3) lies outside and is snapped back onto
    // the tile just placed.
    area->insertObject(a, {17, 3}, false, false);
    area->placeInsertedObject();
    FixedObject* b = floorTile();
    area->insertObject(b, false, false);
    EXPECT_EQ(b->getTileCoord(), Vec2(17, 3));
    // Two floor tiles stand there now (the table's clamped case placed one): no overlap.
    EXPECT_FALSE(b->isPlaceEnabled());
    area->uninsertObject();
}

TEST_F(AreaEditTest, CancelledInsertKeepsTheRunAndTheGrids) {
    area->prepareInsertObject(nullptr);
    // Two placements fill both remembered slots, so a cancel that shifted or cleared either of
    // them would show.
    for (const Vec2& t : {Vec2(2, 2), Vec2(3, 2)}) {
        area->insertObject(floorTile(), t, false, false);
        area->placeInsertedObject();
    }
    const std::vector<int> before = snapshot();
    const size_t count = area->getObjectList().size();
    FixedObject* o = floorTile();
    area->insertObject(o, false, false);
    // The object must really be floating first; otherwise the null parent expected after the
    // cancel would prove nothing.
    ASSERT_EQ(o->getParent(), area->getEditLayer());
    area->uninsertObject();
    EXPECT_EQ(o->getParent(), nullptr);
    EXPECT_EQ(area->getInsertedObject(), nullptr);
    EXPECT_EQ(area->getEditLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(area->getInsertTile1(), Vec2(3, 2));
    EXPECT_EQ(area->getInsertTile2(), Vec2(2, 2));
    EXPECT_EQ(area->getObjectList().size(), count);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(o->isPlaceAreaShown());
    EXPECT_EQ(o->getShownMenu(), 0);
    EXPECT_FALSE(area->getBottomGridLayer()->isVisible());
    // A second cancel with nothing inserted does nothing.
    area->uninsertObject();
    EXPECT_EQ(area->getInsertTile1(), Vec2(3, 2));
}

TEST_F(AreaEditTest, InsertFromStoragePlaysSelectAndMarksCollision) {
    FixedObject* table = make(72, 8, 2, 1, true);
    table->setIsFromStorage(true);
    area->prepareInsertObject(table);
    area->insertObject(table, {6, 6}, false, true);
    area->placeInsertedObject();
    EXPECT_EQ(table->getEffects(), "s");
    Area::Grid g = area->findObjectAstarMap(8, table->getDirection());
    // A 2 x 1 footprint reaches from its tile towards lower x: (6, 6) and (5, 6) are taken and (4,
    // 6) stays open.
    EXPECT_EQ(g[6][6], 2);
    EXPECT_EQ(g[5][6], 2);
    EXPECT_EQ(g[4][6], 0);
}

// Lifting, three turns and an undo must bring back the tile, direction, position and cells from
// before the edit. The turns change the object only, so the undo has to rely on what was kept when
// it was lifted.
TEST_F(AreaEditTest, UneditAfterRotationsRestoresTileDirectionAndGrid) {
    FixedObject* table = make(72, 8, 2, 1, true);
    table->setDirectionNum(4);
    area->placeObjectWithTileCoord(table, {5, 5});
    const std::vector<int> placed = snapshot();
    const Vec2 position = table->getPosition();
    const int direction = table->getDirection();
    // The grid is a view of the live cells and not a copy: the same g reads 2 here and 0 once the
    // table is lifted.
    Area::Grid g = area->findObjectAstarMap(8, direction);
    ASSERT_EQ(g[5][5], 2);
    area->fixedObjectNetworkStart();
    // Drops the notice from the initial placement, so the later lists hold only what the edit and
    // its undo report.
    recorder.calls.clear();

    area->editObject(table);
    EXPECT_EQ(area->getEditedObject(), table);
    EXPECT_EQ(table->getParent(), area->getEditLayer());
    EXPECT_FALSE(listed(table));
    EXPECT_EQ(g[5][5], 0);
    EXPECT_EQ(g[4][5], 0);
    // Menu 2 belongs to an edited object, menu 1 to an inserted one, and 0 means that no menu is
    // shown.
    EXPECT_EQ(table->getShownMenu(), 2);
    EXPECT_EQ(table->getMenuNetworking(), 1);
    EXPECT_TRUE(table->isPlaceAreaShown());
    EXPECT_EQ(table->getEffects(), "s");
    EXPECT_FALSE(area->isOuterWallVisible());
    EXPECT_TRUE(area->getBottomGridLayer()->isVisible());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"unplaced"}));

    const std::vector<int> lifted = snapshot();
    // Turning does not follow numeric order: successive turns give 2, 1 and 3.
    const int expectedDirections[] = {2, 1, 3};
    for (int d : expectedDirections) {
        const Vec2 before = table->getPosition();
        area->rotateObject(table);
        EXPECT_EQ(table->getDirection(), d);
        // The tile stays at (5, 5) through the turns; only the size and direction passed in
        // change, and the drawn position follows from them.
        EXPECT_EQ(table->getPosition(),
                  area->findObjectPosition(8, {5, 5}, table->getObjectSize(), table->getDirection()));
        EXPECT_NE(table->getPosition(), before) << d;
        EXPECT_EQ(snapshot(), lifted) << d;
    }
    // Set to a wrong value on purpose, so that the undo must restore it and cannot pass by leaving
    // it alone.
    table->setPlaceEnabled(false);

    area->uneditObject();
    EXPECT_EQ(area->getEditedObject(), nullptr);
    EXPECT_EQ(table->getTileCoord(), Vec2(5, 5));
    EXPECT_EQ(table->getDirection(), direction);
    EXPECT_EQ(table->getPosition(), position);
    EXPECT_TRUE(table->isPlaceEnabled());
    EXPECT_TRUE(listed(table));
    EXPECT_EQ(table->getParent(), area->findObjectLayer(8));
    EXPECT_EQ(snapshot(), placed);
    EXPECT_EQ(table->getShownMenu(), 0);
    EXPECT_FALSE(area->getBottomGridLayer()->isVisible());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"unplaced", "placed"}));
    area->uneditObject();  // nothing edited: nothing happens
    EXPECT_TRUE(listed(table));
}

// A turn changes the covered cells, so the place flag has to be worked out again each time, while
// the grids stay as they are until the object is committed.
TEST_F(AreaEditTest, RotationTurnsPlaceEnabledButNeverAGrid) {
    FixedObject* blocker = make(72, 8, 1, 1, true);
    area->placeObjectWithTileCoord(blocker, {5, 4});
    FixedObject* table = make(72, 8, 2, 1, true);
    table->setDirectionNum(4);
    area->prepareInsertObject(table);
    area->insertObject(table, {5, 5}, false, false);  // covers (5, 5) and (4, 5)
    ASSERT_TRUE(table->isPlaceEnabled());
    const std::vector<int> before = snapshot();
    // The 2 x 1 footprint becomes 1 x 2 and now reaches the blocker's cell (5, 4), whose value 2
    // forbids placing.
    area->rotateObject(table);  // direction 2: covers (5, 5) and (5, 4)
    EXPECT_EQ(table->getDirection(), 2);
    EXPECT_FALSE(table->isPlaceEnabled());
    EXPECT_EQ(snapshot(), before);
    area->rotateObject(table);  // direction 1: back to the free cells
    EXPECT_TRUE(table->isPlaceEnabled());
    EXPECT_EQ(snapshot(), before);
    // An object with a single direction stays put.
    FixedObject* plain = floorTile();
    // Only one object can float at a time, so the table is dropped before the plain tile goes in.
    area->uninsertObject();
    area->insertObject(plain, {8, 8}, false, false);
    const Vec2 position = plain->getPosition();
    area->rotateObject(plain);
    EXPECT_EQ(plain->getDirection(), 0);
    EXPECT_EQ(plain->getPosition(), position);
}

TEST_F(AreaEditTest, PlaceEditedObjectStaysWhereItNowStands) {
    FixedObject* table = make(72, 8, 1, 1, true);
    area->placeObjectWithTileCoord(table, {5, 5});
    Area::Grid g = area->findObjectAstarMap(8, table->getDirection());
    area->editObject(table);
    // The tile is set on the object alone, without telling the area, so placeEditedObject has to
    // read it from the object.
    table->setTileCoord({9, 9});
    area->placeEditedObject();
    EXPECT_EQ(area->getEditedObject(), nullptr);
    EXPECT_TRUE(listed(table));
    EXPECT_EQ(g[5][5], 0);
    EXPECT_EQ(g[9][9], 2);
    // Effects add up in order: "s" from the lift, then "p" from putting the edited object down.
    EXPECT_EQ(table->getEffects(), "sp");
    // The previous net tile still names the place the table had before the edit.
    EXPECT_EQ(table->getPrevTileCoordNet(), Vec2(5, 5));
}

// Kind 12 stands in the outer ring, which starts at column 18 here. The wall is hidden first, so
// its visibility must come from editObject, which hides it again for an inner table.
TEST_F(AreaEditTest, EditingAnOuterKindShowsTheOuterWall) {
    FixedObject* plant = make(80, 12, 1, 1, false);
    area->placeObjectWithTileCoord(plant, {18, 4});
    area->hideOuterWall();
    area->editObject(plant);
    EXPECT_TRUE(area->isOuterWallVisible());
    EXPECT_TRUE(area->getOuterBottomGridLayer()->isVisible());
    area->uneditObject();
    EXPECT_EQ(plant->getTileCoord(), Vec2(18, 4));
}

// Two starts and one end leave a count of 1, which the area hands to the menu of an object
// inserted afterwards.
TEST_F(AreaEditTest, NetworkingCountAndMenuForwarding) {
    area->fixedObjectNetworkStart();
    area->fixedObjectNetworkStart();
    area->fixedObjectNetworkEnd();
    EXPECT_EQ(area->getObjectNumNetworking(), 1);
    FixedObject* o = floorTile();
    area->insertObject(o, {4, 4}, false, false);
    EXPECT_EQ(o->getMenuNetworking(), 1);
    area->fixedObjectMenuCallback(o, 3);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 3"}));
}

}  // namespace
