/*
 * Runs a timed cooking station through the states 1 (idle), 2 (cooking) and 3 (done), with a
 * separate part-timer state beside them. setState rebuilds the idle and done balloons and may go
 * on to setAlbaState, which rebuilds the part-timer balloon, effect and cook character. Both read
 * stored fields, so callers fill in times, users and employee before calling them. process ends a
 * run by the clock, while menuCallback may hold a sale or storage choice until the player has
 * answered a question.
 */
#include "game/object/FixedObjectCook.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectCookData.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectPeers.h"
#include "game/object/ObjectRules.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/SellWarningPopupLayer.h"
#include "game/user/BuddyUser.h"

using engine::Node;
using engine::Vec2;

namespace {

// Popup row of the question before selling a worked station.
constexpr int kRowAlbaWorking = 5510;
// Balloon tags of the idle and done station.
constexpr int kTagCookReady = 6;
constexpr int kTagCookComplete = 7;

}  // namespace

// Pairs with the detach in the destructor, so the registration lasts as long as the object.
FixedObjectCook::FixedObjectCook() {
    AlbaManager::getInstance()->attach(this);
}

FixedObjectCook::~FixedObjectCook() {
    AlbaManager::getInstance()->detach(this);
}

bool FixedObjectCook::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObjectProduction::init(objectNo, gameType, isFromStorage, endTime)) return false;
    // The recipe may be null; the code that reads it checks for that and falls back to 0 or does
    // nothing.
    _cookData = DataDB::getInstance()->getObjectCookData(getPropertyNo());
    return true;
}

void FixedObjectCook::setProduce(int state, long startTime, long endTime, int albaState,
                                 const std::string& albaUserId, const std::string& albaNickname,
                                 int albaLevel, int albaKind, int albaType, const std::string& reservedUserId,
                                 int employeeNo, long employeeEndTime) {
    // The times and people go in before the states, because the state setters read them to choose
    // balloons and place the cook.
    setProduceTimes(startTime, endTime, true);
    _albaUser.setUserInfo(albaUserId, albaNickname, 1, 2, albaLevel);
    _albaKind = albaKind;
    _albaType = albaType;
    _reservedUser.setUserInfo(reservedUserId, "", 1, 2, 0);
    setEmployee(employeeNo, employeeEndTime);
    setState(state);
    // Comes after setState, which may pick a part-timer state of its own; in this order the given
    // value replaces it.
    setAlbaState(albaState);
    // A run that ended before this data arrived is completed at once, without the toast that
    // process raises.
    if (state == 2 && getProduceRemainTime() == 0) setState(3);
}

void FixedObjectCook::startProduce(long startTime, long endTime) {
    // The new times must be in place before state 2, since setState can reach setAlbaState, which
    // reads the remaining time.
    setProduceTimes(startTime, endTime, false);
    setState(2);
    playCostAnimation();
}

void FixedObjectCook::setProduceEndTime(long endTime) {
    setProduceEnd(endTime, false);
}

void FixedObjectCook::resetProduce() {
    // State 1 also clears the run's times, so nothing else has to be reset here.
    setState(1);
}

int FixedObjectCook::getFoodNo() const {
    return _cookData ? _cookData->getFoodNo() : 0;
}

// Ends the run whatever the clock says, and plays a sound where process raises a toast.
void FixedObjectCook::produceCompleteForced() {
    setState(3);
    SoundManager::getInstance()->playSoundByNo(37, false);
}

// Depends on the state and the run's times as well as the recipe, while getTotalOutputCount gives
// the recipe's full output.
int FixedObjectCook::getOutputCount() const {
    if (!_cookData) return 0;
    return objrule::cookOutputCount(getState(), getProduceStartTime(), getProduceEndTime(),
                                    getProduceRemainTime(), _cookData->getOutput(),
                                    _cookData->getProduceTime());
}

int FixedObjectCook::getTotalOutputCount() const {
    return _cookData ? _cookData->getOutput() : 0;
}

int FixedObjectCook::getInstantlyCompleteCostRuby() const {
    return objrule::instantCostRuby(getProduceRemainTime(), objrule::kCookSecondsPerRuby);
}

void FixedObjectCook::setState(int state) {
    // The base goes first because the code below reads the state back through getState.
    FixedObjectProduction::setState(state);
    // Both balloons are dropped before one is chosen, so the idle and done balloons do not stand
    // together.
    objpeer::dropBalloon(this, _readyBalloon);
    objpeer::dropBalloon(this, _completeBalloon);
    if (state == 1) {
        clearProduceTimes();
        if (getGameType() == 1) objpeer::showBalloon(this, _readyBalloon, {kTagCookReady});
    } else if (state == 3 && getGameType() == 1) {
        objpeer::showBalloon(this, _completeBalloon, {kTagCookComplete, getFoodNo(), getOutputCount()});
    }
    ObjectPropertyData* property = getPropertyData();
    // Stations that take no part-timers stop here and keep their part-timer state as it is.
    if (!property || !property->getIsAlbaEnable()) return;
    // An empty result means that the object's new state does not change the part-timer state.
    if (std::optional<int> next = objrule::albaStateForObjectState(state, _albaState)) setAlbaState(*next);
}

// Rebuilds everything shown for the part-timer, even when the state is unchanged; assignAlba
// relies on this to refresh the balloon.
void FixedObjectCook::setAlbaState(int state) {
    _albaState = state;
    objpeer::dropBalloon(this, _albaBalloon);
    // Forgets the part-timer and the employee; the reserved user, kind and type stay.
    if (state == objrule::AlbaNone) {
        _albaUser.id.clear();
        _albaUser.nickName.clear();
        _employeeNo = 0;
        _employeeEndTime = 0;
    }
    objrule::AlbaBalloonInput in;
    in.albaState = state;
    in.gameType = getGameType();
    in.objectState = getState();
    in.albaType = _albaType;
    ObjectPropertyData* property = getPropertyData();
    in.albaEnable = property && property->getIsAlbaEnable();
    in.requestEnable = AlbaManager::getInstance()->isRequestEnable();
    in.buddyRelation = BuddyUser::getInstance()->getRelationType();
    in.albaProduceTime = property ? property->getAlbaProduceTime() : 0;
    in.produceRemain = getProduceRemainTime();
    // Tag 0 means no balloon. Tag 10 carries the reserved user's id, the other tags that of the
    // part-timer.
    if (int tag = objrule::albaBalloonTag(in)) {
        const std::string& user = tag == 10 ? _reservedUser.id : _albaUser.id;
        objpeer::showBalloon(this, _albaBalloon, {tag, 0, 0, 0, user});
    }
    objpeer::showParticle(this, _albaEffect, objrule::albaParticle(state));

    // The previous character goes whatever the new state is, so leaving work removes it and a
    // changed employee gets a new one.
    objbone::detach(_employee);
    if (state == objrule::AlbaWorking) {
        Node* cook =
            objpeer::placeEmployee(this, objpeer::EmployeeKind::Cook, _employeeNo,
                                   _cookData ? _cookData->getEmployeeAnimType() : 0, _employeeEndTime);
        GAME_ASSERT(cook, "setAlbaState");
        if (cook) {
            _employee = cook;
            objpeer::setEmployeeState(cook, 1);
            // The character is made even when its place is taken; it is then only hidden.
            refreshEmployeeVisible();
        }
    }
}

// Only stores the values; the character follows at the next setAlbaState. The end time is kept in
// 32 bits, which is why updateAlba narrows its argument before comparing.
void FixedObjectCook::setEmployee(int no, long endTime) {
    _employeeNo = no;
    _employeeEndTime = static_cast<int32_t>(endTime);
}

// The id is set before the state because the balloon built there may carry it.
void FixedObjectCook::albaRequest(const std::string& userId, const std::string& nickname) {
    _albaUser.id = userId;
    _albaUser.nickName = nickname;
    setAlbaState(objrule::AlbaRequested);
}

void FixedObjectCook::albaReject() {
    _albaUser.id.clear();
    _albaUser.nickName.clear();
    // Without a follow-up state for the object's state, only the user is cleared and the balloon
    // stays as it was.
    if (std::optional<int> next = objrule::albaStateAfterReject(getState())) setAlbaState(*next);
}

// The start time is ignored. The end moves first, since setAlbaState reads the remaining time for
// the balloon.
void FixedObjectCook::albaStart(long, long albaEnd) {
    setProduceEnd(albaEnd, true);
    setAlbaState(objrule::AlbaWorking);
}

void FixedObjectCook::updateAlba(int albaState, const std::string& userId, const std::string& nickname,
                                 int level, int albaKind, int albaType, const std::string& reservedUserId,
                                 int employeeNo, long employeeEndTime) {
    // An unchanged reply stops here, which spares the balloon and the cook character a needless
    // rebuild.
    if (albaState == _albaState && userId == _albaUser.id && nickname == _albaUser.nickName &&
        level == _albaUser.level && albaKind == _albaKind && albaType == _albaType &&
        reservedUserId == _reservedUser.id && employeeNo == _employeeNo &&
        static_cast<int32_t>(employeeEndTime) == _employeeEndTime)
        return;
    _albaUser.id = userId;
    _albaUser.nickName = nickname;
    _albaUser.level = level;
    _albaKind = albaKind;
    _albaType = albaType;
    _reservedUser.id = reservedUserId;
    setEmployee(employeeNo, employeeEndTime);
    setAlbaState(albaState);
}

void FixedObjectCook::assignAlba(int albaType, const std::string& reservedUserId) {
    _albaType = albaType;
    _reservedUser.id = reservedUserId;
    // Setting the same state again rebuilds the balloon, which depends on the type and reserved
    // user just stored.
    setAlbaState(_albaState);
}

// An id of "0" counts as nobody, just like an empty one.
bool FixedObjectCook::isAlbaUser() const {
    return !_albaUser.id.empty() && _albaUser.id != "0";
}

bool FixedObjectCook::isAlbaReservedUser() const {
    return !_reservedUser.id.empty() && _reservedUser.id != "0";
}

// Lets the rule choose between the open and disabled-open states; with no result, the balloon and
// character are left alone.
void FixedObjectCook::onAlbaUpdate(bool requestEnabled) {
    if (std::optional<int> next = objrule::stateAfterRequestEnable(
            requestEnabled, _albaState, objrule::AlbaOpen, objrule::AlbaOpenDisabled))
        setAlbaState(*next);
}

void FixedObjectCook::process(long now) {
    FixedObjectProduction::process(now);
    countDown(now);
    // The end is inclusive: with an end time of 1000, a call at 999 changes nothing and one at
    // 1000 completes. Leaving state 2 keeps later calls from raising the toast again.
    if (getState() == 2 && static_cast<int64_t>(now) >= getProduceEndTime()) {
        setState(3);
        ObjectPropertyData* property = getPropertyData();
        objpeer::completionToast(ConfigManager::getInstance()->isPushFoodComplete(),
                                 "localpush_cook_complete_title", "localpush_cook_complete_msg",
                                 property ? property->getName() : std::string(), now);
    }
}

// Lines up one half-size icon per cost above the balloon position, then lets them all fly into it
// and remove themselves.
void FixedObjectCook::playCostAnimation() {
    if (!_cookData) return;
    std::vector<engine::Sprite*> icons;
    float width = 0;
    for (int i = 0; i < 5; ++i) {
        const CostInfo& cost = _cookData->getCostInfo(i);
        if (cost.type == 0) continue;
        engine::Sprite* icon = CostInfoIcon::create(cost);
        if (!icon) continue;
        icon->setScale(0.5f);
        width += icon->getContentSize().width * icon->getScaleX();
        icons.push_back(icon);
    }
    // Also keeps size() - 1 below from wrapping round at zero.
    if (icons.empty()) return;
    // Adds the gaps between icons. Three icons 40 wide need 120 + 16 = 136, so the row starts 68
    // left of the centre and the icons sit at -48, 0 and +48.
    width += 8.0f * static_cast<float>(icons.size() - 1);
    const Vec2 b = getBalloonPosition();
    float left = b.x - width / 2;
    for (engine::Sprite* icon : icons) {
        const float w = icon->getContentSize().width * icon->getScaleX();
        icon->setPosition(Vec2(left + w / 2, b.y + 100));
        left += w + 8.0f;
        addChild(icon);
        icon->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(0.5f, Vec2(b.x, b.y - 22)), 3.0f),
            engine::RemoveSelf::create()));
    }
    SoundManager::getInstance()->playSoundByNo(40, false);
}

bool FixedObjectCook::isEmployeePlaceEnabled() const {
    return objpeer::cookPlaceFree(this);
}

// Has to follow whatever can change the tile the cook stands on, hence the calls after turning,
// moving and entering the scene.
void FixedObjectCook::refreshEmployeeVisible() {
    if (_employee) _employee->setVisible(isEmployeePlaceEnabled());
}

Employee* FixedObjectCook::getEmployee() const {
    return objpeer::employeeOf(_employee);
}

void FixedObjectCook::setArea(Area* area) {
    FixedObjectProduction::setArea(area);
    objpeer::setEmployeeArea(_employee, area);
}

void FixedObjectCook::setDirection(int direction) {
    FixedObjectProduction::setDirection(direction);
    refreshEmployeeVisible();
}

void FixedObjectCook::setPosition(const Vec2& position) {
    FixedObjectProduction::setPosition(position);
    refreshEmployeeVisible();
}

void FixedObjectCook::onEnter() {
    FixedObjectProduction::onEnter();
    refreshEmployeeVisible();
}

void FixedObjectCook::setOpacity(uint8_t opacity) {
    FixedObjectProduction::setOpacity(opacity);
    if (_employee) _employee->setOpacity(opacity);
}

// A choice other than selling or storing goes straight on. For those, the warning for a cooking or
// done station comes first, then the part-timer question; with neither, the base acts at once.
void FixedObjectCook::menuCallback(Node* sender) {
    if (!sender || !objmenu::isSellOrStore(sender->getTag())) {
        passMenuOn(sender);
        return;
    }
    // A false result falls through, so a working part-timer is still asked about.
    if ((getState() == 2 || getState() == 3) &&
        objmenu::warnBeforeSale<CookTableSellWarningPopupLayer>(this, _heldSender, sender,
                                                                &FixedObjectCook::menuCheckYesCallback))
        return;
    if (_albaState == objrule::AlbaWorking) {
        PopupData* row = DataDB::getInstance()->getPopupData(kRowAlbaWorking);
        BasePopupLayer* box =
            row ? BasePopupLayer::createWithYesNo(
                      row->getTitle(), row->getMsg(), row->getIconFullPath(),
                      objmenu::bind(this, &FixedObjectCook::menuAlbaCheckYesCallback), nullptr)
                : nullptr;
        // Held before the box is shown, because the yes callback runs whatever is held.
        _heldSender.hold(sender);
        if (!objmenu::addToRunningScene(box)) {
            engine::log("%s: no part-timer question could be shown; nothing is sold", __func__);
            // Nobody can answer a box that was not shown, so the item is let go and cannot run
            // later.
            _heldSender.hold(nullptr);
        }
        return;
    }
    passMenuOn(sender);
}

void FixedObjectCook::menuCheckYesCallback(engine::Ref*) {
    runHeldSender();
}

void FixedObjectCook::menuAlbaCheckYesCallback(engine::Ref*) {
    runHeldSender();
}

// Goes to passMenuOn and not back through menuCallback, so an answered question is not asked
// again.
void FixedObjectCook::runHeldSender() {
    _heldSender.runOnce([this](Node* sender) { passMenuOn(sender); });
}

void FixedObjectCook::passMenuOn(Node* sender) {
    FixedObjectProduction::menuCallback(sender);
}
