// Installing an inserted object: the dispatcher by property type, the spending pair, and the kinds
// that travel on the object's gauge, each a request class and a reply member.
#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "db/ProductData.h"
#include "game/area/Area.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PlacementRequests.h"
#include "scene/LoginReplies.h"
#include "scene/UserGame.h"
#include "scene/UserGameInstallSupport.h"

using namespace engine;
using loginreply::deviceTimeOf;

namespace installs {

// The result points into the product's own data, so callers only read it. It is null without an
// object or when the database knows no such product, and the callers then charge nothing.
const CostInfo* productPrice(FixedObject* object) {
    if (!object) return nullptr;
    ProductData* product = DataDB::getInstance()->getProductData(object->getProductNo());
    return product ? &product->getCostInfo() : nullptr;
}

// Has to run before a reply member clears the storage flag, because a piece taken from storage is
// no purchase and must not count. The object must not be null. Once the award is completed,
// nothing more is sent.
void reportRubyPurchase(FixedObject* object) {
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    if (awards->isCompleted(kAwardRubyInstall) || object->getIsFromStorage()) return;
    const CostInfo* price = productPrice(object);
    if (price && price->type == kCostRuby) awards->sendDataAwardComplete(kAwardRubyInstall);
}

void replaceIntoStorage(FixedObject* object, FixedObject* replaced) {
    Area* area = object->getArea();
    if (!area || !replaced) return;
    // Number and end time are read before unplaceObject, which may drop the last reference to the
    // replaced piece.
    InvenObjectManager::getInstance()->addNum(replaced->getNo(), static_cast<long>(replaced->getEndTime()),
                                              1);
    area->unplaceObject(replaced);
    // Placed again so it takes the replaced piece's place in the area's lists.
    object->retain();
    // The extra reference carries the object over the moment when the area no longer holds it.
    area->unplaceObject(object);
    area->placeObject(object);
    object->release();
}

}  // namespace installs

namespace {

// Both ends belong to the range: for 11 to 22, type 22 matches and type 23 does not.
bool inRange(int type, int first, int last) {
    return type >= first && type <= last;
}

// The install member of a property type; the normal install for every type without its own.
using InstallSend = void (UserGame::*)(FixedObject*);
// The first match wins, so type 15 becomes a material install before the tile tests are even
// asked. A range added here must not cover types that a later line is meant to catch.
InstallSend installMemberOf(int type) {
    if (inRange(type, 11, 22)) return &UserGame::sendDataInstallObjectMaterial;
    if (type == 32) return &UserGame::sendDataInstallObjectStore;
    if (installs::isFloorTile(type)) return &UserGame::sendDataInstallObjectBottomTile;
    if (inRange(type, 51, 54)) return &UserGame::sendDataInstallObjectCook;
    if (inRange(type, 61, 64)) return &UserGame::sendDataInstallObjectKeep;
    if (installs::isWallTile(type)) return &UserGame::sendDataInstallObjectWallTile;
    if (type == 77 || type == 81) return &UserGame::sendDataInstallObjectWallDeco;
    if (type == 82) return &UserGame::sendDataInstallObjectDoor;
    return &UserGame::sendDataInstallObjectNormal;
}

// An install on the gauge road: spend, then the kind's request with the kind's reply member and
// the install's cancel member.
template <class Handler>
void sendInstall(UserGame* scene, FixedObject* object, UserGame::SceneStep reply) {
    // The spending comes before the request, so balance, storage and area already show the install
    // while the gauge runs. The cancel member takes it back, so anything added to preInstallObject
    // needs its counterpart in unpreInstallObject.
    if (!object) return;
    scene->preInstallObject(object);
    scene->sendObjectExchange<Handler>(object, reply, &UserGame::unpreInstallObjectCallback);
}

}  // namespace

// ----- Spending pair -----

void UserGame::preInstallObject(FixedObject* object) {
    if (!object) return;
    // A stored piece is paid for with itself: one less in storage and no cost. A bought piece
    // without a known price is placed without a charge.
    if (object->getIsFromStorage()) {
        InvenObjectManager::getInstance()->addNum(object->getNo(), static_cast<long>(object->getEndTime()),
                                                  -1);
    } else if (const CostInfo* price = installs::productPrice(object)) {
        PlayerUser::getInstance()->minusCost(*price);
    }
    // The call takes no argument, so the area must still have this object as its inserted one.
    if (Area* area = object->getArea()) area->placeInsertedObject();
}

void UserGame::unpreInstallObject(FixedObject* object) {
    if (!object) return;
    // Chooses by the same flag as preInstallObject, so flag, number and end time must not change
    // between the two calls. The reply members here change the flag and the end time only after
    // takeObjectReply has accepted the result.
    if (object->getIsFromStorage()) {
        InvenObjectManager::getInstance()->addNum(object->getNo(), static_cast<long>(object->getEndTime()),
                                                  1);
    } else if (const CostInfo* price = installs::productPrice(object)) {
        PlayerUser::getInstance()->restoreCost(*price);
    }
    // Comes last, because the area may hold the final reference to the object. Once it is off the
    // area, onRecvDataObject no longer hands it a late reply and shows the refresh bar if that
    // reply was a success.
    if (Area* area = object->getArea()) area->unplaceObject(object);
}

void UserGame::unpreInstallObjectCallback(Ref* object) {
    // A sender of another class casts to null, and unpreInstallObject then does nothing.
    unpreInstallObject(dynamic_cast<FixedObject*>(object));
}

// ----- Dispatcher and the gauge-road kinds -----

void UserGame::sendDataInstallObject(FixedObject* object) {
    if (!object) return;
    (this->*installMemberOf(object->getType()))(object);
}

void UserGame::sendDataInstallObjectMaterial(FixedObject* object) {
    sendInstall<InstallObjectProduceHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectMaterial);
}

void UserGame::sendDataInstallObjectCook(FixedObject* object) {
    // Uses the same request class as the material install; the two differ in their reply members.
    sendInstall<InstallObjectProduceHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectCook);
}

void UserGame::sendDataInstallObjectKeep(FixedObject* object) {
    sendInstall<InstallObjectKeepHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectKeep);
}

void UserGame::sendDataInstallObjectWallDeco(FixedObject* object) {
    sendInstall<InstallObjectWallDecoHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectWallDeco);
}

void UserGame::sendDataInstallObjectDoor(FixedObject* object) {
    sendInstall<InstallObjectDoorHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectDoor);
}

void UserGame::sendDataInstallObjectBottomTile(FixedObject* object) {
    sendInstall<InstallObjectBottomTileHandler>(this, object,
                                                &UserGame::onObjectRecvDataInstallObjectBottomTile);
}

void UserGame::sendDataInstallObjectWallTile(FixedObject* object) {
    sendInstall<InstallObjectWallTileHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectWallTile);
}

void UserGame::sendDataInstallObjectNormal(FixedObject* object) {
    sendInstall<InstallObjectNormalHandler>(this, object, &UserGame::onObjectRecvDataInstallObjectNormal);
}

void UserGame::onObjectRecvDataInstallObjectMaterial(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    // Two kinds of time arrive here: obj_time becomes the object's end time, while start and end
    // belong to the growth. The growth's end also times the notification.
    const long objTime = deviceTimeOf(reply, "obj_time");
    const long start = deviceTimeOf(reply, "start");
    const long end = deviceTimeOf(reply, "end");
    installs::reportRubyPurchase(object);
    object->setIsFromStorage(false);
    object->setEndTime(objTime);
    if (auto* field = dynamic_cast<FixedObjectMaterial*>(object)) field->resetProduce(start, end);
    const ObjectPropertyData* property = object->getPropertyData();
    LocalPushManager::getInstance()->setGrowComplete(object->getLocalPushId(), end,
                                                     property ? property->getName() : std::string());
}

// Serves the keep install as well, so a change here reaches both kinds.
void UserGame::onObjectRecvDataInstallObjectCook(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    const int state = replyval::intOf(reply, "obj_state");
    const long objTime = deviceTimeOf(reply, "obj_time");
    installs::reportRubyPurchase(object);
    object->setIsFromStorage(false);
    object->setState(state);
    object->setEndTime(objTime);
}

void UserGame::onObjectRecvDataInstallObjectKeep(Ref* sender) {
    onObjectRecvDataInstallObjectCook(sender);
}

void UserGame::onObjectRecvDataInstallObjectWallDeco(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    const long objTime = deviceTimeOf(reply, "obj_time");
    const long touchTime = deviceTimeOf(reply, "touch_time");
    installs::reportRubyPurchase(object);
    object->setIsFromStorage(false);
    object->setEndTime(objTime);
    // touch_time is read for each deco but used only for the function type that gives touch
    // rewards.
    if (object->getFunctionType() == installs::kFunctionTouchReward) object->setTouchProduce(touchTime);
}

void UserGame::onObjectRecvDataInstallObjectDoor(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    const long objTime = deviceTimeOf(reply, "obj_time");
    installs::reportRubyPurchase(object);
    // preInstallObject has already placed the new door, so the search is for another object of its
    // type. The old door goes to storage only now, so a failed install leaves it standing. When no
    // other is found, replaceIntoStorage does nothing.
    if (Area* area = object->getArea())
        installs::replaceIntoStorage(object, area->findAnotherObjectByType(object));
    object->setIsFromStorage(false);
    object->setEndTime(objTime);
}

void UserGame::onObjectRecvDataInstallObjectBottomTile(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    installs::reportRubyPurchase(object);
    // The covered tile is stored only after a success, as with the door. This reply sets neither a
    // state nor an end time.
    if (Area* area = object->getArea()) installs::replaceIntoStorage(object, area->findUnderObject(object));
    object->setIsFromStorage(false);
}

void UserGame::onObjectRecvDataInstallObjectWallTile(Ref* sender) {
    // Wall tiles take the same steps, including the search for the piece underneath.
    onObjectRecvDataInstallObjectBottomTile(sender);
}

void UserGame::onObjectRecvDataInstallObjectNormal(Ref* sender) {
    Json::Value reply;
    FixedObject* object = takeObjectReply(sender, reply);
    if (!object) return;
    const int state = replyval::intOf(reply, "obj_state");
    const long objTime = deviceTimeOf(reply, "obj_time");
    const long touchTime = deviceTimeOf(reply, "touch_time");
    installs::reportRubyPurchase(object);
    object->setIsFromStorage(false);
    object->setState(state);
    object->setEndTime(objTime);
    // touch_time is passed on for two function types and ignored for the others. The batch
    // building is checked by function type and by class, because its setProduce is called through
    // the derived class.
    if (object->getFunctionType() == installs::kFunctionTouchReward) {
        object->setTouchProduce(touchTime);
    } else if (object->getFunctionType() == installs::kFunctionBatchHarvest) {
        if (auto* batch = dynamic_cast<FixedObjectBuildingBatchHarvest*>(object))
            batch->setProduce(touchTime);
    }
}
