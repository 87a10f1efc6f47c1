// Stand-in: JpEventMissionPassLayer of the missions and stories, with only what the own shop calls: create
// records its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventMissionPassLayer : public engine::Layer {
public:
    static JpEventMissionPassLayer* create(engine::Ref* delegate, int eventNo, int questNo,
                                           long passEndTime) {
        SeamLog::record(std::string("JpEventMissionPassLayer::create(") + (delegate ? "delegate" : "null") +
                        ", " + std::to_string(eventNo) + ", " + std::to_string(questNo) + ", " +
                        std::to_string(passEndTime) + ")");
        return nullptr;
    }
};
