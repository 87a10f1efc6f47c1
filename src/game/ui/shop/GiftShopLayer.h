// The gift shop: gold and ruby packs for real money as a present to the visited player, one page per
// sub-tab of the gift tab 300 listed by the gift bonus type. A tapped gold or ruby cell starts the
// store purchase at once; the store's answer is delivered with the gift request.
#pragma once

#include <string>

#include "game/ui/shop/ShopListWindow.h"

class GiftInappHandler;

class GiftShopItemLayer final : public ShopListPageKind<GiftShopItemLayer, shoplist::kGiftShop> {};
class GiftShopTabLayer final
    : public ShopListTabsKind<GiftShopTabLayer, GiftShopItemLayer, shoplist::kGiftShop> {};

class GiftShopLayer : public ShopListWindowKind<GiftShopTabLayer, shoplist::kGiftShop> {
public:
    static GiftShopLayer* create() { return controlrow::create<GiftShopLayer>(); }
    using ShopListWindowKind::init;
    bool init() override;

    void listItemCallback(engine::Ref* sender);
    void onPurchaseComplete(const IAPProduct& purchase);
    // The gift request to the visited player.
    void sendDataGiftInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                           const std::string& paymentSign);
    void onRecvDataGiftInapp(GiftInappHandler* handler);

    int getSelectedProductNo() const { return _selectedProductNo; }

private:
    void deliverPurchase(int productNo, const IAPProduct& purchase);

    int _selectedProductNo = 0;
};
