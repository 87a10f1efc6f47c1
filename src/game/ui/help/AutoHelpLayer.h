// Stand-in: AutoHelpLayer, the auto-help window, with only what the game scenes call: create records
// its call and gives null until the window is built.
#pragma once

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class AutoHelpLayer : public engine::Layer {
public:
    static AutoHelpLayer* create() {
        SeamLog::record("AutoHelpLayer::create()");
        return nullptr;
    }
};
