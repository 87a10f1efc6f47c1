/*
 * Checks the tile markers an object shows while it is being placed: footprint markers in an
 * enabled and a disabled variant, and the flat view shown instead of the armature. The fixture
 * inserts an object into the area, takes its ObjectPlaceArea through of(), and the tests then call
 * show, refresh and hide by hand. After a turn or move through setDirection or setTileCoord, the
 * tests call refreshPlaceArea before reading the markers. Where the covered cells matter, they are
 * found back from world positions, so a right number of sprites on wrong tiles still fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ObjectKindTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/2d/Sprite.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectPlaceArea.h"

using engine::Sprite;
using engine::Vec2;

namespace {

using CellList = std::vector<std::pair<int, int>>;

class ObjectPlaceAreaTest : public objecttest::StoreObjectTest {
protected:
    // The 2 x 3 object is deliberately not square: its turned footprint has a different cell list,
    // so swapping width and height cannot go unnoticed.
    std::string rowsSql() const override {
        return objecttest::rowSql({701, 76, 8, 0, 2, 3, 4}) +  // floor object 2 x 3
               objecttest::rowSql({702, 77, 6, 0, 2, 1, 2}) +  // inner wall decoration 2 wide
               objecttest::rowSql({703, 76, 8, 0, 1, 1, 1});   // 1 x 1 blocker
    }
    void SetUp() override {
        StoreObjectTest::SetUp();
        // The six pictures are registered after the base set-up but before a test creates an
        // object, because inserting an object already builds markers.
        for (const char* f :
             {"flattile_wall.png", "flattile_bottom.png", "edittile_wall_enable.png",
              "edittile_wall_disable.png", "edittile_bottom_enable.png", "edittile_bottom_disable.png"})
            objecttest::addFrame(f, 128, 64);
    }
    // A new object floating at `tile` facing `direction`, off the grids (as when inserted).
    FixedObject* held(int no, const Vec2& tile, int direction) {
        FixedObject* o = FixedObject::create(no, 1, false, 0);
        EXPECT_NE(o, nullptr);
        // The direction is set before the insert, since the insert builds and shows the markers
        // for the direction in force at that moment.
        o->setDirection(direction);
        area->insertObject(o, tile, false, false);
        EXPECT_EQ(o->getTileCoord(), tile);
        return o;
    }
    // The cell under each visible marker of the list, found back from its world point.
    CellList cellsShown(FixedObject* o, const std::vector<Sprite*>& list) {
        // Hidden sprites are skipped and list order is kept, so comparing the result with a
        // CellList checks the order of the cells as well.
        CellList cells;
        for (Sprite* s : list) {
            if (!s->isVisible()) continue;
            cells.push_back(cellOf(o, s));
        }
        return cells;
    }
    std::pair<int, int> cellOf(FixedObject* o, Sprite* s) {
        // The markers are children of the object, so their positions become comparable with the
        // area's tiles only in world space.
        const Vec2 world = o->convertToWorldSpace(s->getPosition());
        // Tries the 20 x 20 tiles from 0 to 19 and accepts a centre less than half a unit away on
        // both axes. A marker matching none of them, such as one in column -1, comes back as {-1,
        // -1}.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                const Vec2 c = area->convertToWorldSpace(
                    area->findTileCenterPosition(Vec2(static_cast<float>(x), static_cast<float>(y)), {1, 1}));
                if (std::abs(c.x - world.x) < 0.5f && std::abs(c.y - world.y) < 0.5f) return {x, y};
            }
        return {-1, -1};
    }
    static size_t visible(const std::vector<Sprite*>& list) {
        size_t n = 0;
        for (Sprite* s : list) n += s->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(ObjectPlaceAreaTest, FloorObjectMarksItsFootprintInBothOrientations) {
    FixedObject* o = held(701, Vec2(8, 9), 0);
    // Asking twice gives the same helper, so the state set through one pointer is seen through the
    // other.
    ObjectPlaceArea* marks = ObjectPlaceArea::of(o);
    EXPECT_EQ(ObjectPlaceArea::of(o), marks);
    // The area's insert has shown them; while off a refresh shows nothing.
    EXPECT_TRUE(o->isPlaceAreaShown());
    marks->hidePlaceArea();
    EXPECT_FALSE(o->isPlaceAreaShown());
    marks->refreshPlaceArea();
    EXPECT_EQ(visible(marks->getPlaceSprites(false, true)) + visible(marks->getPlaceSprites(false, false)),
              0u);

    marks->showPlaceArea();
    // The object's tile is the highest corner of its footprint: x runs down from 8 to 7 and,
    // within each column, y runs down from 9 to 7, which gives 2 x 3 = 6 cells.
    EXPECT_EQ(cellsShown(o, marks->getPlaceSprites(false, true)),
              (CellList{{8, 9}, {8, 8}, {8, 7}, {7, 9}, {7, 8}, {7, 7}}));
    EXPECT_EQ(visible(marks->getPlaceSprites(false, false)), 0u);
    EXPECT_EQ(marks->getPlaceSprites(false, true).front()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(marks->getPlaceSprites(false, true).front()->getParent(), o);

    // Direction 2 swaps the sides, so x now runs from 8 to 6 and y from 9 to 8. The turned markers
    // live in separate lists, and those of the first orientation must be hidden.
    o->setDirection(2);
    marks->refreshPlaceArea();
    EXPECT_EQ(visible(marks->getPlaceSprites(false, true)), 0u);
    EXPECT_EQ(cellsShown(o, marks->getPlaceSprites(true, true)),
              (CellList{{8, 9}, {8, 8}, {7, 9}, {7, 8}, {6, 9}, {6, 8}}));
    // Turning back reuses the first lists.
    Sprite* first = marks->getPlaceSprites(false, true).front();
    o->setDirection(0);
    marks->refreshPlaceArea();
    EXPECT_EQ(marks->getPlaceSprites(false, true).size(), 6u);
    EXPECT_EQ(marks->getPlaceSprites(false, true).front(), first);

    marks->hidePlaceArea();
    for (bool rotated : {false, true})
        for (bool enable : {false, true}) EXPECT_EQ(visible(marks->getPlaceSprites(rotated, enable)), 0u);
}

TEST_F(ObjectPlaceAreaTest, TakenOrOffMapCellsShowDisable) {
    place(703, Vec2(7, 8));
    FixedObject* o = held(701, Vec2(8, 9), 0);
    ObjectPlaceArea* marks = ObjectPlaceArea::of(o);
    marks->showPlaceArea();
    // The blocker on (7, 8) is the fifth cell in footprint order, hence the single 0 at index 4 of
    // the flags and 5 enabled markers.
    EXPECT_EQ(cellsShown(o, marks->getPlaceSprites(false, false)), (CellList{{7, 8}}));
    EXPECT_EQ(visible(marks->getPlaceSprites(false, true)), 5u);
    EXPECT_EQ(ObjectPlaceArea::placeFlags(o), (std::vector<int>{1, 1, 1, 1, 0, 1}));

    // Partly off the map: the cells of column -1 are refused.
    o->setTileCoord(Vec2(0, 9));
    marks->refreshPlaceArea();
    // On (0, 9) the columns are 0 and -1, so the first three cells stay allowed and the last three
    // are refused. The blocker no longer lies under the footprint.
    EXPECT_EQ(ObjectPlaceArea::placeFlags(o), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(visible(marks->getPlaceSprites(false, false)), 3u);
    EXPECT_EQ(visible(marks->getPlaceSprites(false, true)), 3u);
}

TEST_F(ObjectPlaceAreaTest, InnerWallObjectMarksTheWallLineMirroredWhenTurned) {
    FixedObject* o = held(702, Vec2(6, 0), 1);
    ObjectPlaceArea* marks = ObjectPlaceArea::of(o);
    marks->showFlat();
    const auto& flat = marks->getFlatSprites(false);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[0]->getScaleX(), 1.0f);
    EXPECT_EQ(flat[0]->getAnchorPoint(), Vec2(0, 0));
    marks->hideFlat();

    FixedObject* turned = held(702, Vec2(0, 6), 3);
    ObjectPlaceArea* turnedMarks = ObjectPlaceArea::of(turned);
    turnedMarks->showFlat();
    ASSERT_EQ(turnedMarks->getFlatSprites(true).size(), 2u);
    EXPECT_EQ(turnedMarks->getFlatSprites(true)[0]->getScaleX(), -1.0f);
    turnedMarks->showPlaceArea();
    // Two cells with an enabled and a disabled sprite each make 4, whichever of them are visible.
    EXPECT_EQ(
        turnedMarks->getPlaceSprites(true, true).size() + turnedMarks->getPlaceSprites(true, false).size(),
        4u);
    EXPECT_EQ(turnedMarks->getPlaceSprites(true, true)[0]->getScaleX(), -1.0f);
}

TEST_F(ObjectPlaceAreaTest, WallKindsInDirectionsZeroAndTwoBuildNone) {
    for (int direction : {0, 2}) {
        FixedObject* o = held(702, Vec2(6, 0), 1);
        o->setDirection(direction);  // the area turns a wall kind to its wall; force the other ones
        ASSERT_EQ(o->getDirection(), direction);
        ObjectPlaceArea* marks = ObjectPlaceArea::of(o);
        // The insert built the markers of the wall direction; the forced one builds no more.
        const size_t built =
            marks->getPlaceSprites(false, true).size() + marks->getPlaceSprites(true, true).size();
        marks->hidePlaceArea();
        marks->showFlat();
        marks->showPlaceArea();
        for (bool rotated : {false, true}) EXPECT_TRUE(marks->getFlatSprites(rotated).empty()) << direction;
        EXPECT_EQ(marks->getPlaceSprites(false, true).size() + marks->getPlaceSprites(true, true).size(),
                  built)
            << direction;
        // Takes the object off again so that the next direction starts with a new insert.
        area->uninsertObject();
    }
}

TEST_F(ObjectPlaceAreaTest, FlatViewHidesTheArmatureOnceAndTakesTheOpacity) {
    FixedObject* o = held(701, Vec2(8, 9), 0);
    ObjectPlaceArea* marks = ObjectPlaceArea::of(o);
    // Not in the flat view: hideFlat leaves the armature as it is.
    o->getArmature()->setVisible(false);
    marks->hideFlat();
    EXPECT_FALSE(o->getArmature()->isVisible());
    o->getArmature()->setVisible(true);

    o->setOpacity(120);
    marks->showFlat();
    // The second call must change nothing: a single hideFlat further down still brings the
    // armature back.
    marks->showFlat();
    EXPECT_TRUE(marks->isFlatShown());
    EXPECT_FALSE(o->getArmature()->isVisible());
    ASSERT_EQ(marks->getFlatSprites(false).size(), 6u);
    EXPECT_EQ(visible(marks->getFlatSprites(false)), 6u);
    EXPECT_EQ(marks->getFlatSprites(false).front()->getOpacity(), 120);
    // The flat sprites took 120 from the object when shown; this sets their opacity directly while
    // they are on screen.
    marks->setFlatOpacity(40);
    EXPECT_EQ(marks->getFlatSprites(false).back()->getOpacity(), 40);

    marks->hideFlat();
    EXPECT_FALSE(marks->isFlatShown());
    EXPECT_TRUE(o->getArmature()->isVisible());
    EXPECT_EQ(visible(marks->getFlatSprites(false)), 0u);
}

}  // namespace
