// Stand-in: EventMissionDescLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class EventMissionDescLayerDelegate;

class EventMissionDescLayer : public engine::Layer {
public:
    static EventMissionDescLayer* create(EventMissionDescLayerDelegate* delegate, int missionNo) {
        SeamLog::record(std::string("EventMissionDescLayer::create(") + (delegate ? "delegate" : "null") +
                        ", " + std::to_string(missionNo) + ")");
        return nullptr;
    }
    void startStory() {}
};
