// Growing and harvesting: the instant completions of a field, the single and batch harvests and
// accepting a buddy's help.
#include <string>

#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/SaleRequests.h"
#include "platform/RakutenManager.h"
#include "scene/LoginReplies.h"
#include "scene/UserGame.h"

using namespace engine;
using loginreply::deviceTimeOf;

namespace {

// Played once for each harvest the player starts: inside applyHarvest for a single field, after
// the loop for a batch, so a batch does not repeat it per field.
constexpr int kHarvestSound = 41;

// The blocking road's field: the request's object when it is a material field.
FixedObjectMaterial* fieldOf(Ref* request) {
    // Null both for a request that is no object request and for an object of another class; the
    // callers then skip the field's part.
    auto* handler = dynamic_cast<ObjectHandler*>(request);
    return handler ? dynamic_cast<FixedObjectMaterial*>(handler->getObject()) : nullptr;
}

}  // namespace

// plusReward reports a level-up through its last argument. The level is read only afterwards, so
// the popup shows the level reached with this reward.
void UserGame::grantReward(const RewardInfo& reward, long endTime) {
    bool levelUp = false;
    PlayerUser* player = PlayerUser::getInstance();
    player->plusReward(reward, endTime, &levelUp);
    if (levelUp) objmenu::addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
}

// ----- Instant completions -----

void UserGame::sendDataInstantlyCompleteGrow(FixedObject* field) {
    // The lambda runs inside sendBlocking, so its bare pointer is enough there. The last argument
    // keeps the field referenced until the request is finished, because the reply member still
    // uses it.
    sendBlocking(
        [field](const RequestHandler::Callback& cb) {
            return InstantlyCompleteGrowHandler::create(field, cb);
        },
        &UserGame::onRecvDataInstantlyCompleteGrow, field);
}

// Differs from the ruby completion in its request class and in its reply member, which deducts
// nothing.
void UserGame::sendDataInstantlyCompleteGrowByAd(FixedObject* field) {
    sendBlocking(
        [field](const RequestHandler::Callback& cb) {
            return InstantlyCompleteGrowByAdHandler::create(field, cb);
        },
        &UserGame::onRecvDataInstantlyCompleteGrowByAd, field);
}

namespace {

// Both completions: the field grown at once, the ruby effect and no grow-complete notification.
void completeGrow(FixedObjectMaterial* field) {
    field->produceCompleteForced();
    field->effectUseRuby();
    // Uses the same id under which setGrowComplete scheduled the field's notification; left set,
    // it would announce a growth that is already finished.
    LocalPushManager::getInstance()->unset(field->getLocalPushId());
}

}  // namespace

void UserGame::onRecvDataInstantlyCompleteGrow(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    // The price is taken from the reply: a cost_cash of 3 becomes addRuby(-3). It is deducted even
    // when the request leads to no material field.
    PlayerUser::getInstance()->addRuby(-replyval::intOf(reply, "cost_cash"));
    if (FixedObjectMaterial* field = fieldOf(request)) completeGrow(field);
}

void UserGame::onRecvDataInstantlyCompleteGrowByAd(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    if (FixedObjectMaterial* field = fieldOf(request)) completeGrow(field);
}

// ----- Harvests -----

void UserGame::applyHarvest(FixedObject* object, int ingredient, const Json::Value& entry, bool single) {
    // Shared by both harvest roads. The ingredient is passed apart from the entry because its key
    // differs: obj_no in the single reply, but no in a batch entry, where obj_no names the field.
    auto* field = dynamic_cast<FixedObjectMaterial*>(object);
    if (!GAME_ASSERT(field, "harvested object is no material field")) return;
    const int count = replyval::intOf(entry, "count");
    const long start = deviceTimeOf(entry, "start_time");
    const long end = deviceTimeOf(entry, "end_time");
    const int experience = static_cast<int>(replyval::int64Of(entry, "reward_exp"));

    InvenMaterialManager::getInstance()->addNum(ingredient, 0, count);
    dropReward(RewardInfo(8, ingredient, count), field, 0);
    dropReward(RewardInfo(1, 0, experience), field, 0.8f);
    field->effectHarvest();
    field->endProduceBalloon();
    // The finished cycle is closed first, then the field restarts with the reply's times. The same
    // end goes to the notification below, so timer and message agree.
    field->resetProduce(start, end);
    field->setHelpState(replyval::intOf(entry, "help_state"));
    const ObjectPropertyData* property = field->getPropertyData();
    LocalPushManager::getInstance()->setGrowComplete(field->getLocalPushId(), end,
                                                     property ? property->getName() : std::string());
    if (single) SoundManager::getInstance()->playSoundByNo(kHarvestSound, false);
    // Ingredient 12 gives the action ingredient_12_harvest, reported once per harvested field.
    RakutenManager::getInstance()->action("ingredient_" + std::to_string(ingredient) + "_harvest");
    // Comes last, so a level-up popup opens when the field is already reset.
    grantReward(RewardInfo(1, 0, experience), 0);
}

void UserGame::sendDataHarvestMaterial(FixedObject* field) {
    // No cancel member is passed: nothing is spent before the reply, so a failed harvest has
    // nothing to give back.
    sendObjectExchange<HarvestMaterialHandler>(field, &UserGame::onObjectRecvDataHarvestMaterial);
}

void UserGame::onObjectRecvDataHarvestMaterial(Ref* object) {
    Json::Value reply;
    FixedObject* field = takeObjectReply(object, reply);
    if (!field) return;
    applyHarvest(field, replyval::intOf(reply, "obj_no"), reply, true);
}

void UserGame::sendDataHarvestMaterialAll(FixedObject* building) {
    sendBlocking(
        [building](const RequestHandler::Callback& cb) {
            return HarvestMaterialAllHandler::create(building, cb);
        },
        &UserGame::onObjectRecvDataHarvestMaterialAll, building);
}

void UserGame::onObjectRecvDataHarvestMaterialAll(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    // The batch travels on the blocking road, so the argument is the request and not the building.
    // The static_cast holds only as long as this member is named as reply for
    // HarvestMaterialAllHandler alone.
    FixedObject* building = static_cast<HarvestMaterialAllHandler*>(request)->getObject();
    Area* area = building ? building->getArea() : nullptr;
    if (!GAME_ASSERT(area, "batch-harvest building on no area")) return;
    const long touchTime = deviceTimeOf(reply, "touch_time");
    const Json::Value& list = jsonval::member(reply, "list");
    for (Json::ArrayIndex i = 0; list.isArray() && i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        // The field is looked up by number and place together: x_no 4 and y_no 7 become Vec2(4,
        // 7), which is then converted to an area point.
        const Vec2 net(static_cast<float>(replyval::intOf(entry, "x_no")),
                       static_cast<float>(replyval::intOf(entry, "y_no")));
        FixedObject* field =
            area->findObject(replyval::intOf(entry, "obj_no"), area->convertToAreaPoint(3, net));
        // The server harvested a field this area does not show: nothing to apply it to.
        if (!GAME_ASSERT(dynamic_cast<FixedObjectMaterial*>(field), "batch-harvest entry names no field"))
            continue;
        applyHarvest(field, replyval::intOf(entry, "no"), entry, false);
    }
    // Reached even when the list is empty or no array, so the building takes its new touch time
    // after each accepted batch.
    if (auto* batch = dynamic_cast<FixedObjectBuildingBatchHarvest*>(building)) batch->setProduce(touchTime);
    SoundManager::getInstance()->playSoundByNo(kHarvestSound, false);
}

// ----- Help -----

void UserGame::sendDataHelpAccept(FixedObject* field) {
    sendObjectExchange<HelpAcceptHandler>(field, &UserGame::onObjectRecvDataHelpAccept);
}

void UserGame::onObjectRecvDataHelpAccept(Ref* object) {
    // Cast before takeObjectReply, which returns null on a failure: the failure branch still needs
    // the field to reset its help state.
    auto* field = dynamic_cast<FixedObjectMaterial*>(object);
    Json::Value reply;
    if (!takeObjectReply(object, reply)) {
        // The offer is gone: the field may ask for help again.
        if (field) field->setHelpState(1);
        return;
    }
    if (field) field->startHelp(deviceTimeOf(reply, "help_start"), deviceTimeOf(reply, "help_end"));
}
