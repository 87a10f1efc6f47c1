// Stand-in: AreaShop of the shops, with only what the landed code calls: create records its call
// and gives null until the shop is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ShopDelegate;

class AreaShop : public engine::Layer {
public:
    static AreaShop* create(ShopDelegate*, int areaType) {
        SeamLog::record("AreaShop::create(" + std::to_string(areaType) + ")");
        return nullptr;
    }
    void focusCategory(int) {}
    void focusProduct(int) {}
};
