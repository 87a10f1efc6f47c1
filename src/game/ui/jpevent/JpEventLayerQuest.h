// Stand-in: JpEventLayerQuest of the Japan-edition events, with only what the own shop calls: create records
// its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventMissionDescLayerDelegate;

class JpEventLayerQuest : public engine::Layer {
public:
    static JpEventLayerQuest* create(int eventNo, JpEventMissionDescLayerDelegate* delegate) {
        SeamLog::record(std::string("JpEventLayerQuest::create(") + std::to_string(eventNo) + ", " +
                        (delegate ? "delegate" : "null") + ")");
        return nullptr;
    }
};
