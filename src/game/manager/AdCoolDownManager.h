// The countdown shared by the video-ad offers of the Korean stand-alone edition: 0 no information,
// 1 waiting (a 1 s countdown runs), 2 ready, 3 no offer. Derived supplies its record lookup
// (`lookup`), its observer call (`tell`) and its schedule key (`kStepKey`).
#pragma once

#include <cstdint>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Singleton.h"
#include "game/manager/GameManager.h"
#include "game/manager/ObserverList.h"

template <class Derived, class Record, class Observer>
class AdCoolDownManager : public engine::Ref, public engine::Singleton<Derived> {
public:
    ~AdCoolDownManager() override {
        engine::Director::getInstance()->getScheduler()->unschedule(Derived::kStepKey, this);
    }

    virtual int getAdNo() const { return _adNo; }
    virtual int64_t getEndTime() const { return _endTime; }
    virtual Record* getAdRewardData() const { return _adRewardData; }

    // Enabled only in the Korea free edition.
    bool init() {
        _enable = edition::is(edition::KoreaFree);
        return true;
    }
    bool isEnable() const { return _enable; }
    int getState() const { return _state; }

    // Offer number and its device end time; the state follows from them.
    void setAd(int adNo, long long endTime) {
        if (!_enable) return;
        _adNo = adNo;
        _endTime = endTime;
        _adRewardData = nullptr;
        _remainTime = 0;
        if (adNo < 1) {
            setState(3);
            return;
        }
        _adRewardData = Derived::lookup(adNo);
        computeRemainTime();
        setState(_remainTime > 0 ? 1 : 2);
    }

    // Restarts the countdown in state 1, stops it otherwise, and notifies.
    void setState(int state) {
        if (!_enable) return;
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->unschedule(Derived::kStepKey, this);
        _state = state;
        if (state == 1)
            scheduler->schedule([this](float dt) { step(dt); }, this, 1.0f, false, Derived::kStepKey);
        notify();
    }

    void step(float) {
        if (_state != 1 || _endTime < 1) return;
        computeRemainTime();
        if (_remainTime == 0) setState(2);
    }

    // State 0 and no offer, telling nobody.
    void clear() {
        _state = 0;
        _adNo = 0;
        _endTime = 0;
        _adRewardData = nullptr;
        _remainTime = 0;
    }

    void attach(Observer* observer) { _observers.attach(observer); }
    // Removes the first equal entry.
    void detach(Observer* observer) { _observers.detachFirst(observer); }
    void notify() {
        _observers.notify([this](Observer* o) { Derived::tell(o, _state); });
    }

protected:
    AdCoolDownManager() = default;
    float _remainTime = 0;

private:
    void computeRemainTime() {
        const int64_t left = _endTime - engine::Clock::now();
        _remainTime = left >= 1 ? static_cast<float>(left) : 0.0f;
    }

    bool _enable = false;
    int _state = 0;
    int _adNo = 0;
    int64_t _endTime = 0;
    Record* _adRewardData = nullptr;
    ObserverList<Observer> _observers;
};
