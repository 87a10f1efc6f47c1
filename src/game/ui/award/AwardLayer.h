// Stand-in: AwardLayer of the award windows, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class AwardLayer : public engine::Layer {
public:
    static AwardLayer* create() {
        SeamLog::record(std::string("AwardLayer::create()"));
        return nullptr;
    }
};
