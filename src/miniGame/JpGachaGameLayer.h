// Stand-in: JpGachaGameLayer of the mini-games, with only what the landed code calls.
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
