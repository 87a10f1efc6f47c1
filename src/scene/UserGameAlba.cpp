// Part-timer answers: accepting or rejecting a buddy who asked to work at a cooking station.
#include <string>

#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObjectCook.h"
#include "network/requests/HelpRequests.h"
#include "scene/HarvestRoads.h"
#include "scene/UserGame.h"

using namespace engine;
using namespace harvestroads;

void UserGame::sendDataAlbaAccept(FixedObject* station) {
    sendOnGauge(
        station, [this](Node* o) { onObjectRecvDataAlbaAccept(o); }, nullptr,
        [station](const RequestHandler::Callback& cb) { return AlbaAcceptHandler::create(station, cb); });
}

void UserGame::onObjectRecvDataAlbaAccept(Ref* object) {
    auto* station = static_cast<FixedObject*>(object);
    Json::Value reply;
    if (!takeGaugeReply(station, &reply)) return;
    ServerManager* server = ServerManager::getInstance();
    const long start = server->getTime(static_cast<long>(replyval::int64Of(reply, "alba_start")));
    const long end = server->getTime(static_cast<long>(replyval::int64Of(reply, "alba_end")));
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!GAME_ASSERT(cook, "part-timer answer for no cook station")) return;
    cook->albaStart(start, end);
    if (Area* area = cook->getArea()) area->refreshArea();
    const ObjectPropertyData* property = cook->getPropertyData();
    LocalPushManager::getInstance()->setCookComplete(cook->getLocalPushId(), end,
                                                     property ? property->getName() : std::string());
}

void UserGame::sendDataAlbaReject(FixedObject* station, const std::string& message) {
    sendOnGauge(
        station, [this](Node* o) { onObjectRecvDataAlbaReject(o); }, nullptr,
        [station, message](const RequestHandler::Callback& cb) {
            return AlbaRejectHandler::create(station, message, cb);
        });
}

void UserGame::onObjectRecvDataAlbaReject(Ref* object) {
    auto* station = static_cast<FixedObject*>(object);
    Json::Value reply;
    if (!takeGaugeReply(station, &reply)) return;
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!GAME_ASSERT(cook, "part-timer answer for no cook station")) return;
    cook->albaReject();
    if (Area* area = cook->getArea()) area->refreshArea();
}
