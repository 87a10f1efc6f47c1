/*
 * Turns balloon orders and employee requests from game objects into scene nodes, and hangs those
 * nodes, state particles and completion toasts where they belong. The make, set and update calls
 * look at one shared set of hooks first and fall back to the real classes when the matching hook
 * is empty. The helpers taking a slot work on a pointer the calling object owns: they take the old
 * node off, clear the slot, and fill it only once a new node exists. So after each of these calls
 * the slot holds either the current node or null, and callers must let no other code remove that
 * node behind the slot's back.
 */
#include "game/object/ObjectPeers.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "game/area/Area.h"
#include "game/character/Character.h"
#include "game/manager/ConfigManager.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectRules.h"
#include "game/ui/balloon/KeepBalloons.h"
#include "game/ui/balloon/ObjectBalloons.h"
#include "platform/ToastManager.h"

namespace objpeer {

Hooks& hooks() {
    // Built on first use, so it is ready whatever the order of static initialisation. The
    // reference lets callers assign single hooks in place.
    static Hooks h;
    return h;
}

void resetHooks() {
    // Assigning a fresh value empties every hook at once, which sends all calls back to the real
    // classes.
    hooks() = Hooks();
}

namespace {

// The balloon of each object-state tag; null for a tag whose balloon needs more than a order holds
// (touch reward, ad reward: the objects make those themselves).
engine::Node* realBalloon(const BalloonOrder& s) {
    // Tag 0 makes a balloon here, while the tag rules in ObjectRules return 0 for "none", so a 0
    // from those rules has to be filtered out before an order is built.
    switch (s.tag) {
        case 0:
            return AlbaEnableBalloonArea::create();
        case 1:
        case 2:
            return MaterialBalloon::create(s.no, s.count, s.bonus);
        case 3:
            return HelpEnableBalloon::create(s.no);
        case 4:
            return HelpRequestBalloon::create(s.userId);
        case 5:
            return HelpProcBalloon::create(s.userId);
        case 6:
            return CookReadyBalloon::create();
        case 7:
            return CookCompleteBalloon::create(s.no, s.count);
        case 8:
            return AlbaEnableBalloonAll::create();
        case 9:
            return AlbaEnableBalloonEach::create();
        case 10:
            return AlbaEnableBalloonReserved::create(s.userId);
        case 11:
            return AlbaRequestBalloon::create(s.userId);
        case 12:
            return AlbaProcBalloon::create(s.userId);
        case 13:
            return KeepFoodBalloon::create(s.no, s.count);
        case 14:
            return KeepIncomeBalloon::create();
        case 17:
            return BatchHarvestBalloon::create();
        case 18:
            return PromoTouchRewardBalloonHelp::create();
        case 19:
            return PromoTouchRewardBalloonAlba::create();
        case 20:
            return PromoTouchRewardBalloonAdGacha::create();
        case 22:
            return TimeOverBalloon::create();
        default:
            break;
    }
    // Reached by the gaps in the table (15, 16, 21) and by unknown tags. The null result makes
    // showBalloon leave the object without a balloon.
    GAME_ASSERT(false, "makeBalloon: no balloon for this tag");
    return nullptr;
}

// The balloon's class picks what is updated, not the order's tag. The order's food number is
// ignored, so a change of food needs a new balloon through showBalloon; other balloon classes are
// left as they are.
void realUpdateBalloon(engine::Node* balloon, const BalloonOrder& s) {
    if (auto* material = dynamic_cast<MaterialBalloon*>(balloon)) {
        material->setNum(s.count);
        material->setBonusNum(s.bonus);
    } else if (auto* cooked = dynamic_cast<CookCompleteBalloon*>(balloon)) {
        cooked->setNum(s.count);
        cooked->setBonusNum(s.bonus);
    } else if (auto* keep = dynamic_cast<KeepFoodBalloon*>(balloon)) {
        keep->setNum(s.count);
    }
}

}  // namespace

// A set hook decides alone: its null is returned as it is, with no second try through the real
// classes.
engine::Node* makeBalloon(const BalloonOrder& order) {
    return hooks().makeBalloon ? hooks().makeBalloon(order) : realBalloon(order);
}

void updateBalloon(engine::Node* balloon, const BalloonOrder& order) {
    if (!balloon) return;
    if (hooks().updateBalloon) {
        hooks().updateBalloon(balloon, order);
    } else {
        realUpdateBalloon(balloon, order);
    }
}

engine::Node* makeEmployee(EmployeeKind kind, int costumeNo, int animType, long endTime) {
    if (hooks().makeEmployee) return hooks().makeEmployee(kind, costumeNo, animType, endTime);
    if (kind == EmployeeKind::Cook) return CookEmployee::create(costumeNo, animType, endTime);
    // A seller has no animation type, so the real class drops that argument; a hook still receives
    // it.
    return SellEmployee::create(costumeNo, endTime);
}

void setEmployeeState(engine::Node* employee, int state) {
    if (!employee) return;
    if (hooks().setEmployeeState) {
        // The hook comes before the cast because a test double need not be an Employee. Without a
        // hook, a node of another class is skipped silently.
        hooks().setEmployeeState(employee, state);
    } else if (Employee* e = dynamic_cast<Employee*>(employee)) {
        e->setState(state);
    }
}

void setEmployeeArea(engine::Node* employee, Area* area) {
    if (!employee) return;
    if (hooks().setEmployeeArea) {
        hooks().setEmployeeArea(employee, area);
    } else if (Employee* e = dynamic_cast<Employee*>(employee)) {
        e->setArea(area);
    }
}

Employee* employeeOf(engine::Node* employee) {
    if (!employee) return nullptr;
    // With no hook, a node that is not an Employee gives null, so callers must check the result
    // even for a non-null node.
    return hooks().employeeOf ? hooks().employeeOf(employee) : dynamic_cast<Employee*>(employee);
}

}  // namespace objpeer

namespace objpeer {

void showBalloon(FixedObject* object, engine::Node*& slot, const BalloonOrder& order) {
    // The old balloon goes first, even if the new one then cannot be made; a failed order
    // therefore ends with an empty slot and not with an outdated balloon.
    dropBalloon(object, slot);
    engine::Node* balloon = makeBalloon(order);
    if (!balloon) return;
    object->addBalloon(balloon, order.tag);
    slot = balloon;
}

void dropBalloon(FixedObject* object, engine::Node*& slot) {
    // The removal is handed to the object, which plays the animation. The slot is cleared at once,
    // so a balloon still fading out can no longer be updated through it.
    if (slot) object->removeBalloonWithAnim(slot);
    slot = nullptr;
}

void showParticle(engine::Node* object, engine::Node*& slot, int no) {
    // Unlike a balloon, the old particle leaves immediately. It must go before the early returns
    // below, since number 0 is how a state asks for no particle.
    if (slot) slot->removeFromParent();
    slot = nullptr;
    if (no == 0) return;
    engine::ParticleSystemQuad* particle = ParticleFactory::create(no);
    if (!particle) return;
    // The slot keeps a plain pointer: a particle that took itself off when done would leave it
    // dangling for the next state change.
    particle->setAutoRemoveOnFinish(false);
    particle->setPosition(object->getAnchorPointInPoints());
    object->addChild(particle);
    slot = particle;
}

void completionToast(bool noticeOn, const char* titleKey, const char* messageKey, const std::string& name,
                     long now) {
    ConfigManager* config = ConfigManager::getInstance();
    // Night mode alone does not silence the toast: both the setting and the night hours must hold.
    // The caller supplies the time, so the check uses the same clock as the caller's state change.
    if (!noticeOn || (config->isNightMode() && config->isNightTime(now))) return;
    DownDic* dic = DownDic::getInstance();
    ToastManager::getInstance()->showToast(dic->get(titleKey), fmtChecked(dic->get(messageKey), name));
}

}  // namespace objpeer

namespace objpeer {

engine::Node* placeEmployee(FixedObject* object, EmployeeKind kind, int costumeNo, int animType,
                            long endTime) {
    engine::Armature* armature = object->getArmature();
    // Checked before the employee is made, so no node is created without a parent to hold it.
    if (!armature) return nullptr;
    engine::Node* employee = makeEmployee(kind, costumeNo, animType, endTime);
    if (!employee) return nullptr;
    setEmployeeArea(employee, object->getArea());
    if (!objbone::attach(armature, "employee", employee)) {
        GAME_ASSERT(false, "placeEmployee: no employee bone");
        // The employee still gets a parent when the bone is missing, so the returned pointer stays
        // usable.
        armature->addChild(employee);
    }
    return employee;
}

bool cookPlaceFree(const FixedObject* station) {
    Area* area = station->getArea();
    // A station at tile (5, 5) asks for (4, 6) in direction 1 and (6, 5) in direction 3. Other
    // directions have no cook tile and count as not free, as does a station without an area.
    std::optional<engine::Vec2> tile =
        objrule::cookEmployeeTile(station->getDirection(), station->getTileCoord());
    return area && tile && area->isCharacterPlaceEnabled(*tile);
}

}  // namespace objpeer
