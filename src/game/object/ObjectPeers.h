// What the producing and serving objects need of the balloons and the characters, which live in
// their own modules (game/ui/balloon, game/character): the balloons of an object's state, the
// employees at cook stations and sell stands, and the guests seated on chairs. Each module sets its
// hooks once; an unset hook makes nothing (null), and the objects go on without that node.
#pragma once

#include <functional>
#include <string>

class Area;
class Guest;
namespace engine {
class Node;
}

namespace objpeer {

// One object-state balloon: its tag (the balloon tag table) and what it shows.
struct BalloonSpec {
    int tag = 0;
    int no = 0;     // food, ingredient or reward number
    int count = 0;  // portions or units
    int bonus = 0;  // help bonus units
    std::string userId;
};

// Employee kinds by the class the character module makes.
enum class EmployeeKind { Cook, Seller };

struct Hooks {
    // Balloons: make one for the spec (null when it cannot be made); show new counts on one made so.
    std::function<engine::Node*(const BalloonSpec&)> makeBalloon;
    std::function<void(engine::Node*, const BalloonSpec&)> updateBalloon;
    // Employees: a cook (costume number, animation type, costume end time) or a seller (costume
    // number, end time); then their state, area and direction.
    std::function<engine::Node*(EmployeeKind, int costumeNo, int animType, long endTime)> makeEmployee;
    std::function<void(engine::Node*, int state)> setEmployeeState;
    std::function<void(engine::Node*, Area*)> setEmployeeArea;
    // Seated guests: the node to hang on the chair, the animation flip switch, the direction, and
    // the first food ordered.
    std::function<engine::Node*(Guest*)> guestNode;
    std::function<void(Guest*, bool ignore)> ignoreAnimFlip;
    std::function<void(Guest*, int direction)> setGuestDirection;
    std::function<int(Guest*)> firstFoodNo;
};

// The process's hooks.
Hooks& hooks();
void resetHooks();

// Calls through the hooks, each doing nothing without its hook.
engine::Node* makeBalloon(const BalloonSpec& spec);
void updateBalloon(engine::Node* balloon, const BalloonSpec& spec);
engine::Node* makeEmployee(EmployeeKind kind, int costumeNo, int animType, long endTime);
void setEmployeeState(engine::Node* employee, int state);
void setEmployeeArea(engine::Node* employee, Area* area);

}  // namespace objpeer
