#pragma once

#include "engine/Layer.h"

class PackageAndLevelUpShopLayer : public engine::Layer {
public:
    static PackageAndLevelUpShopLayer* create(bool, bool, int, long) {
        auto* layer = new PackageAndLevelUpShopLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
