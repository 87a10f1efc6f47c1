// The ribbon popup shop of the lottery window, with the player's ribbon bar; each paid buy is told to
// the lottery window.
#pragma once

#include "game/ui/shop/PopupShopLayer.h"

class LibonShopDelegate {
public:
    virtual ~LibonShopDelegate() = default;
    // The kind, number and count of the price paid.
    virtual void libonShopMinusCost(int kind, int no, int count) = 0;
};

class PopupShopLayerRibbon final : public PopupShopLayer {
public:
    static PopupShopLayerRibbon* create(LibonShopDelegate* delegate) {
        return controlrow::create<PopupShopLayerRibbon>(delegate);
    }
    using PopupShopLayer::init;
    virtual bool init(LibonShopDelegate* delegate);
    void onRecvDataProductBuy(ProductBuyHandler* handler) override;

    LibonShopDelegate* getDelegate() const { return _delegate; }

private:
    LibonShopDelegate* _delegate = nullptr;  // not owned
};
