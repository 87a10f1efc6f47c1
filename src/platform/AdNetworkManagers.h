// The advertising network adapters. They reach no host method: each operation writes its log line
// and readiness is fixed; Mobvista and Unity Ads pass rewards on to their delegate.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

// Declares one reward interface and one adapter for each of four advertising networks, so that a
// single receiver can implement all four interfaces and tell the networks apart by method name. A
// receiver is passed to the adapter's initialize, and a reward comes in through rewardPlayer. The
// adapters are singletons with private constructors, which the befriended Singleton template can
// reach. The interfaces have protected, non-virtual destructors, so outside code cannot delete a
// receiver through them and ownership stays with whoever made it.
class AdMobManagerDelegate {
public:
    virtual void adMobManagerRewardPlayer(const std::string& name, float amount) = 0;

protected:
    ~AdMobManagerDelegate() = default;
};

class MaioManagerDelegate {
public:
    virtual void maioManagerRewardPlayer(const std::string& name, float amount) = 0;

protected:
    ~MaioManagerDelegate() = default;
};

class MobvistaManagerDelegate {
public:
    virtual void mobvistaManagerRewardPlayer(const std::string& name, float amount) = 0;

protected:
    ~MobvistaManagerDelegate() = default;
};

class UnityAdsManagerDelegate {
public:
    // Carries no amount, unlike the other three, so the receiver has to settle the size of the
    // reward itself.
    virtual void unityAdsManagerRewardPlayer(const std::string& name) = 0;

protected:
    ~UnityAdsManagerDelegate() = default;
};

class AdMobManager : public engine::Ref, public engine::Singleton<AdMobManager> {
    friend class engine::Singleton<AdMobManager>;

public:
    void initialize(AdMobManagerDelegate* delegate, const std::string& applicationId,
                    const std::string& adUnitId);
    bool isReadyRewardVideoAd();
    void showInterstitialAd();
    void showRewardVideoAd();
    void closedInterstitialAd();
    void rewardPlayer(const std::string& name, float amount);

private:
    AdMobManager() = default;
};

class MaioManager : public engine::Ref, public engine::Singleton<MaioManager> {
    friend class engine::Singleton<MaioManager>;

public:
    void initialize(MaioManagerDelegate* delegate, const std::string& mediaId);
    bool isReadyRewardVideoAd();
    void showRewardVideoAd();
    void rewardPlayer(const std::string& name, float amount);

private:
    MaioManager() = default;
};

class MobvistaManager : public engine::Ref, public engine::Singleton<MobvistaManager> {
    friend class engine::Singleton<MobvistaManager>;

public:
    void initialize(MobvistaManagerDelegate* delegate, const std::string& appId, const std::string& appKey,
                    const std::string& unitId);
    bool isReady();
    void showRewardVideoAd();
    void rewardPlayer(const std::string& name, float amount);

private:
    MobvistaManager() = default;
    // Null until initialize; not owned, and rewardPlayer tests it before each use.
    MobvistaManagerDelegate* delegate = nullptr;
};

class UnityAdsManager : public engine::Ref, public engine::Singleton<UnityAdsManager> {
    friend class engine::Singleton<UnityAdsManager>;

public:
    void initialize(UnityAdsManagerDelegate* delegate, const std::string& gameId, bool testMode);
    // The answer is the same for each placement, since the name is not looked at.
    bool isReady(const std::string& placement);
    void Show(const std::string& placement);
    void rewardPlayer(const std::string& name);

private:
    UnityAdsManager() = default;
    UnityAdsManagerDelegate* delegate = nullptr;
};
