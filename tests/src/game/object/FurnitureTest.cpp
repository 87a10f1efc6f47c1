// Sell stands, tables, chairs, doors and the promotion objects: sides, guest tiles, seated guests,
// the seller's reactions, the door's size and the promotion reward balloons.
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "KindsTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/TestDriver.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectDoor.h"
#include "game/object/FixedObjectPromo.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/object/FixedObjectTable.h"

using namespace engine;
using kindstest::KindsTest;

namespace {

class FurnitureTest : public KindsTest {
protected:
    // Gives a tile as text such as "5,7", which reads well in a failed comparison; fractions are
    // cut off.
    std::string tile(const Vec2& t) { return std::to_string(int(t.x)) + "," + std::to_string(int(t.y)); }
};

// One facing of a chair, with the neighbouring tile it looks at and the side of the table it then
// sits on.
struct ChairCase {
    int direction;
    const char* tableTile;  // the chair on (5, 7)
    int side;
};

TEST_F(FurnitureTest, ChairFindsTheTableSideItFaces) {
    auto* chair = makeAs<FixedObjectChair>(kindstest::kChair);
    ASSERT_NE(chair, nullptr);
    EXPECT_NE(chair->getGuestHolder(), nullptr);
    EXPECT_EQ(chair->getGuestHolder()->getParent(), static_cast<Node*>(chair->getArmature()));
    chair->setTileCoord(Vec2(5, 7));
    // Directions 0 to 3 look towards y - 1, y + 1, x - 1 and x + 1. From (5, 7) direction 0 finds
    // the table at (5, 6), and the chair is on that table's side 1.
    const ChairCase cases[] = {{0, "5,6", 1}, {1, "5,8", 0}, {2, "4,7", 3}, {3, "6,7", 2}};
    for (const ChairCase& c : cases) {
        chair->setDirection(c.direction);
        EXPECT_EQ(tile(chair->findTableTileCoord()), c.tableTile) << "direction " << c.direction;
        EXPECT_EQ(chair->findTableFoodDirection(), c.side) << "direction " << c.direction;
        EXPECT_EQ(chair->getGuestDirection(), c.direction);
    }
    // All four directions are valid, so no lookup may log an assertion.
    EXPECT_EQ(asserts("findTable"), 0);
}

// Starts from the table instead of the chair: for each side it asks where a chair would be and
// which way it must face to look at the table.
TEST_F(FurnitureTest, TableFindsChairTilesAndDirectionsPerSide) {
    auto* table = makeAs<FixedObjectTable>(kindstest::kTable2x3);
    ASSERT_NE(table, nullptr);
    table->setTileCoord(Vec2(10, 10));
    table->setDirection(0);
    // The offset is the table's size along that axis: 3 tiles along y give 10 - 3 = 7 and 13, 2
    // tiles along x give 8 and 12.
    const char* tiles[] = {"10,7", "10,13", "8,10", "12,10"};
    // The inverse of the chair's mapping: a chair on side 0 faces 1, on side 1 faces 0, on side 2
    // faces 3 and on side 3 faces 2.
    const int directions[] = {1, 0, 3, 2};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(tile(table->findChairTileCoord(side)), tiles[side]) << "side " << side;
        EXPECT_EQ(table->findChairDirection(side), directions[side]) << "side " << side;
        EXPECT_NE(table->getFoodBoneData(side), nullptr);
    }
    // Side 4 is out of range. The lookups fall back to tile (0, 0), direction -1 and a null bone,
    // and the two findChair lookups account for the two logged assertions.
    EXPECT_EQ(tile(table->findChairTileCoord(4)), "0,0");
    EXPECT_EQ(table->findChairDirection(4), -1);
    EXPECT_EQ(table->getFoodBoneData(4), nullptr);
    EXPECT_EQ(asserts("findChair"), 2);
}

TEST_F(FurnitureTest, SeatedGuestsPutFoodOnTheirOwnSideOnly) {
    auto* table = makeAs<FixedObjectTable>(kindstest::kTable);
    auto* right = makeAs<FixedObjectChair>(kindstest::kChair);  // faces 2: side 3
    auto* top = makeAs<FixedObjectChair>(kindstest::kChair);    // faces 1: side 0
    ASSERT_TRUE(table && right && top);
    right->setDirection(2);
    top->setDirection(1);
    // This link tells the chair which table takes its guest's food; the chair's direction then
    // picks the side.
    right->setTable(table);
    top->setTable(table);
    kindstest::FakeGuest* a = guest(101);
    kindstest::FakeGuest* b = guest(105);
    right->addGuest(a);
    top->addGuest(b);
    EXPECT_EQ(a->getParent(), right->getGuestHolder());
    EXPECT_TRUE(a->ignoreFlip);
    EXPECT_EQ(a->direction, 2);
    ASSERT_NE(table->getFood(3), nullptr);
    ASSERT_NE(table->getFood(0), nullptr);
    // 20 is the x of the "food_r" bone in the fixture's armature, so the position shows which bone
    // the food hangs on.
    EXPECT_FLOAT_EQ(table->getFood(3)->getPositionX(), 20);  // "food_r"
    EXPECT_EQ(table->getFood(3)->getParent(), static_cast<Node*>(table->getArmature()));
    EXPECT_EQ(table->getFood(1), nullptr);

    // Undoes the seating as a whole: the food on side 3 goes, the flip switch is reset and the
    // guest leaves its holder. Side 0 belongs to the other chair and keeps its food.
    right->removeGuest();
    EXPECT_EQ(table->getFood(3), nullptr);
    EXPECT_NE(table->getFood(0), nullptr);
    EXPECT_FALSE(a->ignoreFlip);
    // The guest can still be read after leaving its parent because the fixture holds a reference
    // to it until TearDown.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(right->getGuest(), nullptr);
    right->removeGuest();  // nothing left to do
    // Clearing a chair with its guest still seated is a broken invariant, logged.
    top->clearGuest();
    EXPECT_EQ(asserts("clearGuest"), 1);
}

TEST_F(FurnitureTest, RotatingAChairTurnsItsGuest) {
    auto* chair = makeAs<FixedObjectChair>(kindstest::kChair);
    ASSERT_NE(chair, nullptr);
    chair->setDirection(0);
    kindstest::FakeGuest* g = guest(101);
    chair->addGuest(g);
    EXPECT_EQ(g->direction, 0);
    // Each rotate() moves one step on, starting from direction 0, and the fourth step comes back
    // to it. The seated guest has to turn at every step.
    const int sequence[] = {2, 1, 3, 0};  // four directions turn 0, 2, 1, 3
    for (int expected : sequence) {
        chair->rotate();
        EXPECT_EQ(chair->getDirection(), expected);
        EXPECT_EQ(g->direction, expected);
    }
}

TEST_F(FurnitureTest, AttachAndDetachGuests) {
    auto* stand = makeAs<FixedObjectSellStand>(kindstest::kStand);
    ASSERT_NE(stand, nullptr);
    kindstest::FakeGuest* a = guest(0);
    kindstest::FakeGuest* b = guest(0);
    EXPECT_FALSE(stand->isGuestObserver());
    stand->detachGuest(a);  // never attached: nothing
    stand->attachGuest(a);
    stand->attachGuest(b);
    // The same guest may be attached twice: the list is now a, b, a.
    stand->attachGuest(a);
    // Removes just the first match, which leaves b, a; hence a size of 2 with b in front.
    stand->detachGuest(a);
    ASSERT_EQ(stand->getAttachedGuests().size(), 2u);
    EXPECT_EQ(stand->getAttachedGuests()[0], b);
    EXPECT_TRUE(stand->isGuestObserver());
    stand->setGuest(a);
    // Drops the attached guests along with the current one, so the stand no longer counts as an
    // observer.
    stand->clearGuest();
    EXPECT_FALSE(stand->isGuestObserver());
    EXPECT_EQ(stand->getGuest(), nullptr);
}

// One facing of the stand; directions without a guest place expect tile "0,0" and guest direction
// -1.
struct StandCase {
    int direction;
    const char* guestTile;  // the stand on (8, 4)
    bool placeEnabled;
    int guestDirection;
};

TEST_F(FurnitureTest, StandGuestTilesByDirection) {
    auto* stand = makeAs<FixedObjectSellStand>(kindstest::kStand);
    ASSERT_NE(stand, nullptr);
    place(stand, Vec2(8, 4), 1);
    // The guest looks back at the stand: in direction 1 it is on (8, 5), one further along y, and
    // faces 0 towards y - 1; in direction 3 it is on (9, 4) and faces 2 towards x - 1.
    const StandCase cases[] = {
        {1, "8,5", true, 0}, {3, "9,4", true, 2}, {0, "0,0", false, -1}, {2, "0,0", false, -1}};
    for (const StandCase& c : cases) {
        stand->setDirection(c.direction);
        EXPECT_EQ(tile(stand->getGuestTileCoord()), c.guestTile) << "direction " << c.direction;
        EXPECT_EQ(stand->isGuestPlaceEnabled(), c.placeEnabled) << "direction " << c.direction;
        EXPECT_EQ(stand->getGuestDirection(), c.guestDirection) << "direction " << c.direction;
        // What the area reads through the base follows.
        FixedObject* base = stand;
        // Asked again through a base pointer, so an accessor that hid the base version without
        // overriding it would show up here.
        EXPECT_EQ(tile(base->getGuestTileCoord()), c.guestTile);
        EXPECT_EQ(base->isGuestPlaceEnabled(), c.placeEnabled);
    }
    // A keep on the guest tile takes it.
    stand->setDirection(1);
    // (8, 5) is the guest tile for direction 1, which the loop above found free.
    place(make(kindstest::kKeep63), Vec2(8, 5), 1);
    EXPECT_FALSE(stand->isGuestPlaceEnabled());
}

TEST_F(FurnitureTest, SellerReactsAndReturns) {
    auto* stand = makeAs<FixedObjectSellStand>(kindstest::kStand);
    ASSERT_NE(stand, nullptr);
    place(stand, Vec2(8, 4), 1);
    ASSERT_EQ(employees, std::vector<std::string>{"seller 0 0 0"});
    ASSERT_NE(stand->getEmployeeNode(), nullptr);
    // -30 is the x of the "employee" bone in the fixture's armature.
    EXPECT_FLOAT_EQ(stand->getEmployeeNode()->getPositionX(), -30);
    // A reaction as a member pointer, the state it sends to the seller and the seconds until state
    // 0 follows.
    struct Case {
        void (FixedObjectSellStand::*op)();
        const char* state;
        float back;
    };
    const Case cases[] = {{&FixedObjectSellStand::order, "1", 3.0f},
                          {&FixedObjectSellStand::orderGood, "3", 3.0f},
                          {&FixedObjectSellStand::orderBad, "2", 1.0f}};
    for (const Case& c : cases) {
        employeeStates.clear();
        (stand->*c.op)();
        EXPECT_EQ(employeeStates, std::vector<std::string>{c.state});
        // Samples 0.1 s before and 0.1 s after the expected return: for orderBad at 0.9 s and 1.1
        // s.
        TestDriver::advance(c.back - 0.1f);
        EXPECT_EQ(employeeStates.size(), 1u) << c.state;
        TestDriver::advance(0.2f);
        EXPECT_EQ(employeeStates, (std::vector<std::string>{c.state, "0"}));
        // Longer than the longest delay of 3 s, so a return that repeated itself would add a third
        // entry.
        TestDriver::advance(5.0f);
        EXPECT_EQ(employeeStates.size(), 2u) << "the return runs once";
    }
    // Off the scene the seller is hidden and does not react.
    stand->retain();
    stand->removeFromParent();
    EXPECT_FALSE(stand->getEmployeeNode()->isVisible());
    employeeStates.clear();
    stand->order();
    EXPECT_TRUE(employeeStates.empty());
    stand->release();
}

TEST_F(FurnitureTest, ACostumeReplacesTheSeller) {
    auto* stand = makeAs<FixedObjectSellStand>(kindstest::kStand);
    ASSERT_NE(stand, nullptr);
    Node* first = stand->getEmployeeNode();
    stand->setEmployee(11002, 1700500000);
    EXPECT_NE(stand->getEmployeeNode(), first);
    EXPECT_EQ(employees.back(), "seller 11002 0 1700500000");
    // From here the employee hook returns null. The stand must then end up without a seller node,
    // not keep the previous one, and log an assertion.
    failEmployees = true;
    stand->setEmployee(11003, 0);
    EXPECT_EQ(stand->getEmployeeNode(), nullptr);
    EXPECT_EQ(asserts("setEmployee"), 1);
}

TEST_F(FurnitureTest, DoorMustBeFourByFour) {
    auto* door = makeAs<FixedObjectDoor>(kindstest::kDoor);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(asserts("init"), 0);
    auto* wrong = makeAs<FixedObjectDoor>(kindstest::kDoorWrong);
    EXPECT_NE(wrong, nullptr);  // made all the same
    EXPECT_EQ(asserts("init"), 1);
    door->setTileCoord(Vec2(20, 12));
    // The two tiles lie in front of the origin along one axis. Direction 1 goes along x, to 20 - 2
    // = 18 for the way in and 19 for the way out; direction 3 goes along y, to 12 - 1 = 11 and 12
    // - 2 = 10.
    door->setDirection(1);
    EXPECT_EQ(tile(door->getWayInTileCoord()), "18,12");
    EXPECT_EQ(tile(door->getOutInTileCoord()), "19,12");
    door->setDirection(3);
    EXPECT_EQ(tile(door->getWayInTileCoord()), "20,11");
    EXPECT_EQ(tile(door->getOutInTileCoord()), "20,10");
    EXPECT_FALSE(door->getIsBlocked());
}

TEST_F(FurnitureTest, PromotionRewardBalloonsOnceEach) {
    FixedObjectPromoMaterial* field = FixedObjectPromoMaterial::create(area, kindstest::kField);
    FixedObjectPromoAdGacha* gacha = FixedObjectPromoAdGacha::create(area, kindstest::kKeep63);
    FixedObjectPromoCookStand* cook = FixedObjectPromoCookStand::create(area, kindstest::kPromoCook, 11004);
    ASSERT_TRUE(field && gacha && cook);
    EXPECT_EQ(field->getState(), 3);
    EXPECT_EQ(gacha->getState(), 3);
    EXPECT_EQ(cook->getState(), 2);
    // The 3 is the employee animation type in the recipe row of kPromoCook; the other two
    // producers make no employee.
    EXPECT_EQ(employees, std::vector<std::string>{"cook 11004 3 0"});
    struct Case {
        PromoObject* object;
        int tag;
    };
    // Each kind has a balloon tag of its own.
    const Case cases[] = {{field, 18}, {cook, 19}, {gacha, 20}};
    for (const Case& c : cases) {
        c.object->setPromoState(0);  // nothing to remove
        EXPECT_TRUE(tags(c.object).empty());
        c.object->setPromoState(1);
        // Setting state 1 again must not add a second balloon.
        c.object->setPromoState(1);
        EXPECT_EQ(tags(c.object), std::vector<int>{c.tag});
        c.object->setPromoState(0);
        EXPECT_TRUE(tags(c.object).empty());
        EXPECT_EQ(c.object->getPromoState(), 0);
    }
    // No fixture row has the number 999, so create gives null.
    EXPECT_EQ(FixedObjectPromoMaterial::create(area, 999), nullptr);
}

TEST_F(FurnitureTest, PromotionCookHidesWhereItCannotStand) {
    FixedObjectPromoCookStand* cook = FixedObjectPromoCookStand::create(area, kindstest::kPromoCook, 11004);
    ASSERT_NE(cook, nullptr);
    // Keeps the cook alive across unplaceObject until the release at the end.
    cook->retain();
    place(cook, Vec2(5, 5), 1);
    ASSERT_NE(cook->getEmployeeNode(), nullptr);
    EXPECT_TRUE(cook->getEmployeeNode()->isVisible());
    // A direction in which the cook cannot stand: the node stays but is hidden, and the production
    // state is untouched.
    cook->setDirection(0);
    EXPECT_FALSE(cook->getEmployeeNode()->isVisible());
    EXPECT_EQ(cook->getState(), 2);
    area->unplaceObject(cook);
    cook->release();
}

}  // namespace
