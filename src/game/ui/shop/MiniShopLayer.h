// Stand-in: the mini shop of the shops, with only what the level-up popup calls. `createByProduct`
// gives null until it is built; each call is recorded on the "seam" channel.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Log.h"

class MiniShopLayer : public engine::Layer {
public:
    static MiniShopLayer* createByProduct(int productNo) {
        engine::Journal::instance().record("seam",
                                           "MiniShopLayer::createByProduct " + std::to_string(productNo));
        return nullptr;
    }
};
