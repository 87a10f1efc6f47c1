// Stand-in: AlbaCompletedPopupLayer, with only what the game scenes call: create records its call and gives
// null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class AlbaCompletedPopupLayer : public engine::Layer {
public:
    static AlbaCompletedPopupLayer* create(const std::string& id, const std::string& nick, int level,
                                           int objNo, int gold, int exp, int cutTime) {
        SeamLog::record(std::string("AlbaCompletedPopupLayer::create(") + id + ", " + nick + ", " +
                        std::to_string(level) + ", " + std::to_string(objNo) + ", " + std::to_string(gold) +
                        ", " + std::to_string(exp) + ", " + std::to_string(cutTime) + ")");
        return nullptr;
    }
};
