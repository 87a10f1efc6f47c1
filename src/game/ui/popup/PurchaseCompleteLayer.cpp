#include "game/ui/popup/PurchaseCompleteLayer.h"

#include "base/util/JsonValue.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/LoginRequests.h"
#include "platform/IAPManager.h"

using namespace engine;

namespace {
// The server's code for a purchase it could not take yet: kept at the store for the next login.
constexpr int kResultKeep = 1;
}  // namespace

PurchaseCompleteLayer* PurchaseCompleteLayer::create(const std::function<void()>& done) {
    return createWithInit<PurchaseCompleteLayer>(done);
}

PurchaseCompleteLayer::~PurchaseCompleteLayer() {
    // A layer dropped before it closed (its login screen went first) must not stay on the stack.
    if (_onKeyBackStack && GMKeyBackManager::hasInstance())
        GMKeyBackManager::getInstance()->popKeyBackLayer(this);
}

bool PurchaseCompleteLayer::init(const std::function<void()>& done) {
    if (!Layer::init()) return false;
    // On the back-key stack, so that the back key does nothing while purchases are delivered.
    GMKeyBackManager::getInstance()->addKeyBackLayer(this);
    _onKeyBackStack = true;
    _done = done;
    _list = IAPManager::getInstance()->getOwnList();
    log("====> Own purchase - count:%d", static_cast<int>(_list.size()));
    for (const IAPProduct& p : _list)
        log("====> Own purchase - pid:%s, orderId:%s", p.pid.c_str(), p.orderId.c_str());
    runAction(Sequence::create(DelayTime::create(kStartDelay), CallFunc::create([this]() { check(); })));
    return true;
}

std::shared_ptr<PurchaseCompleteLayer> PurchaseCompleteLayer::keep() {
    retain();
    return std::shared_ptr<PurchaseCompleteLayer>(this, [](PurchaseCompleteLayer* l) { l->release(); });
}

void PurchaseCompleteLayer::check() {
    if (_list.empty()) {
        runAction(Sequence::create(DelayTime::create(kCloseDelay), CallFunc::create([this]() { close(); })));
        return;
    }
    const IAPProduct next = _list.front();
    _list.erase(_list.begin());
    sendDataReChargeInapp(next.pid, next.orderId, next.sign, next.data);
}

void PurchaseCompleteLayer::sendDataReChargeInapp(const std::string& pid, const std::string& orderId,
                                                  const std::string& sign, const std::string& data) {
    std::shared_ptr<PurchaseCompleteLayer> self = keep();
    // The signature goes as "payment_data" and the data as "payment_sign", as every delivery sends them.
    RechargeHandler* handler = RechargeHandler::create(
        pid, orderId, sign, data, [self](RequestHandler* h) { self->onRecvDataReChargeInapp(h); });
    if (!handler) {
        check();
        return;
    }
    // A failed exchange leaves the purchase unconsumed for the next login and goes on with the next.
    handler->setFailCallback(
        [self](RequestHandler*, RequestHandler::FailReason r) { self->onRechargeFailed(r); });
    handler->requestWithBlock();
}

void PurchaseCompleteLayer::onRechargeFailed(RequestHandler::FailReason reason) {
    if (reason != RequestHandler::FailReason::Stale) netFailPopup(1);
    check();
}

void PurchaseCompleteLayer::onRecvDataReChargeInapp(RequestHandler* sender) {
    auto* recharge = dynamic_cast<RechargeHandler*>(sender);
    if (!recharge) return;
    if (replyval::resultOf(recharge->getResponseData()) == kResultKeep) {
        check();
        return;
    }
    std::shared_ptr<PurchaseCompleteLayer> self = keep();
    IAPManager::getInstance()->consume(
        recharge->getOrderNo(), [self](const IAPProduct& p) { self->onConsumeSuccess(p); },
        [self](const IAPProduct& p, const std::string& message) { self->onConsumeFail(p, message); });
}

void PurchaseCompleteLayer::onConsumeSuccess(const IAPProduct&) {
    check();
}

void PurchaseCompleteLayer::onConsumeFail(const IAPProduct&, const std::string&) {
    check();
}

void PurchaseCompleteLayer::close() {
    retain();  // the completion action may replace the scene
    if (_done) _done();
    GMKeyBackManager::getInstance()->popKeyBackLayer(this);
    _onKeyBackStack = false;
    removeFromParent();
    release();
}
