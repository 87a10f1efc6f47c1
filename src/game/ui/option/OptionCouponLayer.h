// The settings window's coupon tab: a code typed in the text-entry popup and redeemed with the game
// server; what a coupon gives is the server's to deliver.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "game/ui/option/OptionKit.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class RequestHandler;
namespace engine {
class Label;
}

class OptionCouponLayer : public engine::Layer, public GCEditBoxLayerDelegate {
public:
    static OptionCouponLayer* create(const engine::Size& size);
    using engine::Layer::init;
    bool init(const engine::Size& size);

    void menuInputCallback(engine::Ref* sender);
    void menuTradeCallback(engine::Ref* sender);
    void sendDataCoupon(const std::string& code);
    void onRecvDataCoupon(RequestHandler* request);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    engine::Label* getCodeLabel() const { return codeLabel; }

private:
    engine::Label* codeLabel = nullptr;
    optionkit::Lifeline lifeline;
};
