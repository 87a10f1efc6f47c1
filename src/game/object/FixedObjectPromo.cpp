/*
 * Builds the promotion objects and shows their touch rewards. The create methods share makePromo,
 * which picks the init matching its arguments; the field and the gacha go through initPromo, while
 * the cook stand has its own init because its state places a cook. Promotion state is separate
 * from object state: setPromoState touches only the reward balloon. The cook is hidden or shown
 * again whenever the stand moves, turns or enters the scene.
 */
#include "game/object/FixedObjectPromo.h"

#include <new>

#include "db/DataDB.h"
#include "db/ObjectCookData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectPeers.h"
#include "game/object/ObjectRules.h"

namespace {

struct PromoRow {
    PromoKind kind;
    int balloonTag;  // PromoTouchRewardBalloonHelp, ...Alba, ...AdGacha
};
const PromoRow kPromoRows[] = {
    {PromoKind::Material, 18},
    {PromoKind::CookStand, 19},
    {PromoKind::AdGacha, 20},
};

// Returns an autoreleased object, or null after deleting one whose init failed.
template <class T, class... Args>
T* makePromo(Args... args) {
    T* o = new (std::nothrow) T();
    if (o && o->init(args...)) {
        o->autorelease();
        return o;
    }
    delete o;
    return nullptr;
}

}  // namespace

int PromoObject::rewardBalloonTag(PromoKind kind) {
    for (const PromoRow& row : kPromoRows)
        if (row.kind == kind) return row.balloonTag;
    // A kind without a row gets 0, so a new kind needs its row in the table.
    return 0;
}

void PromoObject::setPromoState(int state) {
    _promoState = state;
    const int tag = rewardBalloonTag(_kind);
    // Removed for any state, so setting 1 twice still leaves one balloon and setting 0 just clears
    // it.
    removeBalloonByTag(tag);
    if (state != 1) return;
    if (engine::Node* balloon = objpeer::makeBalloon({tag})) addBalloon(balloon, tag);
}

bool PromoObject::initPromo(Area* area, int objectNo, int gameType, int state) {
    if (!FixedObject::init(objectNo, gameType, false, 0)) return false;
    setArea(area);
    setState(state);
    return true;
}

FixedObjectPromoMaterial* FixedObjectPromoMaterial::create(Area* area, int objectNo) {
    return makePromo<FixedObjectPromoMaterial>(area, objectNo);
}

FixedObjectPromoAdGacha* FixedObjectPromoAdGacha::create(Area* area, int objectNo) {
    return makePromo<FixedObjectPromoAdGacha>(area, objectNo);
}

FixedObjectPromoCookStand* FixedObjectPromoCookStand::create(Area* area, int objectNo, int employeeNo) {
    return makePromo<FixedObjectPromoCookStand>(area, objectNo, employeeNo);
}

bool FixedObjectPromoCookStand::init(Area* area, int objectNo, int employeeNo) {
    if (!FixedObject::init(objectNo, 0, false, 0)) return false;
    setArea(area);
    // Employee number and cook data must be set before setState(2), which uses both to place the
    // cook.
    _employeeNo = employeeNo;
    _cookData = DataDB::getInstance()->getObjectCookData(getPropertyNo());
    setState(2);
    return true;
}

void FixedObjectPromoCookStand::setState(int state) {
    PromoObject::setState(state);
    // The previous cook goes first, so repeating state 2 does not put two on the stand; any other
    // state leaves it without one.
    objbone::detach(_employee);
    if (state != 2) return;
    _employee = objpeer::placeEmployee(this, objpeer::EmployeeKind::Cook, _employeeNo,
                                       _cookData ? _cookData->getEmployeeAnimType() : 0, 0);
    GAME_ASSERT(_employee, "setState");
    if (!_employee) return;
    // The cook is set working, then hidden at once if its place is not free.
    objpeer::setEmployeeState(_employee, 1);
    refreshEmployeeVisible();
}

Employee* FixedObjectPromoCookStand::getEmployee() const {
    return objpeer::employeeOf(_employee);
}

bool FixedObjectPromoCookStand::isEmployeePlaceEnabled() const {
    return objpeer::cookPlaceFree(this);
}

void FixedObjectPromoCookStand::refreshEmployeeVisible() {
    if (_employee) _employee->setVisible(isEmployeePlaceEnabled());
}

void FixedObjectPromoCookStand::setDirection(int direction) {
    // The base turns the stand first, so that the place is tested for the new direction;
    // setPosition keeps the same order.
    PromoObject::setDirection(direction);
    refreshEmployeeVisible();
}

void FixedObjectPromoCookStand::setPosition(const engine::Vec2& position) {
    PromoObject::setPosition(position);
    refreshEmployeeVisible();
}

void FixedObjectPromoCookStand::onEnter() {
    PromoObject::onEnter();
    // Tested again here, since the earlier result dates from before the stand entered the scene.
    refreshEmployeeVisible();
}
