// Stand-in: the mini shop of the shops, with only what the level-up popup calls. `createByProduct`
// gives null until it is built; each call is recorded in the seam log.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class MiniShopLayer : public engine::Layer {
public:
    static MiniShopLayer* createByProduct(int productNo) {
        SeamLog::record("MiniShopLayer::createByProduct " + std::to_string(productNo));
        return nullptr;
    }
};
