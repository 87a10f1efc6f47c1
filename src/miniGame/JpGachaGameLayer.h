#pragma once

#include "engine/Layer.h"

class JpGachaGameLayer : public engine::Layer {
public:
    static JpGachaGameLayer* create() {
        auto* layer = new JpGachaGameLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
