#include "game/object/ObjectPeers.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "game/area/Area.h"
#include "game/manager/ConfigManager.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectRules.h"
#include "platform/ToastManager.h"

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

Employee* employeeOf(engine::Node* employee) {
    return (employee && hooks().employeeOf) ? hooks().employeeOf(employee) : nullptr;
}

engine::Node* guestNode(Guest* guest) {
    return (guest && hooks().guestNode) ? hooks().guestNode(guest) : nullptr;
}

void ignoreAnimFlip(Guest* guest, bool ignore) {
    if (guest && hooks().ignoreAnimFlip) hooks().ignoreAnimFlip(guest, ignore);
}

void setGuestDirection(Guest* guest, int direction) {
    if (guest && hooks().setGuestDirection) hooks().setGuestDirection(guest, direction);
}

int firstFoodNo(Guest* guest) {
    return (guest && hooks().firstFoodNo) ? hooks().firstFoodNo(guest) : 0;
}

}  // namespace objpeer

namespace objpeer {

void showBalloon(FixedObject* object, engine::Node*& slot, const BalloonSpec& spec) {
    dropBalloon(object, slot);
    engine::Node* balloon = makeBalloon(spec);
    if (!balloon) return;
    object->addBalloon(balloon, spec.tag);
    slot = balloon;
}

void dropBalloon(FixedObject* object, engine::Node*& slot) {
    if (slot) object->removeBalloonWithAnim(slot);
    slot = nullptr;
}

void showParticle(engine::Node* object, engine::Node*& slot, int no) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
    if (no == 0) return;
    engine::ParticleSystemQuad* particle = ParticleFactory::create(no);
    if (!particle) return;
    particle->setPosition(object->getAnchorPointInPoints());
    object->addChild(particle);
    slot = particle;
}

void completionToast(bool noticeOn, const char* titleKey, const char* messageKey, const std::string& name,
                     long now) {
    ConfigManager* config = ConfigManager::getInstance();
    if (!noticeOn || (config->isNightMode() && config->isNightTime(now))) return;
    DownDic* dic = DownDic::getInstance();
    ToastManager::getInstance()->showToast(dic->get(titleKey), fmtChecked(dic->get(messageKey), name));
}

}  // namespace objpeer

namespace objpeer {

engine::Node* placeEmployee(FixedObject* object, EmployeeKind kind, int costumeNo, int animType,
                            long endTime) {
    engine::Armature* armature = object->getArmature();
    if (!armature) return nullptr;
    engine::Node* employee = makeEmployee(kind, costumeNo, animType, endTime);
    if (!employee) return nullptr;
    setEmployeeArea(employee, object->getArea());
    if (!objbone::attach(armature, "employee", employee)) {
        GAME_ASSERT(false, "placeEmployee: no employee bone");
        armature->addChild(employee);
    }
    return employee;
}

bool cookPlaceFree(const FixedObject* station) {
    Area* area = station->getArea();
    std::optional<engine::Vec2> tile =
        objrule::cookEmployeeTile(station->getDirection(), station->getTileCoord());
    return area && tile && area->isCharacterPlaceEnabled(*tile);
}

}  // namespace objpeer
