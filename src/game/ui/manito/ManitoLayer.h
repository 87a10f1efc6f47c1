// Stand-in: ManitoLayer, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class ManitoLayer : public engine::Layer {
public:
    static ManitoLayer* create() {
        SeamLog::record(std::string("ManitoLayer::create(") + "" + ")");
        return nullptr;
    }
};
