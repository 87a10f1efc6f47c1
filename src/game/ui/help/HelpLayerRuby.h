// Stand-in: HelpLayerRuby of the help windows, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class HelpLayerRuby : public engine::Layer {
public:
    static HelpLayerRuby* create(const engine::Vec2& anchor, const engine::ccMenuCallback& onBuy) {
        SeamLog::record(
            std::string("HelpLayerRuby::create(") + "(" + std::to_string(static_cast<int>(anchor.x)) + ", " +
            std::to_string(static_cast<int>(anchor.y)) + ")" + ", " + (onBuy ? "callback" : "none") + ")");
        return nullptr;
    }
};
