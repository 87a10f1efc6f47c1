/*
 * Places objects in an area, gives them values, calls refreshArea and compares the getters with
 * totals worked out by hand. After changing an object the tests refresh again before they read a
 * result. Limits and guest intervals come from the table rows that the support code writes, so
 * changing those rows shifts the numbers expected here. Most tests share a fixture with one store;
 * the last builds a store and a farm itself and checks the sums over both through the AreaManager
 * singleton.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "AreaTestSupport.h"
#include "engine/Log.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"

using engine::Size;
using engine::Vec2;

namespace {

// A store on a 14 x 14 map (inner floor 12 x 12); expansion limits: 1 part-timer, 3 cook stations,
// 4 keeps.
class AreaRefreshTest : public areatest::StoreTest {
protected:
    AreaRefreshTest() : StoreTest(14) {}
};

// The sum selects a t_popularity row whose interval is stored in thousandths: 14 and 15 land on
// row 1 (29000, read as 29.0), 16 on row 2 and 30 on row 3. These cases fit tens rounded to the
// nearest, with 15 going down. Guests per day is 86400 divided by the interval, rounded to
// nearest: 86400 / 28 = 3085.7 gives 3086. An interval of 0 gives 0 guests, not a division by
// zero.
TEST_F(AreaRefreshTest, PopularitySumsGiveStepsAndIntervals) {
    struct Case {
        int sum;
        float interval;
        int perDay;
    } const cases[] = {{14, 29.0f, 2979},
                       {15, 29.0f, 2979},
                       {16, 28.0f, 3086},
                       {0, 30.0f, 2880},
                       {30, 0.0f, 0} /* interval 0 */,
                       {90, 0.0f, 0} /* no row */};
    FixedObject* o = put(76, 8, {5, 5});
    for (const Case& c : cases) {
        // The second value is the popularity. One object stays placed and is overwritten for each
        // case, so the area's sum equals c.sum, with nothing carried over from the case before.
        o->setValues({0, c.sum, 0, 0, 0});
        area->refreshArea();
        EXPECT_EQ(area->getPopular(), c.sum);
        EXPECT_FLOAT_EQ(area->getGuestIntervalTime(), c.interval) << c.sum;
        EXPECT_EQ(area->getGuestNumPerDay(), c.perDay) << c.sum;
    }
}

// Two rules are kept apart here: an object under construction or expired still takes up a station
// or keep slot, but its values, limit bonuses and links stay out of the sums.
TEST_F(AreaRefreshTest, CountsAndSumsSkipWhatIsNotBuiltOrExpired) {
    FixedObject* cook1 = put(51, 8, {1, 1});
    FixedObject* cook2 = put(52, 8, {2, 1});
    // As the checks below show, the values are purify, popularity, the kind of bonus, its amount
    // and the link. Bonus kind 1 raises part-timers, 2 cook stations, 3 keeps and 4 material.
    cook1->setValues({3, 5, 2, 1, 10});  // +1 cook station, a manito link
    cook2->setValues({4, 7, 1, 2, 11});  // +2 part-timers, a franchise link
    cook2->setBuildCompleted(false);     // under construction: counted, not summed
    FixedObject* keep = put(61, 8, {3, 1});
    keep->setValues({1, 1, 3, 2, 12});
    FixedObject* expired = put(63, 8, {4, 1});
    expired->setValues({9, 9, 4, 9, 14});
    expired->setTimeOverLogin(true);
    FixedObject* store = put(31, 3, {6, 6});  // a building counts only into the sums
    store->setValues({0, 0, 4, 50, 14});
    area->refreshArea();

    EXPECT_EQ(area->getCookStandNum(), 2);
    EXPECT_EQ(area->getKeepStandNum(), 2);
    // The terms come from cook1 and keep. The 4 of the unfinished cook2 and the 9 of the expired
    // object are left out; with them the sum would be 17.
    EXPECT_EQ(area->getPurify(), 3 + 1);
    EXPECT_EQ(area->getPopular(), 5 + 1);
    EXPECT_EQ(area->getMaxCookStandNumNormal(), 3);
    EXPECT_EQ(area->getMaxCookStandNumExtra(), 1);
    EXPECT_EQ(area->getMaxCookStandNum(), 4);
    EXPECT_FALSE(area->getIsCookStandFull());
    EXPECT_EQ(area->getMaxKeepStandNum(), 4 + 2);
    EXPECT_FALSE(area->getIsKeepStandFull());
    // This is the bare expansion limit, because the +2 part-timers belong to cook2, which is not
    // built.
    EXPECT_EQ(area->getMaxAlba(), 1);
    // The whole 50 comes from the building; the expired keep's bonus of 9 is not added.
    EXPECT_EQ(area->getMaxMaterialNum(), 50);
    EXPECT_EQ(area->getObjectNumManitoLink(), 1);
    EXPECT_EQ(area->getObjectNumFranchiseLink(), 0);
    // The link codes used here are 10 manito, 11 franchise, 12 mini lottery and 14 object enchant.
    // Two objects carry 14, but one has expired, so that count is 1.
    EXPECT_EQ(area->getObjectNumMiniLotteryLink(), 1);
    EXPECT_EQ(area->getObjectNumObjectEnchantLink(), 1);
    // Keeps are listed by type, with 61 at index 0 and 63 at index 2. The expired one is still
    // listed.
    EXPECT_EQ(area->getKeepList(0), std::vector<FixedObject*>{keep});
    EXPECT_EQ(area->getKeepList(2), std::vector<FixedObject*>{expired});
    // The delegate is told after the recount, and nothing else is reported to it later in the same
    // refresh.
    EXPECT_EQ(recorder.calls.back(), "refreshed");

    // Two more stations bring the count to 4, which equals the maximum of 3 + 1, so full means
    // reaching the limit, not passing it.
    put(53, 8, {7, 1});
    put(54, 8, {8, 1});
    area->refreshArea();
    EXPECT_TRUE(area->getIsCookStandFull());
}

// The order of the two tiles depends on the direction: for direction 1 the first is the farther
// one (9 before 10), for direction 3 it is the nearer one (10 before 9). Direction 0 has no front
// tiles and leaves both at (0, 0).
TEST_F(AreaRefreshTest, DoorFrontTilesPerDirection) {
    struct Case {
        int direction;
        Vec2 tile, front1, front2;
    } const cases[] = {
        {1, {11, 6}, {9, 6}, {10, 6}}, {3, {6, 11}, {6, 10}, {6, 9}}, {0, {5, 5}, {0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        FixedObject* door = FixedObject::create(82, 82, 3, 1, 1, false);
        door->setDirection(c.direction);
        door->setTileCoord(c.tile);
        area->placeObject(door);
        area->refreshArea();
        EXPECT_EQ(area->getDoor(), door);
        EXPECT_EQ(area->getDoorFrontTile1(), c.front1) << c.direction;
        EXPECT_EQ(area->getDoorFrontTile2(), c.front2) << c.direction;
        // The door has to go before the next round, since a second door in the area logs an assert
        // and the journal must be empty at the end.
        area->unplaceObject(door);
    }
    EXPECT_TRUE(gametest::journal("assert").empty());
}

// Walks one store through door choice, path depths and chair pairing. Depth counts steps from the
// door, and 0 stands both for a place that can't be reached and for an area without a door.
TEST_F(AreaRefreshTest, DoorsStandsAndChairsFromTheDoor) {
    FixedObject* door = make(82, 3, 1, 1, false);
    door->setDirection(1);
    door->setTileCoord({11, 6});
    area->placeObject(door);
    FixedObject* stand = put(71, 8, {3, 3}, 0, true);
    stand->setGuestTileCoord({3, 4});
    FixedObject* walledStand = put(71, 8, {9, 0}, 0, true);
    // The inner floor runs from 0 to 11, so (11, 0) is a corner with three neighbours. The
    // colliding objects at (10, 0), (10, 1) and (11, 1) fill them, which also shuts the diagonal
    // way in.
    walledStand->setGuestTileCoord({11, 0});
    put(72, 8, {10, 0}, 0, true);
    put(72, 8, {10, 1}, 0, true);
    put(72, 8, {11, 1}, 0, true);
    FixedObject* table = put(72, 8, {6, 5}, 0, true);
    FixedObject* chair = put(73, 8, {6, 6}, 0);  // facing 0: the table is at (x, y - 1)
    FixedObject* lone = put(73, 8, {2, 9}, 1);
    area->refreshArea();

    EXPECT_EQ(area->getDoor(), door);
    EXPECT_FALSE(door->getIsBlocked());
    EXPECT_EQ(stand->getAStarDepth(), 8);  // from (11, 6) to (3, 4): eight steps with diagonals
    EXPECT_EQ(walledStand->getAStarDepth(), 0) << "its guest tile is closed in";
    EXPECT_EQ(area->getSellStandNum(), 2);
    // The walled stand is counted in the total but not here, because no path leads to its guest
    // tile.
    EXPECT_EQ(area->getSellStandNumNonBlocked(), 1);
    EXPECT_EQ(chair->getTable(), table);
    EXPECT_EQ(lone->getTable(), nullptr);
    EXPECT_EQ(area->getChairWithTableList(), std::vector<FixedObject*>{chair});
    EXPECT_EQ(area->getChairList().size(), 2u);
    // The chair is in the door's row, five tiles away: 11 - 6 = 5.
    EXPECT_EQ(chair->getAStarDepth(), 5);

    // Switching off the guest place takes the reachable stand out of the count too; the other is
    // still walled in, so none is left.
    stand->setGuestPlaceEnabled(false);
    area->refreshArea();
    EXPECT_EQ(area->getSellStandNumNonBlocked(), 0);

    // Something on a front tile blocks the door.
    put(72, 8, {10, 6}, 0, true);
    area->refreshArea();
    EXPECT_TRUE(door->getIsBlocked());

    // A door waiting for the server is not taken: no door, every depth 0.
    door->setNetworking(true);
    area->refreshArea();
    EXPECT_EQ(area->getDoor(), nullptr);
    EXPECT_EQ(area->getDoorFrontTile1(), Vec2(0, 0));
    EXPECT_EQ(stand->getAStarDepth(), 0);
    EXPECT_EQ(chair->getAStarDepth(), 0);
}

TEST_F(AreaRefreshTest, ASecondDoorIsLoggedAndReplacesTheFirst) {
    FixedObject* first = put(82, 10, {11, 3}, 3);
    FixedObject* second = put(82, 10, {11, 8}, 3);
    ASSERT_EQ(first->getDirection(), 3);
    area->refreshArea();
    EXPECT_EQ(area->getDoor(), second);
    bool logged = false;
    // The flag gathers matches over the whole journal, so one matching line is enough and other
    // assert lines do no harm.
    for (const auto& line : gametest::journal("assert"))
        logged |= line.find("function:refreshArea") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace

namespace {

// The area list sums what real store and farm areas recount.
TEST(AreaManagerOverAreasTest, SumsOverARealStoreAndFarm) {
    areatest::setUp({{1, 1, 12, 12}, {2, 1, 14, 14}});
    areatest::RecordingDelegate recorder;
    StoreArea* store = StoreArea::create(&recorder, 2, 1, 0, 0);
    FarmArea* farm = FarmArea::create(&recorder, 1, 1, 0, 0);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(farm, nullptr);
    store->retain();
    farm->retain();
    // The farm uses its whole 12 x 12 map as floor, whereas a 14 x 14 store map loses two tiles
    // each way.
    EXPECT_EQ(farm->getInnerMapSize(), Size(12, 12));
    std::vector<FixedObject*> objects;
    const auto put = [&](Area* a, int type, int fixedType, const Vec2& tile, FixedObject::Values v,
                         int group) {
        FixedObject* o = FixedObject::create(type, type, fixedType, 1, 1, false);
        o->retain();
        objects.push_back(o);
        o->setValues(v);
        o->setGroupNo(group);
        a->placeObjectWithTileCoord(o, tile);
        return o;
    };
    put(store, 84, 8, {2, 2}, {0, 0, 1, 2, 10}, 84001);  // +2 part-timers, a manito link
    put(farm, 31, 3, {5, 5}, {0, 0, 1, 3, 10}, 31001);   // +3 part-timers, a manito link
    put(farm, 35, 3, {6, 6}, {0, 0, 0, 0, 11}, 84001);   // a franchise link in the same group
    FixedObject* keep = put(store, 61, 8, {3, 3}, {}, 61001);
    // Food is set after placing, so the refresh must come after this line as well as after the
    // placements.
    keep->setFood(101, 6);
    store->refreshArea();
    farm->refreshArea();

    AreaManager* manager = AreaManager::getInstance();
    manager->addArea(store);
    manager->addArea(farm);
    EXPECT_EQ(manager->getMaxAlba(), (1 + 2) + (1 + 3));  // expansion limit 1 in each
    EXPECT_EQ(manager->getObjectNumManitoLink(), 2);
    EXPECT_EQ(manager->getObjectNumFranchiseLink(), 1);
    // The group is matched across areas and regardless of type: one object of type 84 in the store
    // and one of type 35 in the farm.
    EXPECT_EQ(manager->getObjectNumByGroupNo(84001), 2);
    EXPECT_EQ(manager->getFoodNum(101), 6);
    EXPECT_TRUE(manager->isObjectExist(keep));
    EXPECT_TRUE(manager->findOutOfMapObjects().empty());
    // The manager is a singleton that outlives this test, so both areas leave it before their last
    // references here are released.
    manager->removeArea(store);
    manager->removeArea(farm);
    for (FixedObject* o : objects) o->release();
    store->release();
    farm->release();
    gametest::resetState();
}

}  // namespace
