#include "game/manager/TimedBonusManager.h"

#include "engine/Random.h"

bool TimedBonus::init() {
    return true;
}

void TimedBonus::clear() {
    _startTime = 0;
    _endTime = 0;
    _type = 0;
}

void TimedBonus::set(long startTime, long endTime, int type) {
    _startTime = startTime;
    _endTime = endTime;
    _type = type;
}

int TimedBonus::getType() const {
    if (_endTime != 0 && _endTime < static_cast<long>(engine::Clock::now())) return 0;
    return _type;
}
