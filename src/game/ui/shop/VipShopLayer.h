// The VIP shop: three main tabs (600, 620, 640) of the VIP table, each with its sub-tabs. A tapped cell
// opens the product selection window; a confirmed buy, whatever its type, is paid with the product-buy
// request and granted from its reply.
#pragma once

#include "game/ui/shop/ProductSelectDelegate.h"
#include "game/ui/shop/ShopListWindow.h"

class ProductBuyHandler;

class VipShopItemLayer final : public ShopListPageKind<VipShopItemLayer, shoplist::kVipShop> {};
class VipShopTabLayer final : public ShopListTabsKind<VipShopTabLayer, VipShopItemLayer, shoplist::kVipShop> {
};

class VipShopLayer : public ShopListWindowKind<VipShopTabLayer, shoplist::kVipShop>,
                     public ProductSelectDelegate {
public:
    static VipShopLayer* create() { return controlrow::create<VipShopLayer>(); }
    using ShopListWindowKind::init;
    bool init() override;

    void listItemCallback(engine::Ref* sender);
    void productSelectItemCallback(int productNo, int objectNo) override;
    void sendDataProductBuy(int productNo, int objectNo);
    void onRecvDataProductBuy(ProductBuyHandler* handler);
};
