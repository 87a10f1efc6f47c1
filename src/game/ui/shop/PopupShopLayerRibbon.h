// Stand-in: PopupShopLayerRibbon of the shops, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class LibonShopDelegate {
public:
    virtual ~LibonShopDelegate() = default;
};

class PopupShopLayerRibbon : public engine::Layer {
public:
    static PopupShopLayerRibbon* create(LibonShopDelegate* delegate) {
        return engine::createWithInit<PopupShopLayerRibbon>(delegate);
    }
    bool init(LibonShopDelegate*) { return engine::Layer::init(); }
};
