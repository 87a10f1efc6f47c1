// Stand-in: the evaluate popups of the game popups, with only what the level-up popup calls.
// `create` gives null until they are built; each call is recorded on the "seam" channel.
#pragma once

#include "engine/Layer.h"
#include "engine/Log.h"

class EvaluatePopupLayerNoReward : public engine::Layer {
public:
    static EvaluatePopupLayerNoReward* create() {
        engine::Journal::instance().record("seam", "EvaluatePopupLayerNoReward::create");
        return nullptr;
    }
};
