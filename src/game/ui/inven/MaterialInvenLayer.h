// Stand-in: MaterialInvenLayer of the inventories, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class MaterialInvenLayer : public engine::Layer {
public:
    static MaterialInvenLayer* create() {
        SeamLog::record(std::string("MaterialInvenLayer::create()"));
        return nullptr;
    }
};
