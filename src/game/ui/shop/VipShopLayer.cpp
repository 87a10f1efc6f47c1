/*
 * Passes the list's taps to the shared shopbuy helpers and links their steps: the chosen product
 * is confirmed first, the confirmation sends the buy request, and the reply returns to this layer,
 * which has it applied under the same reply kind.
 */
#include "game/ui/shop/VipShopLayer.h"

#include "game/ui/shop/ShopBuy.h"
#include "network/requests/ShopRequests.h"

using namespace engine;

bool VipShopLayer::init() {
    return initKind([this](Ref* sender) { listItemCallback(sender); });
}

void VipShopLayer::listItemCallback(Ref* sender) {
    shopbuy::tapCell(this, sender, true, nullptr);
}

void VipShopLayer::productSelectItemCallback(int productNo, int objectNo) {
    // The numbers are captured because the confirmation hands back only a cost, which the request
    // does not need.
    shopbuy::confirmBuy(
        productNo, [this, productNo, objectNo](const CostInfo&) { sendDataProductBuy(productNo, objectNo); });
}

void VipShopLayer::sendDataProductBuy(int productNo, int objectNo) {
    shopbuy::sendBuy(shopbuy::kVipShopReply, productNo, objectNo,
                     controlrow::replyTo(this, &VipShopLayer::onRecvDataProductBuy));
}

void VipShopLayer::onRecvDataProductBuy(ProductBuyHandler* handler) {
    shopbuy::applyProductBuy(shopbuy::kVipShopReply, handler);
}
