// Stand-in: PopupShopLayerLevelUp of the shops, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class PopupShopLayerLevelUp : public engine::Layer {
public:
    static PopupShopLayerLevelUp* create(int level, long endTime) {
        SeamLog::record(std::string("PopupShopLayerLevelUp::create(") + std::to_string(level) + ", " +
                        std::to_string(endTime) + ")");
        return nullptr;
    }
};
