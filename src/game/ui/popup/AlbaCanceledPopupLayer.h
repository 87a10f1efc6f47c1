// Stand-in: AlbaCanceledPopupLayer, with only what the game scenes call: create records its call and gives
// null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class AlbaCanceledPopupLayer : public engine::Layer {
public:
    static AlbaCanceledPopupLayer* create(const std::string& id, const std::string& nick, int level,
                                          int objNo) {
        SeamLog::record(std::string("AlbaCanceledPopupLayer::create(") + id + ", " + nick + ", " +
                        std::to_string(level) + ", " + std::to_string(objNo) + ")");
        return nullptr;
    }
};
