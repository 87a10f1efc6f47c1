// Stand-in: FranRewardPopupLayer, with only what the game scenes call: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class FranRewardPopupLayer : public engine::Layer {
public:
    static FranRewardPopupLayer* create(const std::string& franchiseId, const std::string& questTime,
                                        int gold, int ruby) {
        SeamLog::record("FranRewardPopupLayer::create(" + franchiseId + ", " + questTime + ", " +
                        std::to_string(gold) + ", " + std::to_string(ruby) + ")");
        return nullptr;
    }
};
