// The video-ad offer of the placed ad object (Korean stand-alone edition only): 0 no information, 1
// waiting (a 1 s countdown runs), 2 ready, 3 no offer.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "game/manager/ObserverList.h"

class ObjectAdRewardData;

class IObjectAdObserver {
public:
    virtual void onObjectAdUpdate(int state) = 0;

protected:
    ~IObjectAdObserver() = default;
};

class ObjectAdManager : public engine::Ref {
public:
    static ObjectAdManager* getInstance();
    static void destroyInstance();
    ~ObjectAdManager() override;

    virtual int getAdNo() const { return _adNo; }
    virtual int64_t getEndTime() const { return _endTime; }
    virtual ObjectAdRewardData* getAdRewardData() const { return _adRewardData; }

    // Enabled only in locale type 4.
    bool init();
    bool isEnable() const { return _enable; }
    int getState() const { return _state; }
    // Offer number and its device end time; the state follows from them.
    void setAd(int adNo, long long endTime);
    // Restarts the countdown in state 1, stops it otherwise, and notifies.
    void setState(int state);
    void step(float dt);
    // State 0 and no offer, telling nobody.
    void clear();

    void attach(IObjectAdObserver* observer);
    // Removes the first equal entry.
    void detach(IObjectAdObserver* observer);
    void notify();

private:
    ObjectAdManager() = default;
    void computeRemainTime();

    bool _enable = false;
    int _state = 0;
    int _adNo = 0;
    int64_t _endTime = 0;
    ObjectAdRewardData* _adRewardData = nullptr;
    float _remainTime = 0;
    ObserverList<IObjectAdObserver> _observers;
};
