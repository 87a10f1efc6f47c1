/*
 * Carries a purchase from the tapped cell to the server: the store's answer goes through
 * shopbuy::charge, whose callback sends the charge request, and the reply ends in
 * shopbuy::deliver. The answer can come in through the tap's own callback, with its product
 * number, or through onPurchaseComplete.
 */
#include "game/ui/shop/CashShopLayer.h"

#include "game/ui/shop/ShopBuy.h"
#include "network/requests/InappRequests.h"

using namespace engine;

bool CashShopLayer::init() {
    return initKind([this](Ref* sender) { listItemCallback(sender); });
}

void CashShopLayer::listItemCallback(Ref* sender) {
    storeCellTapped(sender, _selectedProductNo,
                    [this](int productNo, const IAPProduct& p) { deliverPurchase(productNo, p); });
}

void CashShopLayer::onPurchaseComplete(const IAPProduct& purchase) {
    // A purchase reported here brings no product number as an argument, so the one kept in
    // _selectedProductNo is used.
    deliverPurchase(_selectedProductNo, purchase);
}

void CashShopLayer::deliverPurchase(int productNo, const IAPProduct& purchase) {
    shopbuy::charge(productNo, purchase,
                    [this](int inappNo, const std::string& orderNo, const std::string& data,
                           const std::string& sign) { sendDataChargeInapp(inappNo, orderNo, data, sign); });
}

void CashShopLayer::sendDataChargeInapp(int inappNo, const std::string& orderNo,
                                        const std::string& paymentData, const std::string& paymentSign) {
    if (ChargeInappHandler* handler =
            ChargeInappHandler::create(inappNo, orderNo, paymentData, paymentSign,
                                       controlrow::replyTo(this, &CashShopLayer::onRecvDataChargeInapp)))
        handler->requestWithBlock();
}

void CashShopLayer::onRecvDataChargeInapp(ChargeInappHandler* handler) {
    shopbuy::deliver(shopbuy::kCashShopDelivery, handler);
}
