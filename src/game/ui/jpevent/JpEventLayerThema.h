// Stand-in: JpEventLayerThema of the Japan-edition events, with only what the own shop calls: create records
// its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventLayerThema : public engine::Layer {
public:
    static JpEventLayerThema* create(int eventNo) {
        SeamLog::record(std::string("JpEventLayerThema::create(") + std::to_string(eventNo) + ")");
        return nullptr;
    }
};
