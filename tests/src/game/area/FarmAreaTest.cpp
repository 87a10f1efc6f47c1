// The farm's crowd of passers-by (doubles), their paths, the grid overlays per level, the hand-over
// of the farm's values to the player and the material total.
#include <gtest/gtest.h>

#include <set>

#include "../GameTestSupport.h"
#include "AreaDoubles.h"
#include "AreaTestSupport.h"
#include "engine/Log.h"
#include "engine/tilemap/TileMap.h"
#include "game/manager/GameManager.h"
#include "game/user/PlayerUser.h"

using engine::Node;
using engine::Vec2;
using namespace areatest;

namespace {

// Checks a farm area through doubles that record each walk, stop and kind given to a passer-by.
// SetUp loads two map sizes and their crowd sizes, then creates the area, which already holds its
// level 1 crowd when a test begins. The tests then change the level, end walks by hand or refresh
// the area, and read the result from the doubles, the tile grid, the grid layers or the shared
// player. Objects a test retains itself go into the held list, which TearDown releases.
class FarmAreaTest : public ::testing::Test {
protected:
    // The tables and the sprite frame must be in place before the area is created, because
    // creation already reads the level and brings the first crowd.
    void SetUp() override {
        areatest::setUp({{1, 1, 12, 12}, {1, 2, 16, 14}});
        gametest::execDataSql(
            "CREATE TABLE t_character (no INTEGER PRIMARY KEY, type INTEGER);\n"
            "INSERT INTO t_character VALUES (3001, 3), (4001, 4), (5001, 5), (5002, 5);\n"
            "UPDATE t_expand SET farm_passerby_num = 6 WHERE area_no = 1 AND level = 2;\n");
        areatest::addFrame("tilemap_grid_b.png");
        area = FarmAreaDouble::create(&recorder, 1, 1);
        ASSERT_NE(area, nullptr);
        area->retain();
    }
    void TearDown() override {
        for (FixedObject* o : held) o->release();
        area->release();
        gametest::resetState();
    }
    RecordingDelegate recorder;
    FarmAreaDouble* area = nullptr;
    std::vector<FixedObject*> held;
};

TEST_F(FarmAreaTest, CrowdSizeComesFromTheLevel) {
    struct Case {
        int level;
        size_t crowd;
    } const cases[] = {{1, 2}, {2, 6}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A copy, since setLevel adds new doubles to the same list. From the second case on it
        // holds the earlier crowds, which must all be off the map.
        const std::vector<FarmPasserbyDouble*> before = area->made;
        ASSERT_TRUE(area->setLevel(c.level));
        EXPECT_EQ(area->getPasserbyList().size(), c.crowd);
        for (FarmPasserbyDouble* old : before) {
            EXPECT_EQ(old->getParent(), nullptr);
        }
        for (FarmPasserby* p : area->getPasserbyList()) {
            auto* d = dynamic_cast<FarmPasserbyDouble*>(p);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->getParent(), area->getObjectLayer());
            EXPECT_FLOAT_EQ(d->getScale(), 0.4f);
            EXPECT_EQ(d->area, area);
            EXPECT_EQ(area->getGrid(1)[int(d->tile.x)][int(d->tile.y)], 0);
            // A start is recorded either as a walk or as a stop, so the sum is 1 whichever it was.
            EXPECT_EQ(d->walks.size() + d->stops, 1u);  // set off at once
        }
    }
}

// The table has two rows of type 5, so each pair of insertions must bring both kinds, in either
// order. A repeat would leave one element in the set.
TEST_F(FarmAreaTest, KindsCycle) {
    area->clearPasserby();
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> kinds;
        for (int i = 0; i < 2; ++i) {
            area->insertPasserby(Vec2(3, 3));
            kinds.insert(area->made.back()->kind);
        }
        EXPECT_EQ(kinds, (std::set<int>{5001, 5002}));
    }
}

TEST_F(FarmAreaTest, FullMapHasNoPasserbyAndAStrandedOneIsRemoved) {
    ASSERT_EQ(area->getPasserbyList().size(), 2u);
    FarmPasserby* stranded = area->getPasserbyList().front();
    // From (11, 11) the 12 by 12 block reaches down to (0, 0), so all 144 tiles of level 1 are
    // taken and there is nowhere to move a passer-by.
    area->placeDummy(area->getGrid(1), Vec2(11, 11), engine::Size(12, 12));
    area->resetPasserby(stranded);
    EXPECT_EQ(area->getPasserbyList().size(), 1u);
    EXPECT_EQ(stranded->getParent(), nullptr);
    area->resetPasserby();
    EXPECT_TRUE(area->getPasserbyList().empty());
}

TEST_F(FarmAreaTest, PathsBeginAtThePasserbysTile) {
    FarmPasserbyDouble* p = area->made.front();
    p->tile = Vec2(3, 4);
    // Asked many times from one tile, so the check also holds if the paths differ from call to
    // call.
    for (int i = 0; i < 20; ++i) {
        const std::vector<Vec2> path = area->getPasserbyPath(p);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), Vec2(3, 4));
        for (const Vec2& t : path) {
            EXPECT_TRUE(t.x >= 0 && t.y >= 0 && t.x < 12 && t.y < 12);
        }
    }
}

TEST_F(FarmAreaTest, EndOfAWalkStartsTheNextOrMovesTheStuckPasserby) {
    FarmPasserbyDouble* p = area->made.front();
    const size_t walks = p->walks.size();
    area->farmPasserbyStateEnded(p);
    EXPECT_EQ(p->walks.size(), walks + 1);
    EXPECT_EQ(p->walks.back().front(), p->tile);

    p->tile = Vec2(40, 40);  // no path from here
    const size_t moves = p->walks.size() + p->stops;
    // Tile (40, 40) lies off the 12 by 12 map, so the area must first put the passer-by on a real
    // tile, at its centre, and then start exactly one walk or stop.
    area->farmPasserbyStateEnded(p);
    EXPECT_TRUE(p->tile.x < 12 && p->tile.y < 12);
    EXPECT_EQ(p->getPosition(), area->findTileCenterPosition(p->tile));
    EXPECT_EQ(p->walks.size() + p->stops, moves + 1);
}

TEST_F(FarmAreaTest, OwnFarmHandsItsValuesToThePlayerAndAVisitedOneDoesNot) {
    FixedObject* storage = FixedObject::create(31, 31, 3, 1, 1, false);
    storage->retain();
    held.push_back(storage);
    FixedObject::Values v;
    v.purify = 7;
    storage->setValues(v);
    area->placeObjectWithTileCoord(storage, Vec2(5, 5));
    PlayerUser* player = PlayerUser::getInstance();
    player->setPurify(1);
    player->setMaterialStorageVolume(12345);

    // The visit comes first, while the player still has the marker values 1 and 12345; a refresh
    // of the own farm would overwrite them.
    GameManager::getInstance()->setGameType(2);
    area->refreshArea();
    EXPECT_EQ(player->getPurify(), 1);
    EXPECT_EQ(player->getMaterialStorageVolume(), 12345);

    GameManager::getInstance()->setGameType(1);
    area->refreshArea();
    EXPECT_EQ(player->getPurify(), area->getPurify());
    EXPECT_EQ(player->getMaterialStorageVolume(), area->getMaxMaterialNum());
}

TEST_F(FarmAreaTest, MaterialTotalCountsFieldsWithTheirBonus) {
    FieldDouble* growing = FieldDouble::create(3, 0);
    FieldDouble* complete = FieldDouble::create(5, 2);
    // The casts give the braced list one element type, which the loop needs.
    for (FixedObject* o : {static_cast<FixedObject*>(growing), static_cast<FixedObject*>(complete)}) {
        o->retain();
        held.push_back(o);
    }
    area->placeObjectWithTileCoord(growing, Vec2(2, 2));
    area->placeObjectWithTileCoord(complete, Vec2(4, 4));
    // 3 + 0 from the first field and 5 + 2 from the second make 10.
    EXPECT_EQ(area->getMaterialOutputTotal(), 10);
}

TEST_F(FarmAreaTest, GridSpritesFollowTheMap) {
    EXPECT_EQ(area->getBottomGridLayer()->getChildrenCount(), 144u);
    EXPECT_EQ(area->getOuterBottomGridLayer()->getChildrenCount(), 24u);
    ASSERT_TRUE(area->setLevel(2));
    EXPECT_EQ(area->getBottomGridLayer()->getChildrenCount(), 16u * 14u);
    EXPECT_EQ(area->getOuterBottomGridLayer()->getChildrenCount(), 32u);
    // A sprite sits on its tile's lower left corner.
    Node* first = area->getBottomGridLayer()->getChildren().at(0);
    engine::TileLayer* layer = area->getTileLayer();
    // The tile layer's point goes through world space, because the sprite's position is given in
    // another node's space.
    EXPECT_EQ(first->getPosition(), area->getPositionner()->convertToNodeSpace(
                                        layer->convertToWorldSpace(layer->getPositionAt(Vec2(0, 0)))));
}

}  // namespace
