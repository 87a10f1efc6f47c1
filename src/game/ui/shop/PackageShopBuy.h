// The buy steps of the package windows (the package and level-up shop, the package shop and the
// beginner package shop), told once over the rows of ShopBuy: the confirmation, the buy decision,
// the product-buy request and its reply, and the store branch. A window mixes it in with its own
// reply and delivery rows; afterPackageBuy, which the window may hide, runs after a successful buy.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "db/DataDB.h"
#include "engine/Ref.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/shop/ShopBuy.h"
#include "network/requests/InappRequests.h"
#include "network/requests/ShopRequests.h"
#include "platform/IAPProduct.h"

template <class Self, const shopbuy::ReplyRow& kReply, const shopbuy::DeliveryRow& kDelivery>
class PackageShopBuy {
public:
    // The confirmation's Yes.
    void buyCheckYesCallback(engine::Ref*) {
        const int productNo = _selectedProductNo;
        shopbuy::confirmBuy(
            productNo, [this, productNo] { startPurchase(productNo); },
            [this, productNo] { self()->sendDataProductBuy(productNo); });
    }
    void sendDataProductBuy(int productNo) {
        if (ProductBuyHandler* handler =
                ProductBuyHandler::create(productNo, 1, 0, replyTo(&PackageShopBuy::onRecvDataProductBuy)))
            handler->requestWithBlock();
    }
    void onRecvDataProductBuy(ProductBuyHandler* handler) {
        if (shopbuy::applyProductBuy(kReply, handler)) self()->afterPackageBuy();
    }
    // The store's success handler for the selected product.
    void onPurchaseComplete(const IAPProduct& purchase) { deliverPurchase(_selectedProductNo, purchase); }
    void sendDataChargeInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                             const std::string& paymentSign) {
        if (ChargeInappHandler* handler = ChargeInappHandler::create(
                inappNo, orderNo, paymentData, paymentSign, replyTo(&PackageShopBuy::onRecvDataChargeInapp)))
            handler->requestWithBlock();
    }
    void onRecvDataChargeInapp(ChargeInappHandler* handler) {
        if (shopbuy::deliver(kDelivery, handler)) self()->afterPackageBuy();
    }
    int getSelectedProductNo() const { return _selectedProductNo; }

protected:
    // Selects the product and opens its confirmation.
    void openBuyConfirm(int productNo) {
        _selectedProductNo = productNo;
        shopbuy::confirmPackage(productNo, [this] { buyCheckYesCallback(nullptr); });
    }
    void afterPackageBuy() {}

    int _selectedProductNo = 0;

    Self* self() { return static_cast<Self*>(this); }
    // A request callback that keeps the window until the request is done with it.
    template <class Handler>
    std::function<void(RequestHandler*)> replyTo(void (PackageShopBuy::*onReply)(Handler*)) {
        self()->retain();
        std::shared_ptr<Self> keep(self(), [](Self* window) { window->release(); });
        return [keep, onReply](RequestHandler* h) {
            auto* handler = dynamic_cast<Handler*>(h);
            PackageShopBuy* buyer = keep.get();
            if (handler) (buyer->*onReply)(handler);
        };
    }
    // The success handler keeps the product and the window until the store has answered.
    void startPurchase(int productNo) {
        ProductData* product = DataDB::getInstance()->getProductData(productNo);
        if (!product) return;
        self()->retain();
        std::shared_ptr<Self> keep(self(), [](Self* window) { window->release(); });
        shopbuy::purchase(product->getCostInfo().no,
                          [keep, productNo](const IAPProduct& p) { keep->deliverPurchase(productNo, p); });
    }
    void deliverPurchase(int productNo, const IAPProduct& purchase) {
        shopbuy::charge(
            productNo, purchase,
            [this](int inappNo, const std::string& orderNo, const std::string& data,
                   const std::string& sign) { self()->sendDataChargeInapp(inappNo, orderNo, data, sign); });
    }
};
