// Stand-in: HelpLayerGold of the help windows, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class HelpLayerGold : public engine::Layer {
public:
    static HelpLayerGold* create(const engine::Vec2& anchor) {
        SeamLog::record(std::string("HelpLayerGold::create(") + "(" +
                        std::to_string(static_cast<int>(anchor.x)) + ", " +
                        std::to_string(static_cast<int>(anchor.y)) + ")" + ")");
        return nullptr;
    }
};
