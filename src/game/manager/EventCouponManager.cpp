/*
 * Keeps the coupon period in memory and compares its end with the device clock.
 */
#include "game/manager/EventCouponManager.h"

#include "engine/Random.h"

bool EventCouponManager::init() {
    return true;
}

void EventCouponManager::clear() {
    _startTime = 0;
    _endTime = 0;
}

void EventCouponManager::set(long startTime, long endTime) {
    _startTime = startTime;
    _endTime = endTime;
}

bool EventCouponManager::isTimeOver() const {
    // The end second itself still counts as open: an end of 100 is over from 101.
    return _endTime < static_cast<long>(engine::Clock::now());
}
