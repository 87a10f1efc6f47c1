/*
 * Keeps the level and the time of reaching it, and passes each new pair to the observers while the
 * offer is enabled. A pair stored while it is disabled can be read, but enabling the offer later
 * does not send it.
 */
#include "game/manager/LevelUpShopManager.h"

#include "engine/Random.h"

bool LevelUpShopManager::init() {
    return true;
}

void LevelUpShopManager::clear() {
    _enable = false;
    _level = 0;
    _levelUpTime = 0;
}

void LevelUpShopManager::setLevelWithLevelUpTime(int level, long levelUpTime) {
    _level = level;
    _levelUpTime = levelUpTime;
    if (_enable) notify();
}

void LevelUpShopManager::levelUp(int level) {
    setLevelWithLevelUpTime(level, static_cast<long>(engine::Clock::now()));
}

void LevelUpShopManager::attach(ILevelUpShopObserver* observer) {
    _observers.attach(observer);
}

void LevelUpShopManager::detach(ILevelUpShopObserver* observer) {
    _observers.detachAll(observer);
}

void LevelUpShopManager::notify() {
    _observers.notify([this](ILevelUpShopObserver* o) { o->onLevelUpShopUpdate(_level, _levelUpTime); });
}
