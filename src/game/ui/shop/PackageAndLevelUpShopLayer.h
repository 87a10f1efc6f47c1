// Stand-in: PackageAndLevelUpShopLayer of the shops, with only what the landed code calls.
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
