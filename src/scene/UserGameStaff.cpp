// Staff upgrade, touch rewards and the two rewarded-video rewards of the own shop.
#include <string>

#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/SaleRequests.h"
#include "network/requests/SocialRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "scene/HarvestRoads.h"
#include "scene/UserGame.h"

using namespace engine;
using namespace harvestroads;

namespace {

long deviceTime(const Json::Value& reply, const char* key) {
    return ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, key)));
}

// The message box of a rewarded-video reply.
constexpr int kCookItemAdRow = 6002;

}  // namespace

// ----- Staff upgrade -----

void UserGame::sendDataStaffUpgrade(FixedObject* staff, int costIndex) {
    sendBlocking(StaffUpgradeHandler::create(staff, costIndex,
                                             [this](RequestHandler* r) { onObjectRecvDataStaffUpgrade(r); }));
}

void UserGame::onObjectRecvDataStaffUpgrade(Ref* request) {
    auto* handler = static_cast<StaffUpgradeHandler*>(request);
    const Json::Value& reply = handler->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    FixedObject* old = handler->getObject();
    Area* area = old ? old->getArea() : nullptr;
    if (!GAME_ASSERT(area, "upgraded staff on no area")) return;
    const int newNo = replyval::intOf(reply, "object_no");
    // Without its record the upgrade still goes through: the server has replaced the staff.
    const StaffUpgradeData* record = DataDB::getInstance()->getStaffUpgradeData(old->getNo());
    if (record) {
        GAME_ASSERT(record->getNextObjectNo() == newNo, "staff upgrade reply names another next object");
        const int costIndex = handler->getCostIndex();
        if (costIndex == 1) PlayerUser::getInstance()->minusCost(record->getCostInfo1());
        if (costIndex == 2) PlayerUser::getInstance()->minusCost(record->getCostInfo2());
    }
    const std::string event =
        "object_upgrade_" + std::to_string(old->getNo()) + "_objtype_" + std::to_string(old->getType());
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);

    FixedObject* next = createObject(newNo, old->getIsFromStorage(), 0);
    if (!GAME_ASSERT(next, "no object for the upgraded staff")) return;
    const Vec2 tile = old->getTileCoord();
    next->setProductNo(old->getProductNo());
    next->setDirection(old->getDirection());
    next->setTileCoord(tile);
    area->unplaceObject(old);
    area->placeObjectWithTileCoord(next, tile);
    next->effectUpgrade();
}

// ----- Touch reward -----

void UserGame::sendDataTouchReward(FixedObject* object) {
    sendOnGauge(
        object, [this](Node* o) { onObjectRecvDataTouchReward(o); }, nullptr,
        [object](const RequestHandler::Callback& cb) { return TouchRewardHandler::create(object, cb); });
}

void UserGame::onObjectRecvDataTouchReward(Ref* ref) {
    auto* object = static_cast<FixedObject*>(ref);
    Json::Value reply;
    if (!takeGaugeReply(object, &reply)) return;
    const long touchTime = deviceTime(reply, "touch_time");
    const long rewardTime = deviceTime(reply, "reward_time");
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    dropReward(reward, object, 0);
    object->setTouchProduce(touchTime);
    object->effectHarvest();
    grantReward(reward, rewardTime);
}

// ----- Rewarded videos -----

void UserGame::sendDataAdRewardObjectReward() {
    sendPlain(AdVideoHandler::create(ObjectAdManager::getInstance()->getAdNo(),
                                     [this](RequestHandler* r) { onRecvDataAdRewardObjectReward(r); }));
}

void UserGame::onRecvDataAdRewardObjectReward(Ref* request) {
    const Json::Value& reply = static_cast<RequestHandler*>(request)->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    const int playNo = replyval::intOf(reply, "play_no");
    if (ads->getAdNo() != playNo) log("object ad reward: offer %d, reply for %d", ads->getAdNo(), playNo);
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    const long rewardTime = deviceTime(reply, "reward_time");
    objmenu::addToRunningScene(RewardAchievePopupLayer::create(reward, rewardTime));
    grantReward(reward, rewardTime);
    ads->setAd(replyval::intOf(reply, "next_no"), deviceTime(reply, "next_time"));
}

void UserGame::sendDataAdRewardCookItemReward() {
    sendPlain(AdMainHandler::create(CoolTimeAdCookItemManager::getInstance()->getAdNo(),
                                    [this](RequestHandler* r) { onRecvDataAdRewardCookItemReward(r); }));
}

void UserGame::onRecvDataAdRewardCookItemReward(Ref* request) {
    const Json::Value& reply = static_cast<RequestHandler*>(request)->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    CoolTimeAdCookItemManager* ads = CoolTimeAdCookItemManager::getInstance();
    const int playNo = replyval::intOf(reply, "play_no");
    if (ads->getAdNo() != playNo) log("cook-item ad reward: offer %d, reply for %d", ads->getAdNo(), playNo);
    objmenu::addToRunningScene(BasePopupLayer::createWithDB(kCookItemAdRow));
    ads->setAd(replyval::intOf(reply, "next_no"), deviceTime(reply, "next_time"));
}
