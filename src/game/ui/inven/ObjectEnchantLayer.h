// Stand-in: ObjectEnchantLayer, the enchant window, with only what the game scenes call: create
// (opened with no object) records its call and gives null until the window is built.
#pragma once

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ObjectEnchantLayer : public engine::Layer {
public:
    static ObjectEnchantLayer* create() {
        SeamLog::record("ObjectEnchantLayer::create()");
        return nullptr;
    }
};
