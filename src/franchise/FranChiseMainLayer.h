// Stand-in: FranChiseMainLayer, the franchise window, with only what the game scenes call: create
// records its call (the player id) and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class FranChiseMainLayer : public engine::Layer {
public:
    static FranChiseMainLayer* create(const std::string& userId) {
        SeamLog::record("FranChiseMainLayer::create(" + userId + ")");
        return nullptr;
    }
};
