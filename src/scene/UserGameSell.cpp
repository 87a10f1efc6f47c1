// Selling the keep stands' food: instant sales, the income pickup and the 30 s sale save.
#include <vector>

#include "base/util/JsonValue.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectKeep.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/SaleRequests.h"
#include "network/requests/ShopRequests.h"
#include "platform/RakutenManager.h"
#include "scene/UserGame.h"
#include "scene/UserGameSellRoads.h"

using namespace engine;
using namespace sellroads;

namespace {

const int kFuncTypeKeep = 7;
const int kSoundHarvest = 41;

// An instant sale's reply: the ruby it cost (0 after a video), the gold, the stand emptied.
void applyInstantSale(RequestHandler* handler, bool paidInRuby) {
    const Json::Value& reply = handler->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    auto* keep = dynamic_cast<FixedObjectKeep*>(static_cast<ObjectHandler*>(handler)->getObject());
    if (!GAME_ASSERT(keep, "instant sale of an object that is no keep stand")) return;
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = replyval::intOf(reply, "reward_gold");
    if (paidInRuby) player->addRuby(-replyval::intOf(reply, "cost_cash"));
    player->addGold(gold);
    keep->removeFood();
    keep->setSellFoodCount(0);
    keep->setSellTipCount(0);
    keep->effectUseRuby();
    // Joined when dropReward lands: the gold flies from the stand, dropReward(RewardInfo(2, 0, gold), keep,
    // 0).
}

}  // namespace

// ----- Instant sales -----

void UserGame::sendDataInstantlySellFood(FixedObject* object) {
    sendBlocking(InstantlySellFoodHandler::create(
        object, [this](RequestHandler* r) { onRecvDataInstantlySellFood(r); }));
}

void UserGame::onRecvDataInstantlySellFood(Ref* request) {
    applyInstantSale(static_cast<RequestHandler*>(request), true);
}

void UserGame::sendDataInstantlySellFoodByAd(FixedObject* object) {
    sendBlocking(InstantlySellFoodByAdHandler::create(
        object, [this](RequestHandler* r) { onRecvDataInstantlySellFoodByAd(r); }));
}

void UserGame::onRecvDataInstantlySellFoodByAd(Ref* request) {
    applyInstantSale(static_cast<RequestHandler*>(request), false);
}

// ----- Income pickup -----

void UserGame::sendDataSellPickup(FixedObject* object) {
    sendOnGauge(
        object, [this](Node* o) { onObjectRecvDataSellPickup(o); }, nullptr,
        SellPickupHandler::create(object, storeReply(object)));
}

void UserGame::onObjectRecvDataSellPickup(Ref* ref) {
    auto* object = static_cast<FixedObject*>(ref);
    const Json::Value reply = object->getRecvData();
    if (objectReplyResult(object) != 0) return;
    auto* keep = dynamic_cast<FixedObjectKeep*>(object);
    if (!GAME_ASSERT(keep, "income pickup of an object that is no keep stand")) return;
    PlayerUser::getInstance()->addGold(replyval::intOf(reply, "reward_gold"));
    if (keep->getFoodCount() <= 0) keep->removeFood();
    keep->setSellFoodCount(0);
    keep->setSellTipCount(0);
    keep->effectHarvest();
    SoundManager::getInstance()->playSoundByNo(kSoundHarvest, false);
    RakutenManager::getInstance()->action("sell_pickup");
}

// ----- Sale save -----

void UserGame::sellSaveStep(float) {
    sendDataSellSave();
}

void UserGame::sendDataSellSave() {
    std::vector<FixedObject*> keeps;
    AreaManager* areas = AreaManager::getInstance();
    for (int i = 0; i < areas->getAreaCount(); ++i) {
        Area* area = areas->getAreaByIndex(i);
        if (!area || area->getType() != 2) continue;
        for (FixedObject* keep : area->getObjectListByFuncType(kFuncTypeKeep)) keeps.push_back(keep);
    }
    sendPlain(SellSaveHandler::create(keeps, [this](RequestHandler* r) { onRecvDataSellSave(r); }));
}

void UserGame::onRecvDataSellSave(Ref* request) {
    const int result = replyval::resultOf(static_cast<RequestHandler*>(request)->getResponseData());
    if (result != 95) return;
    unschedule(kSellSaveKey);
    netFailPopup(result);
}
