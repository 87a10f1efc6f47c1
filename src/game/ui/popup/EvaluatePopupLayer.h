// Stand-in: EvaluatePopupLayer (the store review), with only what the game scenes call: create records
// its call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class EvaluatePopupLayer : public engine::Layer {
public:
    static EvaluatePopupLayer* create(int rewardRuby, const engine::ccMenuCallback&) {
        SeamLog::record("EvaluatePopupLayer::create(" + std::to_string(rewardRuby) + ")");
        return nullptr;
    }
};
