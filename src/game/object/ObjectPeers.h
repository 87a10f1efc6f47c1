// What the producing and serving objects need of the balloons and the characters (game/ui/balloon,
// game/character): the balloons of an object's state and the employees at cook stations and sell
// stands. Each call makes or drives the real class; a set hook replaces it (tests put doubles there).
#pragma once

#include <functional>
#include <string>
#include <utility>

class Area;
class Employee;
namespace engine {
class Node;
}

namespace objpeer {

// One object-state balloon: its tag (the balloon tag table) and what it shows.
struct BalloonOrder {
    BalloonOrder(int tag_, int no_ = 0, int count_ = 0, int bonus_ = 0, std::string userId_ = std::string())
        : tag(tag_), no(no_), count(count_), bonus(bonus_), userId(std::move(userId_)) {}
    int tag = 0;
    int no = 0;     // food, ingredient or reward number
    int count = 0;  // portions or units
    int bonus = 0;  // help bonus units
    std::string userId;
};

// Employee kinds by the class the character module makes.
enum class EmployeeKind { Cook, Seller };

struct Hooks {
    // Balloons: make one for the order (null when it cannot be made); show new counts on one made so.
    std::function<engine::Node*(const BalloonOrder&)> makeBalloon;
    std::function<void(engine::Node*, const BalloonOrder&)> updateBalloon;
    // Employees: a cook (costume number, animation type, costume end time) or a seller (costume
    // number, end time); then their state, area and direction.
    std::function<engine::Node*(EmployeeKind, int costumeNo, int animType, long endTime)> makeEmployee;
    std::function<Employee*(engine::Node*)> employeeOf;
    std::function<void(engine::Node*, int state)> setEmployeeState;
    std::function<void(engine::Node*, Area*)> setEmployeeArea;
};

// The process's hooks.
Hooks& hooks();
void resetHooks();

// Each null-safe: nothing (null) without a balloon or employee.
engine::Node* makeBalloon(const BalloonOrder& order);
void updateBalloon(engine::Node* balloon, const BalloonOrder& order);
engine::Node* makeEmployee(EmployeeKind kind, int costumeNo, int animType, long endTime);
void setEmployeeState(engine::Node* employee, int state);
void setEmployeeArea(engine::Node* employee, Area* area);
Employee* employeeOf(engine::Node* employee);

}  // namespace objpeer

class FixedObject;

namespace objpeer {

// Replaces the balloon held in `slot` on `object` by the one of `order`; nothing is added when it
// cannot be made.
void showBalloon(FixedObject* object, engine::Node*& slot, const BalloonOrder& order);
// Removes the balloon in `slot` with the removal animation and forgets it.
void dropBalloon(FixedObject* object, engine::Node*& slot);
// Replaces the particle in `slot` (a child of `object`) by particle `no` at the object's anchor
// point; 0 or a row without its file leaves none.
void showParticle(engine::Node* object, engine::Node*& slot, int no);
// The completion toast, when its notice is on and it is not the night of a player who asked for
// quiet nights; the message names the object.
void completionToast(bool noticeOn, const char* titleKey, const char* messageKey, const std::string& name,
                     long now);

}  // namespace objpeer

namespace objpeer {

// An employee made and hung on the object's bone "employee" (logged, and at the armature's origin,
// without the bone), with the object's area; null when it cannot be made.
engine::Node* placeEmployee(FixedObject* object, EmployeeKind kind, int costumeNo, int animType,
                            long endTime);
// Whether the tile where a cook station's cook stands (by its direction) is free on its area.
bool cookPlaceFree(const FixedObject* station);

}  // namespace objpeer
