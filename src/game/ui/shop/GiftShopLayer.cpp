/*
 * Carries a tapped pack through the store purchase to a gift request for the visited player. A
 * finished purchase reaches deliverPurchase either from the callback given to storeCellTapped or
 * from onPurchaseComplete. From there the order number, payment data and signature go into the
 * request, and its reply is handed to the shared delivery code.
 */
#include "game/ui/shop/GiftShopLayer.h"

#include "game/ui/shop/ShopBuy.h"
#include "game/user/BuddyUser.h"
#include "network/requests/InappRequests.h"

using namespace engine;

bool GiftShopLayer::init() {
    return initKind([this](Ref* sender) { listItemCallback(sender); });
}

void GiftShopLayer::listItemCallback(Ref* sender) {
    storeCellTapped(sender, _selectedProductNo,
                    [this](int productNo, const IAPProduct& p) { deliverPurchase(productNo, p); });
}

void GiftShopLayer::onPurchaseComplete(const IAPProduct& purchase) {
    // This path is given no product number, so it relies on the selected one held by the window.
    deliverPurchase(_selectedProductNo, purchase);
}

void GiftShopLayer::deliverPurchase(int productNo, const IAPProduct& purchase) {
    shopbuy::charge(productNo, purchase,
                    [this](int inappNo, const std::string& orderNo, const std::string& data,
                           const std::string& sign) { sendDataGiftInapp(inappNo, orderNo, data, sign); });
}

void GiftShopLayer::sendDataGiftInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                                      const std::string& paymentSign) {
    // The receiver's id is read from BuddyUser when the request is made, not when the cell was
    // tapped. If no handler can be created, nothing is sent.
    if (GiftInappHandler* handler = GiftInappHandler::create(
            BuddyUser::getInstance()->getID(), inappNo, orderNo, paymentData, paymentSign,
            controlrow::replyTo(this, &GiftShopLayer::onRecvDataGiftInapp)))
        handler->requestWithBlock();
}

void GiftShopLayer::onRecvDataGiftInapp(GiftInappHandler* handler) {
    shopbuy::deliver(shopbuy::kGiftShopDelivery, handler);
}
