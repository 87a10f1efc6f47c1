// Stand-in: PopupShopLayerEvent of the shops, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class PopupShopLayerEvent : public engine::Layer {
public:
    static PopupShopLayerEvent* create() {
        SeamLog::record(std::string("PopupShopLayerEvent::create()"));
        return nullptr;
    }
};
