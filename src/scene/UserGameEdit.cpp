// Moving, selling and storing placed objects of the own shop, and the keep-duplicated chain.
#include <string>

#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/character/Character.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PlacementRequests.h"
#include "scene/UserGame.h"
#include "scene/UserGameSellRoads.h"

using namespace engine;
using namespace sellroads;

namespace {

const int kTypeSellStand = 71;

enum class TakeAway { Sell, Store };

// What a sale or a storing takes off the player's shop: the notifications of both tiles (the
// previous one is written only when a move begins, so an object never moved keeps the one the
// login scheduled under its current tile), the gold or the storage unit, and a sell stand's seller.
// The caller then takes the object off its area or out of its list.
void takeAway(FixedObject* object, TakeAway how) {
    LocalPushManager* push = LocalPushManager::getInstance();
    push->unset(object->getPrevLocalPushId());
    if (object->getLocalPushId() != object->getPrevLocalPushId()) push->unset(object->getLocalPushId());
    if (how == TakeAway::Sell) {
        ObjectPropertyData* property = object->getPropertyData();
        GAME_ASSERT(property, "sold object without property record");
        if (property) PlayerUser::getInstance()->addGold(property->getSellCostGold());
    } else {
        InvenObjectManager::getInstance()->addNum(object->getNo(), static_cast<long>(object->getEndTime()),
                                                  1);
    }
    if (object->getType() == kTypeSellStand) {
        if (Employee* seller = object->getEmployee())
            InvenEmployeeManager::getInstance()->addNum(seller->getNo(), seller->getEndTime(), 1);
    }
}

void takeOffArea(FixedObject* object, TakeAway how) {
    Area* area = object->getArea();
    takeAway(object, how);
    if (area) area->unplaceObject(object);
}

}  // namespace

// ----- Move or turn -----

void UserGame::sendDataEditObject(FixedObject* object, FixedObject* next) {
    sendBlocking(EditObjectHandler::create(
        object, [this](RequestHandler* r) { onRecvDataEditObject(r); }, next));
}

void UserGame::onRecvDataEditObject(Ref* request) {
    auto* handler = static_cast<EditObjectHandler*>(request);
    const Json::Value& reply = handler->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    FixedObject* object = handler->getObject();
    FixedObject* next = handler->getNextObject();
    Area* area = object ? object->getArea() : nullptr;
    if (!GAME_ASSERT(area, "edited object without area")) return;
    if (FixedObject* under = area->findUnderObject(object)) {
        InvenObjectManager::getInstance()->addNum(under->getNo(), static_cast<long>(under->getEndTime()), 1);
        area->unplaceObject(under);
    }
    area->placeEditedObject();
    if (object->getState() == 2 && (object->getFunctionType() == 1 || object->getFunctionType() == 2)) {
        LocalPushManager* push = LocalPushManager::getInstance();
        ObjectPropertyData* property = object->getPropertyData();
        const std::string name = property ? property->getName() : std::string();
        const long end = static_cast<long>(object->getProduceEndTime());
        push->unset(object->getPrevLocalPushId());
        if (object->getFunctionType() == 1)
            push->setGrowComplete(object->getLocalPushId(), end, name);
        else
            push->setCookComplete(object->getLocalPushId(), end, name);
    }
    if (next)
        area->editObject(next);
    else
        setState(kStateSelectMenu);
}

// ----- Sell and store from edit mode -----

void UserGame::sendDataSellObjectEdit(FixedObject* object) {
    object->effectSell();
    sendOnGauge(
        object, [this](Node* o) { onObjectRecvDataSellObjectEdit(o); }, nullptr,
        SellObjectEditHandler::create(object, storeReply(object)));
}

void UserGame::onObjectRecvDataSellObjectEdit(Ref* ref) {
    auto* object = static_cast<FixedObject*>(ref);
    if (objectReplyResult(object) != 0) return;
    takeOffArea(object, TakeAway::Sell);
}

void UserGame::sendDataKeepObjectEdit(FixedObject* object) {
    object->effectKeep();
    sendOnGauge(
        object, [this](Node* o) { onObjectRecvDataKeepObjectEdit(o); }, nullptr,
        InvenObjectPutHandler::create(object, storeReply(object)));
}

void UserGame::onObjectRecvDataKeepObjectEdit(Ref* ref) {
    auto* object = static_cast<FixedObject*>(ref);
    if (objectReplyResult(object) != 0) return;
    takeOffArea(object, TakeAway::Store);
}

// ----- Store all of a kind -----

void UserGame::sendDataKeepObjectEditAll(int areaNo, int fixedType) {
    sendBlocking(InvenObjectPutAllHandler::create(
        areaNo, fixedType, [this](RequestHandler* r) { onObjectRecvDataKeepObjectEditAll(r); }));
}

void UserGame::onObjectRecvDataKeepObjectEditAll(Ref* request) {
    auto* handler = static_cast<InvenObjectPutAllHandler*>(request);
    const Json::Value& reply = handler->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    Area* area = AreaManager::getInstance()->getArea(handler->getAreaNo());
    if (!GAME_ASSERT(area, "store-all reply for an area the player has not")) return;
    const Json::Value& list = jsonval::member(reply, "obj_list");
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        const Vec2 net(static_cast<float>(replyval::intOf(entry, "x_no")),
                       static_cast<float>(replyval::intOf(entry, "y_no")));
        const Vec2 tile = area->convertToAreaPoint(handler->getFixedType(), net);
        FixedObject* object =
            area->findObject(replyval::intOf(entry, "obj_no"), tile, replyval::intOf(entry, "obj_dir"));
        if (object) takeOffArea(object, TakeAway::Store);
    }
}

// ----- The keep-duplicated chain -----

void UserGame::sendDataKeepObjectDuplicated() {
    if (_duplicatedObjects.empty()) return;
    sendPlain(InvenObjectPutHandler::create(
        _duplicatedObjects.front(), [this](RequestHandler* r) { onObjectRecvDataKeepObjectDuplicated(r); }));
}

void UserGame::onObjectRecvDataKeepObjectDuplicated(Ref* request) {
    const Json::Value& reply = static_cast<RequestHandler*>(request)->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    if (!GAME_ASSERT(!_duplicatedObjects.empty(), "duplicated-object reply with an empty list")) return;
    takeAway(_duplicatedObjects.front(), TakeAway::Store);
    _duplicatedObjects.erase(0);
    sendDataKeepObjectDuplicated();
}
