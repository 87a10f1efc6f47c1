/*
 * Runs a field through growth (state 2) to finished (state 3), with a buddy's help as a second
 * state beside it. Server data enters through setProduce, resetProduce and updateHelp; after that
 * process, given the current time, counts both down and makes the changes. Entering state 3 goes
 * through setState, which puts up the amount balloon, and help changes go through setHelpState,
 * which renews the help balloon and particle. Both read stored fields, so times, user id and
 * ingredient row have to be in place before a state is set.
 */
#include "game/object/FixedObjectMaterial.h"

#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/Random.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectPeers.h"
#include "game/object/ObjectRules.h"

namespace {

constexpr int kTagGrowing = 1;
constexpr int kTagGrown = 2;

}  // namespace

FixedObjectMaterial::FixedObjectMaterial() {
    // Registered here and not in init, so that the destructor's detach matches it even for a field
    // whose init failed. The manager must not keep a pointer to a destroyed field.
    HelpManager::getInstance()->attach(this);
}

FixedObjectMaterial::~FixedObjectMaterial() {
    HelpManager::getInstance()->detach(this);
}

bool FixedObjectMaterial::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObjectProduction::init(objectNo, gameType, isFromStorage, endTime)) return false;
    // May stay null when there is no row; the output counts are then 0 and the balloons get
    // ingredient 0.
    _ingredientData = DataDB::getInstance()->getObjectIngredientData(getPropertyNo());
    return true;
}

void FixedObjectMaterial::setProduce(int state, long startTime, long endTime, int helpState,
                                     const std::string& helpUserId, const std::string& helpNickname,
                                     long helpStart, long helpEnd) {
    // The times come first because setState(3) builds a balloon whose amount is worked out from
    // them. Clamping matters for the last test: a run that ended 40 seconds ago has 0 left, not
    // -40, and so is finished.
    setProduceTimes(startTime, endTime, true);
    storeHelp(helpUserId, helpNickname, helpStart, helpEnd);
    setState(state);
    setHelpState(helpState);
    // Also repeats state 3 for a field that was given as finished, which rebuilds its balloon now
    // that the help state, and with it the bonus, is known.
    if (getProduceRemainTime() == 0) setState(3);
}

void FixedObjectMaterial::resetProduce(long startTime, long endTime) {
    setProduceTimes(startTime, endTime, false);
    setState(2);
}

// Leaves the run's times alone, so remaining time can still be above 0 in state 3. process no
// longer acts on it, as it grows only fields in state 2.
void FixedObjectMaterial::produceCompleteForced() {
    setState(3);
    SoundManager::getInstance()->playSoundByNo(37, false);
}

int FixedObjectMaterial::getOutputCount() const {
    if (!_ingredientData) return 0;
    return objrule::fieldOutputCount(getState(), getProduceStartTime(), getProduceEndTime(),
                                     getProduceRemainTime(), _ingredientData->getUnitProduceTime(),
                                     _ingredientData->getMaxOutput());
}

int FixedObjectMaterial::getTotalOutputCount() const {
    return _ingredientData ? _ingredientData->getMaxOutput() : 0;
}

int FixedObjectMaterial::getBonusOutputCount() const {
    // The bonus counts only once the help is done; a help still running gives 0.
    return (_helpState == objrule::HelpDone && _ingredientData) ? _ingredientData->getHelpBonusOutput() : 0;
}

int FixedObjectMaterial::getInstantlyCompleteCostRuby() const {
    return objrule::instantCostRuby(getProduceRemainTime(), objrule::fieldSecondsPerRuby(edition::current()));
}

void FixedObjectMaterial::startProduceBalloon() {
    if (getGameType() != 1) return;
    if (_produceBalloon) removeBalloon(_produceBalloon);
    // Cleared before the new balloon is made, so that a failure below leaves null and not a
    // pointer to the removed one.
    _produceBalloon = nullptr;
    objpeer::BalloonOrder order{getState() == 3 ? kTagGrown : kTagGrowing,
                                _ingredientData ? _ingredientData->getIngredientNo() : 0, getOutputCount(),
                                getBonusOutputCount()};
    engine::Node* balloon = objpeer::makeBalloon(order);
    if (!balloon) return;
    balloon->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addBalloon(balloon, order.tag);
    _produceBalloon = balloon;
}

void FixedObjectMaterial::endProduceBalloon() {
    objpeer::dropBalloon(this, _produceBalloon);
}

void FixedObjectMaterial::helpRequest(const std::string& userId, const std::string& nickname) {
    // The id is stored before the state, since setHelpState hands it to the help balloon.
    setHelpUserId(userId);
    setHelpUserNickname(nickname);
    setHelpState(objrule::HelpRequested);
}

void FixedObjectMaterial::startHelp(long helpStart, long helpEnd) {
    _helpStart = static_cast<int32_t>(helpStart);
    _helpEnd = static_cast<int32_t>(helpEnd);
    // Starts with the full length of the help; process replaces it with end minus now.
    _helpRemain = static_cast<int32_t>(helpEnd - helpStart);
    setHelpState(objrule::HelpRunning);
}

void FixedObjectMaterial::updateHelp(int helpState, const std::string& userId, const std::string& nickname,
                                     long helpStart, long helpEnd) {
    // Unchanged data stops here, so repeated updates do not rebuild the balloon and particle. The
    // times are narrowed before comparing because the fields hold 32 bits.
    if (helpState == _helpState && userId == _helpUserId && nickname == _helpNickname &&
        static_cast<int32_t>(helpStart) == _helpStart && static_cast<int32_t>(helpEnd) == _helpEnd)
        return;
    storeHelp(userId, nickname, helpStart, helpEnd);
    setHelpState(helpState);
}

void FixedObjectMaterial::storeHelp(const std::string& userId, const std::string& nickname, long helpStart,
                                    long helpEnd) {
    _helpUser.setUserInfo(userId, nickname, 1, 0, 0);
    _helpUserId = userId;
    _helpNickname = nickname;
    _helpStart = static_cast<int32_t>(helpStart);
    _helpEnd = static_cast<int32_t>(helpEnd);
    _helpRemain = static_cast<int32_t>(helpEnd - engine::Clock::now());
}

bool FixedObjectMaterial::isHelpUser() const {
    // An id of "0" means no helper, just as an empty one does.
    return !_helpUserId.empty() && _helpUserId != "0";
}

// The old balloon goes first in every case, and a tag of 0 means the new state has none. The tag
// also depends on whether requests are enabled at this moment, so a later change there needs
// another call, which onHelpUpdate makes.
void FixedObjectMaterial::setHelpState(int state) {
    _helpState = state;
    objpeer::dropBalloon(this, _helpBalloon);
    const int tag =
        objrule::helpBalloonTag(state, getGameType(), HelpManager::getInstance()->isRequestEnable());
    if (tag) {
        objpeer::showBalloon(
            this, _helpBalloon,
            {tag, _ingredientData ? _ingredientData->getIngredientNo() : 0, 0, 0, _helpUserId});
    }
    objpeer::showParticle(this, _helpEffect, objrule::helpParticle(state));
}

void FixedObjectMaterial::onHelpUpdate(bool requestEnabled) {
    // An empty result means the switch does not concern the current state, and its balloon stays
    // untouched.
    if (std::optional<int> next = objrule::stateAfterRequestEnable(
            requestEnabled, _helpState, objrule::HelpOpen, objrule::HelpOpenDisabled))
        setHelpState(*next);
}

void FixedObjectMaterial::setState(int state) {
    FixedObjectProduction::setState(state);
    if (state == 3) startProduceBalloon();
}

void FixedObjectMaterial::process(long now) {
    FixedObjectProduction::process(now);
    // Has to run before the growth step and the amount below, which both read the remaining time.
    countDown(now);
    if (getState() == 2) {
        switch (objrule::fieldGrowStep(getSubState(), getProduceRemainTime(), getProduceTotalTime())) {
            case objrule::FieldStep::SecondStage:
                setSubState(1);
                break;
            case objrule::FieldStep::Finish: {
                setState(3);
                ObjectPropertyData* property = getPropertyData();
                objpeer::completionToast(ConfigManager::getInstance()->isPushMaterialComplete(),
                                         "localpush_grow_complete_title", "localpush_grow_complete_msg",
                                         property ? property->getName() : std::string(), now);
                break;
            }
            case objrule::FieldStep::None:
                break;
        }
        // The tag is read from the balloon itself, because Finish may just have replaced the
        // growing one (1) with the grown one (2).
        objpeer::updateBalloon(_produceBalloon, {_produceBalloon ? _produceBalloon->getTag() : 0, 0,
                                                 getOutputCount(), getBonusOutputCount()});
    }
    // Outside the growth test, so help also runs down on a finished field. With an end of 500 it
    // is done at 500, when 0 seconds are left.
    if (_helpState == objrule::HelpRunning) {
        _helpRemain = static_cast<int32_t>(_helpEnd - now);
        if (_helpRemain < 1) {
            _helpRemain = 0;
            setHelpState(objrule::HelpDone);
        }
    }
}
