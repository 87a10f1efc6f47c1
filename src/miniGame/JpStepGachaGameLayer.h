// Stand-in: JpStepGachaGameLayer of the mini-games, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class JpStepGachaGameLayer : public engine::Layer {
public:
    static JpStepGachaGameLayer* create() {
        auto* layer = new JpStepGachaGameLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
