/*
 * Keeps four award filter flags in memory and in the user settings. init loads them, so it must
 * run before the getters reflect saved choices; set writes both places and then notifies.
 */
#include "game/manager/AwardFilterManager.h"

#include "engine/UserDefault.h"

using engine::UserDefault;

namespace {
// Saved flags are found by these exact strings; changing one makes its flag read as false until it
// is set again.
const char* const kKey0 = "gm_awardfilter_run";
const char* const kKey1 = "gm_awardfilter_complete";
const char* const kKey2 = "gm_awardfilter_rewaded";
const char* const kKey3 = "gm_awardfilter_cooktable";
}  // namespace

bool AwardFilterManager::init() {
    UserDefault* ud = UserDefault::getInstance();
    _run = ud->getBoolForKey(kKey0, false);
    _complete = ud->getBoolForKey(kKey1, false);
    _rewarded = ud->getBoolForKey(kKey2, false);
    _cookTable = ud->getBoolForKey(kKey3, false);
    return true;
}

void AwardFilterManager::set(bool run, bool complete, bool rewarded, bool cookTable) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey(kKey0, run);
    ud->setBoolForKey(kKey1, complete);
    ud->setBoolForKey(kKey2, rewarded);
    ud->setBoolForKey(kKey3, cookTable);
    // The members must be updated before notify, which sends their values and not the arguments.
    _run = run;
    _complete = complete;
    _rewarded = rewarded;
    _cookTable = cookTable;
    notify();
}

bool AwardFilterManager::isAll() const {
    return !(_run || _complete || _rewarded || _cookTable);
}

void AwardFilterManager::attach(IAwardFilterObserver* observer) {
    _observers.attach(observer);
}

void AwardFilterManager::detach(IAwardFilterObserver* observer) {
    _observers.detachFirst(observer);
}

void AwardFilterManager::notify() {
    _observers.notify(
        [this](IAwardFilterObserver* o) { o->onAwardFilterUpdate(_run, _complete, _rewarded, _cookTable); });
}
