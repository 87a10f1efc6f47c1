// The fixed object's model: the factory by object type, states, directions and footprints, end and
// production times, armature names and the push id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "ObjectTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObjectAdReward.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectBuildingNormal.h"
#include "game/object/FixedObjectBuildingStoreLink.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectDoor.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectStaff.h"
#include "game/object/ObjectPlaceArea.h"

using namespace engine;
using objecttest::Row;
using Kind = FixedObjectFactory::Kind;

namespace {

// The end and production times below are offsets from this value, and the expected remaining times
// hold only while the game clock reads the same.
constexpr long kNow = 1700000000;

// Sets only what decides the class; the other columns keep the defaults of Row, and tests that
// need more change the returned copy.
Row row(int no, int type, int functionType) {
    Row r;
    r.no = no;
    r.type = type;
    r.functionType = functionType;
    return r;
}

std::vector<Row> modelRows() {
    std::vector<Row> rows;
    Row cook = row(1001, 51, 2);
    cook.width = 2;
    cook.directionNum = 2;
    cook.balloonOffsetX = 6;
    cook.balloonOffsetY = 30;
    rows.push_back(cook);
    // Copies the cook with its footprint, directions and balloon offset, so 1002 differs from 1001
    // only in needing installation. That difference alone has to explain the other starting state.
    Row building = cook;
    building.no = 1002;
    building.installRequired = true;
    rows.push_back(building);
    Row reward = row(1003, 76, 3);
    // Limit days are what allow an object to take an end time; 1005, which has none, is the
    // counterpart that refuses it.
    reward.limitDays = 7;
    reward.touchAnim = true;
    rows.push_back(reward);
    Row staff = row(1004, 38, 0);
    // Width and height differ on purpose: with a square footprint a swap would not show.
    staff.width = 2;
    staff.height = 3;
    staff.directionNum = 4;
    staff.directionImageNum = 2;
    rows.push_back(staff);
    rows.push_back(row(1005, 34, 0));
    // Type 23 lies just past the material range and has no class, so the factory must return null
    // although the row exists.
    rows.push_back(row(1006, 23, 0));
    Row noArt = row(1007, 34, 0);
    // The type is valid, but the picture file cannot be found, which makes creation fail at the
    // armature.
    noArt.image = "obj_anim/obj_missing.ExportJson";
    rows.push_back(noArt);
    rows.push_back(row(1008, 32, 0));
    rows.push_back(row(1009, 31, 5));
    rows.push_back(row(1010, 33, 15));
    rows.push_back(row(1011, 86, 0));
    return rows;
}

class FixedObjectModelTest : public objecttest::ObjectTest {
protected:
    // The rows go through the constructor, which runs before SetUp, so the base fixture has them
    // when it prepares the data.
    FixedObjectModelTest() : ObjectTest(modelRows()) {}
};

// An object whose base balloons are plain sprites, so their adding can be seen.
class BallooningObject : public FixedObject {
protected:
    Node* createTimeOverBalloon() override { return Sprite::create(); }
    Node* createTouchRewardBalloon(const std::string& icon) override {
        Sprite* s = Sprite::create();
        // The icon path becomes the node's name, which lets a test check which picture was asked
        // for.
        s->setName(icon);
        return s;
    }
};

TEST(FixedObjectFactoryTest, TheClassComesFromTheObjectTypeAndForBuildingsTheFunctionType) {
    struct Case {
        int type, functionType;
        bool preview;
        Kind kind;
    };
    // For buildings the preview flag is looked at before the function type: type 32 becomes a
    // store link in a preview even with function type 5, while type 31 in a preview is a plain
    // building. Outside a preview, 5 selects batch harvest and 15 the advertisement building, and
    // other values fall back to the normal building. For the remaining types the type alone
    // decides.
    const Case cases[] = {
        {11, 1, false, Kind::Material},
        {22, 1, false, Kind::Material},
        {23, 0, false, Kind::None},
        {86, 0, false, Kind::None},
        {0, 0, false, Kind::None},
        {39, 0, false, Kind::None},
        {31, 5, false, Kind::BuildingBatchHarvest},
        {32, 15, false, Kind::AdReward},
        {33, 0, false, Kind::BuildingNormal},
        {32, 4, false, Kind::BuildingNormal},
        {32, 0, true, Kind::BuildingStoreLink},
        {32, 5, true, Kind::BuildingStoreLink},
        {31, 0, true, Kind::BuildingNormal},
        {34, 0, false, Kind::BottomDeco},
        {35, 0, false, Kind::BottomDeco},
        {76, 3, false, Kind::BottomDeco},
        {80, 0, false, Kind::BottomDeco},
        {36, 0, false, Kind::BottomTile},
        {37, 0, false, Kind::BottomTile},
        {74, 0, false, Kind::BottomTile},
        {78, 0, false, Kind::BottomTile},
        {38, 0, false, Kind::Staff},
        {83, 0, false, Kind::Staff},
        {85, 0, false, Kind::Staff},
        {51, 2, false, Kind::Cook},
        {54, 2, false, Kind::Cook},
        {61, 0, false, Kind::Keep},
        {64, 0, false, Kind::Keep},
        {71, 0, false, Kind::SellStand},
        {72, 0, false, Kind::Table},
        {73, 0, false, Kind::Chair},
        {75, 0, false, Kind::InnerWallTile},
        {77, 0, false, Kind::InnerWallDeco},
        {79, 0, false, Kind::OuterWallTile},
        {81, 0, false, Kind::OuterWallDeco},
        {82, 0, false, Kind::Door},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " function " << c.functionType);
        EXPECT_EQ(FixedObjectFactory::kindOf(c.type, c.functionType, c.preview), c.kind);
    }
}

TEST_F(FixedObjectModelTest, TheFactoryBuildsTheClassOfTheRowOrNothing) {
    EXPECT_NE(dynamic_cast<FixedObjectCook*>(FixedObjectFactory::create(1001, 1, false, 0)), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectStaff*>(FixedObjectFactory::create(1004, 1, false, 0)), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingNormal*>(FixedObjectFactory::create(1008, 2, false, 0)),
              nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingStoreLink*>(FixedObjectFactory::createForPreview(1008)),
              nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingBatchHarvest*>(FixedObjectFactory::create(1009, 1, false, 0)),
              nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectAdReward*>(FixedObjectFactory::create(1010, 1, false, 0)), nullptr);
    // Null comes back for three different reasons: a type without a class, a number without a row,
    // and a row whose armature cannot be loaded. Callers have to expect null from each.
    EXPECT_EQ(FixedObjectFactory::create(1006, 1, false, 0), nullptr) << "type 23 has no class";
    EXPECT_EQ(FixedObjectFactory::create(1011, 1, false, 0), nullptr) << "type 86 has no class";
    EXPECT_EQ(FixedObjectFactory::create(4242, 1, false, 0), nullptr) << "no object row";
    EXPECT_EQ(FixedObjectFactory::create(1007, 1, false, 0), nullptr) << "no armature";
    // The base class refuses the missing picture as well, so the check does not depend on the
    // factory.
    EXPECT_EQ(FixedObject::create(1007, 1, false, 0), nullptr);
}

TEST_F(FixedObjectModelTest, InitReadsTheKindsFootprintStateAndPlaces) {
    FixedObject* cook = make(1001, 2);
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->getNo(), 1001);
    EXPECT_EQ(cook->getType(), 51);
    EXPECT_EQ(cook->getFixedType(), 8);
    EXPECT_EQ(cook->getFunctionType(), 2);
    EXPECT_EQ(cook->getGameType(), 2);
    EXPECT_EQ(cook->getTouchObjectType(), 1);
    EXPECT_EQ(cook->getDirection(), 1);
    // Direction 1 leaves the row's width and height unswapped.
    EXPECT_EQ(cook->getObjectSize(), Size(2, 1));
    EXPECT_EQ(cook->getState(), 1);
    EXPECT_TRUE(cook->isBuildCompleted());
    // The armature's floor point is the object's anchor; balloons stand over the picture.
    ASSERT_NE(cook->getArmature(), nullptr);
    EXPECT_EQ(cook->getContentSize(), Size(objecttest::kPictureWidth, objecttest::kPictureHeight));
    EXPECT_FLOAT_EQ(cook->getAnchorPoint().x, objecttest::kAnchorX);
    EXPECT_FLOAT_EQ(cook->getAnchorPoint().y, 0.0f);
    // The balloon point is the middle of the picture's top edge, moved by the row's offsets of 6
    // and 30.
    EXPECT_EQ(cook->getBalloonPosition(),
              Vec2(objecttest::kPictureWidth / 2 + 6, objecttest::kPictureHeight + 30));
    EXPECT_EQ(cook->getArmature()->getAnimation()->getCurrentMovementID(), "build") << "the first movement";

    FixedObject* unbuilt = make(1002);
    ASSERT_NE(unbuilt, nullptr);
    // An object that needs installation starts in state 0; the cook above, without that flag,
    // starts in state 1.
    EXPECT_EQ(unbuilt->getState(), 0);
    EXPECT_FALSE(unbuilt->isBuildCompleted());
    for (int s : {1, 2, 3}) {
        // The sub-state is set to 1 before each change, since otherwise its reset to 0 could not
        // be seen.
        unbuilt->setSubState(1);
        unbuilt->setState(s);
        EXPECT_TRUE(unbuilt->isBuildCompleted());
        EXPECT_EQ(unbuilt->getSubState(), 0) << "setState resets the sub-state";
    }
}

TEST_F(FixedObjectModelTest, RotationFollowsTheDirectionNumber) {
    struct Case {
        int directionNum, start;
        std::vector<int> turns;
    };
    // With four directions the turn order is 0, 2, 1, 3 and back to 0, not plain counting. With
    // two, the object switches between 1 and 3 only; starting from 0 or 2 it stays put. Direction
    // numbers 1 and 3 do not turn at all.
    const Case cases[] = {
        {4, 0, {2, 1, 3, 0, 2}}, {2, 1, {3, 1, 3}}, {2, 0, {0, 0}}, {2, 2, {2}}, {1, 1, {1, 1}}, {3, 3, {3}},
    };
    FixedObject* o = make(1005);
    ASSERT_NE(o, nullptr);
    for (const Case& c : cases) {
        // One object serves all cases, so both the direction number and the start are set anew
        // each time.
        o->setDirectionNum(c.directionNum);
        o->setDirection(c.start);
        std::vector<int> seen;
        for (size_t i = 0; i < c.turns.size(); ++i) {
            o->rotate();
            seen.push_back(o->getDirection());
        }
        EXPECT_EQ(seen, c.turns) << "direction number " << c.directionNum << " from " << c.start;
    }
}

TEST_F(FixedObjectModelTest, DirectionsTwoAndThreeSwapTheFootprint) {
    FixedObject* staff = make(1004);
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->getObjectSize(), Size(2, 3));
    // Directions 2 and 3 turn the footprint from 2 by 3 to 3 by 2, and 0 and 1 restore it. The
    // order matters for the last entry: 7 is no direction and merely keeps the size left by 1.
    const std::pair<int, Size> cases[] = {
        {2, Size(3, 2)}, {3, Size(3, 2)}, {0, Size(2, 3)}, {1, Size(2, 3)}, {7, Size(2, 3)}};
    for (const auto& c : cases) {
        staff->setDirection(c.first);
        EXPECT_EQ(staff->getObjectSize(), c.second) << "direction " << c.first;
    }
    // Repeats the impossible direction from a swapped footprint. The 3 by 2 that remains shows
    // that the size is left alone and not reset to the row's values.
    staff->setDirection(2);
    staff->setDirection(9);
    EXPECT_EQ(staff->getObjectSize(), Size(3, 2)) << "an impossible direction leaves the footprint";
}

TEST_F(FixedObjectModelTest, AnEndTimeWithoutLimitDaysIsRefusedWithAMessageBox) {
    FixedObject* o = make(1005);
    ASSERT_NE(o, nullptr);
    // Zero and negative times mean no end time and pass without a message, even for an object that
    // has no limit days.
    o->setEndTime(0);
    o->setEndTime(-5);
    EXPECT_TRUE(gametest::journal("msgbox").empty());
    o->setEndTime(kNow + 100);
    // A real time on such an object is reported with its number and the time, and is not stored.
    // Processing past that moment therefore cannot turn it time over.
    EXPECT_EQ(gametest::journal("msgbox"),
              std::vector<std::string>{"|1005 object can't set endTime " + std::to_string(kNow + 100)});
    EXPECT_EQ(o->getEndTime(), 0);
    o->process(kNow + 200);
    EXPECT_FALSE(o->isTimeOver());
    EXPECT_EQ(o->getRemainTime(), 0);
}

TEST_F(FixedObjectModelTest, ALimitedObjectTurnsTimeOverOnceWithItsBalloonOnlyInTheOwnShop) {
    struct Case {
        int gameType, edition;
        size_t balloons;
        bool visible;
    };
    // The balloon exists only in game type 1. The global edition still creates it but keeps it
    // invisible, so existence and visibility are separate columns.
    const Case cases[] = {{1, edition::Korea, 1, true},
                          {1, edition::Global, 1, false},
                          {2, edition::Korea, 0, false},
                          {3, edition::Korea, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game type " << c.gameType << " edition " << c.edition);
        // The edition is set before the object is built and placed, so the whole case runs under
        // it.
        edition::set(c.edition);
        FixedObject* o = FixedObject::make<BallooningObject>(1003, c.gameType, false, 0);
        ASSERT_NE(o, nullptr);
        o->retain();
        held.push_back(o);
        // The count of held objects has already grown by one here, so the cases use tiles (5, 6),
        // (5, 7) and so on and do not overlap.
        area->placeObjectWithTileCoord(o, Vec2(5, 5 + static_cast<float>(held.size())));
        o->setEndTime(kNow + 60);
        EXPECT_EQ(o->getRemainTime(), 60);
        EXPECT_FALSE(o->isTimeOver());
        EXPECT_FALSE(o->isTimeOverLogin());
        o->process(kNow + 30);
        EXPECT_EQ(o->getRemainTime(), 30);
        EXPECT_FALSE(o->isTimeOver());
        o->process(kNow + 61);
        // A second pass after the end must not add another balloon; the count below would show it.
        o->process(kNow + 62);
        EXPECT_TRUE(o->isTimeOver());
        EXPECT_FALSE(o->isTimeOverLogin()) << "it ran out while playing";
        EXPECT_EQ(o->getRemainTime(), 0);
        ASSERT_EQ(o->getBalloons().size(), c.balloons) << "one time-over balloon at most";
        if (c.balloons) {
            Node* b = o->getBalloonByTag(FixedObject::kTagTimeOver);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isVisible(), c.visible);
            EXPECT_EQ(o->getCurrBalloon(), b);
        }
        // Taking the flag back removes the balloon too, so flag and balloon stay in step.
        o->setTimeOver(false);
        EXPECT_TRUE(o->getBalloons().empty());
    }
}

TEST_F(FixedObjectModelTest, AnEndTimeAlreadyPastIsTimeOverAtLogin) {
    FixedObject* o = make(1003);
    ASSERT_NE(o, nullptr);
    // The time has passed before the object first gets it, so the flag is raised by setEndTime
    // itself without any process call. The login mark separates this from an object that runs out
    // during play.
    o->setEndTime(kNow - 10);
    EXPECT_TRUE(o->isTimeOver());
    EXPECT_TRUE(o->isTimeOverLogin());
    EXPECT_EQ(o->getRemainTime(), 0);
    EXPECT_EQ(o->getEndTime(), kNow - 10);
}

TEST_F(FixedObjectModelTest, TouchProduceIsCompleteAtItsTimeAndNotBefore) {
    FixedObject* now = FixedObject::make<BallooningObject>(1003, 1, false, 0);
    FixedObject* later = FixedObject::make<BallooningObject>(1003, 1, false, 0);
    FixedObject* visit = FixedObject::make<BallooningObject>(1003, 2, false, 0);
    for (FixedObject* o : {now, later, visit}) {
        ASSERT_NE(o, nullptr);
        o->retain();
        held.push_back(o);
    }
    area->placeObjectWithTileCoord(now, Vec2(4, 4));
    area->placeObjectWithTileCoord(later, Vec2(6, 4));
    area->placeObjectWithTileCoord(visit, Vec2(8, 4));

    // A production time equal to the present is complete at once: state 3, nothing remaining and
    // the reward balloon up.
    now->setTouchProduce(kNow);
    EXPECT_EQ(now->getState(), 3);
    EXPECT_EQ(now->getProduceRemainTime(), 0);
    ASSERT_NE(now->getBalloonByTag(FixedObject::kTagTouchReward), nullptr);
    EXPECT_EQ(now->getBalloonByTag(FixedObject::kTagTouchReward)->getName(),
              DownFileUtils::getInstance()->getFullPath("reward.png"));
    // The object is already in state 3, and a further pass must not stack a second reward balloon.
    now->process(kNow + 5);
    EXPECT_EQ(now->getState(), 3);
    EXPECT_EQ(now->getBalloons().size(), 1u) << "process leaves a complete object alone";

    later->setTouchProduce(kNow + 60);
    EXPECT_EQ(later->getState(), 2);
    EXPECT_EQ(later->getProduceRemainTime(), 60);
    EXPECT_TRUE(later->getBalloons().empty());
    // Traces the boundary: at 59 seconds one second is left and state 2 holds; at 60 the state
    // becomes 3 and the balloon appears.
    later->process(kNow + 59);
    EXPECT_EQ(later->getState(), 2);
    EXPECT_EQ(later->getProduceRemainTime(), 1);
    later->process(kNow + 60);
    EXPECT_EQ(later->getState(), 3);
    EXPECT_EQ(later->getProduceRemainTime(), 0);
    EXPECT_NE(later->getBalloonByTag(FixedObject::kTagTouchReward), nullptr);
    // Collected: the balloon goes with its animation.
    later->setState(1);
    EXPECT_EQ(later->getBalloonByTag(FixedObject::kTagTouchReward), nullptr);

    // The visited object completes like the others, so only the missing balloon sets it apart.
    visit->setTouchProduce(kNow - 1);
    EXPECT_EQ(visit->getState(), 3);
    EXPECT_TRUE(visit->getBalloons().empty()) << "no touch reward balloon in a visit";
}

TEST_F(FixedObjectModelTest, ThePushIdNamesAreaAndTile) {
    FixedObject* o = place(1005, Vec2(3, 15));
    ASSERT_NE(o, nullptr);
    // Stores the present place as the previous one, so it has to run before the tile changes;
    // otherwise the old id could not be recovered.
    o->backupForEdit();
    // The area number counts ten thousands, the column hundreds and the row ones. Area 2 with tile
    // (3, 15) gives 20315, and with tile (12, 7) it gives 21207.
    EXPECT_EQ(o->getLocalPushId(), 2 * 10000 + 3 * 100 + 15);
    o->setTileCoord(Vec2(12, 7));
    EXPECT_EQ(o->getLocalPushId(), 21207);
    EXPECT_EQ(o->getPrevLocalPushId(), 20315) << "the previous id still names the old tile";
}

TEST_F(FixedObjectModelTest, ObjectsWithoutRowsKeepTheirGivenKinds) {
    // Without a row the caller supplies everything: number, type, fixed type, width, height and
    // collision. No armature is loaded, so code that uses one has to allow for null here.
    FixedObject* o = FixedObject::create(75, 75, 5, 2, 1, true);
    EXPECT_EQ(o->getType(), 75);
    EXPECT_EQ(o->getFixedType(), 5);
    EXPECT_EQ(o->getDirection(), 0);
    EXPECT_EQ(o->getObjectSize(), Size(2, 1));
    EXPECT_TRUE(o->getIsCollision());
    EXPECT_EQ(o->getArmature(), nullptr);
    // Build completion is read from and written to the state: false sets 0, true sets 1.
    o->setBuildCompleted(false);
    EXPECT_EQ(o->getState(), 0);
    o->setBuildCompleted(true);
    EXPECT_EQ(o->getState(), 1);
    // The swap works without a row as well, turning 2 by 1 into 1 by 2.
    o->setDirection(3);
    EXPECT_EQ(o->getObjectSize(), Size(1, 2));
}

}  // namespace

namespace {

std::vector<Row> wallRows() {
    std::vector<Row> rows;
    // Number, object type and fixed type: an inner wall decoration, an outer wall decoration, a
    // door and a floor decoration. The last belongs to no wall and serves as the counterexample.
    const int kinds[][3] = {{4001, 77, 6}, {4002, 81, 10}, {4003, 82, 10}, {4004, 34, 8}};
    for (const auto& k : kinds) {
        Row r;
        r.no = k[0];
        r.type = k[1];
        r.fixedType = k[2];
        r.directionNum = 2;
        rows.push_back(r);
    }
    return rows;
}

class FixedObjectWallOpeningTest : public objecttest::ObjectTest {
protected:
    FixedObjectWallOpeningTest() : ObjectTest(wallRows()) {}
    // The sprites of a holes stencil.
    static size_t holes(Node* stencil) { return stencil ? stencil->getChildrenCount() : 0; }
};

TEST_F(FixedObjectWallOpeningTest, WallDecorationsAndDoorsCutTheirOpeningIntoTheirWall) {
    Node* inner = area->getInnerWallObjectHolesStencil();
    Node* outer = area->getOuterWallObjectHolesStencil();
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    // Later counts are compared with these starting values, so openings the area may already have
    // do not matter.
    const size_t innerBefore = holes(inner), outerBefore = holes(outer);
    FixedObject* deco = make(4001);
    ASSERT_NE(deco, nullptr);
    // Set before placing, so that the opening is created for this direction; the mirrored scale
    // below depends on it.
    deco->setDirection(3);
    area->placeObjectWithTileCoord(deco, Vec2(0, 5));
    EXPECT_EQ(holes(inner), innerBefore + 1);
    EXPECT_EQ(holes(outer), outerBefore);
    // The newest child is the opening just cut.
    Node* hole = inner->getChildren().back();
    EXPECT_FLOAT_EQ(hole->getScaleX(), -1.0f) << "turned away";
    FixedObject* sign = place(4002, Vec2(0, 12));
    FixedObject* door = place(4003, Vec2(0, 16));
    FixedObject* plain = place(4004, Vec2(8, 8));
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(plain, nullptr);
    // The sign and the door each add one opening to the outer wall, and the floor decoration adds
    // none to either.
    EXPECT_EQ(holes(outer), outerBefore + 2);
    EXPECT_EQ(holes(inner), innerBefore + 1) << "other kinds cut nothing";
    area->unplaceObject(deco);
    EXPECT_EQ(holes(inner), innerBefore) << "the opening leaves with its object";
}

TEST_F(FixedObjectWallOpeningTest, ADestroyedObjectTakesItsShownBalloonOffTheLayer) {
    FixedObject* o = FixedObjectFactory::create(4004, 1, false, 0);
    ASSERT_NE(o, nullptr);
    // The test's own reference keeps the object alive after it leaves the area, which separates
    // the two moments checked below: unplacing and destruction.
    o->retain();
    area->placeObjectWithTileCoord(o, Vec2(8, 8));
    Node* layer = area->getBalloonLayerInner();
    const size_t before = layer->getChildrenCount();
    o->addBalloon(Sprite::create(), 13);
    EXPECT_EQ(layer->getChildrenCount(), before + 1);
    // Unplacing alone leaves the balloon on its layer, because the balloon is tied to the object's
    // life and not to its place.
    area->unplaceObject(o);
    EXPECT_EQ(layer->getChildrenCount(), before + 1) << "off the area but alive: the balloon waits";
    // Gives up the test's reference, but the object can still be held by the pool until the frame
    // ends. The balloon count is therefore read only after the step.
    o->release();
    TestDriver::step();  // the frame's pool lets go of the new object
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST_F(FixedObjectWallOpeningTest, TheFlatViewHidesTheOpeningWithTheArmature) {
    FixedObject* deco = make(4001);
    ASSERT_NE(deco, nullptr);
    deco->setDirection(1);
    area->placeObjectWithTileCoord(deco, Vec2(5, 0));
    Sprite* hole = deco->getHoleSprite();
    ASSERT_NE(hole, nullptr);
    // The opening has to hang in a stencil and be visible first; otherwise its being hidden later
    // would prove nothing.
    ASSERT_NE(hole->getParent(), nullptr);
    ASSERT_TRUE(hole->isVisible());

    area->showFlat(0);  // the wall decoration is no tile: it goes flat
    EXPECT_TRUE(deco->isFlatShown());
    EXPECT_FALSE(hole->isVisible());
    EXPECT_FALSE(deco->getArmature()->isVisible());
    // Taken by reference, so the loops after hideFlat look at the same list of markers.
    const std::vector<Sprite*>& markers = ObjectPlaceArea::of(deco)->getFlatSprites(false);
    ASSERT_FALSE(markers.empty());
    for (Sprite* m : markers) EXPECT_TRUE(m->isVisible());
    // The opacity is set on the object and must reach the markers, since they stand in for the
    // hidden armature.
    deco->setOpacity(100);
    for (Sprite* m : markers) EXPECT_EQ(m->getOpacity(), 100);

    // Leaving the flat view undoes each step: opening and armature come back, and the markers are
    // hidden but stay in the list.
    area->hideFlat();
    EXPECT_FALSE(deco->isFlatShown());
    EXPECT_TRUE(hole->isVisible());
    EXPECT_TRUE(deco->getArmature()->isVisible());
    for (Sprite* m : markers) EXPECT_FALSE(m->isVisible());
}

}  // namespace
