// Stand-in: the beginner package shop, a seam until the shops issue builds it.
#pragma once

#include "engine/Layer.h"
#include "game/ui/WindowSeam.h"

class PackageShopLayerBeginner : public engine::Layer {
public:
    static PackageShopLayerBeginner* create(long beginnerTime, bool ignoreTodayChoice) {
        return windowseam::none("PackageShopLayerBeginner", beginnerTime, ignoreTodayChoice);
    }
};
