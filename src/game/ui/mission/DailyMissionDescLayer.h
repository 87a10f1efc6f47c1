// Stand-in: DailyMissionDescLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class DailyMissionDescLayer : public engine::Layer {
public:
    static DailyMissionDescLayer* create(int missionNo) {
        SeamLog::record(std::string("DailyMissionDescLayer::create(") + std::to_string(missionNo) + ")");
        return nullptr;
    }
};
