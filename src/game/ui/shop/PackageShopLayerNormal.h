// Stand-in: PackageShopLayerNormal of the shops, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class PackageShopLayerNormal : public engine::Layer {
public:
    static PackageShopLayerNormal* create() {
        auto* layer = new PackageShopLayerNormal();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
