// Stand-in: GameMenuBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class GameMenuBar : public engine::Layer {
public:
    static GameMenuBar* create(const engine::ccMenuCallback&, const engine::ccMenuCallback&,
                               const engine::ccMenuCallback&, const engine::ccMenuCallback&,
                               const engine::ccMenuCallback&, const engine::ccMenuCallback&,
                               const engine::ccMenuCallback&, const engine::ccMenuCallback&,
                               const engine::ccMenuCallback&, const engine::ccMenuCallback&) {
        SeamLog::record(std::string("GameMenuBar::create(") + "" + ")");
        return nullptr;
    }
    void setNewGift(bool) {}
    void setNewAward(bool) {}
    // Where flying rewards land, in the bar's own space.
    engine::Vec2 getDropPosition() const { return engine::Vec2::ZERO; }
};
