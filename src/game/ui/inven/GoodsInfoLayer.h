// Stand-in: GoodsInfoLayer, the goods information popup of the inventory windows, with only what the
// popups call: create records its call (product type and number) and gives null until it is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class GoodsInfoLayer : public engine::Layer {
public:
    static GoodsInfoLayer* create(int type, int no) {
        SeamLog::record("GoodsInfoLayer::create(" + std::to_string(type) + ", " + std::to_string(no) + ")");
        return nullptr;
    }
};
