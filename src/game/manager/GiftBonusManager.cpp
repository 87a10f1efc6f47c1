/*
 * Stores the bonus period and type, and applies the end time whenever the type is read.
 */
#include "game/manager/GiftBonusManager.h"

#include "engine/Random.h"

bool GiftBonusManager::init() {
    return true;
}

void GiftBonusManager::clear() {
    _startTime = 0;
    _endTime = 0;
    _type = 0;
}

void GiftBonusManager::set(long startTime, long endTime, int type) {
    _startTime = startTime;
    _endTime = endTime;
    _type = type;
}

int GiftBonusManager::getType() const {
    // An end of 0 means no limit; with an end of 100, 0 is returned from 101.
    if (_endTime != 0 && _endTime < static_cast<long>(engine::Clock::now())) return 0;
    return _type;
}
