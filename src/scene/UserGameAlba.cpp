// Part-timer answers: accepting or rejecting a buddy who asked to work at a cooking station.
#include <string>

#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/LocalPushManager.h"
#include "game/object/FixedObjectCook.h"
#include "network/requests/HelpRequests.h"
#include "scene/LoginReplies.h"
#include "scene/UserGame.h"

using namespace engine;
using loginreply::deviceTimeOf;

// Sends the player's accept or reject for a cooking station and applies the reply. Both senders go
// through sendObjectExchange and name the method that later receives the answer. That receiver
// gets the station back from takeObjectReply, makes sure it is a cook station, updates it and then
// refreshes its area. The station is not changed here before the reply is in.
void UserGame::sendDataAlbaAccept(FixedObject* station) {
    sendObjectExchange<AlbaAcceptHandler>(station, &UserGame::onObjectRecvDataAlbaAccept);
}

void UserGame::onObjectRecvDataAlbaAccept(Ref* object) {
    Json::Value reply;
    FixedObject* station = takeObjectReply(object, reply);
    if (!station) return;
    const long start = deviceTimeOf(reply, "alba_start");
    const long end = deviceTimeOf(reply, "alba_end");
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!GAME_ASSERT(cook, "part-timer answer for no cook station")) return;
    cook->albaStart(start, end);
    if (Area* area = cook->getArea()) area->refreshArea();
    const ObjectPropertyData* property = cook->getPropertyData();
    // Uses the same end time the station was just given, so push and station agree. Missing
    // property data only leaves the name empty.
    LocalPushManager::getInstance()->setCookComplete(cook->getLocalPushId(), end,
                                                     property ? property->getName() : std::string());
}

void UserGame::sendDataAlbaReject(FixedObject* station, const std::string& message) {
    // The lambda keeps its own copy of the text, so it does not depend on how long the caller's
    // string lives.
    sendObjectExchange(station, &UserGame::onObjectRecvDataAlbaReject, nullptr,
                       [station, message](const RequestHandler::Callback& cb) {
                           return AlbaRejectHandler::create(station, message, cb);
                       });
}

void UserGame::onObjectRecvDataAlbaReject(Ref* object) {
    Json::Value reply;
    FixedObject* station = takeObjectReply(object, reply);
    if (!station) return;
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!GAME_ASSERT(cook, "part-timer answer for no cook station")) return;
    cook->albaReject();
    if (Area* area = cook->getArea()) area->refreshArea();
}
