// Producer and furniture test fixtures: object, property, recipe, harvest, food and popup rows of
// the tests' own, an armature holding every bone these kinds hang things on, food pictures, and
// recording stand-ins for the balloon and character modules behind the objects' hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "engine/Types.h"
#include "game/character/Guest.h"
#include "game/object/ObjectPeers.h"

class FixedObject;
class Guest;

namespace engine {
class Node;
}  // namespace engine

namespace kindstest {

// Object numbers of the fixture rows (the object number is the property number).
enum : int {
    kCook = 5101,        // type 51, 2 directions, part-timers allowed (alba time 100 s)
    kCookNoAlba = 5102,  // type 51 without part-timers
    kKeep61 = 6101,      // type 61: two food pictures
    kKeep63 = 6301,
    kField = 1101,  // type 11 on the farm's fixed type 3
    kStand = 7101,
    kTable = 7201,
    kTable2x3 = 7202,
    kChair = 7301,
    kDoor = 8201,       // 4 x 4
    kDoorWrong = 8202,  // 3 x 4
    kPromoCook = 5103,
};
// Foods: 101 a burger (type 1, 12 gold), 105 a drink (type 3), 109 of an unknown type 7.
// The recipe of kCook: food 101, output 10, 600 s, animation type 2, two ingredient costs.
// The harvest of kField: ingredient 1, at most 10, help bonus 3, one unit per 60 s.

// One made balloon as the hooks saw it.
struct MadeBalloon {
    objpeer::BalloonOrder order;
    engine::Node* node;
};

// A seated guest as the furniture sees it: a bare character node with its flip switch, direction
// and foods.
struct FakeGuest : Guest {
    bool containsTouch(engine::Touch*) override { return false; }
    void refreshAnim() override {}
    void touchReaction() override {}
    bool ignoreFlip = false;
    int direction = -1;
    int state = 0;
    FixedObject* stand = nullptr;
    FixedObject* chair = nullptr;
    std::vector<int> foods;

    void setArea(Area*) override {}
    engine::Vec2 getTileCoord() const override { return engine::Vec2(); }
    void setTileCoord(const engine::Vec2&) override {}
    int getState() const override { return state; }
    void setState(int s) override { state = s; }
    int getDirection() const override { return direction; }
    void setDirection(int d) override { direction = d; }
    void move(const std::vector<engine::Vec2>&) override {}
    FixedObject* getTargetSellStand() const override { return stand; }
    void setTargetSellStand(FixedObject* s) override { stand = s; }
    FixedObject* getTargetChair() const override { return chair; }
    void setTargetChair(FixedObject* c) override { chair = c; }
    void addFood(int foodNo) override { foods.push_back(foodNo); }
    const std::vector<int>& getFoodNoList() const override { return foods; }
    void ignoreAnimFlip(bool ignore) override { ignoreFlip = ignore; }
    void order() override {}
    void orderGood() override {}
    void orderBad() override {}
    void eat() override {}
    void eatTip() override {}
};

class KindsTest : public objecttest::StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* makeAs(int no, int gameType = 1) {
        return dynamic_cast<T*>(make(no, gameType));
    }
    // Placed on the store at `tile` facing `direction`.
    FixedObject* place(FixedObject* o, const engine::Vec2& tile, int direction);
    // The tag of the balloon on show, 0 without one.
    static int shownTag(FixedObject* o);
    // The tags an object holds, highest first.
    static std::vector<int> tags(FixedObject* o);
    FakeGuest* guest(int food);

    std::vector<MadeBalloon> balloons;
    std::vector<std::string> employees;  // "cook 7 2 0" / "seller 0 0 0"
    std::vector<std::string> employeeStates;
    std::vector<FakeGuest*> guests;  // held until the test ends
    bool failEmployees = false;
};

}  // namespace kindstest
