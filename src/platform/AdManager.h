// Advertising: starts the edition's networks, decides on interstitials when windows close, picks
// the network for a rewarded video and hands its reward to the scene that asked. The ids and keys
// of the networks are read from the packaged settings file "settings/advertising.json".
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "platform/AdManagerRewardVideoAdDelegate.h"
#include "platform/AdNetworkManagers.h"

class FixedObject;

class AdManager : public engine::Ref,
                  public AdMobManagerDelegate,
                  public MaioManagerDelegate,
                  public MobvistaManagerDelegate,
                  public UnityAdsManagerDelegate,
                  public engine::Singleton<AdManager> {
    friend class engine::Singleton<AdManager>;

public:
    enum InterstitialAdType {
        WILL_ENTER_FOREGROUND = 0,
        LEVEL = 1,
        LEVEL_UP_POPUP = 2,
        SHOP_CLOSE = 3,
        INVENTORY_CLOSE = 4,
        EMPLOYEE_SHOP_CLOSE = 5,
        ITEM_COLLECTION_CLOSE = 6,
        AWARD_CLOSE = 7,
        GIFT_BOX_CLOSE = 8,
        CHANCE = 9,
    };
    enum RewardVideoAdType {
        INSTANT_COMPLETE = 0,
        INSTANT_SALE = 1,
        AD_REWARD_OBJECT = 2,
        COOK_ITEM = 3,
        LOTTERY_FREE = 4,
        PROMO_GACHA = 5,
    };

    static const char* const kSettingsFile;

    void initialize();
    void showInterstitialAd(InterstitialAdType type);
    void showRewardVideoAd(AdManagerRewardVideoAdDelegate* delegate, RewardVideoAdType type,
                           FixedObject* object);
    void rewardVideoAdRewarded();

    void adMobManagerRewardPlayer(const std::string& name, float amount) override;
    void maioManagerRewardPlayer(const std::string& name, float amount) override;
    void mobvistaManagerRewardPlayer(const std::string& name, float amount) override;
    void unityAdsManagerRewardPlayer(const std::string& name) override;

    bool isWillEnterForegroundAd() const { return willEnterForeground; }
    void setWillEnterForegroundAd(bool on) { willEnterForeground = on; }

    AdManagerRewardVideoAdDelegate* getRewardDelegate() const { return rewardDelegate; }
    // Called by a receiver that goes away; forgets its request.
    static void forgetRewardDelegate(AdManagerRewardVideoAdDelegate* delegate);

private:
    AdManager() = default;
    ~AdManager() override;
    void forgetRequest();

    AdManagerRewardVideoAdDelegate* rewardDelegate = nullptr;
    int rewardType = 0;
    FixedObject* rewardObject = nullptr;
    bool willEnterForeground = false;
};
