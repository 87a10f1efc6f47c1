#include "game/manager/CoolTimeAdCookItemManager.h"

#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "game/manager/GameManager.h"

namespace {
CoolTimeAdCookItemManager* s_instance = nullptr;
const char* const kStepKey = "CoolTimeAdCookItemManager::step";
}  // namespace

CoolTimeAdCookItemManager* CoolTimeAdCookItemManager::getInstance() {
    if (!s_instance) {
        s_instance = new CoolTimeAdCookItemManager();
        s_instance->init();
    }
    return s_instance;
}

void CoolTimeAdCookItemManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

CoolTimeAdCookItemManager::~CoolTimeAdCookItemManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
}

bool CoolTimeAdCookItemManager::init() {
    _enable = GameManager::getInstance()->getLocaleType() == 4;
    return true;
}

void CoolTimeAdCookItemManager::computeRemainTime() {
    const int64_t left = _endTime - engine::Clock::now();
    _remainTime = left >= 1 ? static_cast<float>(left) : 0.0f;
}

void CoolTimeAdCookItemManager::setAd(int adNo, long long endTime) {
    if (!_enable) return;
    _adNo = adNo;
    _endTime = endTime;
    _adRewardData = nullptr;
    _remainTime = 0;
    if (adNo < 1) {
        setState(3);
        return;
    }
    _adRewardData = DataDB::getInstance()->getCoolTimeAdCookItemRewardData(adNo);
    computeRemainTime();
    setState(_remainTime > 0 ? 1 : 2);
}

void CoolTimeAdCookItemManager::setState(int state) {
    if (!_enable) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(kStepKey, this);
    _state = state;
    if (state == 1) scheduler->schedule([this](float dt) { step(dt); }, this, 1.0f, false, kStepKey);
    notify();
}

void CoolTimeAdCookItemManager::step(float) {
    if (_state != 1) return;
    if (_endTime < 1) return;
    computeRemainTime();
    if (_remainTime == 0) setState(2);
}

void CoolTimeAdCookItemManager::clear() {
    _state = 0;
    _adNo = 0;
    _endTime = 0;
    _adRewardData = nullptr;
    _remainTime = 0;
}

void CoolTimeAdCookItemManager::attach(ICoolTimeAdCookItemObserver* observer) {
    _observers.attach(observer);
}

void CoolTimeAdCookItemManager::detach(ICoolTimeAdCookItemObserver* observer) {
    _observers.detachFirst(observer);
}

void CoolTimeAdCookItemManager::notify() {
    _observers.notify([this](ICoolTimeAdCookItemObserver* o) { o->onCoolTimeAdCookItemUpdate(_state); });
}
