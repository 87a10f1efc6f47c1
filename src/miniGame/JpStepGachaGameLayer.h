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
