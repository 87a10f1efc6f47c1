// Stand-in: PlayerProfileBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class PlayerProfileBar : public engine::Layer {
public:
    static PlayerProfileBar* createWithCallback(const std::string& userId, const std::string& text, int value,
                                                const engine::ccMenuCallback&) {
        SeamLog::record(std::string("PlayerProfileBar::createWithCallback(") + userId + ", " + text + ", " +
                        std::to_string(value) + ")");
        return nullptr;
    }
    void setNewMark(bool) {}
};
