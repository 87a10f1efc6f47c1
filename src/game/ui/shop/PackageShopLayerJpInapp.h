// Stand-in: PackageShopLayerJpInapp of the shops, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class PackageShopLayerJpInapp : public engine::Layer {
public:
    static PackageShopLayerJpInapp* create() {
        auto* layer = new PackageShopLayerJpInapp();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
