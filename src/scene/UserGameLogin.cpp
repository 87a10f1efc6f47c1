// The own shop's login chain: the before-login and game-login requests and everything the
// game-login reply applies.
#include <string>
#include <vector>

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/TimeOverListPopupLayer.h"
#include "game/ui/shop/PackageShopLayerBeginner.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "network/requests/LoginRequests.h"
#include "platform/AdManager.h"
#include "platform/IgawManager.h"
#include "scene/GameLoginObjects.h"
#include "scene/LoginReplies.h"
#include "scene/ReplyBounds.h"
#include "scene/UserGame.h"

namespace {

// Runs the login as a chain of two requests, the second sent from the reply of the first, and
// applies the second reply in a fixed order. Player values come first, then the areas, the objects
// that stand in them, items, missions and events. After that the current area is chosen, the
// loading layer is hidden and the entry popups open. A shared counter moves the loading bar while
// areas and objects are added. A reply with a result other than 0 stops the chain before its
// contents are applied.
const int kNoticeZOrder = 1000;
const int kBeginnerConfig = 14;

// The static empty value gives a sender that is no request a reference that stays valid after the
// return; the caller then reads a null reply.
const Json::Value& replyOf(engine::Ref* sender) {
    static const Json::Value kNone;
    auto* request = dynamic_cast<RequestHandler*>(sender);
    return request ? request->getResponseData() : kNone;
}

// The reply's object records plus its two area lists.
int progressTotal(const Json::Value& reply) {
    // The two extra steps also keep the total above zero, which progressStep divides by: 98
    // records give 100 steps, none gives 2.
    return static_cast<int>(placedobj::recordCount(reply)) + 2;
}

// Callers pass the result of a create call straight in, so a null node is skipped here. Without a
// running scene the node is not added.
void addToRunningScene(engine::Node* node, int zOrder = 0) {
    if (!node) return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(node, zOrder);
}

}  // namespace

// The step counter of the reply's loading progress: 30 to 100 percent over the records and areas.
struct GameLoginProgress {
    int counter = 0;
    // Starts at 2 instead of 0, so a step counted before a reply has set the total does not divide
    // by zero.
    int total = 2;
};
// Shared by the area and object callbacks, which both count into it; a game-login reply that
// passes the result check resets it.
static GameLoginProgress s_progress;

// Does nothing once the loading layer is gone, so callers need not test for it.
static void setProgress(MyGame* game, int percent) {
    if (LoadingLayer* loading = game->getLoadingLayer())
        loading->setProgressPercentage(static_cast<float>(percent));
}

// Multiplies before the integer division, since counter / total alone would stay 0 until the last
// step. With a total of 40, step 10 gives 700 / 40 + 30 = 47, and step 40 gives 100.
static void progressStep(MyGame* game) {
    ++s_progress.counter;
    setProgress(game, s_progress.counter * 70 / s_progress.total + 30);
}

// A reply with a list past its bound fails as an unreadable one: popup row 1, nothing applied.
static void sendBounded(RequestHandler* request, replybound::Reply kind) {
    if (!request) return;
    // Attached before the request goes out, because the answer may arrive inside request() and has
    // to meet the check.
    request->setReplyCheck([kind](const Json::Value& reply) { return replybound::check(kind, reply); });
    request->request();
}

// A reply whose result is not 0: the progress part goes, the result's popup shows.
static bool replyFailed(MyGame* game, const Json::Value& reply) {
    const int result = replyval::resultOf(reply);
    if (result == 0) return false;
    game->hideLoadingLayerProgress();
    netFailPopup(result);
    return true;
}

// First link of the chain: its reply method sends the game login itself, so the caller starts
// nothing else.
void UserGame::sendDataBeforeLogin(const std::string& userId) {
    // Set before the send: an answer inside it may finish the chain and lift the loading layer.
    setProgress(this, 15);
    sendBounded(BeforeLoginHandler::create(userId, [this](RequestHandler* r) { onRecvDataBeforeLogin(r); }),
                replybound::BeforeLogin);
}

void UserGame::onRecvDataBeforeLogin(engine::Ref* sender) {
    const Json::Value& reply = replyOf(sender);
    if (replyFailed(this, reply)) return;
    loginreply::applyBeforeLogin(reply);
    // The user id is asked for again instead of being carried over from the first request, so it
    // is the one in force after the reply was applied.
    sendDataGameLogin(GameCenterAdaptor::getUserId());
}

void UserGame::sendDataGameLogin(const std::string& userId) {
    // The bar stands at 15 during the first request and at 30 during the second; progressStep
    // counts on from 30.
    setProgress(this, 30);
    sendBounded(GameLoginHandler::create(userId, [this](RequestHandler* r) { onRecvDataGameLogin(r); }),
                replybound::GameLogin);
}

void UserGame::onRecvDataGameLogin(engine::Ref* sender) {
    const Json::Value& reply = replyOf(sender);
    if (replyFailed(this, reply)) return;
    // Set before the areas are added, because their callback already counts steps against this
    // total.
    s_progress = GameLoginProgress{0, progressTotal(reply)};
    applyGameLoginPlayer(reply);
    applyGameLoginInventories(reply);
    applyGameLoginAreas(reply);
    applyGameLoginObjects(reply);
    const std::vector<loginreply::TimeOverInfo> expired = loginreply::timeOverList(reply);
    if (!expired.empty()) addToRunningScene(TimeOverListPopupLayer::create(expired));
    loginreply::applyItems(reply);

    applyGameLoginMissions(reply);
    applyGameLoginEvents(reply);
    if (edition::is(edition::KoreaFree)) loginreply::applyAdOffers(reply);

    placedobj::finishAreas();
    AreaManager* areas = AreaManager::getInstance();
    // Without areas there is no index 0 to select; the entry effect further down tests for a
    // missing current area as well.
    if (areas->getAreaCount() > 0) areas->setCurrAreaByIndex(0);
    hideLoadingLayer();

    openGameLoginEntryPopups(reply);
    applyGameLoginOffers(reply);

    addToRunningScene(GameCenterAdaptor::createAddFriendList(reply, nullptr));
    addToRunningScene(GameCenterAdaptor::createAddJpFavoriteFriendList(reply, nullptr));
    sendDataBuddyList();
    // The list was filled while the objects were applied, with those that got no place. When it is
    // empty no request is sent.
    if (!_duplicatedObjects.empty()) sendDataKeepObjectDuplicated();
    if (Area* current = AreaManager::getInstance()->getCurrArea()) current->effectEnter();
    // Music that is already playing runs on, so a repeated login does not start the track again.
    if (!SoundManager::getInstance()->isMusicPlaying())
        SoundManager::getInstance()->playMusic("sound/bgm/bgm_game.ogg", true);
    if (edition::is(edition::KoreaFree) && AdManager::getInstance()->isWillEnterForegroundAd()) {
        // Cleared before the ad is shown, so the same flag does not bring it up again at the next
        // login.
        AdManager::getInstance()->setWillEnterForegroundAd(false);
        AdManager::getInstance()->showInterstitialAd(AdManager::WILL_ENTER_FOREGROUND);
    }
    onLogin();
}

void UserGame::applyGameLoginPlayer(const Json::Value& reply) {
    loginreply::applyPlayer(reply);
    if (_gameMenuBar) _gameMenuBar->setNewGift(replyval::intOf(reply, "gift") > 0);
    if (_gameAddedMenuBar) _gameAddedMenuBar->setNewFranchiseMap(replyval::intOf(reply, "frn_new") > 0);
    if (_profileBar) _profileBar->setNewMark(replyval::intOf(reply, "msg") > 0);
    // A missing field has to be told apart from a 0: only a field that is present and reads 0 logs
    // out.
    const Json::Value& fbLink = jsonval::member(reply, "fb_link");
    if (!fbLink.isNull() && replyval::toInt(fbLink) == 0) facebookLogout();
}

// The costume and background inventories come with the player's values (loginreply::applyPlayer);
// items and ingredients follow the expiry popup.
void UserGame::applyGameLoginInventories(const Json::Value&) {}

void UserGame::applyGameLoginAreas(const Json::Value& reply) {
    placedobj::addAreas(reply, this, [this] { progressStep(this); });
}

// placedobj walks the records, while these hooks let the scene make the objects, collect those
// left without a place and move the loading bar.
void UserGame::applyGameLoginObjects(const Json::Value& reply) {
    placedobj::Hooks hooks;
    hooks.createObject = [this](int objectNo) { return createObject(objectNo, false, 0); };
    hooks.notPlaced = [this](FixedObject* object) { _duplicatedObjects.pushBack(object); };
    hooks.step = [this] { progressStep(this); };
    placedobj::applyAll(reply, hooks);
}

void UserGame::applyGameLoginMissions(const Json::Value& reply) {
    loginreply::applyMissions(reply);
}

void UserGame::applyGameLoginEvents(const Json::Value& reply) {
    loginreply::applyJpEvents(reply);
}

// The configuration rows kept by the platform framework, the franchise rewards and the bonus events.
void UserGame::applyGameLoginOffers(const Json::Value& reply) {
    // Both configuration passes below report through these callbacks, which look at the scene's
    // bar when a row arrives, not when they are set up.
    loginreply::ConfigTargets targets;
    targets.shopEvent = [this](int type, long endTime) {
        if (_shopEventsBar) _shopEventsBar->addData(ShopEventData(type, endTime));
    };
    targets.review = [this](int ruby) {
        addToRunningScene(
            EvaluatePopupLayer::create(ruby, [this](engine::Ref* s) { popupEvaluateCallback(s); }));
    };
    loginreply::applyGameConfig(reply, targets);
    loginreply::applyDateConfig(targets);

    ServerManager* server = ServerManager::getInstance();
    std::vector<BonusEventData> bonus;
    for (const CFGServerDateData& row : GameCenterAdaptor::getCFGServerDateInfo()) {
        // Types 91 to 109 are taken with both ends included; 90 and 110 are skipped.
        if (row.type < 91 || row.type > 109) continue;
        // Start and end come as text. atol turns text without a leading number into 0, and
        // ServerManager then converts the value.
        bonus.emplace_back(row.type, row.value, row.url, server->getTime(std::atol(row.start.c_str())),
                           server->getTime(std::atol(row.end.c_str())));
    }
    if (_bonusEventsBar) _bonusEventsBar->setData(bonus);
}

// The first entry's popups (once per login), then the franchise rewards.
void UserGame::openGameLoginEntryPopups(const Json::Value& reply) {
    UserGameFlags* flags = UserGameFlags::getInstance();
    // The flag lives in a shared object and not in this scene, so a login that finds it still set
    // goes straight to the franchise rewards.
    if (!flags->firstEntry) {
        flags->firstEntry = true;
        // The high order keeps the notice above the windows added with the default order 0.
        addToRunningScene(GameCenterAdaptor::createNotice(nullptr, false), kNoticeZOrder);
        GameCenterAdaptor::createToday();
        for (const CFGGameData& row : GameCenterAdaptor::getCFGGameInfo()) {
            // A beginner row whose value is 0 or less does not open the offer.
            if (row.type == kBeginnerConfig && row.value > 0)
                addToRunningScene(
                    PackageShopLayerBeginner::create(GCInfo::getInstance()->getBeginnerTime(), false));
        }
        IgawManager::getInstance()->showPopup();
    }
    // Stands outside the first-entry test, so rewards in a later login's reply are shown too, one
    // popup for each record.
    for (const Json::Value& e : loginreply::listOf(reply, "frn_reward")) {
        addToRunningScene(
            FranRewardPopupLayer::create(replyval::textOf(e, "frn_id"), replyval::textOf(e, "quest_time"),
                                         replyval::intOf(e, "gold"), replyval::intOf(e, "cash")));
    }
}
