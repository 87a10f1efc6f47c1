/*
 * Gives the game single calls for building platform screens, sending friend and notice requests,
 * handling platform accounts and reading session data. It keeps no state of its own: screens come
 * from the layer classes, requests go through GCPacketUtil or GCCommonUtil, accounts through the
 * three platform managers, and identity and configuration come from GCInfo. Where a screen differs
 * by edition the choice is made here, so callers need not test the edition but must expect a null
 * node. SceneManager builds both steps of its login move from createPreLoginLayer and
 * createLoginScene.
 */
#include "adaptor/GameCenterAdaptor.h"

#include "base/util/Edition.h"
#include "engine/Layer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/InfoListData.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCAddJpFavoriteFriendsPopUp.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layer/SocialLayerKrFree.h"
#include "gamecenter/layerGl/SocialLayerGl.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"
#include "gamecenter/layerUtil/GCLogOutPopUp.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/RidivManager.h"

using namespace engine;

// Returns a whole scene rather than a layer, because SceneManager::innerGoLogin2 hands the result
// straight to the director. If the login layer cannot be made, the scene is still returned, empty.
// If the scene itself is null, SceneManager's replaceWith ignores it and the running scene stays.
Scene* GameCenterAdaptor::createLoginScene() {
    Scene* scene = Scene::create();
    if (scene) {
        if (Node* layer = LoginLayer::create()) scene->addChild(layer);
    }
    return scene;
}

// SceneManager passes 0.5 s and its second login step as next, so whatever next captures must
// outlive that delay.
Node* GameCenterAdaptor::createPreLoginLayer(float delay, const std::function<void()>& next) {
    return PreLoginLayer::create(delay, next);
}

Node* GameCenterAdaptor::createNotice(const std::function<void()>& onClose, bool flag) {
    return GCNoticeWebViewLayer::create(onClose, flag);
}

Node* GameCenterAdaptor::createProfile(const std::string& id, bool flag) {
    return InfoLayer::create(id, flag);
}

// The Japanese layer takes 0 here, 1 from createSocialWithLinkShare and 2 from
// createSocialWithLinkBoard, so three entry points share one class and differ by that number
// alone.
Node* GameCenterAdaptor::createSocial() {
    switch (edition::current()) {
        case edition::Japan:
            return SocialLayerJp::create(0);
        case edition::Global:
            return SocialLayerGl::create(0);
        case edition::KoreaFree:
            return SocialLayerKrFree::create(0);
        // Any edition without a case above lands here, including one added to the enum later, and
        // gets the layer whose create takes no number.
        default:
            return SocialLayer::create();
    }
}

// Outside Japan this gives null instead of falling back to the plain social screen, so test the
// result before adding it to a parent. The link board and friend invite makers follow the same
// rule, the latter for the Global edition.
Node* GameCenterAdaptor::createSocialWithLinkShare() {
    return edition::is(edition::Japan) ? SocialLayerJp::create(1) : nullptr;
}

Node* GameCenterAdaptor::createSocialWithLinkBoard() {
    return edition::is(edition::Japan) ? SocialLayerJp::create(2) : nullptr;
}

Node* GameCenterAdaptor::createSocialFriendsInvite() {
    return edition::is(edition::Global) ? SocialFriendsInviteLayer::create() : nullptr;
}

// Japan has its own popup class and every other edition shares one; both take the same arguments,
// so callers need no edition test.
Node* GameCenterAdaptor::createMiniProfile(const std::string& id, const ObjectCallback& onClose) {
    if (edition::is(edition::Japan)) return GCMiniProfilePopUpJp::create(id, onClose);
    return GCMiniProfilePopUp::create(id, onClose);
}

Node* GameCenterAdaptor::createComeBackBonuse(const std::function<void()>& onClose) {
    return GCCombackBonusPopUp::create(onClose);
}

Node* GameCenterAdaptor::createPasswordEdit(const std::function<void()>& onDone) {
    return PasswordEditLayer::create(onDone);
}

Node* GameCenterAdaptor::createLogOut() {
    return GCLogOutPopUp::create();
}

Node* GameCenterAdaptor::createWithDraw() {
    return GCWithDrawPopUp::create();
}

Node* GameCenterAdaptor::createMessageTalk(const std::string& id, const std::function<void()>& onClose) {
    // A default row whose only set field is the partner's id.
    InfoListData row;
    // The popup wants a list row, not a bare id, and the row is filled from JSON. For the id "123"
    // it reads the object {"id": "123"}.
    Json::Value value(Json::objectValue);
    value["id"] = id;
    row.setJsonData(value);
    return GCMessageTalkPopUp::create(nullptr, row, onClose);
}

Node* GameCenterAdaptor::createAddFriendList(const Json::Value& list, const std::function<void()>& onClose) {
    return GCAddFriendsPopUp::create(list, onClose);
}

Node* GameCenterAdaptor::createAddJpFavoriteFriendList(const Json::Value& list,
                                                       const std::function<void()>& onClose) {
    return GCAddJpFavoriteFriendsPopUp::create(list, onClose);
}

void GameCenterAdaptor::requestEventNotice() {
    GCPacketUtil::getInstance()->requestJpEventNotice();
}

void GameCenterAdaptor::requestNotice(const ObjectCallback& done) {
    GCPacketUtil::getInstance()->requestNotice(done);
}

// The packet call takes the callback first and the id second, the reverse of this method's order;
// deleteFriend swaps them in the same way.
void GameCenterAdaptor::addFriend(const std::string& id, const ObjectCallback& done) {
    GCPacketUtil::getInstance()->requestAddFriend(done, id);
}

void GameCenterAdaptor::deleteFriend(const std::string& id, const ObjectCallback& done) {
    GCPacketUtil::getInstance()->requestRemoveFriend(done, id);
}

// Goes through GCCommonUtil, not through GCPacketUtil as the two friend requests above do.
void GameCenterAdaptor::sendMessage(const std::string& id, const ObjectCallback& done) {
    GCCommonUtil::getInstance()->sendMessage(id, done);
}

// Unlike the other create calls it returns no node: it starts GCTodayManager, and the caller has
// nothing to add to a scene.
void GameCenterAdaptor::createToday() {
    GCTodayManager::getInstance()->start();
}

// The manager's second callback is left empty, so whatever it reports there never reaches the
// caller. Do not write code that waits for an answer in every case; the other two login checks
// work the same way.
void GameCenterAdaptor::checkFacebookLogin(AnswerCallback answer) {
    FacebookManager::getInstance()->checkLogin(answer, [] {});
}

void GameCenterAdaptor::checkRidivLogin(AnswerCallback answer) {
    RidivManager::getInstance()->checkLogin(answer, [] {});
}

void GameCenterAdaptor::checkGameCenterLogin(AnswerCallback answer) {
    GameCenterManager::getInstance()->checkLogin(answer, [] {});
}

// Takes no callback, so the outcome of the login is not handed back through this call; the same
// holds for the other two certify calls.
void GameCenterAdaptor::certifyPlatformFacebook() {
    FacebookManager::getInstance()->loginWithCertify();
}

void GameCenterAdaptor::certifyPlatformRidiv() {
    RidivManager::getInstance()->loginWithCertify();
}

void GameCenterAdaptor::certifyPlatformGamecenter() {
    GameCenterManager::getInstance()->loginWithCertify();
}

// Both callbacks are empty, so the caller cannot learn from this call when or whether the logout
// finished. Steps that depend on its end need a callback passed through here first.
void GameCenterAdaptor::facebookLogOut() {
    FacebookManager::getInstance()->logOut([](const Json::Value&) {}, [] {});
}

void GameCenterAdaptor::ridivLogOut() {
    RidivManager::getInstance()->logOut([](const Json::Value&) {}, [] {});
}

// Uses a different manager operation from the other two logouts, one named for deleting platform
// data as well, and it takes no callbacks. Keep that difference if the three are ever merged.
void GameCenterAdaptor::gameCenterLogOut() {
    GameCenterManager::getInstance()->logOutWithDeletePlatformData();
}

std::string GameCenterAdaptor::getPlatformId() {
    return GCInfo::getInstance()->getPlatformId();
}

// Returned by value, like the platform id, so a text kept by the caller does not follow a later
// change of session; read it again after a new login.
std::string GameCenterAdaptor::getUserId() {
    return GCInfo::getInstance()->getUserId();
}

// The value is the login server held by GCInfo, whatever the method's name suggests.
std::string GameCenterAdaptor::getGameServerUrl() {
    return GCInfo::getInstance()->getLoginServer();
}

// Looks at the notice information GCInfo holds at this moment and sends no request; empty
// information means false.
bool GameCenterAdaptor::isNotice() {
    return !GCInfo::getInstance()->getNoticeInfo().empty();
}

// This and the three getters below hand on a reference instead of a copy, so a caller that wants a
// list to stay unchanged must copy it.
const std::vector<CFGGameData>& GameCenterAdaptor::getCFGGameInfo() {
    return GCInfo::getInstance()->getCFGGameInfo();
}

const std::vector<CFGDateData>& GameCenterAdaptor::getCFGDateInfo() {
    return GCInfo::getInstance()->getCFGDateInfo();
}

const std::vector<CFGServerDateData>& GameCenterAdaptor::getCFGServerDateInfo() {
    return GCInfo::getInstance()->getCFGServerDateInfo();
}

const std::vector<CFGPopUpData>& GameCenterAdaptor::getCFGPopUpInfo() {
    return GCInfo::getInstance()->getCFGPopUpInfo();
}
