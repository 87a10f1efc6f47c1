// Stand-in: HelpLayerPopular of the help windows, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <cstdint>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class HelpLayerPopular : public engine::Layer {
public:
    static HelpLayerPopular* create(const engine::Vec2& anchor, int64_t value, int guestsPerHour) {
        SeamLog::record(std::string("HelpLayerPopular::create(") + "(" +
                        std::to_string(static_cast<int>(anchor.x)) + ", " +
                        std::to_string(static_cast<int>(anchor.y)) + ")" + ", " + std::to_string(value) +
                        ", " + std::to_string(guestsPerHour) + ")");
        return nullptr;
    }
};
