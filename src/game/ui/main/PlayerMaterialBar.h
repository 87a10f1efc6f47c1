// Stand-in: PlayerMaterialBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class PlayerMaterialBar : public engine::Layer {
public:
    static PlayerMaterialBar* createWithCallback(const engine::ccMenuCallback&, bool list) {
        SeamLog::record(std::string("PlayerMaterialBar::createWithCallback(") + std::string("") +
                        (list ? "true" : "false") + ")");
        return nullptr;
    }
    // Where flying rewards land, in the bar's own space.
    engine::Vec2 getDropPosition() const { return engine::Vec2::ZERO; }
};
