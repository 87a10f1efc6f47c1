// Stand-in: HelpLayerPurify of the help windows, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <cstdint>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class HelpLayerPurify : public engine::Layer {
public:
    static HelpLayerPurify* create(const engine::Vec2& anchor, int64_t value) {
        SeamLog::record(
            std::string("HelpLayerPurify::create(") + "(" + std::to_string(static_cast<int>(anchor.x)) +
            ", " + std::to_string(static_cast<int>(anchor.y)) + ")" + ", " + std::to_string(value) + ")");
        return nullptr;
    }
};
