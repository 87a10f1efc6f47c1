#include "game/manager/EventCouponManager.h"

#include "engine/Random.h"

namespace {
EventCouponManager* s_instance = nullptr;
}

EventCouponManager* EventCouponManager::getInstance() {
    if (!s_instance) {
        s_instance = new EventCouponManager();
        s_instance->init();
    }
    return s_instance;
}

void EventCouponManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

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
    return _endTime < static_cast<long>(engine::Clock::now());
}
