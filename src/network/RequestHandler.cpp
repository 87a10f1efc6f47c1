/*
 * Carries one request from its send to its single outcome. Sending stamps the handler, lists it
 * with the transport and hands over a callback that keeps it alive; the reply then comes back
 * through onRecieve, which takes the touch block down and chooses between stale, failed and
 * successful. Success stores the reply and runs the callback, while failure goes to the sender's
 * hook or to a popup. The handler leaves the transport's list last, after those callbacks have
 * run.
 */
#include "network/RequestHandler.h"

#include <memory>
#include <utility>

#include "adaptor/GameAdaptor.h"
#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/TouchBlockLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/network/HttpResponse.h"
#include "game/area/Area.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "network/NetworkTimeoutManager.h"
#include "platform/ProgressManager.h"

namespace {
// The whole URL must match, so one with a query string after the script name does not count.
bool urlIsScript(const std::string& url, const char* script) {
    return url == GameCenterAdaptor::getGameServerUrl() + script;
}
}  // namespace

RequestHandler::~RequestHandler() {
    if (_touchBlockLayer) {
        _touchBlockLayer->removeFromParent();
        _touchBlockLayer->release();
        _touchBlockLayer = nullptr;
    }
}

bool RequestHandler::init(const std::string& url, const Callback& callback) {
    _url = url;
    _callback = callback;
    _gcInfo = GCInfo::getInstance();
    return true;
}

// Stamps start at 1, so 0 can stand for not yet sent.
bool RequestHandler::canSend() const {
    // An empty URL or a second send is a programming error: stopped here, nothing is sent.
    return GAME_ASSERT(!_url.empty(), "_url is empty") && GAME_ASSERT(_stamp == 0, "sent once only");
}

void RequestHandler::send() {
    HttpClientHelper* transport = HttpClientHelper::getInstance();
    _requestTime = static_cast<int>(engine::Clock::now());
    // The stamp and the list entry must be in place before the hand-over, because onRecieve reads
    // the one and removes the other.
    _stamp = transport->takeStamp();
    transport->addHandler(this);
    // The reply callback holds a reference of its own, so a reply that comes after the in-flight
    // list has gone (the transport destroyed) still finds the handler.
    retain();
    // Copies of the reply callback share this pointer, so the reference taken above is released
    // once, when the last copy goes.
    std::shared_ptr<RequestHandler> self(this, [](RequestHandler* h) { h->release(); });
    transport->send(_url, _data, [self](engine::HttpClient* client, engine::HttpResponse* response) {
        self->onRecieve(client, response);
    });
}

void RequestHandler::request() {
    if (canSend()) send();
}

void RequestHandler::requestWithBlock() {
    // The block goes up before the request is handed over: in test mode the reply is handled
    // inside send.
    if (!canSend() || !GAME_ASSERT(_touchBlockLayer == nullptr, "_touchBlockLayer == nullptr")) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene there is neither block nor wheel, but the request is still sent.
    TouchBlockLayer* layer = scene ? TouchBlockLayer::create() : nullptr;
    if (layer) {
        // A reference of our own keeps the pointer valid if the scene goes away before the reply.
        layer->retain();
        _touchBlockLayer = layer;
        scene->addChild(layer);
        ProgressManager::getInstance()->showProgressWheel();
    }
    send();
}

void RequestHandler::takeBlockDown() {
    if (!_touchBlockLayer) return;
    engine::Node* layer = _touchBlockLayer;
    // Cleared first, so a second call does nothing and the wheel is hidden once for each time it
    // was shown.
    _touchBlockLayer = nullptr;
    layer->removeFromParent();
    layer->release();
    ProgressManager::getInstance()->hideProgressWheel();
}

void RequestHandler::onRecieve(engine::HttpClient*, engine::HttpResponse* response) {
    HttpClientHelper* transport = HttpClientHelper::getInstance();
    retain();  // the in-flight entry may be the last reference
    // Done before any outcome, so the callbacks already see isBlocking false and can put up their
    // own layers.
    takeBlockDown();
    if (transport->isStale(_stamp)) {
        // A stale reply is not even parsed: it leaves the success time alone and shows no popup,
        // and only the failure hook hears of it.
        failed(FailReason::Stale);
    } else {
        int ret = 0;
        Json::Value reply;
        // The frame's number in ret does not decide the outcome; any reply that parses and passes
        // the check is a success.
        if (!transport->parseData(response, ret, reply)) {
            onFail(response);
        } else if (const std::string refused = _replyCheck ? _replyCheck(reply) : std::string();
                   !refused.empty()) {
            engine::log("RequestHandler - reply refused : %s, %s", _url.c_str(), refused.c_str());
            onFail(response);
        } else {
            onSuccess(std::move(reply));
        }
    }
    transport->removeHandler(this);
    release();
}

void RequestHandler::onSuccess(Json::Value reply) {
    NetworkTimeoutManager::getInstance()->updateSuccessTime();
    // The lists are read here, before the reply is moved into the response data, where the
    // callback then finds it.
    if (!urlIsScript(_url, "4_game_login.php")) GameAdaptor::CheckAwardAndMissionComplete(reply);
    setResponseData(std::move(reply));
    if (_callback) _callback(this);
}

void RequestHandler::onFail(engine::HttpResponse* response) {
    // A response that succeeded as an exchange gets here only because it was unreadable or
    // refused, hence Format; a null one counts as Transport.
    const FailReason reason = response && response->isSucceed() ? FailReason::Format : FailReason::Transport;
    // Tested before the hook, so this script stays without a popup even when no hook is set.
    if (urlIsScript(_url, "15_sell_save.php")) {
        failed(reason);
        return;
    }
    if (!response) {
        engine::log("RequestHandler::onFail() - Response is null : %s", _url.c_str());
    } else if (!response->isSucceed()) {
        engine::HttpRequest* request = response->getHttpRequest();
        engine::log("RequestHandler::onFail() - Fail : %s, Response code - %ld, %s",
                    request ? request->getUrl() : _url.c_str(), response->getResponseCode(),
                    response->getErrorBuffer());
    }
    if (_failCallback) {
        failed(reason);
        return;
    }
    netFailPopup(1);
}

void RequestHandler::failed(FailReason reason) {
    // Called at most once: the hook is dropped before it runs.
    FailCallback hook = std::move(_failCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _failCallback = nullptr;
    if (hook) hook(this, reason);
}

bool ObjectHandler::init(const std::string& url, const Callback& callback, FixedObject* object) {
    // The object is stored as given, so a null comes back from getObject as null.
    if (!RequestHandler::init(url, callback)) return false;
    _object = object;
    return true;
}
