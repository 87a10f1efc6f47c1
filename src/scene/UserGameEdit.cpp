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
#include "game/user/PlayerUser.h"
#include "network/requests/PlacementRequests.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Sends moves, sales and storings of placed objects to the server and changes the shop once the
// reply is taken; only the sell and keep effects run earlier. takeAway settles what a removed
// object leaves behind, and takeOffArea adds its removal from the area. Edit mode and store-all
// use takeOffArea, while the duplicated objects, which wait in _duplicatedObjects, use takeAway
// and are erased from that list. That chain has one request under way at a time, each reply
// starting the next.
const int kTypeSellStand = 71;

enum class TakeAway { Sell, Store };

// What a sale or a storing takes off the player's shop: the notifications of both tiles (the
// previous one is written only when a move begins, so an object never moved keeps the one the
// login scheduled under its current tile), the gold or the storage unit, and a sell stand's seller.
// The caller then takes the object off its area or out of its list.
void takeAway(FixedObject* object, TakeAway how) {
    LocalPushManager* push = LocalPushManager::getInstance();
    push->unset(object->getPrevLocalPushId());
    // When both ids are equal, the line above has already cancelled the notification and a second
    // call would be pointless.
    if (object->getLocalPushId() != object->getPrevLocalPushId()) push->unset(object->getLocalPushId());
    if (how == TakeAway::Sell) {
        ObjectPropertyData* property = object->getPropertyData();
        GAME_ASSERT(property, "sold object without property record");
        // A missing record costs only the gold. The rest still runs, so the object leaves the shop
        // as the server has it.
        if (property) PlayerUser::getInstance()->addGold(property->getSellCostGold());
    } else {
        // One unit is added under the object's number and end time, the same way
        // onRecvDataEditObject stores an object found underneath.
        InvenObjectManager::getInstance()->addNum(object->getNo(), static_cast<long>(object->getEndTime()),
                                                  1);
    }
    // The seller goes back to the employee inventory whether the stand is sold or stored. A stand
    // without a seller adds nothing.
    if (object->getType() == kTypeSellStand) {
        if (Employee* seller = object->getEmployee())
            InvenEmployeeManager::getInstance()->addNum(seller->getNo(), seller->getEndTime(), 1);
    }
}

void takeOffArea(FixedObject* object, TakeAway how) {
    // The area is read first and the object unplaced last, because takeAway still needs the
    // object's push ids, record and seller.
    Area* area = object->getArea();
    takeAway(object, how);
    if (area) area->unplaceObject(object);
}

}  // namespace

// ----- Move or turn -----

void UserGame::sendDataEditObject(FixedObject* object, FixedObject* next) {
    // The next object, which may be null, travels inside the request and comes back through
    // getNextObject.
    sendBlocking(
        [object, next](const RequestHandler::Callback& callback) {
            return EditObjectHandler::create(object, callback, next);
        },
        &UserGame::onRecvDataEditObject, object);
}

void UserGame::onRecvDataEditObject(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    // The cast is unchecked. It holds because sendDataEditObject is where this handler is named,
    // with an EditObjectHandler; another request type must not be given it.
    auto* handler = static_cast<EditObjectHandler*>(request);
    FixedObject* object = handler->getObject();
    FixedObject* next = handler->getNextObject();
    Area* area = object ? object->getArea() : nullptr;
    if (!GAME_ASSERT(area, "edited object without area")) return;
    // An object under the new spot goes to storage and off the area before placeEditedObject
    // settles the moved one. Its number and end time are read before it is unplaced.
    if (FixedObject* under = area->findUnderObject(object)) {
        InvenObjectManager::getInstance()->addNum(under->getNo(), static_cast<long>(under->getEndTime()), 1);
        area->unplaceObject(under);
    }
    area->placeEditedObject();
    // The push id belongs to the tile, so a move changes it. For these objects the old id is
    // cancelled and the same end time set under the new one; otherwise a later harvest, which
    // cancels the current id, would miss the old notification.
    if (object->getState() == 2 && (object->getFunctionType() == 1 || object->getFunctionType() == 2)) {
        LocalPushManager* push = LocalPushManager::getInstance();
        ObjectPropertyData* property = object->getPropertyData();
        const std::string name = property ? property->getName() : std::string();
        const long end = static_cast<long>(object->getProduceEndTime());
        push->unset(object->getPrevLocalPushId());
        // Function type 1 gets the grow notification; the condition above leaves only type 2 for
        // the cook one.
        if (object->getFunctionType() == 1)
            push->setGrowComplete(object->getLocalPushId(), end, name);
        else
            push->setCookComplete(object->getLocalPushId(), end, name);
    }
    // With a next object, editing goes straight on to it; without one, the scene returns to the
    // select menu.
    if (next)
        area->editObject(next);
    else
        setState(kStateSelectMenu);
}

// ----- Sell and store from edit mode -----

void UserGame::sendDataSellObjectEdit(FixedObject* object) {
    // The effect plays at once, while gold and removal wait for the reply. The object must not be
    // null.
    object->effectSell();
    sendObjectExchange<SellObjectEditHandler>(object, &UserGame::onObjectRecvDataSellObjectEdit);
}

void UserGame::onObjectRecvDataSellObjectEdit(Ref* sender) {
    Json::Value reply;
    // A failed reply gives null, and the object stays on its area with no gold paid.
    if (FixedObject* object = takeObjectReply(sender, reply)) takeOffArea(object, TakeAway::Sell);
}

void UserGame::sendDataKeepObjectEdit(FixedObject* object) {
    object->effectKeep();
    sendObjectExchange<InvenObjectPutHandler>(object, &UserGame::onObjectRecvDataKeepObjectEdit);
}

void UserGame::onObjectRecvDataKeepObjectEdit(Ref* sender) {
    Json::Value reply;
    if (FixedObject* object = takeObjectReply(sender, reply)) takeOffArea(object, TakeAway::Store);
}

// ----- Store all of a kind -----

void UserGame::sendDataKeepObjectEditAll(int areaNo, int fixedType) {
    // There is no single object here, so the handler reads area number and type back from the
    // request.
    sendBlocking(
        [areaNo, fixedType](const RequestHandler::Callback& callback) {
            return InvenObjectPutAllHandler::create(areaNo, fixedType, callback);
        },
        &UserGame::onObjectRecvDataKeepObjectEditAll);
}

void UserGame::onObjectRecvDataKeepObjectEditAll(Ref* request) {
    Json::Value reply;
    if (!takeRequestReply(request, reply)) return;
    auto* handler = static_cast<InvenObjectPutAllHandler*>(request);
    Area* area = AreaManager::getInstance()->getArea(handler->getAreaNo());
    if (!GAME_ASSERT(area, "store-all reply for an area the player has not")) return;
    const Json::Value& list = jsonval::member(reply, "obj_list");
    // A reply without a proper list ends here and leaves the area as it is.
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        const Vec2 net(static_cast<float>(replyval::intOf(entry, "x_no")),
                       static_cast<float>(replyval::intOf(entry, "y_no")));
        // The server's coordinates are converted by the requested type, which holds for the whole
        // list since one request covers one type.
        const Vec2 tile = area->convertToAreaPoint(handler->getFixedType(), net);
        // Number, tile and direction must all match. An entry with no match is skipped and the
        // rest of the list is still stored.
        FixedObject* object =
            area->findObject(replyval::intOf(entry, "obj_no"), tile, replyval::intOf(entry, "obj_dir"));
        if (object) takeOffArea(object, TakeAway::Store);
    }
}

// ----- The keep-duplicated chain -----

void UserGame::sendDataKeepObjectDuplicated() {
    // This is where the chain ends. With three objects, three requests go out one after another,
    // and the call after the third reply finds the list empty.
    if (_duplicatedObjects.empty()) return;
    FixedObject* first = _duplicatedObjects.front();
    sendPlain(
        [first](const RequestHandler::Callback& callback) {
            return InvenObjectPutHandler::create(first, callback);
        },
        &UserGame::onObjectRecvDataKeepObjectDuplicated, first);
}

void UserGame::onObjectRecvDataKeepObjectDuplicated(Ref* request) {
    Json::Value reply;
    // A failed reply stops the chain and leaves the front object in the list, so a later call
    // begins with it again.
    if (!takeRequestReply(request, reply)) return;
    if (!GAME_ASSERT(!_duplicatedObjects.empty(), "duplicated-object reply with an empty list")) return;
    // Must come before the erase, which may release the object that takeAway still reads. No area
    // is involved.
    takeAway(_duplicatedObjects.front(), TakeAway::Store);
    _duplicatedObjects.erase(0);
    sendDataKeepObjectDuplicated();
}
