// Stand-in: JpEventStoryLayer of the missions and stories, with only what the own shop calls: create records
// its call and gives null until the window is built.
#pragma once

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventStoryLayer : public engine::Layer {
public:
    static JpEventStoryLayer* create(int eventNo, const std::function<void(int)>& onEnd) {
        SeamLog::record(std::string("JpEventStoryLayer::create(") + std::to_string(eventNo) + ", " +
                        (onEnd ? "callback" : "none") + ")");
        return nullptr;
    }
};
