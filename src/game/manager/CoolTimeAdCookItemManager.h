// The video-ad offer of the main menu bar's cook-item button (Korean stand-alone edition only): 0 no
// information, 1 waiting (a 1 s countdown runs), 2 ready, 3 no offer.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "game/manager/ObserverList.h"

class CoolTimeAdCookItemRewardData;

class ICoolTimeAdCookItemObserver {
public:
    virtual void onCoolTimeAdCookItemUpdate(int state) = 0;

protected:
    ~ICoolTimeAdCookItemObserver() = default;
};

class CoolTimeAdCookItemManager : public engine::Ref {
public:
    static CoolTimeAdCookItemManager* getInstance();
    static void destroyInstance();
    ~CoolTimeAdCookItemManager() override;

    virtual int getAdNo() const { return _adNo; }
    virtual int64_t getEndTime() const { return _endTime; }
    virtual CoolTimeAdCookItemRewardData* getAdRewardData() const { return _adRewardData; }
    virtual float getRemainTime() const { return _remainTime; }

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

    void attach(ICoolTimeAdCookItemObserver* observer);
    // Removes the first equal entry.
    void detach(ICoolTimeAdCookItemObserver* observer);
    void notify();

private:
    CoolTimeAdCookItemManager() = default;
    void computeRemainTime();

    bool _enable = false;
    int _state = 0;
    int _adNo = 0;
    int64_t _endTime = 0;
    CoolTimeAdCookItemRewardData* _adRewardData = nullptr;
    float _remainTime = 0;
    ObserverList<ICoolTimeAdCookItemObserver> _observers;
};
