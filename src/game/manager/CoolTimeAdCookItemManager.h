// The video-ad offer of the main menu bar's cook-item button (Korean stand-alone edition only): 0 no
// information, 1 waiting (a 1 s countdown runs), 2 ready, 3 no offer.
#pragma once

#include "game/manager/AdCoolDownManager.h"

class CoolTimeAdCookItemRewardData;

class ICoolTimeAdCookItemObserver {
public:
    virtual void onCoolTimeAdCookItemUpdate(int state) = 0;

protected:
    ~ICoolTimeAdCookItemObserver() = default;
};

class CoolTimeAdCookItemManager
    : public AdCoolDownManager<CoolTimeAdCookItemManager, CoolTimeAdCookItemRewardData,
                               ICoolTimeAdCookItemObserver> {
public:
    virtual float getRemainTime() const { return _remainTime; }

private:
    friend class AdCoolDownManager<CoolTimeAdCookItemManager, CoolTimeAdCookItemRewardData,
                                   ICoolTimeAdCookItemObserver>;
    friend class engine::Singleton<CoolTimeAdCookItemManager>;
    static constexpr const char* kStepKey = "CoolTimeAdCookItemManager::step";
    CoolTimeAdCookItemManager() = default;
    static CoolTimeAdCookItemRewardData* lookup(int adNo);
    static void tell(ICoolTimeAdCookItemObserver* o, int state) { o->onCoolTimeAdCookItemUpdate(state); }
};
