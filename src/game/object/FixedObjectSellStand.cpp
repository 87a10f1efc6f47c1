#include "game/object/FixedObjectSellStand.h"

#include "base/ui/ArmatureEx.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectPeers.h"
#include "game/object/ObjectRules.h"

namespace {

const char* const kOrderStep = "orderStep";

}  // namespace

bool FixedObjectSellStand::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObjectGuest::init(objectNo, gameType, isFromStorage, endTime)) return false;
    setEmployee(0, 0);
    return true;
}

void FixedObjectSellStand::setEmployee(int costumeNo, long endTime) {
    objbone::detach(_employee);
    engine::Node* seller = objpeer::placeEmployee(this, objpeer::EmployeeKind::Seller, costumeNo, 0, endTime);
    GAME_ASSERT(seller, "setEmployee");
    if (!seller) return;
    _employee = seller;
    refreshSellerVisible();
}

Employee* FixedObjectSellStand::getEmployee() const {
    return objpeer::employeeOf(_employee);
}

bool FixedObjectSellStand::isGuestPlaceEnabled() const {
    Area* area = getArea();
    std::optional<engine::Vec2> tile = objrule::standGuestTile(getDirection(), getTileCoord());
    return area && tile && area->isCharacterPlaceEnabled(*tile);
}

engine::Vec2 FixedObjectSellStand::getGuestTileCoord() const {
    return objrule::standGuestTile(getDirection(), getTileCoord()).value_or(engine::Vec2());
}

int FixedObjectSellStand::getGuestDirection() const {
    const int direction = objrule::standGuestDirection(getDirection());
    GAME_ASSERT(direction >= 0, "getGuestDirection");
    return direction;
}

void FixedObjectSellStand::sellerReacts(int state, float backAfter) {
    if (!_employee || !_employee->isVisible()) return;
    objpeer::setEmployeeState(_employee, state);
    unschedule(kOrderStep);
    schedule(
        [this](float) {
            unschedule(kOrderStep);
            objpeer::setEmployeeState(_employee, 0);
        },
        backAfter, kOrderStep);
}

void FixedObjectSellStand::order() {
    sellerReacts(1, 3.0f);
}

void FixedObjectSellStand::orderGood() {
    sellerReacts(3, 3.0f);
}

void FixedObjectSellStand::orderBad() {
    sellerReacts(2, 1.0f);
}

void FixedObjectSellStand::clearGuest() {
    FixedObjectGuest::clearGuest();
    objpeer::setEmployeeState(_employee, 0);
    _guest = nullptr;
}

void FixedObjectSellStand::refreshSellerVisible() {
    if (_employee) _employee->setVisible(isEmployeePlaceEnabled());
}

void FixedObjectSellStand::setArea(Area* area) {
    FixedObjectGuest::setArea(area);
    objpeer::setEmployeeArea(_employee, area);
}

void FixedObjectSellStand::setDirection(int direction) {
    FixedObjectGuest::setDirection(direction);
    refreshSellerVisible();
}

void FixedObjectSellStand::setPosition(const engine::Vec2& position) {
    FixedObjectGuest::setPosition(position);
    refreshSellerVisible();
}

void FixedObjectSellStand::onEnter() {
    FixedObjectGuest::onEnter();
    refreshSellerVisible();
}

void FixedObjectSellStand::onExit() {
    if (_employee) _employee->setVisible(false);
    FixedObjectGuest::onExit();
}

void FixedObjectSellStand::setOpacity(uint8_t opacity) {
    FixedObjectGuest::setOpacity(opacity);
    if (_employee) _employee->setOpacity(opacity);
}
