// The sends and the reply skeleton the sale and edit actions use until the object exchange lands.
#pragma once

#include "base/util/JsonValue.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "network/RequestHandler.h"

namespace sellroads {

// Sends requests that may be null and, for requests tied to an object, keeps its progress bar in
// step: sendOnGauge starts the bar, storeReply puts the reply on the object, and objectReplyResult
// reads it and closes the bar.
inline void sendBlocking(RequestHandler* request) {
    if (request) request->requestWithBlock();
}
inline void sendPlain(RequestHandler* request) {
    if (request) request->request();
}
// The object must not be null. The bar starts before the request is checked, so a null request has
// to cancel it again.
inline void sendOnGauge(FixedObject* object, const FixedObject::NodeCallback& recv,
                        const FixedObject::NodeCallback& cancel, RequestHandler* request) {
    object->startProgressBar(recv, cancel);
    if (!request) {
        object->cancelProgressBar();
        return;
    }
    request->request();
}
// Result 0 ends the bar normally; other codes cancel it.
inline int objectReplyResult(FixedObject* object) {
    const int result = replyval::resultOf(object->getRecvData());
    if (result != 0)
        object->cancelProgressBar();
    else
        object->endProgressBar();
    return result;
}
inline RequestHandler::Callback storeReply(FixedObject* object) {
    return [object](RequestHandler* r) {
        // The object may be gone by the time the reply arrives, so the pointer is looked up before
        // it is used.
        if (AreaManager::getInstance()->isObjectExist(object)) object->setRecvData(r->getResponseData());
    };
}

}  // namespace sellroads
