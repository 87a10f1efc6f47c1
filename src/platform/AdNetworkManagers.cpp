/*
 * Carries out the operations of the four network adapters by writing log lines and returning fixed
 * readiness. Data passes through only on rewards: the Mobvista and Unity Ads adapters keep the
 * delegate given to initialize and hand a later reward to it, while the AdMob and Maio adapters
 * end at the log. For a reward to arrive, initialize has to run before rewardPlayer.
 */
#include "platform/AdNetworkManagers.h"

#include "engine/Log.h"

using engine::log;

void AdMobManager::initialize(AdMobManagerDelegate*, const std::string&, const std::string&) {
    log("[AdMobManager] initialize");
}

bool AdMobManager::isReadyRewardVideoAd() {
    log("[AdMobManager] isReady");
    return true;
}

void AdMobManager::showInterstitialAd() {
    log("[AdMobManager] showInterstitialAd");
}
void AdMobManager::showRewardVideoAd() {
    log("[AdMobManager] showRewardVideoAd");
}
void AdMobManager::closedInterstitialAd() {
    log("[AdMobManager] closed interstitialAd");
}

void AdMobManager::rewardPlayer(const std::string& name, float amount) {
    log("[AdMobManager] rewarded - name : %s, amount : %f", name.c_str(), amount);
}

void MaioManager::initialize(MaioManagerDelegate*, const std::string&) {
    log("[MaioManager] initialize");
}

bool MaioManager::isReadyRewardVideoAd() {
    log("[MaioManager] isReady");
    return true;
}

void MaioManager::showRewardVideoAd() {
    log("[MaioManager] showRewardVideoAd");
}

void MaioManager::rewardPlayer(const std::string& name, float amount) {
    log("[MaioManager] rewarded - name : %s, amount : %f", name.c_str(), amount);
}

void MobvistaManager::initialize(MobvistaManagerDelegate* d, const std::string&, const std::string&,
                                 const std::string&) {
    log("[MobvistaManager] initialize");
    // Stored as a bare pointer, so the receiver has to outlive its use here; a second initialize
    // replaces it.
    delegate = d;
}

bool MobvistaManager::isReady() {
    log("[MobvistaManager] isReady : %s", "true");
    return true;
}

void MobvistaManager::showRewardVideoAd() {
    log("[MobvistaManager] showRewardVideoAd");
}

void MobvistaManager::rewardPlayer(const std::string& name, float amount) {
    log("[MobvistaManager] rewarded - name : %s, amount : %f", name.c_str(), amount);
    // Before initialize the pointer is null and the reward goes no further than the log line.
    if (delegate) delegate->mobvistaManagerRewardPlayer(name, amount);
}

void UnityAdsManager::initialize(UnityAdsManagerDelegate* d, const std::string&, bool) {
    log("[UnityAdsManager] initialize");
    delegate = d;
}

bool UnityAdsManager::isReady(const std::string&) {
    // With false here, a caller that asks before showing passes this network over.
    log("[UnityAdsManager] isReady : %s", "false");
    return false;
}

void UnityAdsManager::Show(const std::string&) {
    log("[UnityAdsManager] Show");
}

void UnityAdsManager::rewardPlayer(const std::string& name) {
    log("[UnityAdsManager] rewarded");
    if (delegate) delegate->unityAdsManagerRewardPlayer(name);
}
