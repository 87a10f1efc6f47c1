// Stand-in: MissionPrLayer of the missions and stories, with only what the own shop calls: create records its
// call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class MissionPrLayer : public engine::Layer {
public:
    static MissionPrLayer* create() {
        SeamLog::record(std::string("MissionPrLayer::create()"));
        return nullptr;
    }
};
