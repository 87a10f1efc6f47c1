/*
 * Mirrors four filter flags between memory and the settings store. init fills the members from the
 * store, the getters answer from memory alone, and set updates both before telling the observers.
 */
#include "game/manager/BuddyFilterManager.h"

#include "engine/UserDefault.h"

using engine::UserDefault;

namespace {
// These strings name the saved values; renaming one makes the old setting unreachable and its flag
// falls back to false.
const char* const kKey0 = "gm_buddyfilter_each";
const char* const kKey1 = "gm_buddyfilter_following";
const char* const kKey2 = "gm_buddyfilter_alba_enable";
const char* const kKey3 = "gm_buddyfilter_help_enable";
}  // namespace

bool BuddyFilterManager::init() {
    UserDefault* ud = UserDefault::getInstance();
    _each = ud->getBoolForKey(kKey0, false);
    _following = ud->getBoolForKey(kKey1, false);
    _albaEnable = ud->getBoolForKey(kKey2, false);
    _helpEnable = ud->getBoolForKey(kKey3, false);
    return true;
}

void BuddyFilterManager::set(bool each, bool following, bool albaEnable, bool helpEnable) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey(kKey0, each);
    ud->setBoolForKey(kKey1, following);
    ud->setBoolForKey(kKey2, albaEnable);
    ud->setBoolForKey(kKey3, helpEnable);
    // The members must change before notify, which reads them; an observer calling isAll then sees
    // the same state as its arguments.
    _each = each;
    _following = following;
    _albaEnable = albaEnable;
    _helpEnable = helpEnable;
    notify();
}

bool BuddyFilterManager::isAll() const {
    // With only following set this is false; it is true just when all four are off.
    return !(_each || _following || _albaEnable || _helpEnable);
}

void BuddyFilterManager::attach(IBuddyFilterObserver* observer) {
    _observers.attach(observer);
}

void BuddyFilterManager::detach(IBuddyFilterObserver* observer) {
    _observers.detachFirst(observer);
}

void BuddyFilterManager::notify() {
    _observers.notify([this](IBuddyFilterObserver* o) {
        o->onBuddyFilterUpdate(_each, _following, _albaEnable, _helpEnable);
    });
}
