// The store's guests and passers-by on a 20 x 20 fixture: a door on the right outer wall, one sell
// stand, keeps of types 61 and 63 with food, and a table with one chair. Guests and furniture are
// doubles that record what the store asks of them; their timed states end when the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../GameTestSupport.h"
#include "AreaDoubles.h"
#include "AreaTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

using engine::Node;
using engine::TestDriver;
using engine::Vec2;
using namespace areatest;

namespace {

// Walks recording guests and passers-by through a store and checks what the area asks of them and
// of the furniture. Guests do not advance by themselves: a test calls guestStateEnded, and the
// area picks the next state, path and attachment. Guest, stand and chair point at each other, so
// most tests check both sides of these links after a step, a removal or a failed path. Insertion
// is driven directly, by stepping the area with a chosen time, or by the engine's clock once the
// area is on a scene. The rows below give three characters of type 3, the kinds that come as
// guests.
const char* const kCharacters =
    "CREATE TABLE t_character (no INTEGER PRIMARY KEY, type INTEGER);\n"
    "INSERT INTO t_character VALUES (3001, 3), (3002, 3), (3003, 3), (4001, 4), (4002, 4), (5001, 5), "
    "(5002, 5), (1, 1);\n";

// The furniture pointers (door, stand, keeps, chair) come from the StoreFurniture base and are set
// by furnish, so a test must call it before using them. Some tests also call TearDown and SetUp
// themselves to get a new store for each case.
class StoreAreaTest : public ::testing::Test, protected StoreFurniture {
protected:
    // The journal is cleared last, so assertLines counts just what the test itself causes and not
    // lines written while the area was built.
    void SetUp() override {
        areatest::setUp({{2, 1, 20, 20}, {2, 2, 22, 22}});
        gametest::execDataSql(kCharacters);
        area = StoreAreaDouble::create(&recorder, 2, 1);
        ASSERT_NE(area, nullptr);
        area->retain();
        engine::Journal::instance().clear("assert");
    }
    // The area leaves its parent first, because a test may have put it on a running scene. The
    // held list is released but not emptied, so whoever calls this by hand must clear the list
    // before the next round.
    void TearDown() override {
        area->removeFromParent();
        for (FixedObject* o : held) o->release();
        area->release();
        gametest::resetState();
    }
    // Takes a reference that TearDown gives back, so an object stays readable after the area has
    // removed it. The pointer must not be null.
    template <class T>
    T* hold(T* o) {
        o->retain();
        held.push_back(o);
        return o;
    }
    // Door, stand, keeps, table and chair as described above; recounted.
    void furnish() { StoreFurniture::furnish(area, 101, 301, held); }
    // The newest guest the area has made, even if it was dropped at once; null before the first
    // one. Use onMap to learn whether it is still in the store.
    GuestDouble* lastGuest() const { return area->madeGuests.empty() ? nullptr : area->madeGuests.back(); }
    // Asks the area's guest list and not the node's parent, since a seated guest hangs under its
    // chair and not under the object layer.
    bool onMap(GuestDouble* g) const {
        const auto& list = area->getGuestList();
        return std::find(list.begin(), list.end(), g) != list.end();
    }
    int assertLines(const std::string& needle) const {
        int n = 0;
        for (const std::string& line : TestDriver::journal("assert"))
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }

    RecordingDelegate recorder;
    StoreAreaDouble* area = nullptr;
    std::vector<FixedObject*> held;
};

// The states run 1 (to the stand), 6 (ordering), 8 (served), 2 (to the chair), 9 (eating), 10
// (tipping), 5 (leaving); one more ending takes the guest off the map. Each guestStateEnded call
// makes one of these steps, so the order of the calls is the test.
TEST_F(StoreAreaTest, GuestVisitStateByState) {
    furnish();
    ASSERT_EQ(area->getDoor(), door);
    ASSERT_EQ(area->getDoorFrontTile1(), Vec2(17, 9));
    area->insertGuest();
    GuestDouble* g = lastGuest();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(onMap(g));
    EXPECT_EQ(g->getParent(), area->getObjectLayer());
    EXPECT_EQ(g->area, area);
    EXPECT_EQ(g->getPosition(), area->findTileCenterPosition(Vec2(17, 9)));
    // Walking to the stand with the sale booked: one portion of each stocked keep kind.
    EXPECT_EQ(g->state, 1);
    ASSERT_EQ(g->walks.size(), 1u);
    EXPECT_EQ(g->walks[0].front(), Vec2(17, 9));
    EXPECT_EQ(g->walks[0].back(), Vec2(10, 12));
    // The sale is booked on insertion, before the guest reaches the stand: keep61 drops from 2
    // portions to 1 and the guest already carries foods 101 and 301.
    EXPECT_EQ(stand->attached, std::vector<Guest*>{g});
    EXPECT_EQ(g->foods, (std::vector<int>{101, 301}));
    EXPECT_EQ(keep61->getFoodCount(), 1);
    EXPECT_EQ(keep63->getFoodCount(), 0);
    EXPECT_EQ(keep61->sold + keep63->sold, 2);
    EXPECT_EQ(keep61->tips + keep63->tips, 2);

    area->guestStateEnded(g);  // arrived: orders
    EXPECT_EQ(stand->served, g);
    EXPECT_EQ(g->direction, 2);
    EXPECT_EQ(g->state, 6);
    area->guestStateEnded(g);  // ordered with food: served
    EXPECT_EQ(g->state, 8);
    EXPECT_EQ(stand->reactions, "og");
    area->guestStateEnded(g);  // served: to the chair
    // The stand must be given up as soon as the guest turns to the chair, or the next guest would
    // find it busy.
    EXPECT_TRUE(stand->attached.empty());
    EXPECT_EQ(stand->served, nullptr);
    EXPECT_EQ(g->stand, nullptr);
    EXPECT_EQ(g->chair, chair);
    EXPECT_EQ(chair->attached, std::vector<Guest*>{g});
    EXPECT_EQ(g->state, 2);
    EXPECT_EQ(g->walks.back().back(), Vec2(6, 6));
    area->guestStateEnded(g);  // at the chair: seated
    EXPECT_EQ(g->getParent(), chair);
    EXPECT_EQ(chair->seated, g);
    // The attached list is for guests on their way; once seated, the guest is held by the chair's
    // seated pointer instead.
    EXPECT_TRUE(chair->attached.empty());
    EXPECT_EQ(g->state, 9);
    area->guestStateEnded(g);  // eaten: tips
    EXPECT_EQ(g->state, 10);
    area->guestStateEnded(g);  // tipped: back on the floor, out
    EXPECT_EQ(g->getParent(), area->getObjectLayer());
    // The guest was a child of the chair, so it gets the chair's tile (6, 6) back before the way
    // out is searched from there.
    EXPECT_EQ(g->tile, Vec2(6, 6));
    EXPECT_EQ(chair->seated, nullptr);
    EXPECT_EQ(g->state, 5);
    EXPECT_EQ(g->walks.back().front(), Vec2(6, 6));
    EXPECT_EQ(g->walks.back().back(), area->getDoorFrontTile2());
    area->guestStateEnded(g);  // out of the door
    EXPECT_FALSE(onMap(g));
    EXPECT_EQ(g->getParent(), nullptr);
    EXPECT_EQ(assertLines("guestStateEnded:"), 0);
}

TEST_F(StoreAreaTest, GuestsTurnedAwayByTheStandsAndChairs) {
    struct Case {
        const char* name;
        std::function<void(GuestDouble*)> between;  // after insertion
        int endings;                                // state ends before the check
        int state;
        std::string reactions;
    };
    // Stands in for a guest who occupies the stand or the chair. It is shared by all cases, so it
    // needs its own reference until the end of the test.
    GuestDouble* other = GuestDouble::create(3001);
    other->retain();
    // The lambdas reach stand and chair through the fixture, so they act on the furniture of the
    // current round although it is rebuilt each time. Without stock, for example, the three
    // endings are arrival, refusal and the start of the way out in state 3; without a chair the
    // guest is served and leaves in state 4.
    const Case cases[] = {
        {"stand busy on arrival", [&](GuestDouble*) { stand->served = other; }, 1, 3, ""},
        {"no stock: refused, then out", [](GuestDouble* g) { g->foods.clear(); }, 3, 3, "ob"},
        {"no free chair: take-out", [&](GuestDouble*) { chair->seated = other; }, 3, 4, "og"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the store of the previous round, or the one the framework set up, with a new
        // one. The list is cleared in between because its objects have just been released and
        // would otherwise be released again.
        TearDown();
        held.clear();
        SetUp();
        furnish();
        area->insertGuest();
        GuestDouble* g = lastGuest();
        ASSERT_NE(g, nullptr);
        c.between(g);
        for (int i = 0; i < c.endings; ++i) area->guestStateEnded(g);
        EXPECT_EQ(g->state, c.state);
        EXPECT_EQ(stand->reactions, c.reactions);
        EXPECT_EQ(g->stand, nullptr);
        EXPECT_TRUE(stand->attached.empty());
        EXPECT_EQ(g->walks.back().back(), area->getDoorFrontTile2());
        area->guestStateEnded(g);
        EXPECT_FALSE(onMap(g));
        // The planted guest was never known to the area, so the test takes it off the furniture
        // itself before the store is torn down.
        chair->seated = nullptr;
        stand->served = nullptr;
    }
    other->release();
}

TEST_F(StoreAreaTest, WithoutAStandTheGuestLeavesAngryAndBuysNothing) {
    furnish();
    area->unplaceObject(stand);
    // The area works from what it counted at the last refresh, so a removal is followed by one
    // before the next guest is inserted.
    area->refreshArea();
    area->insertGuest();
    GuestDouble* g = lastGuest();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->state, 3);
    EXPECT_EQ(g->walks[0].back(), area->getDoorFrontTile2());
    EXPECT_TRUE(g->foods.empty());
    // Both portions are still there: the sale is booked only for a guest who has a stand to go to.
    EXPECT_EQ(keep61->getFoodCount(), 2);
    EXPECT_EQ(keep61->sold, 0);
}

// Three separate reasons to refuse: no door, insertion switched off, and a blocked door. Insertion
// is switched on again before the door is blocked, so the last check rests on the door alone. The
// list of made guests stays empty, so no guest is even created.
TEST_F(StoreAreaTest, NoGuestWithoutADoorOrWithInsertionOff) {
    area->insertGuest();
    EXPECT_TRUE(area->madeGuests.empty());
    furnish();
    area->setIsGuestInsertEnable(false);
    area->insertGuest();
    EXPECT_TRUE(area->madeGuests.empty());
    area->setIsGuestInsertEnable(true);
    door->setIsBlocked(true);
    area->insertGuest();
    EXPECT_TRUE(area->madeGuests.empty());
}

TEST_F(StoreAreaTest, EveryKindOncePerCycle) {
    furnish();
    // Without a stand the guests turn straight to the exit, so stock and free places have no part
    // in which kind comes next.
    area->unplaceObject(stand);
    area->refreshArea();
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> kinds;
        for (int i = 0; i < 3; ++i) {
            area->insertGuest();
            kinds.insert(lastGuest()->kind);
        }
        // Three insertions must bring three different kinds; a repeat would leave the set short,
        // and the rows of other types must not turn up.
        EXPECT_EQ(kinds, (std::set<int>{3001, 3002, 3003}));
    }
}

TEST_F(StoreAreaTest, TimedInsertionAtTheInterval) {
    furnish();
    area->unplaceObject(stand);
    area->refreshArea();
    ASSERT_FLOAT_EQ(area->getGuestIntervalTime(), 30.0f);
    struct Step {
        float dt;
        size_t guests;
        float elapsed;
    } const steps[] = {
        {29.0f, 0, 29.0f},  // not yet
        {1.5f, 1, 0.0f},    // reached: one guest, the count starts again
        {75.0f, 2, 0.0f},   // a frame longer than two intervals still brings one
        {10.0f, 2, 10.0f},
    };
    for (const Step& s : steps) {
        area->step(s.dt);
        EXPECT_EQ(area->madeGuests.size(), s.guests);
        EXPECT_FLOAT_EQ(area->getGuestElapsedTime(), s.elapsed);
    }
}

TEST_F(StoreAreaTest, IntervalZeroInsertsNone) {
    furnish();
    FixedObject::Values popular;
    popular.popularity = 30;  // step 3: interval 0
    door->setValues(popular);
    area->refreshArea();
    // An interval of 0 means no timed guests and not one per frame: even 1000 seconds bring
    // nobody, and the elapsed time stays at 0.
    ASSERT_FLOAT_EQ(area->getGuestIntervalTime(), 0.0f);
    area->step(1000.0f);
    EXPECT_TRUE(area->madeGuests.empty());
    EXPECT_FLOAT_EQ(area->getGuestElapsedTime(), 0.0f);
    area->insertGuest();  // the scene's one guest after loading still comes
    EXPECT_EQ(area->madeGuests.size(), 1u);
}

TEST_F(StoreAreaTest, StepSortsGuestsByTheirPlace) {
    furnish();
    area->insertGuest();
    GuestDouble* g = lastGuest();
    g->setPosition(Vec2(300, 200));
    g->direction = 2;
    // A step of zero seconds sorts without moving the guest timer. The order depends on the
    // direction as well as on the position, so the test sets both.
    area->step(0.0f);
    EXPECT_EQ(g->getLocalZOrder(), area->calcLocalZOrder(Vec2(300, 200), 2));
}

TEST_F(StoreAreaTest, ClearGuestReturnsASeatedGuestToItsChairTileFirst) {
    furnish();
    area->insertGuest();
    GuestDouble* seated = lastGuest();
    // Four endings lead through states 6, 8 and 2 to 9, which leaves the guest sitting as a child
    // of the chair.
    for (int i = 0; i < 4; ++i) area->guestStateEnded(seated);
    ASSERT_EQ(seated->getParent(), chair);
    area->insertGuest();  // a second one, walking
    GuestDouble* walking = lastGuest();
    ASSERT_NE(walking, seated);

    area->clearGuest();
    EXPECT_TRUE(area->getGuestList().empty());
    EXPECT_EQ(seated->getParent(), nullptr);
    EXPECT_EQ(walking->getParent(), nullptr);
    // These values show that the guest was put back on the chair's tile before it was removed; the
    // chair must be empty afterwards for the next guest.
    EXPECT_EQ(seated->tile, Vec2(6, 6));
    EXPECT_EQ(seated->getPosition(), area->findTileCenterPosition(Vec2(6, 6)));
    EXPECT_EQ(chair->seated, nullptr);
    EXPECT_TRUE(stand->attached.empty());
}

// A sell stand or chair taken off in play (a time-over removal, an enchant replacement) takes the
// guests bound for it with it; a guest bound for the other piece stays.
TEST_F(StoreAreaTest, ARemovedStandOrChairRemovesTheGuestsBoundForIt) {
    struct Case {
        const char* name;
        int endings;     // state ends after insertion
        int state;       // the guest's state then
        bool chairGoes;  // the chair is removed, else the stand
    };
    // The endings follow the normal visit: 0 gives state 1, 1 gives 6, 2 gives 8, 3 gives 2, 4
    // gives 9 and 5 gives 10. Up to state 8 the guest depends on the stand, and from state 2 on
    // the chair.
    const Case cases[] = {
        {"walking to the stand", 0, 1, false}, {"ordering", 1, 6, false},     {"served", 2, 8, false},
        {"walking to the chair", 3, 2, true},  {"seated eating", 4, 9, true}, {"seated tipping", 5, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        held.clear();
        SetUp();
        furnish();
        area->insertGuest();
        GuestDouble* g = lastGuest();
        ASSERT_NE(g, nullptr);
        for (int i = 0; i < c.endings; ++i) area->guestStateEnded(g);
        ASSERT_EQ(g->state, c.state);
        GuestDouble* other = nullptr;
        // By now the first guest has left the stand, so a second one can head for it. It is the
        // counter-check: removing the chair must not touch it.
        if (c.chairGoes) {
            area->insertGuest();  // walking to the stand, which is free again
            other = lastGuest();
            ASSERT_EQ(other->state, 1);
        }
        // The cast gives both branches of the conditional a common pointer type.
        FixedObject* removed = c.chairGoes ? static_cast<FixedObject*>(chair) : stand;
        area->unplaceObject(removed);
        area->refreshArea();
        // Runs one frame after the refresh without adding time, so a link left to a removed guest
        // or piece would be met here.
        area->step(0.0f);

        EXPECT_FALSE(onMap(g));
        EXPECT_EQ(g->getParent(), nullptr);
        // Both directions of each link must be cut: the guest's pointers to its furniture, and the
        // furniture's pointers to the guest.
        EXPECT_EQ(g->stand, nullptr);
        EXPECT_EQ(g->chair, nullptr);
        EXPECT_EQ(stand->served, nullptr);
        EXPECT_TRUE(chair->attached.empty());
        EXPECT_EQ(chair->seated, nullptr);
        EXPECT_EQ(removed->getParent(), nullptr);
        if (!other) {
            EXPECT_TRUE(stand->attached.empty());
        } else {
            EXPECT_TRUE(onMap(other));
            EXPECT_EQ(other->stand, stand);
            EXPECT_EQ(stand->attached, std::vector<Guest*>{other});
        }
        EXPECT_EQ(assertLines(""), 0);
    }
}

// A door placed as from server data with its way-in tile in the outer ring: the path finder cannot
// leave that tile, so the guest goes at once, buying nothing.
TEST_F(StoreAreaTest, EmptyPathAtInsertionRemovesTheGuestWithoutASale) {
    furnish();
    area->unplaceObject(door);
    // The inner floor of a 20 by 20 map is 18 by 18, with indices 0 to 17. The usual way-in tile
    // (17, 9) is its last column; this door, facing 3 at (18, 10), gives (18, 9), one column
    // beyond it.
    FixedObject* outerDoor = hold(FixedObject::create(82, 82, 10, 1, 1, false));
    outerDoor->setDirection(3);
    area->placeObjectWithTileCoord(outerDoor, Vec2(18, 10));
    area->refreshArea();
    ASSERT_EQ(area->getDoorFrontTile1(), Vec2(18, 9));
    area->insertGuest();
    GuestDouble* g = lastGuest();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(onMap(g));
    EXPECT_EQ(g->getParent(), nullptr);
    EXPECT_TRUE(g->walks.empty());
    EXPECT_TRUE(stand->attached.empty());
    // The path is settled before the sale, so a guest who cannot walk takes no portion and there
    // is nothing to give back.
    EXPECT_EQ(keep61->getFoodCount(), 2);
    EXPECT_EQ(keep61->sold, 0);
    EXPECT_EQ(assertLines("insertGuest:"), 1);
}

TEST_F(StoreAreaTest, EmptyPathToTheChairUndoesTheAttachments) {
    furnish();
    area->insertGuest();
    GuestDouble* g = lastGuest();
    // Two endings bring the guest to state 8, served; the next one would send it to the chair.
    area->guestStateEnded(g);
    area->guestStateEnded(g);
    g->tile = Vec2(40, 40);  // a tile the finder cannot leave
    area->guestStateEnded(g);
    EXPECT_FALSE(onMap(g));
    EXPECT_EQ(g->getParent(), nullptr);
    // The failure comes in the middle of the change from stand to chair, so both must be freed, or
    // the only chair would stay taken by a guest who is gone.
    EXPECT_TRUE(chair->attached.empty());
    EXPECT_TRUE(stand->attached.empty());
    EXPECT_EQ(stand->served, nullptr);
    EXPECT_EQ(assertLines("guestStateEnded:"), 1);
}

TEST_F(StoreAreaTest, PasserbyRoutesAndZOrders) {
    const float W = 20, H = 20;
    const engine::Size block(2, 2);
    // With a 20 by 20 map, A (1, 21), C (21, 21) and B (21, 1) form an inner lane around the
    // corner, and D, F, E a lane two tiles further out. Routes 0 and 2 run the inner lane in
    // opposite directions, routes 1 and 3 the outer one, which has the higher z orders 3 and 4.
    const Vec2 A = area->findTileCenterPosition(Vec2(1, H + 1), block);
    const Vec2 B = area->findTileCenterPosition(Vec2(W + 1, 1), block);
    const Vec2 C = area->findTileCenterPosition(Vec2(W + 1, H + 1), block);
    const Vec2 D = area->findTileCenterPosition(Vec2(1, H + 3), block);
    const Vec2 E = area->findTileCenterPosition(Vec2(W + 3, 1), block);
    const Vec2 F = area->findTileCenterPosition(Vec2(W + 3, H + 3), block);
    const Vec2 routes[4][3] = {{A, C, B}, {D, F, E}, {B, C, A}, {E, F, D}};
    const int zOrders[4] = {1, 3, 2, 4};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(area->getPasserbyRoute(r)[i], routes[r][i]);
        EXPECT_EQ(area->getPasserbyRouteZOrder(r), zOrders[r]);
    }
    std::set<int> seenRoutes;
    // All four routes must appear. If they are drawn evenly, 40 draws miss one of them only about
    // 4 times in 100,000 runs.
    for (int i = 0; i < 40; ++i) {
        area->insertPasserby();
        StorePasserbyDouble* p = area->madePasserbys.back();
        EXPECT_EQ(p->getParent(), area->getPasserbyLayer());
        EXPECT_EQ(p->area, area);
        // Finds the route by its start, turn and end together; r reaches 4 when no route fits, and
        // the assertion then stops the test before the arrays are read past their end.
        int r = 0;
        while (r < 4 &&
               !(p->getPosition() == routes[r][0] && p->turn == routes[r][1] && p->end == routes[r][2]))
            ++r;
        ASSERT_LT(r, 4);
        EXPECT_EQ(p->getLocalZOrder(), zOrders[r]);
        seenRoutes.insert(r);
    }
    EXPECT_EQ(seenRoutes.size(), 4u);
    area->resetPasserby();
    EXPECT_EQ(area->getPasserbyLayer()->getChildrenCount(), 0u);
}

TEST_F(StoreAreaTest, PasserbyEveryTwoToFiveSecondsWhileOnTheScene) {
    engine::Scene* scene = engine::Scene::create();
    // The area must be on a running scene, since here the passers-by come from the engine's clock
    // and not from a call by the test.
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(area);
    std::vector<float> arrivals;
    float t = 0;
    size_t seen = 0;
    while (t < 60) {
        TestDriver::step(1, 0.05f);
        t += 0.05f;
        if (area->madePasserbys.size() > seen) {
            seen = area->madePasserbys.size();
            arrivals.push_back(t);
        }
    }
    // With at most 5 seconds between arrivals, 60 seconds hold at least 60 / 5 = 12.
    ASSERT_GE(arrivals.size(), 12u);
    float last = 0;
    for (float a : arrivals) {
        // An arrival is noticed at the end of a 0.05 second frame, so a gap may be off by one
        // frame; 0.06 leaves a little room for rounding.
        EXPECT_GE(a - last, 2.0f - 0.06f);
        EXPECT_LE(a - last, 5.0f + 0.06f);
        last = a;
    }
    area->removeFromParent();
    // Ten seconds is longer than the longest wait, so a timer still running after the removal
    // would bring someone.
    TestDriver::step(1, 10.0f);
    EXPECT_EQ(area->madePasserbys.size(), seen);
}

TEST_F(StoreAreaTest, InsertingByFixedTypeSetsTheEditTypeAndTheOuterWall) {
    struct Case {
        int fixedType, editType;
        bool outerWall;
    } const cases[] = {{5, 1, false}, {7, 1, false}, {6, 0, false}, {8, 0, false},
                       {9, 1, true},  {11, 1, true}, {10, 0, true}, {12, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedType);
        // Both settings start out opposite to the expected ones, so a call that changes nothing
        // cannot pass.
        area->setEditType(c.editType == 1 ? 0 : 1);
        if (c.outerWall)
            area->hideOuterWall();
        else
            area->showOuterWall();
        area->prepareInsertObject(hold(FixedObject::create(1, 1, c.fixedType, 1, 1, false)));
        EXPECT_EQ(area->getEditType(), c.editType);
        EXPECT_EQ(area->isOuterWallVisible(), c.outerWall);
    }
    area->setEditType(1);
    area->prepareInsertObject(hold(FixedObject::create(1, 1, 3, 1, 1, false)));
    EXPECT_EQ(area->getEditType(), 1);  // other kinds change nothing
}

TEST_F(StoreAreaTest, SetLevelBuildsWallsEdgesGridsAndClearsWalkers) {
    // The frames must be known before setLevel, which builds the grid and edge sprites from them.
    for (const char* name : {"tilemap_grid_b.png", "tilemap_wall_edge.png"}) areatest::addFrame(name);
    furnish();
    area->insertGuest();
    area->insertPasserby();
    ASSERT_TRUE(area->setLevel(2));  // 22 x 22: inner floor 20 x 20
    EXPECT_TRUE(area->getGuestList().empty());
    EXPECT_EQ(area->getPasserbyLayer()->getChildrenCount(), 0u);
    EXPECT_FALSE(area->isOuterWallVisible());

    // Counts the wall pieces of one kind and side; the cast leaves out other children, such as the
    // two edge sprites in the inner layer.
    const auto pieces = [](Node* layer, int kind, bool mirrored) {
        int n = 0;
        for (Node* c : layer->getChildren()) {
            auto* w = dynamic_cast<WallPieceDouble*>(c);
            if (w && w->kind == kind && w->mirrored == mirrored) ++n;
        }
        return n;
    };
    // Each wall has one piece per inner tile along its side: 20 plain and 20 mirrored, 40 in all.
    EXPECT_EQ(pieces(area->getInnerWallEdgeLayer(), 0, false), 20);
    EXPECT_EQ(pieces(area->getInnerWallEdgeLayer(), 0, true), 20);
    EXPECT_EQ(pieces(area->getOuterWallEdgeLayer(), 1, false), 20);
    EXPECT_EQ(pieces(area->getOuterWallEdgeLayer(), 1, true), 20);
    EXPECT_EQ(
        pieces(area->getInnerWallGridLayer(), 2, false) + pieces(area->getInnerWallGridLayer(), 2, true), 40);
    EXPECT_EQ(
        pieces(area->getOuterWallGridLayer(), 3, false) + pieces(area->getOuterWallGridLayer(), 3, true), 40);
    // The two edge sprites sit with the inner wall pieces.
    EXPECT_EQ(area->getInnerWallEdgeLayer()->getChildrenCount(), 42u);
    EXPECT_EQ(area->getBottomGridLayer()->getChildrenCount(), 400u);
    // The outer ring is what remains around the inner floor: 484 - 400 = 84 tiles.
    EXPECT_EQ(area->getOuterBottomGridLayer()->getChildrenCount(), 22u * 22u - 400u);

    // The first piece of each run sits a quarter tile off its tile's centre.
    Node* first = area->getInnerWallEdgeLayer()->getChildren().at(0);
    EXPECT_EQ(first->getPosition(), area->findTileCenterPosition(Vec2(0, 0)) + Vec2(32, 16));
}

}  // namespace
