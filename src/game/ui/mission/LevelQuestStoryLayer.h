// Stand-in: LevelQuestStoryLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class LevelQuestStoryLayer : public engine::Layer {
public:
    static LevelQuestStoryLayer* create(int missionNo, int storyType, const std::function<void(int)>& onEnd) {
        SeamLog::record(std::string("LevelQuestStoryLayer::create(") + std::to_string(missionNo) + ", " +
                        std::to_string(storyType) + ", " + (onEnd ? "callback" : "none") + ")");
        return nullptr;
    }
};
