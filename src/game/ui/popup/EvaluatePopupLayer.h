// Stand-in: the evaluate popups (the store review), with only what the game scenes and the level-up
// popup call: create records its call and gives null until the windows are built.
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

class EvaluatePopupLayerNoReward : public engine::Layer {
public:
    static EvaluatePopupLayerNoReward* create() {
        SeamLog::record("EvaluatePopupLayerNoReward::create");
        return nullptr;
    }
};
