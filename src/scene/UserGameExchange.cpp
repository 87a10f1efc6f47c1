// The roads every object action of the own shop is sent on (the object's gauge, the blocking send,
// the plain send), their reply skeletons, and the spending the installs and the cook start give
// back when their exchange fails (the installs' pair is in UserGameInstall.cpp).
#include <memory>

#include "base/util/JsonValue.h"
#include "db/ObjectCookData.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

constexpr int kCookCostCount = 5;

// Holds one reference to `ref` for as long as the callback that captures it lives: the transport
// keeps a request (and so its callback) until the request is finished.
std::shared_ptr<Ref> keepAlive(Ref* ref) {
    if (!ref) return nullptr;
    ref->retain();
    return std::shared_ptr<Ref>(ref, [](Ref* r) { r->release(); });
}

ObjectCookData* cookDataOf(FixedObject* object) {
    auto* cook = dynamic_cast<FixedObjectCook*>(object);
    return cook ? cook->getCookData() : nullptr;
}

}  // namespace

bool UserGame::sendObjectExchange(FixedObject* object, SceneStep reply, SceneStep cancel,
                                  const RequestMaker& make) {
    if (!GAME_ASSERT(object, "object exchange without an object")) return false;
    FixedObject::NodeCallback onCancel;
    if (cancel) onCancel = [this, cancel](Node* o) { (this->*cancel)(o); };
    object->startProgressBar([this, reply](Node* o) { (this->*reply)(o); }, onCancel);
    std::shared_ptr<Ref> kept = keepAlive(object);
    RequestHandler* request = make([this, kept](RequestHandler* r) { onRecvDataObject(r); });
    if (!request) {
        object->cancelProgressBar();
        return false;
    }
    request->request();
    return true;
}

bool UserGame::sendBlocking(const RequestMaker& make, SceneStep reply, Ref* keep) {
    std::shared_ptr<Ref> kept = keepAlive(keep);
    RequestHandler* request = make([this, reply, kept](RequestHandler* r) { (this->*reply)(r); });
    if (!request) return false;
    request->requestWithBlock();
    return true;
}

bool UserGame::sendPlain(const RequestMaker& make, SceneStep reply, Ref* keep) {
    std::shared_ptr<Ref> kept = keepAlive(keep);
    RequestHandler* request = make([this, reply, kept](RequestHandler* r) { (this->*reply)(r); });
    if (!request) return false;
    request->request();
    return true;
}

int UserGame::replyResult(const Json::Value& reply) {
    return replyval::resultOf(reply);
}

FixedObject* UserGame::takeObjectReply(Ref* sender, Json::Value& reply) {
    auto* object = dynamic_cast<FixedObject*>(sender);
    if (!GAME_ASSERT(object, "object reply without an object")) return nullptr;
    reply = object->getRecvData();
    if (replyResult(reply) != 0) {
        object->cancelProgressBar();
        return nullptr;
    }
    object->endProgressBar();
    return object;
}

bool UserGame::takeRequestReply(Ref* sender, Json::Value& reply, bool failPopup) {
    auto* request = dynamic_cast<RequestHandler*>(sender);
    if (!GAME_ASSERT(request, "request reply without a request")) return false;
    reply = request->getResponseData();
    const int result = replyResult(reply);
    if (result == 0) return true;
    if (failPopup) netFailPopup(result);
    return false;
}

void UserGame::onRecvDataObject(Ref* sender) {
    auto* request = dynamic_cast<ObjectHandler*>(sender);
    if (!request) return;
    FixedObject* object = request->getObject();
    const Json::Value& reply = request->getResponseData();
    if (object && AreaManager::getInstance()->isObjectExist(object)) {
        object->setRecvData(reply);
        return;
    }
    // The cancel road already took the object off its area: the server applied what the client
    // gave back, so the shop is out of step.
    if (replyResult(reply) == 0) showRefreshBar();
}

void UserGame::areaObjectLateReply(Area*, FixedObject* object) {
    // The wait gave up before this reply came: a success was applied by the server but not here.
    if (object && replyResult(object->getRecvData()) == 0) showRefreshBar();
}

// ----- The cook start's spending -----

void UserGame::preCookStart(FixedObject* object) {
    if (ObjectCookData* data = cookDataOf(object))
        for (int i = 0; i < kCookCostCount; ++i) PlayerUser::getInstance()->minusCost(data->getCostInfo(i));
}

void UserGame::unpreCookStart(FixedObject* object) {
    if (ObjectCookData* data = cookDataOf(object))
        for (int i = 0; i < kCookCostCount; ++i) PlayerUser::getInstance()->restoreCost(data->getCostInfo(i));
}

void UserGame::unpreCookStartCallback(Ref* object) {
    unpreCookStart(dynamic_cast<FixedObject*>(object));
}
