// The video-ad offer of the placed ad object (Korean stand-alone edition only): 0 no information, 1
// waiting (a 1 s countdown runs), 2 ready, 3 no offer.
#pragma once

#include "game/manager/AdCoolDownManager.h"

class ObjectAdRewardData;

class IObjectAdObserver {
public:
    virtual void onObjectAdUpdate(int state) = 0;

protected:
    ~IObjectAdObserver() = default;
};

class ObjectAdManager : public AdCoolDownManager<ObjectAdManager, ObjectAdRewardData, IObjectAdObserver> {
private:
    friend class AdCoolDownManager<ObjectAdManager, ObjectAdRewardData, IObjectAdObserver>;
    friend class engine::Singleton<ObjectAdManager>;
    static constexpr const char* kStepKey = "ObjectAdManager::step";
    ObjectAdManager() = default;
    static ObjectAdRewardData* lookup(int adNo);
    static void tell(IObjectAdObserver* o, int state) { o->onObjectAdUpdate(state); }
};
