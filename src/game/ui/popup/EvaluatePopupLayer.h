// Stand-in: the store-review popup, a seam until the popups issue builds it.
#pragma once

#include <functional>

#include "engine/Layer.h"
#include "game/ui/WindowSeam.h"

class EvaluatePopupLayer : public engine::Layer {
public:
    static EvaluatePopupLayer* create(int rewardRuby, const std::function<void(engine::Node*)>&) {
        return windowseam::none("EvaluatePopupLayer", rewardRuby);
    }
};
