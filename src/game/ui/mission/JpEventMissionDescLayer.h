// Stand-in: JpEventMissionDescLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventMissionDescLayerDelegate;

class JpEventMissionDescLayer : public engine::Layer {
public:
    static JpEventMissionDescLayer* create(JpEventMissionDescLayerDelegate* delegate, int eventNo,
                                           int questNo) {
        SeamLog::record(std::string("JpEventMissionDescLayer::create(") + (delegate ? "delegate" : "null") +
                        ", " + std::to_string(eventNo) + ", " + std::to_string(questNo) + ")");
        return nullptr;
    }
};
