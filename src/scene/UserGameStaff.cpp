// Staff upgrade, touch rewards and the two rewarded-video rewards of the own shop.
#include <string>

#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/ObjectAdManager.h"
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
#include "scene/LoginReplies.h"
#include "scene/UserGame.h"

using namespace engine;
using loginreply::deviceTimeOf;

namespace {

// The message box of a rewarded-video reply.
constexpr int kCookItemAdRow = 6002;

}  // namespace

// ----- Staff upgrade -----

void UserGame::sendDataStaffUpgrade(FixedObject* staff, int costIndex) {
    // The chosen price travels inside the handler, because the reply method reads it back with
    // getCostIndex to know what to charge.
    sendBlocking(
        [staff, costIndex](const RequestHandler::Callback& cb) {
            return StaffUpgradeHandler::create(staff, costIndex, cb);
        },
        &UserGame::onObjectRecvDataStaffUpgrade, staff);
}

// Swaps the old staff object for a new one on the same tile. The price is charged first, then the
// new object is created and given the old one's settings, and last the two change places.
void UserGame::onObjectRecvDataStaffUpgrade(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    auto* handler = static_cast<StaffUpgradeHandler*>(request);
    FixedObject* old = handler->getObject();
    // A missing object gives a null area as well, so the check below also guarantees that old is
    // not null in the rest of the method.
    Area* area = old ? old->getArea() : nullptr;
    if (!GAME_ASSERT(area, "upgraded staff on no area")) return;
    // The server's number decides which object is built. The local record serves for the price and
    // for a cross-check.
    const int newNo = replyval::intOf(reply, "object_no");
    // Without its record the upgrade still goes through: the server has replaced the staff.
    const StaffUpgradeData* record = DataDB::getInstance()->getStaffUpgradeData(old->getNo());
    // Without a record the price is unknown here, so nothing is deducted from the local player.
    if (record) {
        GAME_ASSERT(record->getNextObjectNo() == newNo, "staff upgrade reply names another next object");
        // Index 1 takes the first price and 2 the second; another index deducts nothing.
        const int costIndex = handler->getCostIndex();
        if (costIndex == 1) PlayerUser::getInstance()->minusCost(record->getCostInfo1());
        if (costIndex == 2) PlayerUser::getInstance()->minusCost(record->getCostInfo2());
    }
    // Staff number 901 of type 9 would report object_upgrade_901_objtype_9.
    const std::string event =
        "object_upgrade_" + std::to_string(old->getNo()) + "_objtype_" + std::to_string(old->getType());
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);

    // Created before the old object is taken off, so if this fails the old staff stays in place on
    // the area.
    FixedObject* next = createObject(newNo, old->getIsFromStorage(), 0);
    if (!GAME_ASSERT(next, "no object for the upgraded staff")) return;
    const Vec2 tile = old->getTileCoord();
    // Product number, direction and tile are copied while old is still placed. Other state starts
    // fresh on the new object.
    next->setProductNo(old->getProductNo());
    next->setDirection(old->getDirection());
    next->setTileCoord(tile);
    // The old object leaves first to free the tile for its successor. It is not used again after
    // this call.
    area->unplaceObject(old);
    area->placeObjectWithTileCoord(next, tile);
    next->effectUpgrade();
}

// ----- Touch reward -----

void UserGame::sendDataTouchReward(FixedObject* object) {
    // Shares the object exchange with the income pickup, so the reply method takes its object from
    // takeObjectReply.
    sendObjectExchange<TouchRewardHandler>(object, &UserGame::onObjectRecvDataTouchReward);
}

void UserGame::onObjectRecvDataTouchReward(Ref* ref) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(ref, reply);
    if (!object) return;
    // Reply times go through deviceTimeOf before they are stored or passed on.
    const long touchTime = deviceTimeOf(reply, "touch_time");
    const long rewardTime = deviceTimeOf(reply, "reward_time");
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    // Draws the icons and the label only; the player receives the reward through grantReward at
    // the end.
    dropReward(reward, object, 0);
    object->setTouchProduce(touchTime);
    object->effectHarvest();
    grantReward(reward, rewardTime);
}

// ----- Rewarded videos -----

void UserGame::sendDataAdRewardObjectReward() {
    // Read when the request is built and captured by value, so the request names the offer that
    // was current at that moment.
    const int adNo = ObjectAdManager::getInstance()->getAdNo();
    sendPlain([adNo](const RequestHandler::Callback& cb) { return AdVideoHandler::create(adNo, cb); },
              &UserGame::onRecvDataAdRewardObjectReward);
}

void UserGame::onRecvDataAdRewardObjectReward(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    const int playNo = replyval::intOf(reply, "play_no");
    // A mismatch is logged and no more: the reward and the next offer are still taken from the
    // reply.
    if (ads->getAdNo() != playNo) log("object ad reward: offer %d, reply for %d", ads->getAdNo(), playNo);
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    const long rewardTime = deviceTimeOf(reply, "reward_time");
    // The popup only announces the reward; grantReward on the next line is what credits it.
    objmenu::addToRunningScene(RewardAchievePopupLayer::create(reward, rewardTime));
    grantReward(reward, rewardTime);
    // Comes last because it replaces the offer whose number was compared with play_no above.
    ads->setAd(replyval::intOf(reply, "next_no"), deviceTimeOf(reply, "next_time"));
}

void UserGame::sendDataAdRewardCookItemReward() {
    // Same scheme as the object video, with the number taken from the cook-item manager's own
    // offer.
    const int adNo = CoolTimeAdCookItemManager::getInstance()->getAdNo();
    sendPlain([adNo](const RequestHandler::Callback& cb) { return AdMainHandler::create(adNo, cb); },
              &UserGame::onRecvDataAdRewardCookItemReward);
}

// Unlike the object video this credits nothing to the player: it shows the message box and moves
// the manager on to the next offer.
void UserGame::onRecvDataAdRewardCookItemReward(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    CoolTimeAdCookItemManager* ads = CoolTimeAdCookItemManager::getInstance();
    const int playNo = replyval::intOf(reply, "play_no");
    if (ads->getAdNo() != playNo) log("cook-item ad reward: offer %d, reply for %d", ads->getAdNo(), playNo);
    objmenu::addToRunningScene(BasePopupLayer::createWithDB(kCookItemAdRow));
    ads->setAd(replyval::intOf(reply, "next_no"), deviceTimeOf(reply, "next_time"));
}
