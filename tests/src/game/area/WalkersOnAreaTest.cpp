// The real walkers on the real areas, on the virtual clock: a guest's whole visit to the store, the
// store's passers-by on the street and the farm's crowd. The furniture guests use is still doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "../GameTestSupport.h"
#include "../character/WalkerTestSupport.h"
#include "AreaDoubles.h"
#include "AreaTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"

using engine::Node;
using engine::TestDriver;
using engine::Vec2;
using namespace areatest;

namespace {

// Time here is a count of frames: runUntil adds this once per step, so 30 steps read as half a
// second. The tolerances below are multiples of it too.
constexpr float kFrame = 1.0f / 60;

// Steps frames until `done` holds or `limit` seconds have passed; the seconds stepped.
float runUntil(const std::function<bool()>& done, float limit) {
    // The condition is checked before the first step, so one that already holds returns 0. Running
    // out of time is no failure here: the result is then about `limit`, and the caller has to
    // notice it by comparing the seconds or asserting the state.
    float t = 0;
    while (!done() && t < limit) {
        TestDriver::step();
        t += kFrame;
    }
    return t;
}

// The seconds a walk along `path` takes from `from` at `secondsPerTile` per tile width.
float walkSeconds(const Area* area, Vec2 from, const std::vector<Vec2>& path, float secondsPerTile) {
    // Adds up the real length of each leg instead of counting tiles, so a start between two tile
    // centres is timed correctly. With tiles 100 wide and 1 second per tile, a leg of 50 takes 0.5
    // s, and a first tile whose centre is `from` adds nothing.
    float s = 0;
    for (const Vec2& tile : path) {
        const Vec2 to = area->findTileCenterPosition(tile);
        s += (to - from).length() / area->getTmxMapTileSize().width * secondsPerTile;
        // The next leg starts where this one ended; `from` is a copy, so the caller's position
        // stays as it was.
        from = to;
    }
    return s;
}

// The walker rows and armatures of the walker tests, their balloon frames.
void addWalkerContent() {
    // The rows name the armatures and the balloons need their frames, so a fixture calls this
    // before it creates its area.
    gametest::execDataSql(walkertest::kSql);
    walkertest::writeContent();
    walkertest::addBalloonFrames();
}

// The area alone on a new running scene, one frame stepped.
void runOnScene(Area* area) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(area);
    engine::Director::getInstance()->runWithScene(scene);
    TestDriver::step();
}

// Each step of a walk may end up to a frame late.
float walkTolerance(size_t steps) {
    // One frame per step and one for the walk as a whole: a path of 4 tiles may be off by 5/60 s,
    // about 0.083 s.
    return kFrame * static_cast<float>(steps + 1);
}

// A store on a running scene with the walker rows and armatures (guest kind 101 only), a door, one
// sell stand, keeps of types 61 and 63 with foods 1 and 3, and a table with one chair.
class WalkersOnStoreTest : public ::testing::Test, protected StoreFurniture {
protected:
    void SetUp() override {
        areatest::setUp({{2, 1, 20, 20}});
        addWalkerContent();
        // Must follow addWalkerContent, which brings the row in. Guest::create gives null for 900
        // because its armature file is missing, so the store must not be able to pick that kind.
        gametest::execDataSql("DELETE FROM t_character WHERE no = 900;");
        area = StoreArea::create(&recorder, 2, 1, 0, 0);
        ASSERT_NE(area, nullptr);
        // The test's own reference, so that TearDown can take the area off the scene and still use
        // it until the last release.
        area->retain();
        runOnScene(area);
        // Drops what was logged while the area was built; the visit test reads this journal at its
        // end and must see only its own entries.
        engine::Journal::instance().clear("assert");
    }
    void TearDown() override {
        // The area leaves the scene while the test still holds references to the doubles and
        // walkers, so none of them can vanish during the removal. The global state is reset last,
        // once those references are given back.
        area->removeFromParent();
        for (FixedObject* o : held) o->release();
        for (Node* n : walkers) n->release();
        area->release();
        gametest::resetState();
    }
    // Keeps a walker alive after the area lets it go.
    void hold(Node* n) {
        // Matched by a release in TearDown. Without it, reading the parent, tile or position after
        // the walker has left could touch a deleted object.
        n->retain();
        walkers.push_back(n);
    }
    // Called by the tests that need it and not by SetUp, as the street test runs without
    // furniture. The doubles go into `held`, which TearDown releases.
    void furnish() { StoreFurniture::furnish(area, 1, 3, held); }
    bool onMap(Guest* g) const {
        // Compares pointers without following them, so the answer does not depend on the guest
        // still being in use.
        const auto& list = area->getGuestList();
        return std::find(list.begin(), list.end(), g) != list.end();
    }
    // Walks the guest to the end of its present path, checking the time it takes.
    void walkToEnd(Guest* g, int state) {
        // Path and position are read before the first step, because walking changes the position
        // and the next state may set another path.
        const int steps = static_cast<int>(g->getPath().size());
        const float expected = walkSeconds(area, g->getPosition(), g->getPath(), 1);
        // The two extra seconds let a late arrival end the loop by itself. A guest that never
        // arrives comes back about 2 s over the expected time and fails the check below.
        const float took = runUntil([&] { return g->getState() != state; }, expected + 2);
        EXPECT_NEAR(took, expected, walkTolerance(static_cast<size_t>(steps))) << "walk in state " << state;
    }
    // Holds the guest in its timed state, checking that it lasts `seconds`.
    void holdFor(Guest* g, int state, float seconds) {
        // A failed ASSERT leaves this helper but not the calling test, so the tests assert the
        // following state themselves.
        ASSERT_EQ(g->getState(), state);
        const float took = runUntil([&] { return g->getState() != state; }, seconds + 1);
        EXPECT_NEAR(took, seconds, 2 * kFrame) << "state " << state;
    }

    // Handed to the area as its delegate, so it has to outlive it; as a member it does, since
    // TearDown releases the area before the fixture is destroyed.
    RecordingDelegate recorder;
    StoreArea* area = nullptr;
    std::vector<FixedObject*> held;
    std::vector<Node*> walkers;
};

// The served guest passes through states 1 (to the stand), 6 and 8 (ordering), 2 (to the chair), 9
// (eating), 10 (tipping) and 5 (to the door). Each helper call needs the guest to be in the state
// that the one before it led to, so the order of the blocks matters.
TEST_F(WalkersOnStoreTest, AGuestVisitsOnTheClockFromDoorToDoor) {
    furnish();
    area->insertGuest();
    ASSERT_EQ(area->getGuestList().size(), 1u);
    Guest* g = area->getGuestList().front();
    // typeid compares the exact class, so a test double derived from Guest would fail here, where
    // a dynamic_cast would let it pass.
    ASSERT_EQ(typeid(*g), typeid(Guest)) << "the store makes a real guest";
    hold(g);
    EXPECT_EQ(g->getNo(), 101);
    EXPECT_EQ(g->getArea(), area);
    EXPECT_EQ(g->getBalloonLayer(), area->getBalloonLayerInner());
    EXPECT_EQ(g->getParent(), area->getObjectLayer());
    EXPECT_EQ(g->getFoodNoList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(g->getTargetSellStand(), stand);
    ASSERT_EQ(g->getState(), 1);
    EXPECT_EQ(g->getPath().front(), area->getDoorFrontTile1());
    // The path ends at the tile from which the guest orders, not at the stand's own position.
    EXPECT_EQ(g->getPath().back(), Vec2(10, 12));

    walkToEnd(g, 1);
    EXPECT_EQ(g->getTileCoord(), Vec2(10, 12));
    EXPECT_EQ(g->getDirection(), stand->getGuestDirection());
    EXPECT_EQ(stand->getGuest(), g);
    holdFor(g, 6, Guest::kOrderSeconds);
    ASSERT_EQ(g->getState(), 8);
    EXPECT_NE(dynamic_cast<GuestOrderBalloon*>(g->getCurrBalloon()), nullptr);
    holdFor(g, 8, Guest::kOrderSeconds);
    // The double's record of the whole order: "og" for a served guest, "ob" for the refused one
    // further down.
    EXPECT_EQ(stand->reactions, "og");
    // By the end of state 8 the stand has let go of its guest, and the chair and the path to it
    // are already chosen.
    EXPECT_EQ(stand->getGuest(), nullptr);
    EXPECT_EQ(g->getTargetChair(), chair);
    ASSERT_EQ(g->getState(), 2);
    EXPECT_EQ(g->getPath().back(), Vec2(6, 6));

    walkToEnd(g, 2);
    // Sitting changes the guest's parent, so from here its position is relative to the chair until
    // it is back on the object layer.
    EXPECT_EQ(g->getParent(), chair) << "seated";
    EXPECT_EQ(chair->getGuest(), g);
    holdFor(g, 9, Guest::kEatSeconds);
    ASSERT_EQ(g->getState(), 10);
    EXPECT_NE(dynamic_cast<GuestTipBalloon*>(g->getCurrBalloon()), nullptr);
    holdFor(g, 10, Guest::kTipSeconds);
    EXPECT_EQ(g->getParent(), area->getObjectLayer()) << "back on the floor";
    EXPECT_EQ(chair->getGuest(), nullptr);
    ASSERT_EQ(g->getState(), 5);
    // The way out starts from the tile where the walk to the chair ended, and it leads to the
    // second door tile, not the one the guest came in by.
    EXPECT_EQ(g->getPath().front(), Vec2(6, 6));
    EXPECT_EQ(g->getPath().back(), area->getDoorFrontTile2());

    // walkToEnd does not fit this walk: its end is the guest leaving the area's list, not a change
    // of state.
    const float out = walkSeconds(area, g->getPosition(), g->getPath(), 1);
    const float took = runUntil([&] { return !onMap(g); }, out + 2);
    EXPECT_NEAR(took, out, walkTolerance(g->getPath().size()));
    EXPECT_EQ(g->getParent(), nullptr) << "removed at the door";
    EXPECT_EQ(g->getTileCoord(), area->getDoorFrontTile2());
    // Only entries that name the area or character sources count; anything else in the journal is
    // let through.
    for (const std::string& line : TestDriver::journal("assert")) {
        EXPECT_EQ(line.find("game/area/"), std::string::npos) << line;
        EXPECT_EQ(line.find("game/character/"), std::string::npos) << line;
    }
}

// The world point at the middle of a character's figure.
Vec2 middleOf(Node* character) {
    // Goes through all the parents' transforms, so it works on the street, on the floor and on a
    // chair alike. A figure of 40 by 60 is tapped at its local point (20, 30).
    const engine::Size s = character->getContentSize();
    return character->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

TEST_F(WalkersOnStoreTest, TapsOnTheWalkersTheStoreSentReportThoseCharacters) {
    furnish();
    area->insertPasserby();
    ASSERT_EQ(area->getPasserbyLayer()->getChildrenCount(), 1u);
    auto* passer = dynamic_cast<StorePasserby*>(area->getPasserbyLayer()->getChildren().front());
    ASSERT_NE(passer, nullptr);
    hold(passer);
    area->insertGuest();
    ASSERT_EQ(area->getGuestList().size(), 1u);
    Guest* g = area->getGuestList().front();
    hold(g);
    // The condition never holds, so this simply lets half a second pass, about 30 frames, with
    // both walkers on their way.
    runUntil([] { return false; }, 0.5f);
    ASSERT_EQ(g->getState(), 1) << "on its way to the stand";

    struct Case {
        const char* name;
        Character* who;
    } const walking[] = {{"store passer-by on the street", passer}, {"guest walking to the stand", g}};
    for (const Case& c : walking) {
        SCOPED_TRACE(c.name);
        // The recorder keeps adding to its lists, so they are emptied before each tap. Comparing
        // whole lists then also catches a tap that is reported twice or to a second target.
        recorder.calls.clear();
        recorder.characters.clear();
        TestDriver::tap(middleOf(c.who));
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"character"});
        EXPECT_EQ(recorder.characters, std::vector<Character*>{c.who});
    }

    // Seated, the guest hangs on its chair and is still the one a tap on it reports.
    runUntil([&] { return g->getState() == 9; }, 60);
    // Needed after runUntil, which returns in the same way when its 60 seconds run out.
    ASSERT_EQ(g->getState(), 9);
    ASSERT_EQ(g->getParent(), chair);
    recorder.calls.clear();
    recorder.characters.clear();
    TestDriver::tap(middleOf(g));
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"character"});
    EXPECT_EQ(recorder.characters, std::vector<Character*>{g});
}

// The first state is the same as for a served guest, but the order then leads from 6 to 7 instead
// of 8, and on to 3, the angry walk, without a chair.
TEST_F(WalkersOnStoreTest, ARefusedGuestWalksOutAngryAndIsRemoved) {
    furnish();
    // Both foods the guest could order are set to 0 before it comes in; one left over could still
    // get it served.
    keep61->setFood(1, 0);
    keep63->setFood(3, 0);
    area->insertGuest();
    ASSERT_EQ(area->getGuestList().size(), 1u);
    Guest* g = area->getGuestList().front();
    hold(g);
    walkToEnd(g, 1);
    holdFor(g, 6, Guest::kOrderSeconds);
    holdFor(g, 7, Guest::kOrderSeconds);
    EXPECT_EQ(stand->reactions, "ob");
    ASSERT_EQ(g->getState(), 3);
    // Searching from position 0 matches a prefix only, so an ending for the direction, as in move
    // and move_rb, makes no difference.
    EXPECT_EQ(g->getAnimName().rfind("move_angry", 0), 0u);
    runUntil([&] { return !onMap(g); }, 60);
    EXPECT_EQ(g->getParent(), nullptr);
}

TEST_F(WalkersOnStoreTest, StorePasserbyWalksItsRouteOnTheStreetAndGoes) {
    area->insertPasserby();
    Node* layer = area->getPasserbyLayer();
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* p = dynamic_cast<StorePasserby*>(layer->getChildren().front());
    ASSERT_NE(p, nullptr) << "the store makes a real passer-by";
    hold(p);
    EXPECT_EQ(p->getNo(), 201);
    EXPECT_EQ(p->getBalloonLayer(), area->getBalloonLayerOuter());
    // Stays -1 when no route fits. The exact comparison works because no frame has been stepped
    // since the passer-by was put in, so it still stands on its start point.
    int r = -1;
    for (int i = 0; i < 4; ++i)
        if (area->getPasserbyRoute(i)[0] == p->getPosition()) r = i;
    ASSERT_NE(r, -1) << "starts at a route's start point";
    EXPECT_EQ(p->getLocalZOrder(), area->getPasserbyRouteZOrder(r));
    const Vec2* route = area->getPasserbyRoute(r);
    EXPECT_EQ(p->getState(), 1);
    // A route has three points: start, turn and end. At 1 second per tile width, a leg of 500 on
    // tiles 100 wide takes 5 s.
    const float tile = area->getTmxMapTileSize().width;
    const float toTurn = (route[1] - route[0]).length() / tile;
    const float toEnd = (route[2] - route[1]).length() / tile;
    const int outward = p->getDirection();
    ASSERT_EQ(outward, Character::calcDirection(route[0], route[1]));
    // The turn is detected by a change of direction, so a route whose two legs face the same way
    // could not be timed below.
    ASSERT_NE(Character::calcDirection(route[1], route[2]), outward);
    const float turned = runUntil([&] { return p->getDirection() != outward; }, toTurn + 1);
    EXPECT_NEAR(turned, toTurn, walkTolerance(1));
    // Counts from the turn, since runUntil starts again at 0, so only the second leg is compared.
    const float gone = runUntil([&] { return p->getParent() == nullptr; }, toEnd + 1);
    EXPECT_NEAR(gone, toEnd, walkTolerance(1));
    EXPECT_EQ(p->getPosition(), route[2]);
}

// A farm that counts the ends its passers-by report.
class CountingFarm : public FarmArea {
public:
    static CountingFarm* create(AreaDelegate* delegate) {
        auto* farm = new CountingFarm();
        // The new farm has one reference: a failed init gives it back here, a good one leaves it
        // to the autorelease pool, which is why SetUp retains the result.
        if (!farm->init(delegate, 1, 1, 0, 0)) {
            farm->release();
            return nullptr;
        }
        farm->autorelease();
        return farm;
    }
    void farmPasserbyStateEnded(FarmPasserby* p) override {
        // Counted first, then passed on to the real farm, which picks the next walk or pause.
        // Without the base call the passer-by would get no further goal.
        endedBy.push_back(p);
        FarmArea::farmPasserbyStateEnded(p);
    }
    // Both crowd members report to the same farm, so the ends are counted for one passer-by at a
    // time.
    int endsOf(FarmPasserby* p) const {
        return static_cast<int>(std::count(endedBy.begin(), endedBy.end(), p));
    }
    std::vector<FarmPasserby*> endedBy;
};

// A farm on a running scene whose two crowd members are real farm passers-by.
class WalkersOnFarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        areatest::setUp({{1, 1, 12, 12}});
        addWalkerContent();
        areatest::addFrame("tilemap_grid_b.png");
        area = CountingFarm::create(&recorder);
        ASSERT_NE(area, nullptr);
        area->retain();
        runOnScene(area);
    }
    void TearDown() override {
        area->removeFromParent();
        area->release();
        gametest::resetState();
    }
    RecordingDelegate recorder;
    CountingFarm* area = nullptr;
};

// State 1 is a walk and is timed by its path; anything else is taken as a pause and timed by its
// stop seconds. Which of the two comes next is the farm's choice, so the loop handles both.
TEST_F(WalkersOnFarmTest, TheCrowdWalksFromGoalToGoalOnTheClock) {
    ASSERT_EQ(area->getPasserbyList().size(), 2u);
    for (FarmPasserby* p : area->getPasserbyList()) {
        ASSERT_EQ(typeid(*p), typeid(FarmPasserby)) << "the farm makes real passers-by";
        EXPECT_EQ(p->getNo(), 301);
        EXPECT_EQ(p->getParent(), area->getObjectLayer());
        EXPECT_FLOAT_EQ(p->getScale(), 0.4f);
        EXPECT_EQ(p->getBalloonLayer(), area->getBalloonLayerInner());
    }
    // Follow one passer-by through its next three walks or pauses: each end asks the farm again.
    FarmPasserby* p = area->getPasserbyList().front();
    p->retain();
    for (int leg = 0; leg < 3; ++leg) {
        SCOPED_TRACE(leg);
        // Taken anew for each leg, so `ended` turns true at the first report after this point.
        const int ends = area->endsOf(p);
        const auto ended = [&] { return area->endsOf(p) != ends; };
        if (p->getState() == 1) {
            // A copy, because the farm may have set the next path by the time runUntil returns,
            // and the old last tile is still needed for the comparison.
            const std::vector<Vec2> path = p->getPath();
            const float expected = walkSeconds(area, p->getPosition(), path, FarmPasserby::kSecondsPerTile);
            const float took = runUntil(ended, expected + 2);
            EXPECT_NEAR(took, expected, walkTolerance(path.size()));
            EXPECT_EQ(p->getPath().front(), path.back()) << "the next walk starts where this one ended";
        } else {
            // Read before the clock runs, as the next pause may replace it. The limit of 6 seconds
            // lies above the longest pause of 5.
            const int pause = p->getStopSeconds();
            EXPECT_GE(pause, 1);
            EXPECT_LE(pause, 5);
            const float took = runUntil(ended, 6);
            EXPECT_NEAR(took, static_cast<float>(pause), 2 * kFrame);
        }
        // Exactly one report per leg; a walk or pause that ended twice in the same frame would
        // show up here.
        EXPECT_EQ(area->endsOf(p), ends + 1);
        EXPECT_EQ(p->getParent(), area->getObjectLayer()) << "the farm keeps it";
    }
    p->release();
}

}  // namespace
