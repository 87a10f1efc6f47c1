#pragma once

#include "engine/Layer.h"

class BasePopupLayer : public engine::Layer {
public:
    static BasePopupLayer* createWithDB(int) {
        auto* layer = new BasePopupLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
