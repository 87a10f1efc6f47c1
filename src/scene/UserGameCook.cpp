// Cooking on the player's own cook stations: cook start (costs paid before the request, given back on
// the gauge's cancel road), the two instant completions, cook fast and the food harvest into a keep.
#include <string>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "db/ObjectCookData.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/RequestHandler.h"
#include "network/requests/SaleRequests.h"
#include "platform/RakutenManager.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Runs the server exchanges of the player's cook stations and applies the replies to the station,
// the player's goods and the local notifications. Each sendData method names the handler for its
// reply, and that handler leaves early when the reply yields nothing to work with. Cook start
// alone changes something before the reply, through preCookStart; the others wait for the server.
// Blocking requests carry their station, and for cook fast the item number, inside the request
// object, where the handler reads them back.
constexpr int kKindExp = 1;
// Kind of the cost that cook fast takes: CostInfo(10, item number, 1) stands for one piece of that
// item.
constexpr int kKindItem = 10;
constexpr int kSoundFoodHarvest = 41;
// Keeps the harvest's drop reward from appearing together with the experience, which is dropped
// with delay 0.
constexpr float kSecondDropDelay = 0.8f;

// The part-timer awards reported right after a cook start, by the station's part-timer type.
struct AlbaAward {
    int albaType;
    int award;
};
// Type 1 reports award 2002 and type 2 reports 2003. A station with another type matches no row
// and reports nothing, so a new type needs a row here.
constexpr AlbaAward kAlbaAwards[] = {{1, 2002}, {2, 2003}};

// The start and end times read from replies in this file pass through here, so the station and its
// notification work with the same converted value.
long deviceTime(const Json::Value& reply, const char* key) {
    return ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, key)));
}

std::string stationName(FixedObject* object) {
    ObjectPropertyData* property = object->getPropertyData();
    // Without a property record the name is empty and the notification is still scheduled. The
    // object itself must not be null.
    return property ? property->getName() : std::string();
}

// The station finished at once: done, the ruby effect and no cooking-done notification.
void completeForced(FixedObject* object) {
    // A cast of null gives null, so onRecvDataInstantlyCompleteCookByAd can pass the result of
    // objectOf unchecked.
    auto* station = dynamic_cast<FixedObjectCook*>(object);
    if (!station) return;
    station->produceCompleteForced();
    station->effectUseRuby();
    // Otherwise the notification set at cook start would later announce food that is already done.
    LocalPushManager::getInstance()->unset(station->getLocalPushId());
}

// The object a blocking request is about.
FixedObject* objectOf(Ref* request) {
    auto* handler = dynamic_cast<ObjectHandler*>(request);
    return handler ? handler->getObject() : nullptr;
}

}  // namespace

// Works in three steps: preCookStart, the exchange, the part-timer awards. The exchange gets two
// ways back, one for the reply and one for a cancel, and unpreCookStartCallback has to undo what
// preCookStart did, so the two must be changed together. When the exchange does not begin, the
// method ends before the awards.
void UserGame::sendDataCookStart(FixedObject* object) {
    auto* station = dynamic_cast<FixedObjectCook*>(object);
    if (!station) return;
    preCookStart(station);
    if (!sendObjectExchange<CookStartHandler>(station, &UserGame::onObjectRecvDataCookStart,
                                              &UserGame::unpreCookStartCallback))
        return;
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    // Runs without waiting for the reply. Example: a station of type 2 skips the first row,
    // matches the second and reports 2003 unless that award is already completed.
    for (const AlbaAward& a : kAlbaAwards)
        if (station->getAlbaTaye() == a.albaType && !awards->isCompleted(a.award))
            awards->sendDataAwardComplete(a.award);
}

void UserGame::sendDataHarvestFood(FixedObject* object) {
    // No cancel handler is given, as nothing is changed before the reply.
    if (auto* station = dynamic_cast<FixedObjectCook*>(object))
        sendObjectExchange<CookHarvestHandler>(station, &UserGame::onObjectRecvHarvestFood);
}

void UserGame::sendDataInstantlyCompleteCook(FixedObject* object) {
    // sendBlocking supplies the callback, so the request is built in a lambda that receives it.
    // The ruby price is not taken here; the reply names it.
    sendBlocking(
        [object](const RequestHandler::Callback& c) {
            return InstantlyCompleteCookHandler::create(object, c);
        },
        &UserGame::onRecvDataInstantlyCompleteCook, object);
}

void UserGame::sendDataInstantlyCompleteCookByAd(FixedObject* object) {
    sendBlocking(
        [object](const RequestHandler::Callback& c) {
            return InstantlyCompleteCookByAdHandler::create(object, c);
        },
        &UserGame::onRecvDataInstantlyCompleteCookByAd, object);
}

void UserGame::sendDataCookFast(FixedObject* object, int itemNo) {
    // The item number is kept in the request, because onRecvDataCookFast needs it to take the item
    // off the player.
    sendBlocking(
        [object, itemNo](const RequestHandler::Callback& c) {
            return CookItemHandler::create(object, itemNo, c);
        },
        &UserGame::onRecvDataCookFast, object);
}

void UserGame::onObjectRecvDataCookStart(Ref* object) {
    Json::Value reply;
    // A reply without an object, or with one that is no cook station, ends here with the station
    // unchanged.
    auto* station = dynamic_cast<FixedObjectCook*>(takeObjectReply(object, reply));
    if (!station) return;
    const long start = deviceTime(reply, "start_time");
    const long end = deviceTime(reply, "end_time");
    station->startProduce(start, end);
    // Gets the same end time as the station, under the station's own push id; completion, harvest
    // and cook fast use that id to cancel or move it.
    LocalPushManager::getInstance()->setCookComplete(station->getLocalPushId(), end, stationName(station));
    // A food without a record skips the report only. Food of type 3 reports food_type_3_start.
    if (FoodData* food = DataDB::getInstance()->getFoodData(station->getFoodNo()))
        RakutenManager::getInstance()->action(fmtStr("food_type_%d_start", food->getType()));
}

void UserGame::onRecvDataInstantlyCompleteCook(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    FixedObject* object = objectOf(request);
    if (!object) return;
    // The price is what the server charged, added as a negative: a cost_cash of 5 lowers the
    // rubies by 5. The object is checked first, so nothing is taken when there is no station to
    // complete.
    PlayerUser::getInstance()->addRuby(-replyval::intOf(reply, "cost_cash"));
    completeForced(object);
}

void UserGame::onRecvDataInstantlyCompleteCookByAd(Ref* request) {
    Json::Value reply;
    if (takeRequestReply(request, reply)) completeForced(objectOf(request));
}

void UserGame::onRecvDataCookFast(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    auto* station = dynamic_cast<FixedObjectCook*>(objectOf(request));
    auto* handler = dynamic_cast<CookItemHandler*>(request);
    // Both casts must hold before the item is taken, or the player would pay for a station that
    // cannot be sped up.
    if (!station || !handler) return;
    const long end = deviceTime(reply, "cook_end");
    PlayerUser::getInstance()->minusCost(CostInfo(kKindItem, handler->getItemNo(), 1));
    station->setProduceEndTime(end);
    station->effectUseRuby();
    // Set again with the earlier end, since the one from cook start still has the old time.
    LocalPushManager::getInstance()->setCookComplete(station->getLocalPushId(), end, stationName(station));
}

void UserGame::onObjectRecvHarvestFood(Ref* object) {
    Json::Value reply;
    auto* station = dynamic_cast<FixedObjectCook*>(takeObjectReply(object, reply));
    if (!station) return;
    const int foodNo = replyval::intOf(reply, "food_no");
    const int foodQty = replyval::intOf(reply, "food_qty");
    const RewardInfo exp(kKindExp, 0, replyval::intOf(reply, "reward_exp"));
    const RewardInfo drop(replyval::intOf(reply, "drop_type"), replyval::intOf(reply, "drop_no"),
                          replyval::intOf(reply, "drop_qty"));
    const Vec2 standTile(replyval::intOf(reply, "stand_x"), replyval::intOf(reply, "stand_y"));
    const int standNo = replyval::intOf(reply, "stand_no");

    Area* area = station->getArea();
    // Looked up by number and tile together. No area, no match and an object that is no keep all
    // come out as null.
    auto* keep = dynamic_cast<FixedObjectKeep*>(area ? area->findObject(standNo, standTile) : nullptr);
    // A keep the server names but the area lacks: the food and the drops have nowhere to go; the
    // station and the player's rewards still follow the reply.
    GAME_ASSERT(keep != nullptr, "the food harvest names no keep stand on the station's area");
    if (keep) {
        keep->addFood(foodNo, foodQty);
        dropReward(exp, keep, 0);
        dropReward(drop, keep, kSecondDropDelay);
    }

    station->effectHarvest();
    station->resetProduce();
    LocalPushManager::getInstance()->unset(station->getLocalPushId());
    SoundManager::getInstance()->playSoundByNo(kSoundFoodHarvest, false);
    // The grants stand outside the keep check, so a missing keep costs the player neither
    // experience nor drop. They use the same two rewards that were dropped at the keep.
    grantReward(exp, 0);
    grantReward(drop, 0);
}
