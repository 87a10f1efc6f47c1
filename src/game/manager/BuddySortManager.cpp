#include "game/manager/BuddySortManager.h"

#include "engine/UserDefault.h"

namespace {
const char* const kKey = "gm_buddysort";
}  // namespace

bool BuddySortManager::init() {
    _type = engine::UserDefault::getInstance()->getIntegerForKey(kKey, 0);
    return true;
}

void BuddySortManager::setType(int type) {
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    ud->setIntegerForKey(kKey, type);
    ud->flush();
    _type = type;
    notify();
}

void BuddySortManager::attach(IBuddySortObserver* observer) {
    _observers.attach(observer);
}

void BuddySortManager::detach(IBuddySortObserver* observer) {
    _observers.detachFirst(observer);
}

void BuddySortManager::notify() {
    _observers.notify([this](IBuddySortObserver* o) { o->onBuddySortUpdate(_type); });
}
