#include "game/manager/ShopSortManager.h"

#include "engine/UserDefault.h"

namespace {
const char* const kKey = "gm_shopsort";
}  // namespace

bool ShopSortManager::init() {
    _type = engine::UserDefault::getInstance()->getIntegerForKey(kKey, 0);
    return true;
}

void ShopSortManager::setType(int type) {
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    ud->setIntegerForKey(kKey, type);
    ud->flush();
    _type = type;
    notify();
}

void ShopSortManager::attach(IShopSortObserver* observer) {
    _observers.attach(observer);
}

void ShopSortManager::detach(IShopSortObserver* observer) {
    _observers.detachFirst(observer);
}

void ShopSortManager::notify() {
    _observers.notify([this](IShopSortObserver* o) { o->onShopSortUpdate(_type); });
}
