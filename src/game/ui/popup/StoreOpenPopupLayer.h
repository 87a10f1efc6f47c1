// Stand-in: StoreOpenPopupLayer, with only what the game scenes call: create records its call and gives
// null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class StoreOpenPopupLayer : public engine::Layer {
public:
    static StoreOpenPopupLayer* create(int areaNo, int objectNo) {
        SeamLog::record("StoreOpenPopupLayer::create(" + std::to_string(areaNo) + ", " +
                        std::to_string(objectNo) + ")");
        return nullptr;
    }
};
