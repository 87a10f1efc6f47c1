// The cash shop: gold and ruby packs for real money on one page, sub-tab 18101 of the cash tab 181. A
// tapped gold or ruby cell starts the store purchase at once; the store's answer is delivered with the
// charge request. Null without a sub-tab 18101 row.
#pragma once

#include <string>

#include "game/ui/shop/ShopListWindow.h"

class ChargeInappHandler;

class CashShopItemLayer final : public ShopListPageKind<CashShopItemLayer, shoplist::kCashShop> {};
class CashShopTabLayer final
    : public ShopListTabsKind<CashShopTabLayer, CashShopItemLayer, shoplist::kCashShop> {};

class CashShopLayer : public ShopListWindowKind<CashShopTabLayer, shoplist::kCashShop> {
public:
    static CashShopLayer* create() { return controlrow::create<CashShopLayer>(); }
    using ShopListWindowKind::init;
    bool init() override;

    // The callback of every cell; the sender is the tapped cell.
    void listItemCallback(engine::Ref* sender);
    // The store's success handler for the selected product.
    void onPurchaseComplete(const IAPProduct& purchase);
    void sendDataChargeInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                             const std::string& paymentSign);
    void onRecvDataChargeInapp(ChargeInappHandler* handler);

    int getSelectedProductNo() const { return _selectedProductNo; }

private:
    void deliverPurchase(int productNo, const IAPProduct& purchase);

    int _selectedProductNo = 0;
};
