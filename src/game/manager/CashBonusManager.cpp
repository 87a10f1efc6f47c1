/*
 * Holds one bonus window and works out the active type from the clock on each call.
 */
#include "game/manager/CashBonusManager.h"

#include "engine/Random.h"

bool CashBonusManager::init() {
    return true;
}

void CashBonusManager::clear() {
    _startTime = 0;
    _endTime = 0;
    _type = 0;
}

void CashBonusManager::set(long startTime, long endTime, int type) {
    _startTime = startTime;
    _endTime = endTime;
    _type = type;
}

int CashBonusManager::getType() const {
    // An end of 1000 still counts at 1000 and expires at 1001.
    if (_endTime != 0 && _endTime < static_cast<long>(engine::Clock::now())) return 0;
    return _type;
}
