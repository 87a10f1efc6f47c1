// Stand-in: VipShopLayer of the shops, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class VipShopLayer : public engine::Layer {
public:
    static VipShopLayer* create() {
        SeamLog::record(std::string("VipShopLayer::create()"));
        return nullptr;
    }
};
