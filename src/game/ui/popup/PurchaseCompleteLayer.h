// The delivery at login of store purchases paid but not yet consumed: for each, in the store's order,
// the recharge request hands it to the game server, then the purchase is consumed at the store (kept
// on result 1, so that the next login offers it again), then the next; when none is left the login
// goes on. It shows nothing of its own and keeps the back key while it works.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "network/RequestHandler.h"
#include "platform/IAPProduct.h"

class PurchaseCompleteLayer : public engine::Layer {
public:
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kCloseDelay = 0.5f;

    static PurchaseCompleteLayer* create(const std::function<void()>& done);
    ~PurchaseCompleteLayer() override;

    using engine::Layer::init;
    bool init(const std::function<void()>& done);

    // Delivers the next purchase, or closes when none is left.
    void check();
    void sendDataReChargeInapp(const std::string& pid, const std::string& orderId, const std::string& sign,
                               const std::string& data);
    void onRecvDataReChargeInapp(RequestHandler* sender);
    void onConsumeSuccess(const IAPProduct& purchase);
    void onConsumeFail(const IAPProduct& purchase, const std::string& message);
    // Runs the completion action, leaves the back-key stack and the parent.
    void close();

    const std::vector<IAPProduct>& getPending() const { return _list; }

private:
    // A reference on the layer held by a store or server answer still to come.
    std::shared_ptr<PurchaseCompleteLayer> keep();
    void onRechargeFailed(RequestHandler::FailReason reason);

    std::function<void()> _done;
    std::vector<IAPProduct> _list;
    bool _onKeyBackStack = false;
};
