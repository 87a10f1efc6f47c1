// Stand-in: ProductSelectLayer of the shops, with only what the shop base calls: create records its
// call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ProductSelectDelegate;

class ProductSelectLayer : public engine::Layer {
public:
    static ProductSelectLayer* create(ProductSelectDelegate*, int productNo, bool buyEnabled,
                                      bool confirmObjectBuy, bool checkAreaLimits) {
        SeamLog::record("ProductSelectLayer::create(" + std::to_string(productNo) + "," +
                        std::to_string(buyEnabled) + "," + std::to_string(confirmObjectBuy) + "," +
                        std::to_string(checkAreaLimits) + ")");
        return nullptr;
    }
};
