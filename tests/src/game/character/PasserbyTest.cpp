// Passers-by: walk times on the farm (3 s a tile width) and the street (1 s a tile width), the tile
// taken at once, the pause of 1 to 5 whole seconds, their looks and words, and the street walker
// leaving at its last point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WalkerTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"
#include "game/area/FarmPasserbyDelegate.h"
#include "game/area/StoreArea.h"
#include "game/character/Passerby.h"
#include "game/ui/balloon/Balloon.h"
#include "src/game/GameTestSupport.h"

using namespace engine;

namespace {

// Counts the reports without answering them, so a farmer keeps the state it had when its walk or
// pause ended.
class RecordingFarm : public FarmPasserbyDelegate {
public:
    int ended = 0;
    void farmPasserbyStateEnded(FarmPasserby*) override { ++ended; }
};

// The store's map written again with tiles 100 points wide, and a store area on it.
StoreArea* storeWithTileWidth100(areatest::RecordingDelegate* delegate) {
    // The map goes into the download folder under a name ending in 2_1, the same two numbers that
    // are passed to StoreArea::create below. std::ofstream makes no folders, so this one has to
    // exist already.
    const std::string dir = gametest::writableDir() + "files/gm/code_fix/tilemap/tilemap_map/";
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"isometric\" "
         "renderorder=\"right-down\" width=\"20\" height=\"20\" tilewidth=\"100\" tileheight=\"50\" "
         "infinite=\"0\">\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"100\" tileheight=\"50\" "
         "tilecount=\"1\" columns=\"1\">\n  <image source=\"area_tiles.png\" width=\"100\" height=\"50\"/>\n"
         " </tileset>\n <layer id=\"1\" name=\"Tile Layer 1\" width=\"20\" height=\"20\">\n  <data "
         "encoding=\"csv\">\n";
    // Writes 20 x 20 = 400 cells, separated by commas and with a newline after the last. Each
    // holds 1, the first tile of the tileset, because 0 would mean an empty cell.
    for (int i = 0; i < 400; ++i) o << 1 << (i + 1 < 400 ? "," : "\n");
    o << "</data>\n </layer>\n</map>\n";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // create reads the map.
    std::ofstream(dir + "area_field_2_1.tmx") << o.str();
    return StoreArea::create(delegate, 2, 1, 0, 0);
}

class PasserbyTest : public walkertest::WalkerTest {
protected:
    // The base set-up must come first: it reloads the static data, which frees rows that an area
    // holds, and it makes the scene that the wide area joins.
    void SetUp() override {
        WalkerTest::SetUp();
        wide = storeWithTileWidth100(&recorder);
        ASSERT_NE(wide, nullptr);
        // Stops the test early if the rewritten map was not picked up, since the times below count
        // on 100 points a tile width.
        ASSERT_FLOAT_EQ(wide->getTmxMapTileSize().width, 100);
        scene->addChild(wide);
        TestDriver::step();
    }
    // Places a farmer at the centre of a tile, with its tile set to match, and has it report to
    // the counting farm. 301 is the farmer's row in the test data.
    FarmPasserby* farmer(const Vec2& tile) {
        FarmPasserby* p = FarmPasserby::create(&farm, 301);
        EXPECT_NE(p, nullptr);
        p->setArea(wide);
        p->setTileCoord(tile);
        p->setPosition(wide->findTileCenterPosition(tile));
        wide->getPasserbyLayer()->addChild(p);
        return p;
    }
    // A street walker is placed by a point on the map, not by a tile, and has no delegate: it
    // shows the end of its route by leaving its parent.
    StorePasserby* walker(const Vec2& at) {
        StorePasserby* p = StorePasserby::create(201);
        EXPECT_NE(p, nullptr);
        p->setArea(wide);
        p->setPosition(at);
        wide->getPasserbyLayer()->addChild(p);
        return p;
    }
    StoreArea* wide = nullptr;
    RecordingFarm farm;
};

TEST_F(PasserbyTest, AFarmWalkTakesThreeSecondsATileWidthAndTakesTheTileAtOnce) {
    // Two steps straight across the screen, each exactly one tile width (100 points).
    const Vec2 start(5, 5);
    FarmPasserby* p = farmer(start);
    const std::vector<Vec2> path = {Vec2(4, 6), Vec2(3, 7)};
    // From (5, 5) to (4, 6) column minus row drops by 2, which is two half widths or 100 points to
    // the left, while column plus row stays 10, so the height on screen does not change.
    const Vec2 from = wide->findTileCenterPosition(start), first = wide->findTileCenterPosition(path[0]);
    ASSERT_FLOAT_EQ(from.distance(first), 100);
    p->move(path);
    EXPECT_EQ(p->getState(), 1);
    EXPECT_EQ(p->getTileCoord(), Vec2(4, 6)) << "the tile it walks to";
    EXPECT_EQ(p->getDirection(), Character::calcDirection(from, first));
    TestDriver::advance(2.95f);
    EXPECT_EQ(p->getTileCoord(), Vec2(4, 6));
    TestDriver::advance(0.1f);
    EXPECT_EQ(p->getTileCoord(), Vec2(3, 7));
    // The clock stands at 3.05 s and this brings it to 5.95 s, just short of the 6 s that two
    // steps take. The advance after it ends at 6.05 s.
    TestDriver::advance(2.9f);
    EXPECT_EQ(farm.ended, 0);
    TestDriver::advance(0.1f);
    EXPECT_EQ(farm.ended, 1);
    EXPECT_EQ(p->getState(), 1) << "walking until the farm decides";
    EXPECT_EQ(p->getPosition(), wide->findTileCenterPosition(Vec2(3, 7)));
}

TEST_F(PasserbyTest, AStopFacesDownLeftForOneToFiveWholeSeconds) {
    // Several seeds let pauses of different lengths come up, and seeding before each stop keeps
    // the run repeatable.
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        srand48(seed);
        farm.ended = 0;
        FarmPasserby* p = farmer(Vec2(4, 4));
        // Turned away first, so that facing 1 afterwards shows that stop itself turned the farmer.
        p->setDirection(2);
        p->stop();
        EXPECT_EQ(p->getState(), 0);
        EXPECT_EQ(p->getDirection(), 1);
        EXPECT_EQ(p->getAnimName(), "ready");
        const int s = p->getStopSeconds();
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 5);
        // The pause is checked from both sides of its end: for a pause of 3 s there is no report
        // at 2.95 s and one at 3.05 s.
        TestDriver::advance(s - 0.05f);
        EXPECT_EQ(farm.ended, 0) << "seed " << seed;
        TestDriver::advance(0.1f);
        EXPECT_EQ(farm.ended, 1) << "seed " << seed;
        // Takes the farmer out of the scene so that it cannot add to the count shared with the
        // next seed.
        p->removeFromParent();
    }
}

TEST_F(PasserbyTest, AStreetWalkTakesOneSecondATileWidthAndEndsByLeaving) {
    StorePasserby* p = walker(Vec2(100, 100));
    // At the end the walker is taken off its parent, which may hold the last reference. The test
    // reads the walker after that, so it keeps one of its own until the release below.
    p->retain();
    // The route is 250 points to the right, a step of no length, then 50 points up. At 100 points
    // a second that is 2.5 s and 0.5 s, about 3 s in all.
    p->move({Vec2(350, 100), Vec2(350, 100), Vec2(350, 150)});
    EXPECT_EQ(p->getState(), 1);
    EXPECT_EQ(p->getDirection(), 0);
    TestDriver::advance(2.45f);
    EXPECT_NE(p->getPosition(), Vec2(350, 100));
    TestDriver::advance(0.1f);  // 2.55 s: 250 points, then the zero-length step, then up
    EXPECT_FLOAT_EQ(p->getPosition().x, 350);
    EXPECT_LT(p->getPosition().y, 105);
    EXPECT_EQ(p->getDirection(), 2) << "straight up";
    EXPECT_NE(p->getParent(), nullptr);
    // Now at 2.9 s and still on the last stretch; the next advance passes the end at about 3 s.
    TestDriver::advance(0.35f);
    EXPECT_NE(p->getParent(), nullptr);
    TestDriver::advance(0.15f);  // 50 points at 100 a second
    EXPECT_EQ(p->getParent(), nullptr) << "gone right after its last point";
    p->release();
}

TEST_F(PasserbyTest, LooksByDirectionAndWordsByState) {
    struct Case {
        int direction;
        std::string anim;
        float scaleX;
    } cases[] = {{2, "move_rb", -1}, {3, "move", -1}, {1, "move", 1}, {0, "move_rb", 1}};
    FarmPasserby* f = farmer(Vec2(3, 3));
    StorePasserby* s = walker(Vec2(200, 200));
    f->setState(1);
    s->setState(1);
    for (const Case& c : cases) {
        // The casts give both pointers one common type, which the braced list needs for its
        // element type to be deduced.
        for (Character* who : {static_cast<Character*>(f), static_cast<Character*>(s)}) {
            who->setDirection(c.direction);
            EXPECT_EQ(who->getArmature()->getAnimation()->getCurrentMovementID(), c.anim) << c.direction;
            EXPECT_FLOAT_EQ(who->getArmature()->getScaleX(), c.scaleX) << c.direction;
        }
        const bool mirrored = c.scaleX < 0;
        // When mirrored, the farmer's horizontal anchor becomes 1 minus that of the armature: 0.4
        // would turn into 0.6. Directions 1 and 0 come after the mirrored ones, so the loop also
        // checks that it changes back.
        EXPECT_FLOAT_EQ(f->getAnchorPoint().x,
                        mirrored ? 1 - f->getArmatureAnchor().x : f->getArmatureAnchor().x);
        EXPECT_EQ(s->getAnchorPoint(), s->getArmatureAnchor()) << "the street walker keeps its anchor";
    }

    f->setState(0);
    f->touchReaction();
    EXPECT_EQ(balloonText(f->getCurrBalloon()), "w501");
    f->setState(1);
    f->touchReaction();
    EXPECT_EQ(balloonText(f->getCurrBalloon()), "w502");
    // The rows for w501 and w502 do name sound files, so the silence comes from the farmer and not
    // from missing data.
    EXPECT_TRUE(walkertest::playedSounds().empty()) << "the farm's words are silent";
    s->touchReaction();
    EXPECT_EQ(balloonText(s->getCurrBalloon()), "w401");
    // The balloon hangs on the area's outer balloon layer, not on the walker itself.
    EXPECT_EQ(s->getCurrBalloon()->getParent(), wide->getBalloonLayerOuter());
    EXPECT_EQ(walkertest::playedSounds().size(), 1u);
}

TEST_F(PasserbyTest, EmptyPathsAreLoggedAndStartNothing) {
    FarmPasserby* f = farmer(Vec2(3, 3));
    engine::Journal::instance().clear("assert");
    f->move({});
    EXPECT_TRUE(engine::Journal::instance().contains("assert", "function:move"));
    // An empty path is turned down before the state changes, so the farmer stays in state 0 and
    // the farm hears nothing.
    EXPECT_EQ(f->getState(), 0);
    TestDriver::advance(1);
    EXPECT_EQ(farm.ended, 0);
    StorePasserby* s = walker(Vec2(10, 10));
    // Needed because move itself takes the walker off its parent here, before the clock advances
    // at all.
    s->retain();
    s->move({});
    EXPECT_EQ(s->getParent(), nullptr) << "an empty route has ended at once";
    s->release();
}

}  // namespace
