#include "game/manager/ObjectAdManager.h"

#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "game/manager/GameManager.h"

namespace {
ObjectAdManager* s_instance = nullptr;
const char* const kStepKey = "ObjectAdManager::step";
}  // namespace

ObjectAdManager* ObjectAdManager::getInstance() {
    if (!s_instance) {
        s_instance = new ObjectAdManager();
        s_instance->init();
    }
    return s_instance;
}

void ObjectAdManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

ObjectAdManager::~ObjectAdManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
}

bool ObjectAdManager::init() {
    _enable = GameManager::getInstance()->getLocaleType() == 4;
    return true;
}

void ObjectAdManager::computeRemainTime() {
    const int64_t left = _endTime - engine::Clock::now();
    _remainTime = left >= 1 ? static_cast<float>(left) : 0.0f;
}

void ObjectAdManager::setAd(int adNo, long long endTime) {
    if (!_enable) return;
    _adNo = adNo;
    _endTime = endTime;
    _adRewardData = nullptr;
    _remainTime = 0;
    if (adNo < 1) {
        setState(3);
        return;
    }
    _adRewardData = DataDB::getInstance()->getObjectAdRewardData(adNo);
    computeRemainTime();
    setState(_remainTime > 0 ? 1 : 2);
}

void ObjectAdManager::setState(int state) {
    if (!_enable) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(kStepKey, this);
    _state = state;
    if (state == 1) scheduler->schedule([this](float dt) { step(dt); }, this, 1.0f, false, kStepKey);
    notify();
}

void ObjectAdManager::step(float) {
    if (_state != 1) return;
    if (_endTime < 1) return;
    computeRemainTime();
    if (_remainTime == 0) setState(2);
}

void ObjectAdManager::clear() {
    _state = 0;
    _adNo = 0;
    _endTime = 0;
    _adRewardData = nullptr;
    _remainTime = 0;
}

void ObjectAdManager::attach(IObjectAdObserver* observer) {
    _observers.attach(observer);
}

void ObjectAdManager::detach(IObjectAdObserver* observer) {
    _observers.detachFirst(observer);
}

void ObjectAdManager::notify() {
    _observers.notify([this](IObjectAdObserver* o) { o->onObjectAdUpdate(_state); });
}
