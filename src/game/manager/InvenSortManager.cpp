#include "game/manager/InvenSortManager.h"

#include "engine/UserDefault.h"

namespace {
const char* const kKey = "gm_invensort";
}  // namespace

bool InvenSortManager::init() {
    _type = engine::UserDefault::getInstance()->getIntegerForKey(kKey, 0);
    return true;
}

void InvenSortManager::setType(int type) {
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    ud->setIntegerForKey(kKey, type);
    ud->flush();
    _type = type;
    notify();
}

void InvenSortManager::attach(IInvenSortObserver* observer) {
    _observers.attach(observer);
}

void InvenSortManager::detach(IInvenSortObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenSortManager::notify() {
    _observers.notify([this](IInvenSortObserver* o) { o->onInvenSortUpdate(_type); });
}
