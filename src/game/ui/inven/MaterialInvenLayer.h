// Stand-in: MaterialInvenLayer, the material inventory, with only what the game scenes call: create
// records its call and gives null until the window is built.
#pragma once

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class MaterialInvenLayer : public engine::Layer {
public:
    static MaterialInvenLayer* create() {
        SeamLog::record("MaterialInvenLayer::create()");
        return nullptr;
    }
};
