// Stand-in: LevelMissionDescLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class LevelMissionDescLayerDelegate;

class LevelMissionDescLayer : public engine::Layer {
public:
    static LevelMissionDescLayer* create(LevelMissionDescLayerDelegate* delegate, int missionNo) {
        SeamLog::record(std::string("LevelMissionDescLayer::create(") + (delegate ? "delegate" : "null") +
                        ", " + std::to_string(missionNo) + ")");
        return nullptr;
    }
};
