// Selling the keep stands' food: instant sales, the income pickup and the 30 s sale save.
#include <vector>

#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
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

using namespace engine;

namespace {

// Turns food sold on keep stands into gold, changing the player and the stand after the server's
// reply and not when the request goes out. Both kinds of instant sale meet in applyInstantSale and
// differ in whether ruby is charged. The income pickup uses the object exchange instead and leaves
// unsold food on the stand. Apart from these, a timer step gathers the stands of all type 2 areas
// and saves their sales until a reply with code 95 ends it.
const int kFuncTypeKeep = 7;
// Passed to dropReward, where kind 2 flies to the gold bar and is labelled with a G.
const int kKindGold = 2;
const int kSoundHarvest = 41;

// An instant sale's reply: the ruby it cost (0 after a video), the gold, the stand emptied.
void applyInstantSale(UserGame* game, Ref* request, bool paidInRuby) {
    Json::Value reply;
    // False means there is no good reply to apply, so neither the player nor the stand is touched.
    if (!UserGame::takeRequestReply(request, reply)) return;
    // The static_cast is unchecked, so this may be bound only to requests derived from
    // ObjectHandler. The dynamic_cast then tests the object itself.
    auto* keep = dynamic_cast<FixedObjectKeep*>(static_cast<ObjectHandler*>(request)->getObject());
    if (!GAME_ASSERT(keep, "instant sale of an object that is no keep stand")) return;
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = replyval::intOf(reply, "reward_gold");
    // The price comes from the reply and is negated: a cost_cash of 5 becomes addRuby(-5).
    if (paidInRuby) player->addRuby(-replyval::intOf(reply, "cost_cash"));
    player->addGold(gold);
    // The whole stock has been sold, so the food goes whatever its count, and the sold and tip
    // counts start again from zero.
    keep->removeFood();
    keep->setSellFoodCount(0);
    keep->setSellTipCount(0);
    keep->effectUseRuby();
    // This only draws the gold; addGold above has already credited it.
    game->dropReward(RewardInfo(kKindGold, 0, gold), keep, 0);
}

}  // namespace

// ----- Instant sales -----

void UserGame::sendDataInstantlySellFood(FixedObject* object) {
    sendBlocking(
        [object](const RequestHandler::Callback& callback) {
            return InstantlySellFoodHandler::create(object, callback);
        },
        &UserGame::onRecvDataInstantlySellFood, object);
}

void UserGame::onRecvDataInstantlySellFood(Ref* request) {
    applyInstantSale(this, request, true);
}

void UserGame::sendDataInstantlySellFoodByAd(FixedObject* object) {
    sendBlocking(
        [object](const RequestHandler::Callback& callback) {
            return InstantlySellFoodByAdHandler::create(object, callback);
        },
        &UserGame::onRecvDataInstantlySellFoodByAd, object);
}

void UserGame::onRecvDataInstantlySellFoodByAd(Ref* request) {
    applyInstantSale(this, request, false);
}

// ----- Income pickup -----

void UserGame::sendDataSellPickup(FixedObject* object) {
    // The reply comes back through takeObjectReply, which hands over the object along with the
    // data.
    sendObjectExchange<SellPickupHandler>(object, &UserGame::onObjectRecvDataSellPickup);
}

void UserGame::onObjectRecvDataSellPickup(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    auto* keep = dynamic_cast<FixedObjectKeep*>(object);
    if (!GAME_ASSERT(keep, "income pickup of an object that is no keep stand")) return;
    PlayerUser::getInstance()->addGold(replyval::intOf(reply, "reward_gold"));
    // Income can be collected while food is still on sale: with 12 portions left the food stays,
    // and at 0 it is removed so the stand can take another dish.
    if (keep->getFoodCount() <= 0) keep->removeFood();
    // The gold for these sales has just been credited, so the counts must not carry over into the
    // next pickup.
    keep->setSellFoodCount(0);
    keep->setSellTipCount(0);
    keep->effectHarvest();
    SoundManager::getInstance()->playSoundByNo(kSoundHarvest, false);
    RakutenManager::getInstance()->action("sell_pickup");
}

// ----- Sale save -----

void UserGame::sellSaveStep(float) {
    // Timer step; the elapsed time is not needed.
    sendDataSellSave();
}

// Covers the stands of areas that are not on screen too. With no stands the list is empty and the
// request is still made.
void UserGame::sendDataSellSave() {
    std::vector<FixedObject*> keeps;
    AreaManager* areas = AreaManager::getInstance();
    for (int i = 0; i < areas->getAreaCount(); ++i) {
        Area* area = areas->getAreaByIndex(i);
        if (!area || area->getType() != 2) continue;
        for (FixedObject* keep : area->getObjectListByFuncType(kFuncTypeKeep)) keeps.push_back(keep);
    }
    // The list is captured by copy because the local vector ends with this method.
    sendPlain(
        [keeps](const RequestHandler::Callback& callback) {
            return SellSaveHandler::create(keeps, callback);
        },
        &UserGame::onRecvDataSellSave);
}

// Silent but for code 95, which also stops the saves.
void UserGame::onRecvDataSellSave(Ref* request) {
    Json::Value reply;
    // True means the save went through, and there is nothing in the reply to apply.
    if (takeRequestReply(request, reply, false)) return;
    const int result = replyResult(reply);
    if (result != 95) return;
    // Stopped before the popup, so the next timer step cannot send another save and raise the same
    // message again.
    unschedule(kSellSaveKey);
    netFailPopup(result);
}
