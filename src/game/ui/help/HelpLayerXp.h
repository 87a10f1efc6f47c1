// Stand-in: HelpLayerXp of the help windows, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <cstdint>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class HelpLayerXp : public engine::Layer {
public:
    static HelpLayerXp* create(const engine::Vec2& anchor, int64_t value, int64_t maxValue) {
        SeamLog::record(std::string("HelpLayerXp::create(") + "(" +
                        std::to_string(static_cast<int>(anchor.x)) + ", " +
                        std::to_string(static_cast<int>(anchor.y)) + ")" + ", " + std::to_string(value) +
                        ", " + std::to_string(maxValue) + ")");
        return nullptr;
    }
};
