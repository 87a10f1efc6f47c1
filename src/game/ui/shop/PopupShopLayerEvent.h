// The event products' popup shop, with the bar of the item its first product is priced in.
#pragma once

#include "game/ui/shop/PopupShopLayer.h"

class PopupShopLayerEvent final : public PopupShopKind<PopupShopLayerEvent, popupshop::kEvent> {
public:
    bool init() override;
    // Null when the first product is not priced in an item (or there is none).
    engine::Node* getItemBar() const { return _itemBar; }

private:
    engine::Node* _itemBar = nullptr;
};
