/*
 * Checks what a store shows in its various states: outer wall fades, edit types, grids, the flat
 * view, and the enter, replace and expand effects. The first fixture sets five objects on the
 * floor and walls and reads back their opacity and visibility. The second builds its own store
 * after adding sound and particle rows to the database, then looks for sounds in the audio journal
 * and for bursts among the scene's children. Both put the area in the running scene, because fades
 * and the entering zoom move on only when TestDriver steps a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "../object/ObjectTestSupport.h"
#include "AreaTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/particle/ParticleSystem.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"

using engine::Size;
using engine::Vec2;

namespace {

// A store on a 20 x 20 map, shown on the running scene so that its scheduled steps run.
class AreaViewStateTest : public areatest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A failed ASSERT leaves only this function, before the null area could be used below.
        ASSERT_NE(area, nullptr);
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        scene->addChild(area);
        // One object for each part of the view: sign, door and panel have outer wall fixed types
        // (9 and 10), the table stands on the floor (8) and the frame hangs on the inner wall (6).
        sign = put(81, 10, {17, 6});
        door = put(82, 10, {17, 10});
        panel = put(79, 9, {17, 3});
        table = put(72, 8, {5, 5});
        frame = put(77, 6, {4, 0});
        area->showOuterWall();  // a new store level starts with its outer wall hidden
    }
    FixedObject *sign = nullptr, *door = nullptr, *panel = nullptr, *table = nullptr, *frame = nullptr;
};

// Follows one fade down, up, round again and cut short. Sign and panel share the layer's opacity,
// while the door never goes below 64 during a fade.
TEST_F(AreaViewStateTest, OuterWallFadesEightAFrameAndTheDoorStaysAtSixtyFour) {
    EXPECT_TRUE(area->isOuterWallVisible());
    area->showOuterWallWithAnim();  // already shown: nothing scheduled
    engine::TestDriver::step();
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 255);

    area->hideOuterWallWithAnim();
    engine::TestDriver::step(3);
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 255 - 3 * 8);
    // Already false at opacity 231, so the answer tells which way the wall is going and not
    // whether it can still be seen.
    EXPECT_FALSE(area->isOuterWallVisible());
    EXPECT_EQ(sign->getOpacity(), 255 - 3 * 8);
    EXPECT_EQ(panel->getOpacity(), 255 - 3 * 8);
    // From 231 at 8 a frame the wall needs 29 more frames to reach 0; the other 11 show that it
    // stops there.
    engine::TestDriver::step(40);
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 0);
    EXPECT_EQ(sign->getOpacity(), 0);
    EXPECT_EQ(door->getOpacity(), 64);

    area->showOuterWallWithAnim();
    engine::TestDriver::step(2);
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 16);
    // The layer is at 16 here, still under the door's lower limit, so the door has not begun to
    // brighten.
    EXPECT_EQ(door->getOpacity(), 64);
    area->hideOuterWallWithAnim();  // turns the fade round from where it is
    engine::TestDriver::step();
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 8);
    area->showOuterWall();
    // The fade-out was still running when the wall was shown at once; were it still scheduled,
    // these frames would take the opacity below 255.
    engine::TestDriver::step(3);
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 255);
    EXPECT_EQ(door->getOpacity(), 255);
    area->hideOuterWall();
    EXPECT_EQ(area->getOuterWallLayer()->getOpacity(), 0);
}

TEST_F(AreaViewStateTest, EditTypesFadeBottomAndWallObjects) {
    area->setEditType(1);
    EXPECT_EQ(table->getOpacity(), 64);
    EXPECT_EQ(frame->getOpacity(), 64);
    EXPECT_EQ(sign->getOpacity(), 64);
    area->setEditType(0);
    EXPECT_EQ(table->getOpacity(), 255);
    EXPECT_EQ(sign->getOpacity(), 255);

    // Type 2 leaves the floor object at full opacity, unlike type 1, which fades it to 64.
    area->setEditType(2);
    EXPECT_EQ(area->getEditType(), 2);
    EXPECT_EQ(table->getOpacity(), 255);

    area->hideOuterWall();
    // The sign is at 0 by now. Setting 64 on it too would make it appear again on a wall that is
    // hidden.
    area->hideWallObjects();  // the hidden outer wall keeps its objects' opacity
    EXPECT_EQ(frame->getOpacity(), 64);
    EXPECT_EQ(sign->getOpacity(), 0);
}

TEST_F(AreaViewStateTest, GridsByFixedTypeAndTheBalloonLimit) {
    struct Case {
        int fixedType;
        // Null means that the fixed type has no grid: no layer equals null, so the comparison
        // below then expects all four to be hidden.
        engine::Node* shown;
    };
    const std::vector<Case> cases = {
        {1, area->getBottomGridLayer()},
        {3, area->getBottomGridLayer()},
        {7, area->getBottomGridLayer()},
        {8, area->getBottomGridLayer()},
        {2, area->getOuterBottomGridLayer()},
        {4, area->getOuterBottomGridLayer()},
        {11, area->getOuterBottomGridLayer()},
        {12, area->getOuterBottomGridLayer()},
        {5, area->getInnerWallGridLayer()},
        {6, area->getInnerWallGridLayer()},
        {9, area->getOuterWallGridLayer()},
        {10, area->getOuterWallGridLayer()},
        {13, nullptr},
    };
    const std::vector<engine::Node*> grids = {area->getBottomGridLayer(), area->getOuterBottomGridLayer(),
                                              area->getInnerWallGridLayer(), area->getOuterWallGridLayer()};
    for (const Case& c : cases) {
        area->showGrid(c.fixedType);
        for (engine::Node* g : grids) EXPECT_EQ(g->isVisible(), g == c.shown) << c.fixedType;
        area->hideGrid();
        for (engine::Node* g : grids) EXPECT_FALSE(g->isVisible());
    }
    area->limitBalloon(true);
    EXPECT_FALSE(area->getBalloonLayerInner()->isVisible());
    EXPECT_FALSE(area->getBalloonLayerOuter()->isVisible());
    area->limitBalloon(false);
    EXPECT_TRUE(area->getBalloonLayerOuter()->isVisible());
}

// The counts belong to the 20 x 20 map: 400 single tiles, or 100 blocks of 2 x 2. They go by area
// and drop the remainder: 324 / 16 = 20.25 gives 20 for the 4 x 4 size.
TEST_F(AreaViewStateTest, TotalTileCounts) {
    struct Case {
        int fixedType;
        Size size;
        int count;
    } const cases[] = {{1, {1, 1}, 400}, {2, {2, 2}, 100}, {7, {1, 1}, 324}, {7, {4, 4}, 20},
                       {5, {1, 1}, 36},  {9, {2, 1}, 27},  {11, {1, 1}, 76}, {3, {1, 1}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(area->getTotalTileCount(c.fixedType, c.size), c.count) << c.fixedType;
}

TEST_F(AreaViewStateTest, StepAdvancesEveryPlacedObject) {
    // The clock is fixed before the step, so the time stamped on each object can be compared
    // exactly.
    engine::Clock::setFixed(1700001234);
    area->step(1.0f / 60);
    for (FixedObject* o : area->getObjectList()) EXPECT_EQ(o->getProcessedAt(), 1700001234);
}

}  // namespace

namespace {

// The flat view: mode 0 hides the tiles, mode 1 the other objects; hideFlat shows all again.
TEST_F(AreaViewStateTest, FlatViewHidesTilesOrTheOtherObjects) {
    // Fixed type 7 makes this a floor tile, the kind mode 0 hides; the table stands for the other
    // objects.
    FixedObject* floor = put(74, 7, {6, 6});
    struct Step {
        int mode;  // -1: hideFlat
        bool floorShown, tableShown;
    } const steps[] = {
        {0, false, true}, {-1, true, true}, {1, true, false}, {-1, true, true}, {7, true, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mode);
        if (s.mode < 0)
            area->hideFlat();
        else
            area->showFlat(s.mode);
        EXPECT_EQ(floor->isVisible(), s.floorShown);
        EXPECT_EQ(table->isVisible(), s.tableShown);
    }
}

// A store on the running scene whose area row names its own sound, with the burst particle 500 and
// the sounds 37 and 63.
class AreaEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the state and writes the area tables, so it must come before the SQL that changes
        // them, and both before the area is created.
        areatest::setUp({{2, 1, 20, 20}});
        gametest::execDataSql(
            "UPDATE t_area SET sound_resource = 'sound/area_store.ogg' WHERE no = 2;"
            "INSERT INTO t_sound VALUES (37, 'sound/s37.ogg'), (63, 'sound/s63.ogg');"
            "CREATE TABLE t_particle (no INTEGER PRIMARY KEY, resource TEXT);"
            "INSERT INTO t_particle VALUES (500, 'particle/p500.plist');");
        objecttest::writeParticle("particle/p500.plist");
        area = StoreArea::create(&recorder, 2, 1, 0, 0);
        ASSERT_NE(area, nullptr);
        area->retain();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        scene->addChild(area);
        engine::TestDriver::step();
        // Journal and recorder are emptied after the first frame, so sounds and calls from
        // starting up do not count as those of an effect.
        engine::Journal::instance().clear("audio");
        recorder.calls.clear();
    }
    void TearDown() override {
        // Null when SetUp or a test failed to create the area; the state still has to be reset
        // then.
        if (area) {
            area->removeFromParent();
            area->release();
        }
        gametest::resetState();
    }
    // The effect sounds played since the last look, by file name.
    static std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const std::string& line : gametest::journal("audio")) {
            if (line.find("playEffect") == std::string::npos) continue;
            // Searches back from " loop=" to the last slash before it, so a path ending in
            // "sound/s37.ogg" gives "s37.ogg".
            const size_t slash = line.rfind('/', line.find(" loop="));
            out.push_back(line.substr(slash + 1, line.find(" loop=") - slash - 1));
        }
        // Reading empties the journal, so a second call returns only what was played after the
        // first.
        engine::Journal::instance().clear("audio");
        return out;
    }
    // The tap reports, without the zoom and recount notices.
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const std::string& c : recorder.calls)
            if (c != "scaled" && c != "refreshed") out.push_back(c);
        return out;
    }
    int bursts() const {
        int n = 0;
        // Bursts are looked for directly under the scene, not under the area, where the area's
        // scale would act on them.
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child)) ++n;
        return n;
    }
    // The area is given a pointer to this recorder, so it must outlive the area; TearDown lets the
    // area go before the members are destroyed.
    areatest::RecordingDelegate recorder;
    StoreArea* area = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(AreaEffectTest, EnteringZoomsUpToTwiceAtTwoASecondIgnoringTouchesMeanwhile) {
    const Size win = engine::Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);
    area->effectEnter();
    EXPECT_TRUE(area->getIsEffectEntering());
    EXPECT_FALSE(area->isTouchEnabled());
    EXPECT_FLOAT_EQ(area->getScale(), area->getMinScale()) << "0.1 is held at the smallest scale";
    EXPECT_EQ(played(), std::vector<std::string>{"s63.ogg"});
    EXPECT_EQ(area->getPosition(), area->getPositionInViewRect(area->getPosition())) << "covers the window";

    const float start = area->getScale();
    engine::TestDriver::step(6);
    // Six frames of 1/60 s at 2 a second add 0.2 to the scale.
    EXPECT_NEAR(area->getScale(), start + 2 * 6.0f / 60, 1e-3f);
    EXPECT_TRUE(area->getIsEffectEntering());
    engine::TestDriver::tap(centre);
    EXPECT_TRUE(reports().empty()) << "a tap while entering is not claimed";

    float t = 0;
    // The limit of 10 simulated seconds keeps the test from hanging if entering never ends.
    while (area->getIsEffectEntering() && t < 10) {
        engine::TestDriver::step();
        t += 1.0f / 60;
    }
    EXPECT_FALSE(area->getIsEffectEntering());
    EXPECT_GE(area->getScale(), 2.0f);
    // One frame adds 2 / 60, about 0.033, so the last zoom may pass 2.0 by up to that much.
    EXPECT_LT(area->getScale(), 2.0f + 2.0f / 60 + 1e-4f) << "the step that reaches 2.0 is the last zoom";
    EXPECT_TRUE(area->isTouchEnabled());
    // Three more frames would add 0.1 if the zoom were still running, well outside the range
    // checked next.
    engine::TestDriver::step(3);
    EXPECT_GE(area->getScale(), 2.0f);
    EXPECT_LT(area->getScale(), 2.0f + 2.0f / 60 + 1e-4f) << "unscheduled once entered";
    engine::TestDriver::tap(centre);
    // Only the number is checked, since what lies under the window's centre is of no matter here.
    EXPECT_EQ(reports().size(), 1u) << "touches are claimed again";
}

TEST_F(AreaEffectTest, ReplacingAndExpandingBurstAtTheWindowCentreWithTheirSounds) {
    const Size win = engine::Director::getInstance()->getWinSize();
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*effect)(Area*);
        const char* sound;
    } const cases[] = {
        {"replace: the area's own sound", [](Area* a) { a->effectReplace(); }, "area_store.ogg"},
        {"expand: sound 37", [](Area* a) { a->effectExpand(); }, "s37.ogg"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.effect(area);
        // No frame is stepped between the cases, so the first burst is still in the scene and the
        // count goes up to 2.
        EXPECT_EQ(bursts(), ++expected);
        // A new child is added at the end, so the last one is the burst of this case.
        engine::Node* burst = scene->getChildren().back();
        EXPECT_EQ(burst->getPosition(), Vec2(win.width / 2, win.height / 2));
        EXPECT_EQ(played(), std::vector<std::string>{c.sound});
        EXPECT_FALSE(area->getIsEffectEntering());
    }
}

TEST_F(AreaEffectTest, AnAreaWithoutItsOwnSoundReplacesSilently) {
    area->removeFromParent();
    area->release();
    area = nullptr;
    // The text 'null', not an SQL NULL, marks an area without a sound. The row is changed before
    // the new area is created, so that the area is built from it.
    gametest::execDataSql("UPDATE t_area SET sound_resource = 'null' WHERE no = 2;");
    area = StoreArea::create(&recorder, 2, 1, 0, 0);
    ASSERT_NE(area, nullptr);
    area->retain();
    scene->addChild(area);
    engine::Journal::instance().clear("audio");
    area->effectReplace();
    // The burst must still appear, so it is the sound alone that is left out.
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(played().empty());
}

}  // namespace
