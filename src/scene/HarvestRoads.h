// Stand-in: the three send roads and the gauge reply skeleton the object exchange provides, with
// only what the harvest family calls; dropped when the exchange's own helpers join.
#pragma once

#include <json/json.h>

#include <functional>

#include "base/util/JsonValue.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "network/RequestHandler.h"

namespace harvestroads {

using MakeRequest = std::function<RequestHandler*(const RequestHandler::Callback&)>;

// Blocking send; a null request sends nothing.
inline void sendBlocking(RequestHandler* request) {
    if (request) request->requestWithBlock();
}

// Plain send; a null request sends nothing.
inline void sendPlain(RequestHandler* request) {
    if (request) request->request();
}

// The gauge road: the object's gauge, then the request with the reply stored on the object while
// an area still holds it. A null request cancels the gauge at once.
inline void sendOnGauge(FixedObject* object, const FixedObject::NodeCallback& recv,
                        const FixedObject::NodeCallback& cancel, const MakeRequest& make) {
    if (!object) return;
    object->startProgressBar(recv, cancel);
    RequestHandler* request = make([](RequestHandler* r) {
        auto* handler = static_cast<ObjectHandler*>(r);
        FixedObject* o = handler->getObject();
        if (AreaManager::getInstance()->isObjectExist(o)) o->setRecvData(handler->getResponseData());
    });
    if (!request) {
        object->cancelProgressBar();
        return;
    }
    request->request();
}

// The gauge reply skeleton: a failing "result" (default 1) runs the gauge back and gives false; a
// success ends the gauge and gives the reply.
inline bool takeGaugeReply(FixedObject* object, Json::Value* reply) {
    *reply = object->getRecvData();
    if (replyval::resultOf(*reply) != 0) {
        object->cancelProgressBar();
        return false;
    }
    object->endProgressBar();
    return true;
}

}  // namespace harvestroads
