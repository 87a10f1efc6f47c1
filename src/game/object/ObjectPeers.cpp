#include "game/object/ObjectPeers.h"

namespace objpeer {

Hooks& hooks() {
    static Hooks h;
    return h;
}

void resetHooks() {
    hooks() = Hooks();
}

engine::Node* makeBalloon(const BalloonSpec& spec) {
    return hooks().makeBalloon ? hooks().makeBalloon(spec) : nullptr;
}

void updateBalloon(engine::Node* balloon, const BalloonSpec& spec) {
    if (balloon && hooks().updateBalloon) hooks().updateBalloon(balloon, spec);
}

engine::Node* makeEmployee(EmployeeKind kind, int costumeNo, int animType, long endTime) {
    return hooks().makeEmployee ? hooks().makeEmployee(kind, costumeNo, animType, endTime) : nullptr;
}

void setEmployeeState(engine::Node* employee, int state) {
    if (employee && hooks().setEmployeeState) hooks().setEmployeeState(employee, state);
}

void setEmployeeArea(engine::Node* employee, Area* area) {
    if (employee && hooks().setEmployeeArea) hooks().setEmployeeArea(employee, area);
}

}  // namespace objpeer
