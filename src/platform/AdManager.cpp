/*
 * Starts the ad networks of the Japan and free Korean editions, shows their ads and passes a
 * finished reward video back to whoever asked. One request is held at a time: showRewardVideoAd
 * stores the delegate, type and object, and the four network callbacks all end in
 * rewardVideoAdRewarded, which uses the request up. The object is retained while the request is
 * held; the delegate is a plain pointer, so its destructor must withdraw it. In other editions
 * initialize and the show methods start no network and show nothing.
 */
#include "platform/AdManager.h"

#include <json/json.h>

#include <cstdlib>

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/MyUtil.h"
#include "common/DownDic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "platform/JsonRead.h"

using namespace engine;

namespace {
// A handful of advertising ids (the packaged file holds 401 bytes).
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// A failed read or parse is logged and gives an empty object, so initialize goes on with its
// lookups instead of stopping. A fresh object is returned because v may hold part of a failed
// parse.
Json::Value readSettings() {
    std::string text;
    const FileUtils::ReadResult read =
        FileUtils::getInstance()->readFile(AdManager::kSettingsFile, kMaxSettingsBytes, text);
    Json::Value v;
    if (!read || !jsonread::parseObject(text, &v)) {
        log("AdManager - cannot read %s%s%s%s", AdManager::kSettingsFile, read ? "" : " (", read.why.c_str(),
            read ? "" : ")");
        return Json::Value(Json::objectValue);
    }
    return v;
}

// Text that does not start with a number counts as 0.
int dictionaryInt(const char* key) {
    return std::atoi(DownDic::getInstance()->get(key));
}

void showNoVideoPopup() {
    BasePopupLayer* popup = BasePopupLayer::createWithDB(8002);
    Scene* scene = Director::getInstance()->getRunningScene();
    if (popup && scene) scene->addChild(popup);
}
}  // namespace

const char* const AdManager::kSettingsFile = "settings/advertising.json";

AdManagerRewardVideoAdDelegate::~AdManagerRewardVideoAdDelegate() {
    AdManager::forgetRewardDelegate(this);
}

AdManager::~AdManager() {
    forgetRequest();
}

// Runs from the delegate's destructor, so the pointer is only compared, never called. The
// hasInstance test comes first so that a delegate destroyed after the manager does not bring up a
// new one. A delegate that is no longer the current one leaves the newer request alone.
void AdManager::forgetRewardDelegate(AdManagerRewardVideoAdDelegate* delegate) {
    if (hasInstance() && delegate && getInstance()->rewardDelegate == delegate)
        getInstance()->forgetRequest();
}

// Can be called with no request held. It drops the manager's own reference to the object, matching
// the retain in showRewardVideoAd.
void AdManager::forgetRequest() {
    rewardDelegate = nullptr;
    if (rewardObject) rewardObject->release();
    rewardObject = nullptr;
}

// The manager passes itself to each network as the receiver of its reward callbacks. Japan takes
// its ad unit and media ids from the downloaded dictionary and only the application id from the
// settings file; the free Korean edition takes all of its ids from the file.
void AdManager::initialize() {
    if (!edition::is(edition::Japan) && !edition::is(edition::KoreaFree)) return;
    Json::Value settings = readSettings();
    auto setting = [&settings](const char* key) { return hostval::textOf(settings, key); };
    if (edition::is(edition::Japan)) {
        AdMobManager::getInstance()->initialize(this, setting("jp_admob_application_id"),
                                                DownDic::getInstance()->get("jp_ad_admob_adunitid_aos"));
        MaioManager::getInstance()->initialize(this, DownDic::getInstance()->get("jp_ad_maio_mediaid_aos"));
    } else {
        AdMobManager::getInstance()->initialize(this, setting("krfree_admob_application_id"),
                                                setting("krfree_admob_ad_unit_id"));
        MobvistaManager::getInstance()->initialize(this, setting("krfree_mobvista_app_id"),
                                                   setting("krfree_mobvista_app_key"),
                                                   setting("krfree_mobvista_unit_id"));
        UnityAdsManager::getInstance()->initialize(this, setting("krfree_unityads_game_id"), false);
    }
}

void AdManager::showInterstitialAd(InterstitialAdType type) {
    if (!edition::is(edition::KoreaFree)) return;
    log("[AdManager] interstitial %d", static_cast<int>(type));
    // A player with at least one counted in-app purchase gets no interstitials.
    if (ServerManager::getInstance()->getInappCount() > 0) return;
    int level = PlayerUser::getInstance()->getLevel();
    int minLevel = dictionaryInt("krfree_interstitialad_level");
    int pct = dictionaryInt("krfree_interstitialad_pct");
    auto draw = [pct]() { return MyUtil::Rand() % 100 <= pct; };
    bool show = false;
    switch (static_cast<int>(type)) {
        case 0:
            show = true;
            break;
        case 1:
            // The minimum itself is enough: with a minimum of 5, level 5 sees the ad and level 4
            // does not.
            show = level >= minLevel;
            break;
        case 2:
            show = level >= minLevel && draw();
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            show = draw();
            break;
        default:
            break;
    }
    if (show) AdMobManager::getInstance()->showInterstitialAd();
}

void AdManager::showRewardVideoAd(AdManagerRewardVideoAdDelegate* delegate, RewardVideoAdType type,
                                  FixedObject* object) {
    // Retain before forgetRequest: when the same object asks again, the manager may hold its last
    // reference, and releasing first would destroy it.
    if (object) object->retain();
    forgetRequest();
    rewardDelegate = delegate;
    rewardType = type;
    rewardObject = object;
    if (edition::is(edition::Japan)) {
        // The networks are tried in a fixed order, the second only when the first has no video
        // ready. If neither has one, the popup is shown and the request stays stored until it is
        // replaced or forgotten.
        if (MaioManager::getInstance()->isReadyRewardVideoAd())
            MaioManager::getInstance()->showRewardVideoAd();
        else if (AdMobManager::getInstance()->isReadyRewardVideoAd())
            AdMobManager::getInstance()->showRewardVideoAd();
        else
            showNoVideoPopup();
    } else if (edition::is(edition::KoreaFree)) {
        if (UnityAdsManager::getInstance()->isReady("rewardedVideo"))
            UnityAdsManager::getInstance()->Show("rewardedVideo");
        else if (MobvistaManager::getInstance()->isReady())
            MobvistaManager::getInstance()->showRewardVideoAd();
        else
            showNoVideoPopup();
    }
}

void AdManager::rewardVideoAdRewarded() {
    AdManagerRewardVideoAdDelegate* delegate = rewardDelegate;
    FixedObject* object = rewardObject;
    // The fields are cleared before the delegate is called, so a delegate that asks for another
    // video from inside its callback keeps that new request. A second reward callback for the same
    // video finds no delegate and does nothing. The reference to the object moves to the local
    // pointer and is released at the end, whether or not the reward was given.
    rewardDelegate = nullptr;
    rewardObject = nullptr;
    if (delegate) {
        // A scene that has been replaced, or an object taken off its area, gets no late reward.
        auto* scene = dynamic_cast<Node*>(delegate);
        // A delegate that is not a Node counts as live, since it has no running state to ask;
        // likewise a request without an object passes the object test.
        bool delegateLive = !scene || scene->isRunning();
        bool objectLive = !object || object->getParent() != nullptr;
        if (delegateLive && objectLive)
            delegate->adManagerRewardVideoAdRewarded(rewardType, object);
        else
            log("AdManager - reward dropped: the screen or object that asked has gone");
    }
    if (object) object->release();
}

void AdManager::adMobManagerRewardPlayer(const std::string&, float) {
    rewardVideoAdRewarded();
}
void AdManager::maioManagerRewardPlayer(const std::string&, float) {
    rewardVideoAdRewarded();
}
void AdManager::mobvistaManagerRewardPlayer(const std::string&, float) {
    rewardVideoAdRewarded();
}
void AdManager::unityAdsManagerRewardPlayer(const std::string&) {
    rewardVideoAdRewarded();
}
